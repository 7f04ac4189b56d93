/*
 * Runs downloads against local servers and checks the files on disk, the requests the server saw
 * and the events raised. The tests build up in layers: single files, then a queue whose tasks are
 * named by the expected MD5, then expansion packs and the obb file, which reach their final path
 * once the digest matches. Replies are set per path and can be replaced between attempts, which is
 * how a test turns a failure into a success. Tasks have to be added before they are started.
 */
#include <filesystem>

#include "base/digest.h"
#include "base/text.h"
#include "core/core_types.h"
#include "core/events/game_event_manager.h"
#include "file_system_fixture.h"
#include "resources/background/file_downloader.h"
#include "resources/expansion/expansion_packs.h"
#include "resources/expansion/obb.h"
#include "resources/resource_hooks.h"
#include "support/lua_fixture.h"
#include "support/nginx.h"

namespace Torvik::NetworkDownloader {
namespace {

using namespace Testing;
using Framework::FileSys::ExpansionPackSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::ThrowsMessage;
using Status = DownloadTaskStatus;
using Code = DownloadTaskErrorCode;

struct Background : FileSystemTest {
    Background() {
        host.SkipSleeps();
        // Numbered lines make every stretch of the body different, so a resume at a wrong offset
        // changes the digest. The loop stops at 100,001 bytes.
        for (int line = 0; body.size() < 100'000; ++line) {
            body += fmt::format("line {}\n", line);
        }
        md5 = Base::Md5Hex(body);
        server.Serve("pack", {.body = body});
    }

    // Needs at least one request to have reached the server, since it reads the last one.
    std::string LastRange() const { return server.Requests().back().Header("Range").value_or("none"); }

    std::string body;
    std::string md5;
    const std::string url = server.Url("pack");
    const std::string file = Local("file");
};

TEST_F(Background, APartialFileIsContinuedOnlyWhileItIsTheSameFile) {
    // Every row starts from a file cut off at 500 bytes. A server that ignores the range sends
    // everything, so the file must be started over, not appended to. A changed Last-Modified or a
    // missing length rules out asking for a range at all. The last two rows make the partial file
    // too long (500 bytes plus the whole body) and exactly complete (500 plus the rest), where
    // nothing is left to ask for.
    const struct {
        Reply second;
        std::string appended;
        const char* range;
    } cases[] = {
        {{.body = body}, "", "bytes=500-"},
        {{.body = body, .ignoreRange = true}, "", "bytes=500-"},
        {{.body = body, .headers = {{"Last-Modified", "later"}}}, "", "none"},
        {{.body = body, .omitLength = true}, "", "none"},
        {{.body = body}, body, "none"},
        {{.body = body}, body.substr(500), "none"},
    };
    FileDownloader downloader;
    for (const auto& [second, appended, range] : cases) {
        server.Serve("pack", {.body = body, .cutAfter = 500});
        EXPECT_THAT([&] { downloader.Download(url, file); },
                    ThrowsMessage<Base::HttpError>("date transfer not completed"));
        Base::AppendBytes(file, appended);

        server.Serve("pack", second);
        downloader.Download(url, file);
        EXPECT_EQ(LastRange(), range);
        EXPECT_EQ(Base::Md5HexOfFile(file), md5);
        EXPECT_FALSE(FileDownloader::IsFileInProgress(file));
    }
}

TEST_F(Background, ARestartedDownloadIsStillMarkedPartialAndTheCapHolds) {
    FileDownloader downloader;
    // Cancelling on progress leaves a partial file. The second round tries to continue it, is sent
    // the whole body and starts over, and must still leave the file marked as in progress.
    downloader.ProgressChanged += [](FileDownloader& sender, const DownloadEventArgs&) { sender.Cancel(); };
    server.Serve("pack", {.body = body, .ignoreRange = true});
    for (int round = 0; round < 2; ++round) {
        downloader.Download(url, file);
        EXPECT_TRUE(FileDownloader::IsFileInProgress(file));
    }
    downloader.ProgressChanged.Clear();
    const double began = host.Now();
    downloader.Download(FileDownloader::Urls{server.Url("missing"), url}, file);
    // The server still ignores ranges, so the whole body counts against the cap of 32768 bytes a
    // second: 100,001 / 32768 is about 3.05, and with the 0.4 about 3.45. The missing address
    // comes first, so the call also has to move on to the second.
    EXPECT_NEAR(host.Now() - began, 0.4 + static_cast<double>(body.size()) / 32768, 0.01);
}

TEST_F(Background, WebPagesAndBadAddressesAreRefusedBeforeAnythingIsWritten) {
    server.Serve("page", {.body = "<html>", .headers = {{"Content-Type", "text/html; charset=utf-8"}}});
    const std::pair<std::string, const char*> cases[] = {{server.Url("page"), "a web page was returned"},
                                                         {server.Url("missing"), "404"},
                                                         {"file:///a", "Could not parse"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { FileDownloader().Download(bad.first, file); },
                    ThrowsMessage<std::exception>(HasSubstr(bad.second)));
    }
    EXPECT_THAT(Base::ListFiles(Local("")), IsEmpty());
}

TEST_F(Background, AScriptDownloadsThroughAProxyWithAndWithoutWaiting) {
    // The .invalid hosts in the script cannot be resolved, so content can only arrive through this
    // server acting as the proxy.
    server.HandleOthers([&](const ServedRequest&) { return Reply{.body = body}; });
    Lua lua;
    lua.Set("proxy", server.Url());
    lua.Set("file", file);
    lua.Run(R"(
        local downloader = Torvik.NetworkDownloader.FileDownloader()
        downloader.Proxy = proxy
        downloader:Download({"nowhere", "http://content.invalid/first"}, file)
        downloader:AsyncDownload({"http://content.invalid/second?token=1"})
        downloader.Proxy = proxy)");
    EXPECT_EQ(Base::Md5HexOfFile(file), md5);
    const std::string second = Local("second");
    // The asynchronous call is given no path, so the name comes from the address without its
    // query. The file exists while it is still being filled, hence the second condition.
    ASSERT_TRUE(WaitUntil([&] { return Base::FileExists(second) && !FileDownloader::IsFileInProgress(second); }));
    EXPECT_EQ(Base::Md5HexOfFile(second), md5);
}

struct Queue : Background {
    Queue() {
        // The mutex is needed because tasks end on another thread than the one that reads the
        // list.
        queue.TaskEndEvent += [this](DownloadManager&, const DownloadManager::TaskEndArgs& args) {
            const std::lock_guard lock(mutex);
            ends.emplace_back(args.TaskInfo.status, args.TaskInfo.errorCode);
        };
        queue.AddTask(md5, url);
    }

    /// Runs a task that fails, behind all that are queued; gives how those have ended.
    std::vector<std::pair<Status, Code>> Drain() {
        // Tasks end in the order they were started, so once this one has failed the earlier ones
        // are over. IOError is its mark, so a task under test must not end in IOError itself. The
        // mark is removed and the list emptied, so the next call reports only later ends.
        queue.AddTask("last", "nowhere");
        EXPECT_TRUE(queue.StartTask("last"));
        EXPECT_TRUE(WaitUntil([&] {
            const std::lock_guard lock(mutex);
            return !ends.empty() && ends.back().second == Code::IOError;
        }));
        const std::lock_guard lock(mutex);
        ends.pop_back();
        return std::exchange(ends, {});
    }

    std::mutex mutex;
    std::vector<std::pair<Status, Code>> ends;
    // Declared last and so destroyed first, while the mutex and the list its handler writes to
    // still exist.
    DownloadManager queue{Local("Temp")};
};

TEST_F(Queue, RetriesAreBoundedAndASuccessCarriesNoOldError) {
    server.Serve("pack", {.status = 503});
    // The third argument makes a start count as a retry, and the fourth such start is refused.
    // Plain starts are not bounded by this, as the later ones in this test show.
    for (int retry = 0; retry < 3; ++retry) {
        EXPECT_TRUE(queue.StartTask(md5, false, true));
        EXPECT_THAT(Drain(), ElementsAre(Pair(Status::Failed, Code::NetworkError)));
    }
    EXPECT_FALSE(queue.StartTask(md5, false, true));
    DownloadTaskErrorInfo error;
    EXPECT_TRUE(queue.GetTaskErrorInfo(md5, error));
    EXPECT_THAT(error.errorMessage, HasSubstr("503"));

    server.Serve("pack", {.body = "another"});
    queue.StartTask(md5);
    EXPECT_THAT(Drain(), ElementsAre(Pair(Status::Failed, Code::Md5Dismatch)));
    EXPECT_THAT(Base::ListFiles(Local("")), IsEmpty());

    server.Serve("pack", {.body = body});
    queue.StartTask(md5);
    EXPECT_THAT(Drain(), ElementsAre(Pair(Status::Finished, Code::Success)));
    EXPECT_FALSE(queue.StartTask(md5));

    server.ClearRequests();
    // Clearing the task forgets its state but not the finished file. Starting it again finds that
    // file, so it succeeds without a single request.
    queue.ClearTask(md5);
    queue.StartTask(md5);
    EXPECT_THAT(Drain(), ElementsAre(Pair(Status::Finished, Code::Success)));
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THROW(queue.AddTask("../out", url), Base::FileError);
}

TEST_F(Queue, APauseIsSilentAndAPauseTakenBackEndsOnce) {
    for (const bool takenBack : {false, true}) {
        server.Once("pack", {.body = body, .stallBeforeHead = true});
        queue.StartTask(md5);
        ASSERT_TRUE(WaitUntil([&] { return server.Stalled() == 1; }));
        EXPECT_TRUE(queue.PauseTask(md5));
        // StartTask is called only in the second round, because of the short circuit. It comes
        // while the server holds back its reply, so the pause is withdrawn before the transfer
        // could react, and the task must still end once, not twice.
        EXPECT_TRUE(!takenBack || queue.StartTask(md5));
        server.Resume();
        EXPECT_THAT(Drain(), SizeIs(takenBack ? 1 : 0));
    }
    EXPECT_NE(LastRange(), "none");
}

TEST_F(Queue, ACarrierNetworkPausesQuietTasksOnly) {
    Ilvo::ResourceHooks::Get().isCarrierDataNetwork = [] { return true; };
    queue.StartTask(md5, true);
    EXPECT_THAT(Drain(), IsEmpty());
    // The task from the constructor was added before the one Drain adds, so it is the front one.
    EXPECT_EQ(queue.Tasks().front().status, Status::Paused);
    EXPECT_THAT(server.Requests(), IsEmpty());
    queue.StartTask(md5, false);
    EXPECT_THAT(Drain(), ElementsAre(Pair(Status::Finished, Code::Success)));
}

using Packs = Background;

/// The client that the next test kills.
void DownloadUntilKilled(const std::string& url, const std::string& md5) {
    const auto system = std::make_shared<ExpansionPackSystem>();
    system->SetPackInfoDict({{"voice", {"voice", url, md5}}});
    system->Init();
    system->AddAllTaskToDownloadManager();
    system->StartDownload("voice", false, false, false);
    // The condition is never true, so this keeps stepping frames until the process is killed; if
    // that does not happen, the wait fails.
    EXPECT_TRUE(StepUntil([] { return false; }));
}

TEST_F(Packs, AKilledDownloadResumesAndTheScriptsHearOfIt) {
    // The test starts itself again to be that client.
    if (const char* url = std::getenv("PACK_URL")) {
        host.folders.persistent = std::getenv("PACK_DEVICE");
        return DownloadUntilKilled(url, md5);
    }
    workshop.Write("pack", body);
    // At 4k a second the body takes about 24 seconds, which leaves time to kill the client in the
    // middle. The rewrite serves the same file under both addresses.
    const Nginx nginx(workshop.Path(), "location /slow { limit_rate 4k; rewrite ^ /pack break; }");
    {
        ChildProcess client(
            {std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=Packs.AKilledDownload*"},
            {.environment = {"PACK_DEVICE=" + host.folders.persistent, "PACK_URL=" + nginx.Url("slow")}});
        const std::string partial = Local("Temp/" + md5);
        ASSERT_TRUE(WaitUntil([&] { return Base::FileExists(partial) && std::filesystem::file_size(partial) > 0; }));
        client.Kill();
    }
    // Measured after the kill, when the partial file has stopped growing, so it is exactly where
    // the next request has to begin.
    const std::string range = fmt::format("bytes={}-", std::filesystem::file_size(Local("Temp/" + md5)));
    Base::WriteBytes(Local("packs/voice"), "an older one");

    Lua lua{&Framework::RegisterCoreTypes};
    lua.Set("url", nginx.Url("pack"));
    // The resume uses another address, another pack name and the digest in upper case, so the
    // partial file has to be found by its digest regardless of case.
    lua.Set("md5", Base::ToUpper(md5));
    lua.Run(R"(
        GameEventManager.Instance:RegisterSendHandlerEvent(function(name, args)
            heard = table.concat({name, args[1], tostring(args[2]), args[3]}, " ")
        end)
        packs = Framework.FileSys.ExpansionPackUtil
        packs.Init()
        packs.System.PackInfoDict = {["packs/voice"] = {name = "packs/voice", url = url, md5 = md5}}
        packs.System:AddAllTaskToDownloadManager()
        assert(packs.GetDownloadingProgress("packs/voice") == 0 and not packs.System:IsPackInstalled("packs/voice", false))
        packs.StartDownload("packs/voice", false, false, true))");
    ASSERT_TRUE(StepUntil([&] {
        // The event reaches the script's handler only when the manager is ticked, so it is ticked
        // with each step.
        GameEventManager::Instance().Tick();
        return lua.Run<bool>("return heard ~= nil");
    }));
    EXPECT_EQ(lua.Run<std::string>("return heard"), "C_EXPANSION_PACK_DOWNLOADED_CALLBACK packs/voice true 0");
    lua.Run(
        R"(assert(packs.GetDownloadingProgress("packs/voice") == 1 and packs.System:IsPackInstalled("packs/voice", true)))");
    EXPECT_THAT(nginx.AccessLog(), testing::Contains(testing::Field(&AccessLogEntry::range, range)));
    // The finished download has replaced the older file at the target, and nothing is left in
    // Temp.
    EXPECT_THAT(Base::ListFiles(Local("")), ElementsAre("packs/voice"));
}

TEST_F(Packs, FailuresAreReportedOnceTheRetriesAreSpent) {
    const auto system = std::make_shared<ExpansionPackSystem>();
    // Each pack fails in its own way: two addresses are not served, one digest does not match, and
    // one name leads out of the folder although its digest is right.
    system->SetPackInfoDict({{"quiet", {"quiet", server.Url("quiet"), "01"}},
                             {"gone", {"gone", server.Url("gone"), "02"}},
                             {"wrong", {"wrong", url, "03"}},
                             {"../out", {"../out", url, md5}}});
    std::vector<std::pair<std::string, Code>> failures;
    system->DownloadEndEvent += [&](ExpansionPackSystem&, const ExpansionPackSystem::DownloadEndEventArgs& args) {
        EXPECT_FALSE(args.bSucceeded);
        failures.emplace_back(args.id, args.errorCode);
    };
    system->Init();
    system->AddAllTaskToDownloadManager();
    for (const auto& [name, pack] : system->PackInfoDict()) {
        EXPECT_TRUE(system->StartDownload(name, name == "quiet", false, true));
    }
    // The pack started quietly has made six requests by now, more than the four of "gone" (one try
    // and three retries), and still reports nothing.
    ASSERT_TRUE(StepUntil([&] { return failures.size() >= 3 && server.Requests("quiet").size() == 6; }));
    EXPECT_THAT(failures,
                testing::UnorderedElementsAre(Pair("gone", Code::NetworkError), Pair("wrong", Code::Md5Dismatch),
                                              Pair("../out", Code::IOError)));
    EXPECT_THAT(server.Requests("gone"), SizeIs(4));
}

using Obb = Background;

TEST_F(Obb, OnlyAVerifiedFileLandsAtTheMainPath) {
    using GooglePlay::ObbManager;
    EXPECT_FALSE(ObbManager::IsObbExist());
    EXPECT_EQ(log.Count("Mount Failed"), 1);
    host.folders.external = workshop.Path();
    Base::WriteBytes(host.folders.data + "/app.json", R"({"identifier": "a.game", "version": "7.0.0"})");
    Announce(1, server.Port());
    server.Serve("main.7.a.game.obb", {.body = body});

    // The record is a digest and a size separated by a bar. Text that does not fit is refused in
    // PreUpdate, including a page title that happens to contain a bar. A record that fits but has
    // the wrong digest fails after the download. The good one comes last, because its file stays
    // and would make IsObbExist true for later rows.
    const std::pair<std::string, const char*> cases[] = {
        {"", "remote_obb"},
        {"<html>", "remote_obb"},
        {"<title>Sign in | Guest network</title>", "remote_obb"},
        {fmt::format("00|{}", body.size()), "downloading obb"},
        {fmt::format("/../../../00|{}", body.size()), "downloading obb"},
        {fmt::format("{}|{}|ignored", Base::ToUpper(md5), body.size()), ""},
    };
    for (const auto& [record, expected] : cases) {
        server.Serve("main.7.a.game.txt", {.body = record});
        std::string stages;
        // Stages are joined together, so an error reported twice would not match the expected text
        // either.
        const auto onError = [&](const std::string& stage, const std::string&) { stages += stage; };
        Finish(ObbManager::PreUpdate(onError));
        if (stages.empty()) {
            Finish(ObbManager::DoUpdateOBB(nullptr, onError));
        }
        EXPECT_EQ(stages, expected) << record;
        EXPECT_EQ(ObbManager::IsObbExist(), stages.empty());
    }
    EXPECT_EQ(Base::Md5HexOfFile(workshop / "Android/obb/a.game/main.7.a.game.obb"), md5);
    EXPECT_THAT(Base::ListFiles(Local("")), IsEmpty());
}

}  // namespace
}  // namespace Torvik::NetworkDownloader
