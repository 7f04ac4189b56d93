/*
 * Writes preferences, then begins a new run or edits the file by hand, and checks what is read
 * back. Changes are appended as lines of key, "=", a letter for the kind and the value, so the
 * last whole line for a key counts. Failures are reported through the log and by Save(), and the
 * tests count those messages.
 */
#include "engine/host/preferences.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "base/files.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Engine {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Begins a new run whose preferences file holds `bytes`; gives the file's path.
std::string RunWith(const std::string& bytes) {
    const std::string path = Testing::TestHost::Install().folders.persistent + "/preferences";
    Base::WriteBytes(path, bytes);
    return path;
}

TEST(Preferences, SurviveAKillWithoutBeingSaved) {
    Testing::TestHost::Install();
    const auto changeAndDie = [] {
        // The key contains the file's own separators and the value a zero byte, so both must be
        // escaped. The s suffix keeps the zero, at which a plain literal would end.
        Preferences::SetText("a=\n", "\0\xFF"s);
        Preferences::SetFloat("volume", 0.1f);
        Preferences::SetInt("gone", 1);
        Preferences::Remove("gone");
        for (int i = 1; i <= 1500; ++i) {
            Preferences::SetInt("level", i);
        }
        std::raise(SIGKILL);
    };
    // The changes are made in a child process, so the parent's memory never holds them. What it
    // reads below can only come from the file.
    EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Preferences::GetText("a=\n"), "\0\xFF"s);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("level"), 1500);
    EXPECT_EQ(Preferences::GetText("level", "other kind"), "other kind");
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST(Preferences, AChangeCutShortLosesOnlyItself) {
    // The last line has no line end, so it counts as cut short and coins stays 1000, not 2. The
    // line without "=" is passed over too.
    const std::string path = RunWith("coins=i1000\nrubbish\nname=tAda\ncoins=i2");
    EXPECT_EQ(Preferences::GetInt("coins"), 1000);
    // Appended after the cut line, this change must not run into it, or both would be unreadable
    // in the next run.
    Preferences::SetInt("level", 2);

    RunWith(Base::ReadBytes(path));
    EXPECT_EQ(Preferences::GetInt("coins"), 1000);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_EQ(Preferences::GetText("name"), "Ada");
}

TEST(Preferences, AFailedWriteIsReportedAndMadeGoodLater) {
    const std::string path = Testing::TestHost::Install().folders.persistent + "/preferences";
    const Testing::LogCapture log;
    // A folder in the file's place makes each write fail: one error for the change and one for
    // Save().
    Base::CreateFolders(path);
    Preferences::SetInt("first", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(log.Errors().size(), 2U);

    std::filesystem::remove(path);
    // This write also has to carry "first", which so far exists in memory alone.
    Preferences::SetInt("second", 2);
    RunWith(Base::ReadBytes(path));
    EXPECT_EQ(Preferences::GetInt("first"), 1);
}

TEST(Preferences, AFileThatCannotBeReadGivesDefaultsAndIsNeverWrittenOver) {
    const std::string path = RunWith("");
    // A file that every user may open, and whose every read fails.
    std::filesystem::remove(path);
    std::filesystem::create_symlink("/proc/self/mem", path);
    const Testing::LogCapture log;
    EXPECT_EQ(Preferences::GetInt("coins", 7), 7);
    EXPECT_FALSE(Preferences::Has("coins"));
    Preferences::SetInt("coins", 9);
    Preferences::Remove("coins");
    EXPECT_FALSE(Preferences::Save());
    // One message for the failed read, which the two queries share, then one each for the set, the
    // removal and the save.
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("give their defaults until it can be read"), HasSubstr("so it is not written"),
                            HasSubstr("so it is not written"), HasSubstr("so it is not written")));
    EXPECT_TRUE(std::filesystem::is_symlink(path));

    std::filesystem::remove(path);
    Base::WriteBytes(path, "coins=i5\n");
    // The file's 5 wins over the refused 9, which was not kept. The next change is added after the
    // old line, which stays as it was.
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    Preferences::SetInt("coins", 6);
    EXPECT_EQ(Base::ReadBytes(path), "coins=i5\ncoins=i6\n");
}

}  // namespace
}  // namespace Engine
