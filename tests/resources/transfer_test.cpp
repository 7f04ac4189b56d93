// Each failure of a transfer, through both threaded fetchers, and the files that each leaves on disk.

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "content.h"
#include "resources/background/download_queue.h"
#include "resources/background/file_downloader.h"
#include "resources/download/download_job.h"
#include "resources/download/download_manager.h"
#include "support/wait.h"

namespace {

using namespace Testing;
using Code = Torvik::NetworkDownloader::DownloadTaskErrorCode;
using Status = Torvik::NetworkDownloader::DownloadTaskStatus;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::size_t kBodySize = 100'000;
/// A block of the background downloader, which shows in its progress before the failure.
constexpr std::size_t kBlock = Torvik::NetworkDownloader::FileDownloader::downloadBlockSize;
/// A block and a part of the next, which arrives but is not yet taken when the transfer fails.
constexpr std::size_t kArrived = kBlock + 1000;
/// Where the disk is full.
constexpr rlim_t kRoom = 5000;

/// Makes the disk full for this process: a write past `kRoom` bytes fails instead of raising a signal.
class FullDisk {
public:
    explicit FullDisk(bool full) : m_full(full) {
        if (full) {
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &m_before);
            const rlimit limit{kRoom, m_before.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        if (m_full) {
            ::setrlimit(RLIMIT_FSIZE, &m_before);
        }
    }

private:
    bool m_full;
    rlimit m_before{};
};

/// The failure, and what each stack leaves: `std::nullopt` for no file, else its length.
struct Case {
    const char* name;
    Reply reply;
    bool fullDisk = false;
    /// Stops the transfer once the first block is in.
    bool stop = false;
    /// The content network's job: its failure text, and its ".temp" file beside the old one.
    const char* jobError;
    std::optional<std::size_t> temp;
    /// The background queue: how the task ends (none when stopped), and its file with its fingerprint.
    std::optional<Code> queueEnd;
    std::optional<std::size_t> partial;
    bool fingerprint;
};

std::string Body() {
    std::string body;
    for (int line = 0; body.size() < kBodySize; ++line) {
        body += fmt::format("line {}\n", line);
    }
    return body.substr(0, kBodySize);
}

const std::string kBody = Body();

const Case kCases[] = {
    {.name = "Reset",
     .reply = {.body = kBody, .cutAfter = kArrived},
     .jobError = "download exception:",
     .temp = kArrived,
     .queueEnd = Code::NetworkError,
     .partial = kArrived,
     .fingerprint = true},
    {.name = "Stall",
     .reply = {.body = kBody, .stallAfter = kArrived},
     .jobError = "download exception:",
     .temp = kArrived,
     .queueEnd = Code::NetworkError,
     .partial = kArrived,
     .fingerprint = true},
    {.name = "LongerThanItSends",
     .reply = {.body = kBody, .announcedLength = kBodySize + 1},
     .jobError = "download exception:",
     .temp = kBodySize,
     .queueEnd = Code::NetworkError,
     .partial = kBodySize,
     .fingerprint = true},
    {.name = "NoLength",
     .reply = {.body = kBody, .omitLength = true},
     .jobError = "download size invalid:",
     .temp = std::nullopt,
     .queueEnd = Code::Success,
     .partial = kBodySize,
     .fingerprint = false},
    {.name = "WrongDigest",
     .reply = {.body = Base::ToUpper(kBody)},
     .jobError = "download md5 invalid:",
     .temp = kBodySize,
     .queueEnd = Code::Md5Dismatch,
     .partial = std::nullopt,
     .fingerprint = false},
    {.name = "FullDisk",
     .reply = {.body = kBody},
     .fullDisk = true,
     .jobError = "download exception:",
     .temp = kRoom,
     .queueEnd = Code::IOError,
     .partial = kRoom,
     .fingerprint = true},
    {.name = "Stop",
     .reply = {.body = kBody, .stallAfter = kArrived},
     .stop = true,
     .jobError = "",
     .temp = kArrived,
     .queueEnd = std::nullopt,
     .partial = kArrived,
     .fingerprint = true},
};

std::optional<std::size_t> LengthOf(const std::string& path) {
    return Base::FileExists(path) ? std::optional(std::filesystem::file_size(path)) : std::nullopt;
}

struct Transfer : DeviceTest, testing::WithParamInterface<Case> {
    Transfer() {
        host.SkipSleeps();
        server.Serve("file", GetParam().reply);
    }

    ~Transfer() override { server.Resume(); }

    /// The digest of the first bytes that the server sends.
    static std::string Served(std::size_t length) { return Base::Md5Hex(GetParam().reply.body.substr(0, length)); }

    const std::string md5 = Base::Md5Hex(kBody);
};

TEST_P(Transfer, TheJobKeepsTheOldFileAndLeavesWhatArrivedBesideIt) {
    const Case& failure = GetParam();
    const std::string path = workshop.Write("file", "old");
    bool finished = false;
    Ilvo::DownloadManager& manager = Ilvo::DownloadManager::Instance();
    Ilvo::DownloadTaskPtr task;
    {
        const FullDisk disk(failure.fullDisk);
        task = manager.Download({.urls = {server.Url("file")},
                                 .path = path,
                                 .md5 = Base::ToUpper(md5),
                                 .finishCallback = [&](const Ilvo::DownloadTaskPtr&) { finished = true; },
                                 .retry = 1,
                                 .timeout = 300,
                                 .limitSpeed = false});
        if (failure.stop) {
            ASSERT_TRUE(StepUntil([&] { return task->downloadBytes() == kArrived && server.Stalled() == 1; }));
            manager.StopDownload(task);
            // Joins the aborted job.
            manager.UpdateDownloadState();
        }
        ASSERT_TRUE(StepUntil([&] { return finished; }));
    }
    EXPECT_TRUE(task->isError());
    EXPECT_THAT(task->errorMsg, StartsWith(failure.jobError));
    EXPECT_EQ(Base::ReadBytes(path), "old");
    EXPECT_EQ(LengthOf(Ilvo::DownloadJob::PartialPathOf(path)), failure.temp);
    if (failure.temp) {
        EXPECT_EQ(Base::Md5HexOfFile(Ilvo::DownloadJob::PartialPathOf(path)), Served(*failure.temp));
    }
}

TEST_P(Transfer, TheQueueKeepsWhatArrivedForTheNextStart) {
    using Torvik::NetworkDownloader::DownloadManager;
    using Torvik::NetworkDownloader::DownloadTaskInfo;
    using Torvik::NetworkDownloader::FileDownloader;
    const Case& failure = GetParam();
    const std::string root = workshop / "queue";
    const std::string file = Base::JoinPath(root, md5);
    std::mutex mutex;
    std::optional<DownloadTaskInfo> end;
    {
        const FullDisk disk(failure.fullDisk);
        std::optional<DownloadManager> queue(std::in_place, root);
        queue->TaskEndEvent += [&](DownloadManager&, const DownloadManager::TaskEndArgs& args) {
            const std::lock_guard lock(mutex);
            end = args.TaskInfo;
        };
        queue->AddTask(md5, server.Url("file"));
        ASSERT_TRUE(queue->StartTask(md5, false, false, false));
        if (failure.stop) {
            ASSERT_TRUE(WaitUntil([&] {
                DownloadTaskInfo info;
                return queue->FindTask(md5, info) && info.finishedSize == static_cast<std::int64_t>(kBlock);
            }));
            // The server sent the rest with the first block. It reaches the downloader's next block, which shows
            // nowhere.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // Breaks off the transfer, and waits for the worker.
            queue.reset();
        } else {
            ASSERT_TRUE(WaitUntil([&] {
                const std::lock_guard lock(mutex);
                return end.has_value();
            }));
        }
    }
    const std::lock_guard lock(mutex);
    EXPECT_EQ(end.has_value(), failure.queueEnd.has_value());
    if (end && failure.queueEnd) {
        EXPECT_EQ(end->errorCode, *failure.queueEnd);
        EXPECT_EQ(end->status, *failure.queueEnd == Code::Success ? Status::Finished : Status::Failed);
    }
    EXPECT_EQ(LengthOf(file), failure.partial);
    if (failure.partial) {
        EXPECT_EQ(Base::Md5HexOfFile(file), Served(*failure.partial));
    }
    EXPECT_EQ(FileDownloader::IsFileInProgress(file), failure.fingerprint);
}

INSTANTIATE_TEST_SUITE_P(Failures, Transfer, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
