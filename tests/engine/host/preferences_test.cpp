#include "engine/host/preferences.h"

#include <gmock/gmock.h>

#include <csignal>

#include "base/files.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Engine {
namespace {

using namespace std::literals;

/// Begins a new run whose preferences file holds `bytes`; gives the file's path.
std::string RunWith(const std::string& bytes) {
    const std::string path = Testing::TestHost::Install().folders.persistent + "/preferences";
    Base::WriteBytes(path, bytes);
    return path;
}

TEST(Preferences, SurviveAKillWithoutBeingSaved) {
    Testing::TestHost::Install();
    const auto changeAndDie = [] {
        Preferences::SetText("a=\n", "\0\xFF"s);
        Preferences::SetFloat("volume", 0.1f);
        Preferences::SetInt("gone", 1);
        Preferences::Remove("gone");
        for (int i = 1; i <= 1500; ++i) {
            Preferences::SetInt("level", i);
        }
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Preferences::GetText("a=\n"), "\0\xFF"s);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("level"), 1500);
    EXPECT_EQ(Preferences::GetText("level", "other kind"), "other kind");
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST(Preferences, AChangeCutShortLosesOnlyItself) {
    const std::string path = RunWith("coins=i1000\nrubbish\nname=tAda\ncoins=i2");
    EXPECT_EQ(Preferences::GetInt("coins"), 1000);
    Preferences::SetInt("level", 2);

    RunWith(Base::ReadBytes(path));
    EXPECT_EQ(Preferences::GetInt("coins"), 1000);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_EQ(Preferences::GetText("name"), "Ada");
}

TEST(Preferences, AFailedWriteIsReportedAndMadeGoodLater) {
    const std::string path = Testing::TestHost::Install().folders.persistent + "/preferences";
    const Testing::LogCapture log;
    Base::CreateFolders(path);
    Preferences::SetInt("first", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(log.Errors().size(), 2U);

    std::filesystem::remove(path);
    Preferences::SetInt("second", 2);
    RunWith(Base::ReadBytes(path));
    EXPECT_EQ(Preferences::GetInt("first"), 1);
}

}  // namespace
}  // namespace Engine
