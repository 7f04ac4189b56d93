/*
 * Runs the download manager, and the batch tasks built on it, against a local HTTP server and
 * checks the files written, the order of finishes, the errors and the number of requests. The
 * Download fixture gives requests to the manager directly and notes each finish by file name,
 * while Batch launches a set of bundles and goes through the resource manager. Finishes arrive
 * while frames are stepped, so they are awaited with StepUntil. WaitUntil serves where a job's
 * state is needed before a frame has run.
 */
#include <filesystem>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "content.h"
#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "resources/download/download_manager.h"
#include "resources/download/download_throttle.h"
#include "resources/resource_hooks.h"
#include "support/wait.h"

namespace Ilvo {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Download : DeviceTest {
    Download() {
        // Counts failures from the manager's common callback, apart from the finish callback that
        // each request brings.
        DownloadManager::errorCallback() += [this](const DownloadTaskPtr&) { ++errors; };
    }

    // Speed is not limited by default, so only the test of the throttle is slowed by it.
    DownloadRequest Request(const std::string& name) {
        return {.urls = {server.Url(name)}, .path = workshop / name, .finishCallback = record, .limitSpeed = false};
    }
    // Waits for exactly `count` finishes. If more arrive within one frame, the number is passed
    // over and the wait fails.
    bool AwaitFinished(std::size_t count) {
        return StepUntil([&] { return finished.size() == count; });
    }

    DownloadManager& manager = DownloadManager::Instance();
    std::vector<std::string> finished;
    int errors = 0;
    const DownloadCallback record = [this](const DownloadTaskPtr& task) {
        finished.push_back(Base::FileName(task->path) + (task->isError() ? " failed" : ""));
    };
};

TEST_F(Download, AFailedCheckKeepsTheOldFile) {
    host.SkipSleeps();
    // "evil" is as long as "good", so only the digest gives it away. The redirect leads to a local
    // file with the right bytes, which must not be taken all the same.
    const std::pair<Reply, std::string> cases[] = {
        {{.body = "evil"}, "download md5 invalid:"},
        {{.body = "good", .omitLength = true}, "download size invalid:"},
        {{.body = "good", .cutAfter = 2}, "download exception:"},
        {{.status = 404, .body = "good"}, "download exception:"},
        {{.status = 302, .headers = {{"Location", "file://" + workshop.Write("local", "good")}}},
         "download exception:"},
    };
    DownloadRequest request = Request("file");
    // In upper case, to show that the digest is compared without regard to case: the mirror's
    // bytes pass with it below.
    request.md5 = Base::ToUpper(Base::Md5Hex("good"));
    workshop.Write("file", "old");
    for (const auto& [reply, message] : cases) {
        server.Serve("file", reply);
        // Cleared for each case, so waiting for one finish is right every time.
        finished.clear();
        const DownloadTaskPtr task = manager.Download(request);
        ASSERT_TRUE(AwaitFinished(1));
        EXPECT_THAT(task->errorMsg, testing::StartsWith(message + request.urls[0] + ".\n"));
        EXPECT_EQ(task->errorUri, request.urls[0]);
        EXPECT_EQ(workshop.Read("file"), "old");
    }
    // One report for each of the five tasks, not one for each attempt.
    EXPECT_EQ(errors, std::ssize(cases));

    // These 21 bytes are longer than the 4 to come, so any that were kept would show in the
    // result.
    workshop.Write("file.temp", "a longer partial file");
    server.Serve("mirror", {.body = "good"});
    // The first two addresses are of no use, and the download has to go on to the third.
    request.urls = {"not an address", "file://" + workshop / "local", server.Url("mirror")};
    manager.Download(request);
    // The last case's finish is still in the list, so this one is the second.
    ASSERT_TRUE(AwaitFinished(2));
    EXPECT_EQ(workshop.Read("file"), "good");
    // The local file holds "good" as well, so only the request proves that the bytes came from the
    // mirror.
    EXPECT_EQ(server.Requests("mirror").size(), 1);
}

TEST_F(Download, PausesLongerInEachPassAndEndsWhenItCannotMoveTheFile) {
    server.Serve("folder", {.body = "bytes"});
    // A folder with something in it stands where the file should go. The bytes arrive, but cannot
    // be moved into place.
    workshop.Write("folder/in the way", "");
    host.SkipSleeps();
    manager.Download(Request("folder"));
    // This request has no address at all, and must still finish, as a failure.
    manager.Download({.path = workshop / "nowhere", .finishCallback = record});
    ASSERT_TRUE(AwaitFinished(2));
    Step();
    EXPECT_THAT(finished, testing::UnorderedElementsAre("nowhere failed", "folder failed"));
    // Three passes, with the long pause growing from 5 to 7.5 to 15 seconds. The log holds one
    // error for each pass.
    EXPECT_THAT(host.Sleeps(), ElementsAre(0.002, 5.0, 0.002, 7.5, 0.002, 15.0));
    EXPECT_EQ(log.Count("download " + workshop / "folder error!\n"), 3);
}

TEST_F(Download, RunsTheHighestPrioritiesFirstAndLetsImmediateOnesPass) {
    host.SkipSleeps();
    // With a single slot, the order in which tasks finish is the order in which they were started.
    Settings::kDownloadTaskMax = 1;
    server.HandleOthers([](const ServedRequest&) { return Reply{.body = "x"}; });
    server.Serve("first", {.body = "x", .stallBeforeHead = true});
    for (const auto& [name, priority] : {std::pair("low", -1), {"a", 0}, {"b", 0}, {"c", 0}, {"first", 9}}) {
        DownloadRequest request = Request(name);
        request.priority = priority;
        manager.Download(request);
    }
    // "first" was requested last but has the highest priority, so it takes the only slot and
    // stalls there.
    ASSERT_TRUE(StepUntil([&] { return server.Stalled() == 1; }));
    // Passes the stalled task although the slot is taken. "low" was also waiting in the queue, yet
    // it finishes once: five finishes come from six requests.
    manager.DownloadImmediate(Request("low"));
    ASSERT_TRUE(AwaitFinished(1));
    server.Resume();
    ASSERT_TRUE(AwaitFinished(5));
    EXPECT_THAT(finished, ElementsAre("low", "first", "a", "b", "c"));
}

TEST_F(Download, RequestsForOnePathShareATaskUnlessTheirDigestsDiffer) {
    host.SkipSleeps();
    server.Serve("file", {.body = "bytes"});
    DownloadRequest request = Request("file");
    request.md5 = Base::Md5Hex("bytes");
    // Progress must not be reported once a finish has been.
    request.progressCallback = [&](const DownloadTaskPtr& task) { EXPECT_THAT(finished, IsEmpty()) << task->path; };
    const DownloadTaskPtr task = manager.Download(request);
    DownloadRequest other = Request("file");
    other.finishCallback = [&](const DownloadTaskPtr&) { finished.push_back("other"); };
    // A request without a digest joins the task that has one.
    EXPECT_EQ(manager.Download(other), task);
    EXPECT_EQ(manager.Download(request), task);
    other.md5 = "0";
    EXPECT_THAT([&] { manager.Download(other); },
                testing::ThrowsMessage<std::exception>(HasSubstr("override with diff md5")));

    ASSERT_TRUE(AwaitFinished(2));
    // The callbacks were given in the order record, other, record. The repeated one runs once, and
    // after the other.
    EXPECT_THAT(finished, ElementsAre("other", "file"));
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(Download, AStoppedTaskEndsOnceAndItsSuccessorWritesTheWholeFile) {
    host.SkipSleeps();
    const std::string body(3'000'000, 'n');
    // Only the first request gets this reply, which stalls with 2,000,000 of its 3,000,000 bytes
    // sent. The next request gets the new body of the same size, so mixed content would not show
    // in the length.
    server.Once("file", {.body = std::string(3'000'000, 'o'), .stallAfter = 2'000'000});
    server.Serve("file", {.body = body});
    const DownloadTaskPtr stopped = manager.DownloadImmediate(Request("file"));
    // Waits without stepping a frame, so the task is stopped in the middle of its transfer.
    ASSERT_TRUE(WaitUntil([&] { return stopped->downloadBytes() > 0; }));
    manager.StopDownload(stopped);
    manager.DownloadImmediate(Request("file"));
    // Stopping the old task again must neither finish it twice nor touch its successor, which has
    // the same path.
    manager.StopDownload(stopped);

    ASSERT_TRUE(AwaitFinished(2));
    Step(2);
    EXPECT_THAT(finished, ElementsAre("file failed", "file"));
    // A stopped task finishes as failed, but is not reported as an error.
    EXPECT_EQ(errors, 0);
    // Compared outside the matcher, so a failure does not print three million characters.
    EXPECT_TRUE(workshop.Read("file") == body);
}

TEST_F(Download, ShutdownEndsStalledAndSleepingJobsWithoutCallbacks) {
    server.Serve("stalled", {.stallBeforeHead = true});
    const DownloadTaskPtr stalled = manager.DownloadImmediate(Request("stalled"));
    const DownloadTaskPtr sleeping = manager.DownloadImmediate(Request("missing"));
    // Sleeps are not skipped here, so the job for the missing file stays in its pause. Both jobs
    // have to be in their waiting state before the shutdown, or the test would not reach them
    // there.
    ASSERT_TRUE(host.WaitForSleepers() && WaitUntil([&] { return server.Stalled() == 1; }));
    // The fixture's destructor shuts down again, so a second shutdown has to be harmless.
    Engine::Application::Shutdown();
    EXPECT_TRUE(stalled->isError() && sleeping->isError());
    EXPECT_THAT(finished, IsEmpty());
}

TEST_F(Download, ALimitedJobSettlesNearTheSetting) {
    host.SkipSleeps();
    Settings::kDownloadSpeedLimit = 400'000;
    server.Serve("file", {.body = std::string(12'000'000, 'x')});
    DownloadRequest request = Request("file");
    request.limitSpeed = true;
    manager.Download(request);
    ASSERT_TRUE(AwaitFinished(1));
    // Only the job's own pauses move this clock.
    EXPECT_NEAR(12'000'000 / host.Now(), 400'000, 200'000);
    EXPECT_EQ(NextThrottlePause(100, 1e9f, 1.0f), kDownloadSleepLimitMax);
    EXPECT_EQ(NextThrottlePause(100, 1e9f, 0.0f), 10);
}

struct Batch : DeviceTest {
    Batch() {
        Launch({{"pack.json", R"({"ship": false, "orders": ["c", "late"], "bundles": [
                    {"name": "a", "assets": ["A"], "depends": ["shared"], "group": 1},
                    {"name": "b", "assets": ["B"], "depends": ["shared"], "group": 3},
                    {"name": "c", "assets": ["C"], "group": 1},
                    {"name": "late", "assets": ["Late"], "priority": -1},
                    {"name": "never", "assets": ["Never"], "priority": -1},
                    {"name": "shared", "assets": ["Shared"]}]})"},
                {"A/x.txt", "a"},
                {"B/x.txt", "b"},
                {"C/x.txt", "c"},
                {"Late/x.txt", "l"},
                {"Never/x.txt", "n"},
                {"Shared/x.txt", "s"}});
    }

    // Names the bundles whose file is on the device. The set sorts them, so the text can be
    // compared whatever order they arrived in.
    static std::string Present() {
        std::set<std::string> names;
        for (const auto& [name, meta] : Manager().Manifest().resources()) {
            if (meta->isValid() && Base::FileExists(meta->path())) {
                names.insert(name);
            }
        }
        return Base::Join(names, " ");
    }
    // Finished means both that the batch says so and that its byte count has reached the total.
    static bool Finish(const ResourceDownloadTaskPtr& batch) {
        return StepUntil([&] { return batch->isFinish(); }) && batch->sizeDownloaded() == batch->sizeTotal();
    }
};

TEST_F(Batch, EverythingFinishesOnceThoughOrderedFilesAreListedTwice) {
    std::vector<std::string> reports;
    ResourceHooks::Get().gameLogEvent += [&](auto&, auto&, auto&, auto&, auto& id, auto&) { reports.push_back(id); };
    const auto twice = std::make_shared<ResourceDownloadTask>(false, false, false);
    twice->AddResourceFiles({Manager().GetResourceFileMeta("c"), Manager().GetResourceFileMeta("c")});
    twice->Start();
    const auto all = Manager().DownloadResourcesAll(false, false);
    // a, b, c and shared make four, and the order list adds c again and late. "never" has a
    // negative priority and is not ordered, so it is left out.
    EXPECT_EQ(all->itemTotal(), 6);
    EXPECT_TRUE(Finish(all) && Finish(twice));
    EXPECT_EQ(Present(), "a b c late shared");

    EXPECT_EQ(Manager().DownloadResourcesAll(false, false)->itemTotal(), 0);
    EXPECT_THAT(reports, ElementsAre("res_update_custom_1", "res_update_custom_2"));
}

TEST_F(Batch, SelectsByGroupByNameAndByAsset) {
    using Names = std::vector<std::string>;
    const auto withDependencies = Manager().DownloadResourcesWithDeps(Names{"a", "b", "C", "?"}, false, true, true);
    // a and b with the dependency they share make three. "C" differs in case from the bundle's
    // name and "?" is unknown, so they add nothing.
    EXPECT_EQ(withDependencies->itemTotal(), 3);
    withDependencies->Pause();
    // The pause still lets two items arrive, but holds back the third, which is b.
    ASSERT_TRUE(StepUntil([&] { return withDependencies->itemDownloaded() == 2; }));
    EXPECT_EQ(Present(), "a shared");

    // Group 1 is a and c. a is present already, so only c is fetched.
    EXPECT_TRUE(Finish(Manager().DownloadResourcesByGroup(1, false, true, false)));
    EXPECT_EQ(Present(), "a c shared");

    const auto assets = std::make_shared<AssetDownloadTask>(false, true, false);
    // The path is found despite its different case, and the unknown asset does not keep the batch
    // from finishing.
    assets->AddAssets({"b/X.TXT", "unknown"});
    assets->Start();
    EXPECT_TRUE(Finish(assets));
    withDependencies->Resume();
    EXPECT_TRUE(withDependencies->isFinish()) << "what came meanwhile counts without a request";
    // One request each for a, shared, c and b, although the selections overlap.
    EXPECT_EQ(server.Requests().size(), 4);
}

TEST_F(Batch, PausesOnAFailureUntilItIsRetried) {
    server.GoDown();
    const auto batch = Manager().DownloadResources(std::vector<std::string>{"a", "b", "c"}, false, true, true);
    std::vector<bool> results;
    batch->OnFinished += [&](bool succeeded) { results.push_back(succeeded); };
    int failures = 0;
    DownloadManager::errorCallback() += [&](const DownloadTaskPtr&) { ++failures; };
    // Two downloads fail before the batch stands still; the third is not tried until the retry.
    ASSERT_TRUE(StepUntil([&] { return failures == 2; }));
    EXPECT_TRUE(batch->isError());
    EXPECT_THAT(batch->itemError()->errorMsg, HasSubstr("download exception"));

    server.ComeBack();
    batch->Retry();
    EXPECT_TRUE(Finish(batch));
    EXPECT_FALSE(batch->isError());
    // The handler hears of the failure once, and the success after the retry brings no second
    // call.
    EXPECT_THAT(results, ElementsAre(false));
    // The bundles were asked for without their dependencies, so shared is missing.
    EXPECT_EQ(Present(), "a b c");
}

}  // namespace
}  // namespace Ilvo
