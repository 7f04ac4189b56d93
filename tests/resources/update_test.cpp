// Each start of the game is a process of its own: see game/main.cpp.

#include <filesystem>
#include <random>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "base/zip.h"
#include "content.h"
#include "core/settings/settings.h"
#include "resources/manager/resource_validator.h"
#include "resources/resource_hooks.h"
#include "support/child_process.h"
#include "support/nginx.h"

namespace Ilvo {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kFirstContent = "1.0.1: kept old dropped";
constexpr const char* kSecondContent = "updated 1.0.2: kept new added";

// The generator starts from its default seed, so the bytes are the same in each run. They hardly
// compress, which keeps the bundle large enough to be cut off 1,200,000 bytes into the transfer.
std::string Noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, std::minstd_rand());
    return bytes;
}

/// The player has version 1, all of it downloaded, and version 2 has been published.
class Update : public DeviceTest {
protected:
    // The device gets version 1 before version 2 is published and served, and the start at the end
    // still asks for version 1. If that start fails, googletest does not run the test body.
    void SetUp() override {
        const Files::value_type recipe{"pack.json", R"({"dir": "bundles/", "ship": false})"};
        first = Publish(1, {recipe, {"Kept/a.txt", "kept"}, {"Changed/a.txt", "old"}, {"Dropped/a.txt", "dropped"}});
        Install(first);
        second = Publish(2, {recipe,
                             {"Kept/a.txt", "kept"},
                             {"Changed/a.txt", "new"},
                             {"Changed/bulk.bytes", Noise(1'500'000)},
                             {"Added/a.txt", "added"}});
        server.ServeFolder(second.networkFolder);
        ASSERT_EQ(Start(1), fmt::format("updated {}", kFirstContent));
        server.ClearRequests();
    }

    [[nodiscard]] static std::string BaseOf(const auto& web) { return fmt::format("http://127.0.0.1:{}", web.Port()); }
    [[nodiscard]] std::string Data(std::string_view path = {}) const { return fmt::format("{}/data/{}", device, path); }
    [[nodiscard]] std::string ChangedBundle() const { return second.Get("changed.engine3d").StoredPath(); }

    /// `settings` come first, and so win.
    [[nodiscard]] ChildProcess Spawn(int res, std::vector<std::string> settings = {}) const {
        settings.insert(settings.end(), {"APP=" + host.folders.data, "DEVICE=" + device, "BASES=" + BaseOf(server),
                                         fmt::format("RES={}", res)});
        return ChildProcess({GAME_PROGRAM}, {.environment = settings});
    }

    // Runs one whole start and returns the text between the first two "<>" marks of its output:
    // "a<>updated x<>b" gives "updated x". Without a mark the whole output comes back, so a failed
    // comparison shows it. The log is replaced by each start, so look at it before the next one.
    std::string Start(int res, std::vector<std::string> settings = {}) {
        ChildProcess game = Spawn(res, std::move(settings));
        EXPECT_EQ(game.Wait(), 0) << game.Output() << game.Errors();
        gameLog = game.Errors();
        const std::vector<std::string> pieces = Base::Split(game.Output(), "<>");
        return pieces.size() > 1 ? pieces[1] : game.Output();
    }

    /// The device holds these files and no others, each as it was published.
    void ExpectSecondVersionOnDevice() const {
        // The manifest is stored under the bare version, so a leftover .cmp, .temp or dropped
        // bundle shows up as an extra file.
        std::vector<std::string> published{second.version};
        for (const Engine::PackedBundle& bundle : second.bundles) {
            published.push_back(bundle.StoredPath());
        }
        ASSERT_THAT(Base::ListFiles(Data()), testing::UnorderedElementsAreArray(published));
        for (const std::string& path : published) {
            EXPECT_EQ(Base::Md5HexOfFile(Data(path)), Base::Md5HexOfFile(second.networkFolder + "/" + path)) << path;
        }
    }

    const std::string device = host.folders.persistent;
    Engine::PackResult first;
    Engine::PackResult second;
    std::string gameLog;
};

TEST_F(Update, SurvivesADeadHostACorruptManifestAndADamagedBundle) {
    // nginx serves this same folder, so even the good host has a broken compressed manifest and
    // the game must fall back to the plain one.
    workshop.Write("network/1.0.2.cmp", "not a zip archive");
    const Nginx nginx(second.networkFolder);
    const LoopbackPort dead;
    std::string damaged = workshop.Read("network/" + ChangedBundle());
    // One flipped bit leaves the length as it was, so only the digest gives the damage away.
    damaged[damaged.size() / 2] ^= 1;
    server.HandleOthers([](const ServedRequest&) { return Reply{.status = 503}; });
    server.Once(ChangedBundle(), {.body = damaged});
    const std::vector<std::string> settings{
        fmt::format("BASES=http://127.0.0.1:{} {} {}", dead.Number(), BaseOf(server), BaseOf(nginx))};

    EXPECT_EQ(Start(2, settings), kSecondContent);
    EXPECT_THAT(gameLog, HasSubstr("download md5 invalid"));
    // The removal also proves that the file was there, and it must come before the exact listing
    // below.
    EXPECT_TRUE(Base::RemoveFile(Data("1.0.2.cmp"))) << "an archive that fails to unpack stays";
    ExpectSecondVersionOnDevice();
    const std::size_t requests = nginx.AccessLog().size();
    // The compressed manifest, the plain one, the changed bundle and the added one make 4. The
    // kept bundle is on the device already and is not fetched.
    EXPECT_EQ(requests, 4) << "both manifests and two bundles";

    EXPECT_EQ(Start(2, settings), kSecondContent);
    EXPECT_EQ(nginx.AccessLog().size(), requests);
}

TEST_F(Update, RefusesACertificateUntilItIsTrusted) {
    const Nginx nginx(second.networkFolder);
    const std::string bases = "BASES=" + std::string(Base::TrimEnd(nginx.SecureUrl(), "/"));
    EXPECT_EQ(Start(2, {bases}), fmt::format("failed {}", kFirstContent));
    EXPECT_THAT(gameLog, HasSubstr("certificate"));
    EXPECT_EQ(Start(2, {bases, "AUTHORITY=" + nginx.AuthorityFile().string()}), kSecondContent);
}

TEST_F(Update, AKilledUpdateIsCompletedByTheNextStart) {
    const std::string snapshot = workshop / "snapshot";
    std::filesystem::copy(device, snapshot, std::filesystem::copy_options::recursive);
    struct Moment {
        std::string name;
        std::string file;
        // The server stops after bytesSent, and the kill waits until bytesStored are in the
        // partial file. The second is smaller, as sent bytes may still sit in buffers: 1,200,000
        // against 1,000,000.
        std::size_t bytesSent = 0;
        std::size_t bytesStored = 0;
    };
    // For the manifest it is enough that the partial file exists. The moment without a file has
    // the game end itself through DIE.
    const Moment moments[] = {{"in the manifest", "1.0.2.cmp", 50},
                              {"before the version is saved"},
                              {"in a bundle", ChangedBundle(), 1'200'000, 1'000'000}};
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        // Without an overwrite option, copy fails on files that exist, so the old tree goes first.
        std::filesystem::remove_all(device);
        std::filesystem::copy(snapshot, device, std::filesystem::copy_options::recursive);
        if (!moment.file.empty()) {
            // This reply serves one request, so the start after the kill gets the whole file.
            server.Once(moment.file, {.body = workshop.Read("network/" + moment.file), .stallAfter = moment.bytesSent});
        }
        ChildProcess game = Spawn(2, {moment.file.empty() ? "DIE=yes" : "DIE="});
        if (!moment.file.empty()) {
            const std::string partial = Data(moment.file + ".temp");
            ASSERT_TRUE(WaitUntil([&] {
                return Base::FileExists(partial) && std::filesystem::file_size(partial) >= moment.bytesStored;
            }));
            game.Signal(SIGKILL);
        }
        ASSERT_EQ(game.Wait(), 128 + SIGKILL);

        EXPECT_EQ(Start(2), kSecondContent);
        ExpectSecondVersionOnDevice();
    }
}

TEST_F(Update, APartialFileGoesWithTheBundleOrManifestThatItWasFor) {
    // Version 2 has no such bundle, so no download would ever replace this partial file; it has to
    // be cleared on its own account.
    const std::string dropped = Data(first.Get("dropped.engine3d").StoredPath());
    std::filesystem::rename(dropped, dropped + ".temp");
    // What a plain fallback that found the disk full leaves, while the next start's compressed download succeeds.
    Base::WriteBytes(Data("1.0.2.temp"), R"({"bundles": [)");
    EXPECT_EQ(Start(2), kSecondContent);
    ExpectSecondVersionOnDevice();
}

TEST_F(Update, AVersionThatCannotBeStoredKeepsTheOldManifestAndFailsEveryTry) {
    host.SkipSleeps();
    ASSERT_EQ(Manager().GetVersionLocal(), "1.0.1");
    // A folder in place of the preferences file makes saving fail, while the data folder can still
    // be written.
    const std::string preferences = device + "/preferences";
    ASSERT_TRUE(Base::RemoveFile(preferences));
    Base::CreateFolders(preferences);
    // The second try shows that a failed one is not remembered as done.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(UpdateManifest(2, {BaseOf(server)}));
        EXPECT_EQ(Manager().GetVersionLocal(), "1.0.1");
        EXPECT_TRUE(Base::FileExists(Data("1.0.1")));
    }

    std::filesystem::remove(preferences);
    EXPECT_TRUE(UpdateManifest(2, {BaseOf(server)}));
    EXPECT_EQ(Start(2), kSecondContent);
    ExpectSecondVersionOnDevice();
}

TEST_F(Update, AFullDiskIsAnErrorAndWhatIsOnTheDeviceStillLoads) {
    // Each write to /dev/full fails with ENOSPC, so a link to it in place of a partial file is a
    // full disk for that one download.
    const auto fillDisk = [&](const std::string& file) { std::filesystem::create_symlink("/dev/full", Data(file)); };
    fillDisk("1.0.2.cmp.temp");
    fillDisk("1.0.2.temp");
    EXPECT_EQ(Start(2), fmt::format("failed {}", kFirstContent));
    EXPECT_THAT(gameLog, HasSubstr("No space left on device"));

    // The compressed manifest stays blocked, so version 2 arrives by the plain one. The changed
    // bundle cannot be written, and its word is absent from the result.
    Base::RemoveFile(Data("1.0.2.temp"));
    fillDisk(ChangedBundle() + ".temp");
    EXPECT_EQ(Start(2), "failed 1.0.2: kept added");

    Base::RemoveFile(Data("1.0.2.cmp.temp"));
    Base::RemoveFile(Data(ChangedBundle() + ".temp"));
    EXPECT_EQ(Start(2), kSecondContent);
    ExpectSecondVersionOnDevice();
}

TEST_F(Update, AnUnreadableManifestIsNeverKept) {
    server.Once("1.0.2", {.body = "<html>Please sign in</html>"});
    // One 404 for each try, so the compressed manifest runs out of tries and the plain one is
    // asked for.
    for (int attempt = 0; attempt < Settings::kDownloadRetryTimes; ++attempt) {
        server.Once("1.0.2.cmp", {.status = 404});
    }
    EXPECT_EQ(Start(2), fmt::format("failed {}", kFirstContent));
    EXPECT_FALSE(Base::FileExists(Data("1.0.2")));

    // A cut-off manifest under its final name must not pass for a finished download either.
    Base::WriteBytes(Data("1.0.2"), R"({"bundles": [)");
    EXPECT_EQ(Start(2), kSecondContent);
    ExpectSecondVersionOnDevice();
}

TEST_F(Update, ReportsEachStepAndIgnoresALeftoverInTheUnzipFolder) {
    std::vector<std::string> steps;
    ResourceHooks& hooks = ResourceHooks::Get();
    // The cut leaves entries such as "_3", while ids from statisticsBegin stay whole, which tells
    // the two sources apart in the joined text. An id shorter than 11 characters would make substr
    // throw.
    hooks.gameLogEventStart += [&](const std::string& id, const std::string&) { steps.push_back(id.substr(11)); };
    hooks.statisticsBegin += [&](const std::string& id, const std::string&) { steps.push_back(id); };
    hooks.statisticsEnd += [&](const std::string&) { steps.push_back("end"); };
    // This leftover parses but lists no bundles, and the archive served next is valid but empty,
    // so unpacking replaces nothing. Were the leftover taken for the result, the manifest would
    // have 0 resources.
    Base::WriteBytes(Data("unzip/1.0.2"), R"({"bundles": []})");
    server.Serve("1.0.2.cmp", {.body = Base::ZipWriter().Finish()});
    host.SkipSleeps();

    EXPECT_TRUE(UpdateManifest(2, {BaseOf(server)}));
    EXPECT_EQ(Base::Join(steps, " "), "10031000_4 _3 end _4 10031000_6 _9 _11 10031000_5 _6 end _7 _12");
    EXPECT_EQ(Manager().Manifest().resources().size(), second.bundles.size());
}

TEST_F(Update, ValidationGoesByPresenceAndEndsWithFullProgress) {
    ASSERT_TRUE(UpdateManifestOffline());
    const ResourceFileMetaPtr meta = Manager().GetResourceFileMeta("kept.engine3d");
    ASSERT_EQ(meta->state, EResourceFileState::External);
    Base::RemoveFile(meta->path());

    std::vector<std::string> calls;
    ResourceValidator validator([&](int checked, int total) { calls.push_back(fmt::format("{}/{}", checked, total)); },
                                [&](bool succeeded) { calls.push_back(fmt::to_string(succeeded)); }, {});
    ASSERT_TRUE(WaitUntil([&] { return validator.isDone(); }));
    EXPECT_FALSE(validator.Step());
    // Version 1 has three bundles, and progress ends at 3/3 with one of them gone. The missing
    // file turns its entry to Network and is neither a failure nor a logged error.
    EXPECT_THAT(calls, ElementsAre("3/3", "true"));
    EXPECT_EQ(meta->state, EResourceFileState::Network);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Ilvo
