/*
 * Tests a component that compares two files byte by byte, logs the runs in which they differ and
 * shows its progress as the x scale of a bar. The tests write the files into the current host's
 * data folder, add the component by script, step frames, and then read back the log and the bar.
 * Small files are finished in the frame in which the component starts; the long comparison runs
 * under a host whose clock advances as it is read, which spreads it over frames. The host has to
 * be installed before the files are written, because it names the folder.
 */
#include "experimental/harnesses/compare_bytes.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/host/desktop_host.h"
#include "engine/loop/frame_loop.h"
#include "experimental/experimental_test.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

namespace Torvik::Experimental::Harnesses {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

/// A computer whose clock moves on a millisecond each time it is read, so that long work spans frames.
class BusyHost final : public Engine::DesktopHost {
public:
    explicit BusyHost(Engine::HostFolders folders) : DesktopHost(std::move(folders)) {}
    // Time depends on the number of readings and not on the machine's speed: 50 readings make a
    // twentieth of a second.
    [[nodiscard]] double Now() const override { return m_now += 0.001; }

private:
    mutable double m_now = 0.0;
};

/// Two files to compare in the data folder, a progress bar, and what the comparison logs.
class ByteComparison : public ExperimentalTest {
protected:
    // The host outlives a test, and the long comparison's host points into a temporary folder
    // local to that test. Without this, a later test could inherit it.
    ~ByteComparison() override { Testing::TestHost::Install(); }

    // With no second value, a file left by an earlier call is removed, so that the comparison
    // finds none. An empty string is another case: it writes a file of no bytes.
    void WriteFiles(std::string_view first, std::optional<std::string_view> second) const {
        const std::string& data = Engine::CurrentHost().Folders().data;
        Base::WriteBytes(Base::JoinPath(data, CompareBytes::kFirstFile), first);
        const std::string secondPath = Base::JoinPath(data, CompareBytes::kSecondFile);
        if (second) {
            Base::WriteBytes(secondPath, *second);
        } else {
            Base::RemoveFile(secondPath);
        }
    }

    /// Adds the component from a script, with the bar, and runs the frame in which it starts.
    void StartComparing() {
        lua.Set("bar", bar);
        // The component goes onto the bar's own object, and its bar is set before the frame in
        // which it starts.
        lua.Run("bar.owner:AddComponent(CompareBytes).bar = bar");
        Engine::StepFrame(kFrame);
    }

    /// The runs and the end that it has logged.
    [[nodiscard]] std::vector<std::string> Report() const {
        std::vector<std::string> report;
        for (const std::string& message : log.Messages()) {
            if (message.starts_with("[") || message == "done.") {
                report.push_back(message);
            }
        }
        return report;
    }

    Testing::LogCapture log;
    Engine::Handle<Engine::Transform> bar = Engine::Create<Engine::SceneObject>("Bar")->GetTransform();
};

TEST_F(ByteComparison, LogsEachRunOfDifferingBytesOverTheFirstFilesLength) {
    Testing::TestHost::Install();
    struct Case {
        std::string_view first;
        std::string_view second;
        std::vector<std::string> report;
    };
    // A run is given as its first index and the index after its last: "abXXef" differs at 2 and 3,
    // which is reported as [2, 4].
    const Case cases[] = {
        {"abcdef", "abcdef", {"done."}},
        {"abcdef", "abXXef", {"[2, 4]", "done."}},
        {"abcdef", "Xbcdeg", {"[0, 1]", "[5, 6]", "done."}},
        {"abcdef", "abcdefgh", {"done."}},
        // A shorter second file differs wherever it has no byte.
        {"abcdef", "abc", {"[3, 6]", "done."}},
        {"abcdef", "aXc", {"[1, 2]", "[3, 6]", "done."}},
        {"abc", "", {"[0, 3]", "done."}},
        {"", "abc", {"done."}},
    };
    for (const Case& c : cases) {
        log.Clear();
        // A mark that differs from the bar's usual scale, so that an empty first file can be seen
        // to leave the bar untouched.
        bar->SetLocalScale(Engine::Vector3(7.0f));
        WriteFiles(c.first, c.second);
        StartComparing();
        EXPECT_THAT(Report(), ElementsAreArray(c.report)) << c.first << " against " << c.second;
        // The bar ends at the last index over the length and not at 1: six bytes end at 5/6, three
        // at 2/3.
        const float last = static_cast<float>(c.first.size()) - 1.0f;
        const Engine::Vector3 progress =
            c.first.empty() ? Engine::Vector3(7.0f) : Engine::Vector3(last / static_cast<float>(c.first.size()), 1, 1);
        EXPECT_EQ(bar->LocalScale(), progress) << c.first;
        EXPECT_THAT(log.Errors(), IsEmpty());
    }
}

TEST_F(ByteComparison, AFileThatCannotBeReadIsLoggedAndEndsTheComparison) {
    Testing::TestHost::Install();
    WriteFiles("abc", std::nullopt);
    StartComparing();
    EXPECT_THAT(Report(), IsEmpty());
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(log.Errors()[0], HasSubstr(std::string(CompareBytes::kSecondFile)));
    EXPECT_EQ(bar->LocalScale(), Engine::Vector3(1.0f)) << "the bar is left alone";
}

TEST_F(ByteComparison, ALongComparisonPausesForAFrameEveryTwentiethOfASecond) {
    Testing::TempFolder root;
    Engine::SetHost(
        std::make_shared<BusyHost>(Engine::HostFolders{root / "persistent", root / "packaged", root / "app"}));
    // Two runs of differing bytes, each over several frames' worth of comparing.
    std::string first(2000, 'a');
    std::string second = first;
    std::fill(second.begin() + 100, second.begin() + 400, 'b');
    // Cutting the second file to 1700 bytes makes the rest of the first, up to 2000, the second
    // run.
    second.resize(1700);
    WriteFiles(first, second);

    StartComparing();
    const float early = bar->LocalScale().x;
    EXPECT_GT(early, 0.0f);
    // Below 0.1, no more than about 200 of the 2000 bytes are done. The run that opens at 100
    // closes at 400, so nothing can be reported yet.
    EXPECT_LT(early, 0.1f);
    EXPECT_THAT(Report(), IsEmpty());
    int frames = 1;
    for (float progress = early; Report().empty() || Report().back() != "done."; ++frames) {
        // Fails the test if "done." does not come, where the loop would otherwise go on forever.
        ASSERT_LT(frames, 200);
        Engine::StepFrame(kFrame);
        EXPECT_GE(bar->LocalScale().x, progress) << "frame " << frames;
        progress = bar->LocalScale().x;
    }
    EXPECT_GT(frames, 20);
    EXPECT_THAT(Report(), ElementsAre("[100, 400]", "[1700, 2000]", "done."));
    EXPECT_FLOAT_EQ(bar->LocalScale().x, 1999.0f / 2000.0f);
}

}  // namespace
}  // namespace Torvik::Experimental::Harnesses
