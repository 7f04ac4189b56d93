/*
 * Takes a device from one installed version to the next and checks what the game would then read.
 * The fixture's Update runs PreUpdate and, if that reports no error, DoUpdate; Read then loads an
 * asset through whatever catalogue is in force. FileUpdate puts version 1 in the package and
 * serves version 2, so the text "first" or "second" tells which version was used. The announced
 * record, CHECK_VERSION and needInterruptDownload are static members of FileSystem, so a test sets
 * them before it calls Update. The TaskDownloads tests skip all that and drive the downloaders
 * directly.
 */
#include <filesystem>
#include <regex>

#include "base/text.h"
#include "core/files/file_helper.h"
#include "engine/loop/application.h"
#include "file_system_fixture.h"
#include "resources/file_system/task_downloads.h"
#include "support/nginx.h"

namespace Framework::FileSys {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

// Unsound lines do not fail the load, they are just missing from the text written at the end:
// "{broken", "[]", an md5 that holds a path and a negative size. Of two records with one name the
// first wins, so a.b keeps md5 "1" and not "2".
TEST(Catalogue, KeepsWhatIsSoundAndMergesByMd5) {
    FileManifest package;
    EXPECT_TRUE(package.LoadFromText("header\r\n#COPY_LIST_START\r\n a.b \r\n#COPY_LIST_END\r\n#FILE_LIST_START\r\n"
                                     R"({"md5": "1", "name": "a.b", "assets": ["x"], "dependencies": ["c.d"]})"
                                     "\n{broken\n[]\n"
                                     R"({"name": "a.b", "md5": "2"})"
                                     "\n"
                                     R"({"name": "c.d", "md5": "3", "size": 7})"
                                     "\n"
                                     R"({"name": "e.f", "md5": "../x"})"
                                     "\n"
                                     R"({"name": "g.h", "size": -1})"
                                     "\n#FILE_LIST_END",
                                     FileLocate::Package));
    EXPECT_THAT(package.copyFileBundleNameList().value(), ElementsAre("a.b"));

    FileManifest legacy;
    // The old format is name, md5 and size between bars. A fourth field and a blank line do no
    // harm, and the unreadable size "many" ends up as 0 for c.d.
    legacy.LoadFromOldVersion("a.b|1|5|extra\n \nc.d|4|many\n", FileLocate::Local);
    // The load that throws leaves the earlier records in place: the merge still finds c.d with md5
    // "4".
    EXPECT_ANY_THROW(legacy.LoadFromOldVersion("a.b|1|5", FileLocate::Local));
    package.Merge(legacy);
    // A merge goes by md5. For a.b both sides have "1", so the package's record stays; c.d changes
    // from "3" to "4", and the replaced record is listed among the invalid ones.
    EXPECT_EQ(package.GetFile("a.b")->locate, FileLocate::Package);
    EXPECT_EQ(package.resourceInvalids().at(0)->md5, "3");
    EXPECT_FALSE(package.copyFileBundleNameList());
    EXPECT_EQ(package.SerializeToString(), R"(#FILE_LIST_START
{"name":"a.b","md5":"1","size":0,"dependencies":null,"assets":null}
{"name":"c.d","md5":"4","size":0,"dependencies":null,"assets":null}
#FILE_LIST_END
)");
}

/// Version 1 is in the package, and version 2 changes "top" and adds "extra".
struct FileUpdate : FileSystemTest {
    FileUpdate() {
        content = Version(1, "first");
        Install(content);
        // Version 2 is served but not installed, so what a test finds of it on the device came
        // through an update, unless the test wrote it there.
        second = Version(2, "second");
        server.ServeFolder(second.networkFolder);
        Announce(2, server.Port());
    }

    // Only "top" is described in pack.json; the other folders still become bundles of their own,
    // such as "extra.engine3d". Left and right do not change between versions, so going from 1 to
    // 2 needs just top and extra.
    Engine::PackResult Version(int res, const std::string& story) {
        Files files{{"pack.json", R"({"bundles": [{"name": "top.engine3d", "assets": ["Top"],
                                                   "depends": ["left.engine3d", "right.engine3d"]}]})"},
                    {"Top/a.txt", story},
                    {"Left/a.txt", "left"},
                    {"Right/a.txt", "right"}};
        if (res > 1) {
            files["Extra/a.txt"] = "extra";
        }
        return Publish(res, files);
    }

    // The name is version 2's, even after a test has published version 3, because `second` is not
    // replaced.
    std::string Stored(std::string_view bundle) const { return *second.Get(bundle).CatalogueName(); }
    std::string Published(const std::string& path) const { return Base::ReadBytes(second.networkFolder + "/" + path); }
    static std::string BuildNo() {
        return Base::FileExists(Local("BuildNo.txt")) ? Base::ReadText(Local("BuildNo.txt")) : "none";
    }

    /// What the game gets when it goes on without the network.
    std::string StoryOffline() {
        // The flag is static and would reach later updates. A failed EXPECT_THAT does not return,
        // so the flag is set back in either case.
        FileSystem::CHECK_VERSION = false;
        EXPECT_THAT(Update(), IsEmpty());
        FileSystem::CHECK_VERSION = true;
        return Read("Top/a.txt");
    }

    Engine::PackResult second;
};

TEST_F(FileUpdate, MigratesDownloadsExtractsAndLoads) {
    // The device is set up as an installation in the old format. The damaged file has the seven
    // bytes its record states, so only its md5 gives it away.
    const std::string extra = Published(Stored("extra.engine3d"));
    Base::WriteBytes(Local("BuildNo.txt"), "1");
    Base::WriteBytes(Local("extra.engine3d"), extra);
    Base::WriteBytes(Local("old/damaged.engine3d"), "damaged");
    Base::WriteBytes(Local("FilesMD5.txt"), fmt::format("extra.engine3d|{}|{}\nold/damaged.engine3d|00|7\n",
                                                        FileHelper::CalcMd5(extra), extra.size()));
    Base::WriteBytes(Local("Temp/pack in progress"), "half");
    // The copy list makes the update copy "left" out of the package, although it could be read
    // there; "right" is not listed and stays in the package.
    Base::AppendBytes(second.networkFolder + "/FilesMD5_0_2.txt", "#COPY_LIST_START\nleft.engine3d\n#COPY_LIST_END\n");
    const Nginx nginx(second.networkFolder);
    Announce(2, nginx.Port());

    std::vector<std::pair<int, float>> progress;
    EXPECT_THAT(Update([&](int phase, float total, auto...) { progress.emplace_back(phase, total); }), IsEmpty());
    EXPECT_THAT(progress, testing::IsSupersetOf({Pair(0, 1.0f), Pair(3, 0.2f)}));
    EXPECT_THAT(nginx.AccessLog(), SizeIs(2)) << "the catalogue, and the one bundle that is nowhere on the device";
    // The migration has moved "extra" to its new name and dropped the old catalogue and the
    // damaged file. Files under Temp are left alone.
    EXPECT_THAT(Base::ListFiles(Local("")),
                ElementsAre("BuildNo.txt", "FilesMD5_0_1.txt", "FilesMD5_0_2.txt", "Temp/pack in progress",
                            Stored("extra.engine3d"), Stored("left.engine3d"), Stored("top.engine3d")));
    EXPECT_EQ(BuildNo(), "2");
    EXPECT_EQ(Read("Top/a.txt") + Read("Extra/a.txt"), "secondextra");
    EXPECT_THAT(Engine::Bundle::All(), IsEmpty());

    // A second update of a current device asks for nothing, not even the catalogue, so the access
    // log stays at two lines.
    EXPECT_THAT(Update(), IsEmpty());
    EXPECT_THAT(nginx.AccessLog(), SizeIs(2));
    EXPECT_EQ(Read("Top/a.txt"), "second");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(FileUpdate, AMigrationKeepsOnlyWhatItFoundInTheOldPlace) {
    const std::string extra = Published(Stored("extra.engine3d"));
    const std::string md5 = FileHelper::CalcMd5(extra);
    Base::WriteBytes(Local("BuildNo.txt"), "1");
    Base::WriteBytes(Local("extra.engine3d"), extra);
    // This file has the right content and carries the md5 in its name, but nothing lies at
    // old/gone.engine3d, where the old catalogue places it. The record must therefore be dropped.
    Base::WriteBytes(Local("old_gone_" + md5 + ".engine3d"), extra);
    Base::WriteBytes(Local("FilesMD5.txt"),
                     fmt::format("extra.engine3d|{0}|{1}\nold/gone.engine3d|{0}|{1}\n", md5, extra.size()));
    Errors errors;
    // Only the first stage runs, so that the migrated catalogue is seen before DoUpdate can change
    // anything.
    Finish(CFileSystem::PreUpdate([&](int phase, const std::string& message) { errors.emplace_back(phase, message); }));
    EXPECT_THAT(errors, IsEmpty());
    const std::string migrated = Base::ReadText(Local("FilesMD5_0_1.txt"));
    EXPECT_THAT(migrated, HasSubstr(R"("name":"extra.engine3d")"));
    EXPECT_THAT(migrated, Not(HasSubstr("gone"))) << "its old file was missing";
    EXPECT_FALSE(Base::FileExists(Local("FilesMD5.txt")));
}

TEST_F(FileUpdate, ABadBodyKeepsTheInstalledVersionUntilAGoodOneReplacesIt) {
    ASSERT_THAT(Update(), IsEmpty());
    const std::string name = *Version(3, "third").Get("top.engine3d").CatalogueName();
    // Version 3's bundle can be read through version 2's folder because both are published into
    // the same one.
    const std::string body = Published(name);
    Announce(3, server.Port());
    // The bodies are wrong in different ways: too long, one byte short, or of the right size with
    // the wrong md5. An empty error text matches any message, so for the cut connection only the
    // bundle's name is checked. The stalled reply times out quickly, as Finish lets a second pass
    // per frame while the server stalls.
    const std::pair<Reply, const char*> cases[] = {
        {{.body = body + "more"}, "RemoteRequest(Step2) Failed: "},
        {{.body = body.substr(1)}, "unknown error."},
        {{.ignoreRange = true}, "unknown error."},
        {{.body = std::string(body.size(), '<')}, "unknown error."},
        {{.body = body, .cutAfter = 10}, ""},
        {{.status = 500}, "500"},
        {{.body = body, .stallBeforeHead = true}, "timeout"},
    };
    // Every failed round must leave version 2 complete, since the next round and the offline start
    // both build on it.
    for (const auto& [reply, error] : cases) {
        server.Serve(name, reply);
        EXPECT_THAT(Update(), ElementsAre(Pair(0, AllOf(testing::StartsWith("top.engine3d:"), HasSubstr(error)))));
        EXPECT_EQ(StoryOffline(), "second");
        EXPECT_EQ(BuildNo(), "2");
    }

    server.GoDown();
    server.Serve(name, {.body = body});
    server.ComeBack();
    EXPECT_THAT(Update(), IsEmpty());
    EXPECT_EQ(Read("Top/a.txt") + BuildNo(), "third3");
    // The old bundle goes only once its successor is in place; the rounds above still needed it.
    EXPECT_FALSE(Base::FileExists(Local(Stored("top.engine3d"))));
}

TEST_F(FileUpdate, OnlyAWholeAndHarmlessCatalogueIsKept) {
    const std::string whole = Published("FilesMD5_0_2.txt");
    // Half a catalogue has lost its closing "#FILE_LIST_END", and the last reply has a bundle name
    // that leads out of the folder. Either is refused as a whole, and no file may remain on the
    // device.
    for (const Reply& reply : {Reply{.status = 404}, Reply{}, Reply{.body = "<html>Sign in</html>"},
                               Reply{.body = whole.substr(0, whole.size() / 2)},
                               Reply{.body = Base::ReplaceAll(whole, "\"extra.", "\"../extra.")}}) {
        server.Serve("FilesMD5_0_2.txt", reply);
        EXPECT_THAT(Update(), ElementsAre(Pair(8, testing::Not(IsEmpty()))));
        EXPECT_EQ(StoryOffline(), "first");
        EXPECT_THAT(Base::ListFiles(Local("")), IsEmpty());
    }
}

TEST_F(FileUpdate, AnMd5InLowerCaseMatchesItsFile) {
    const std::string catalogue = FileSystem::PACKAGE_FILES_MD5_PATH();
    const std::regex md5(R"("md5":"[0-9A-F]+")");
    std::string text = Base::ReadText(catalogue);
    // A value with a letter in it no longer fits the upper-case pattern once it is lowered, so a
    // search from the start finds the next one.
    for (std::smatch found; std::regex_search(text, found, md5);) {
        text.replace(found.position(), found.length(), Base::ToLower(found.str()));
    }
    Base::WriteBytes(catalogue, text);
    EXPECT_EQ(StoryOffline(), "first");
    EXPECT_THAT(Update(), IsEmpty());
    EXPECT_EQ(Read("Top/a.txt"), "second");
}

TEST_F(FileUpdate, ACatalogueCutShortOrLeadingOutIsRefusedAndTheDevicesIsReadAgain) {
    // Both kinds of damage are made from the whole text before the first is written, so the second
    // is not built on a damaged file.
    const auto damage = [](const std::string& whole) {
        return std::vector{whole.substr(0, whole.size() / 2), Base::ReplaceAll(whole, "\"top.", "\"../top.")};
    };
    const std::string package = FileSystem::PACKAGE_FILES_MD5_PATH();
    const std::string shipped = Base::ReadText(package);
    for (const std::string& damaged : damage(shipped)) {
        Base::WriteBytes(package, damaged);
        // The phase tells whose catalogue was refused: 6 for the package's, 7 for the device's,
        // and 8 for the server's in the test of served catalogues.
        EXPECT_THAT(Update(), ElementsAre(Pair(6, Not(IsEmpty()))));
    }
    Base::WriteBytes(package, shipped);

    ASSERT_THAT(Update(), IsEmpty());
    const std::size_t fetched = server.Requests().size();
    const std::string local = Local("FilesMD5_0_2.txt");
    for (const std::string& damaged : damage(Base::ReadText(local))) {
        Base::WriteBytes(local, damaged);
        EXPECT_THAT(Update(), ElementsAre(Pair(7, Not(IsEmpty()))));
        // The refusal also does away with the device's catalogue, so the next update fetches it
        // again. The bundles still match it and are not fetched.
        EXPECT_THAT(Update(), IsEmpty());
        EXPECT_EQ(Read("Top/a.txt") + BuildNo(), "second2");
    }
    EXPECT_EQ(server.Requests().size(), fetched + 2) << "the catalogue twice, and no bundle";
}

TEST_F(FileUpdate, AFailedCopyAndAnInterruptionAreErrors) {
    FileSystem::needInterruptDownload = true;
    // Two bundles are needed, but the interruption is reported once, for the first. The counts
    // still cover both.
    EXPECT_THAT(Update(), ElementsAre(Pair(0, "top.engine3d:Interrupted\n")));
    EXPECT_EQ(CFileSystem::GetNeedDownloadFileCount(), 2);
    EXPECT_EQ(CFileSystem::GetNeedDownloadBytes(), second.Get("top.engine3d").size + second.Get("extra.engine3d").size);
    FileSystem::needInterruptDownload = false;

    // Writing below the bundle's own name makes that name a folder, so the finished download
    // cannot be put there.
    Base::WriteBytes(Local(Stored("top.engine3d") + "/in the way"), "");
    EXPECT_THAT(Update(), ElementsAre(Pair(0, HasSubstr("top.engine3d:"))));
    EXPECT_EQ(BuildNo(), "none");
    // The catalogue was kept from the interrupted update, so the second attempt asks only for
    // bundles.
    EXPECT_THAT(server.Requests("FilesMD5_0_2.txt"), SizeIs(1));
}

TEST_F(FileUpdate, ARestartForgetsTheRecordAndTheInterruptionOfTheRunThatEnded) {
    FileSystem::needInterruptDownload = true;
    // Every value gets something other than its default first, or the checks after Shutdown would
    // prove nothing.
    FileSystem::ParseRemoteVersionStr(R"({"success": true, "app": "1", "cha": "0", "res": "2", "update_type": 0,
        "cdn_url": ["http://127.0.0.1:1/old"], "app_link": "", "loginserver": "old"})");
    Engine::Application::Shutdown();
    EXPECT_FALSE(FileSystem::needInterruptDownload);
    EXPECT_THAT(FileSystem::REMOTE_RES_URLS, IsEmpty());
    EXPECT_EQ(FileSystem::REMOTE_RES_NO, 0);
    EXPECT_EQ(FileSystem::LOGIN_SERVER, std::nullopt);
}

TEST_F(FileUpdate, AGarbledNumberIsZeroAndNothingToDownloadAdvancesAtOnce) {
    // "one" is read as 0, so version 1 counts as new. The package already holds all of it, and
    // PreUpdate alone stores the number, without DoUpdate and without an error callback.
    Base::WriteBytes(Local("BuildNo.txt"), "one");
    Announce(1, server.Port());
    Finish(CFileSystem::PreUpdate(nullptr));
    EXPECT_EQ(BuildNo(), "1");
    EXPECT_EQ(FileSystem::LOCAL_RES_NO, 1);
}

TEST_F(FileUpdate, ForceClearEmptiesThePersistentFolderAndFollowsNoLink) {
    ASSERT_THAT(Update(), IsEmpty());
    const TempFolder outside;
    std::filesystem::create_symlink(outside.Write("precious", "kept"), Local("file link"));
    std::filesystem::create_directory_symlink(outside.Path(), Local("folder link"));
    Base::WriteBytes(Local("deep/down/file"), "");
    // The mere presence of this file empties the folder at the next update. It is removed too, so
    // that happens once; folders stay, and what the links point to is untouched.
    Base::WriteBytes(Local("forceclear"), "");

    EXPECT_EQ(StoryOffline(), "first");
    EXPECT_THAT(Base::ListFiles(Local("")), IsEmpty());
    EXPECT_TRUE(Base::FolderExists(Local("deep/down")));
    EXPECT_EQ(outside.Read("precious"), "kept");
}

TEST_F(FileUpdate, AChoiceFileSelectsTheEmptyFileSystemForGood) {
    // The choice file is looked up relative to the working folder, so that has to change before
    // the first update. Removing the file later has no effect, as the choice is already made.
    std::filesystem::current_path(workshop.Path());
    workshop.Write("DI/FileSystem.txt", "Framework.FileSys.EmptyFileSystem");
    EXPECT_THAT(Update(), IsEmpty());
    Base::RemoveFile("DI/FileSystem.txt");
    EXPECT_EQ(Read("Top/a.txt"), "unknown");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Can't find the belong BundleInfo for : Top/a.txt")));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

using TaskDownloads = FileSystemTest;

TEST_F(TaskDownloads, ALeftoverIsContinuedOrReplaced) {
    // With "abcdef" expected, "abc" is continued at byte 3. "xyz" is too, but "xyzdef" has the
    // wrong md5, so the download starts again at 0. "uvwxyz" already has the full size and the
    // wrong md5, so it starts at 0 directly. A leftover longer than the file fails without a
    // request, and one that is already right needs none.
    const struct {
        std::string body;
        std::string leftover;
        bool ignoreRange;
        const char* ranges;
        bool done;
    } cases[] = {
        {"abcdef", "abcdef", false, "", true},
        {"abcdef", "abc", false, "bytes=3-", true},
        {"abcdef", "abc", true, "bytes=3-", true},
        {"abcdef", "xyz", false, "bytes=3-bytes=0-", true},
        {"abcdef", "uvwxyz", false, "bytes=0-", true},
        {"abcdef", "abcdefg", false, "", false},
        {"", "", false, "", true},
    };
    for (const auto& [body, leftover, ignoreRange, ranges, done] : cases) {
        SCOPED_TRACE(leftover);
        server.ClearRequests();
        server.Serve("a", {.body = body, .ignoreRange = ignoreRange});
        const auto session = std::make_shared<FileSession>(0, std::vector{server.Url("a")}, "a.b", std::ssize(body),
                                                           FileHelper::CalcMd5(body));
        Base::WriteBytes(session->tempPath(), leftover);
        const auto download = std::make_shared<HttpDownLoad>();
        Finish(download->Start(session, nullptr, nullptr, nullptr));

        std::string asked;
        for (const ServedRequest& request : server.Requests()) {
            // A request without a Range header would throw here, so an empty `asked` means that no
            // request was made.
            asked += request.Header("Range").value();
        }
        EXPECT_EQ(asked, ranges);
        EXPECT_EQ(download->done(), done);
        EXPECT_EQ(FileHelper::CalcFileMd5(session->tempPath()), done ? session->md5 : "");
    }
}

TEST_F(TaskDownloads, EachAddressGetsThreeTriesAndTheSimpleDownloaderOne) {
    server.Serve("good", {.body = "abc"});
    const std::string md5 = FileHelper::CalcMd5("abc");
    // The bad address comes first, so the good one is reached only after three failures, and
    // success is still reported once.
    const auto session =
        std::make_shared<FileSession>(0, std::vector{server.Url("bad"), server.Url("good")}, "a.b", 3, md5);
    int successes = 0;
    Finish(std::make_shared<HttpDownLoad>()->Start(
        session, nullptr, [&](FileSession&) { ++successes; }, nullptr));
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(server.Requests("bad"), SizeIs(3));

    const auto simple = std::make_shared<SimpleDownloader>();
    Finish(simple->Start(server.Url("good"), Local("new/file"), md5));
    EXPECT_TRUE(simple->done);
    // The downloader is used again: its earlier success must not survive, although the good file
    // is still at the target.
    Finish(simple->Start(server.Url("bad"), Local("new/file"), md5));
    EXPECT_FALSE(simple->done);
    EXPECT_EQ(simple->error, "md5Error");
}

}  // namespace
}  // namespace Framework::FileSys
