/*
 * Checks the rules for resource manifests and version records, mostly by feeding in small texts
 * and comparing exact results. The manifest tests write JSON into a scratch folder, load it
 * through ResourceManifest, and then look at its entries, its merged state, or the bytes it saves.
 * Others put files and stored settings where the manager looks for them and let it choose. The
 * version tests pass one shared record through two separate readers. Expected errors are matched
 * against the captured log, so tests that load several texts clear it between them.
 */
#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "content.h"
#include "core/settings/settings.h"
#include "engine/host/preferences.h"
#include "resources/manifest/ab_config.h"
#include "resources/paths/asset_path_consts.h"
#include "resources/resource_hooks.h"
#include "resources/version/remote_version.h"
#include "support/synced_files.h"

namespace Ilvo {
namespace {

using namespace std::string_literals;
using State = EResourceFileState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Manager;

struct Manifests : Testing::DeviceTest {
    // Every call writes to the same scratch name, so a manifest has to be fully loaded before the
    // next text replaces the file. A refused text comes back as null.
    std::shared_ptr<ResourceManifest> FromText(const std::string& text) {
        return ResourceManifest::Load(workshop.Write("manifest", text), false);
    }
    std::shared_ptr<ResourceManifest> From(const ABConfig& config) { return FromText(config.ToJson()); }
};

// Keeps the given order, so callers can check sorting too. A remote name is the md5 followed by
// the bundle name: md5 "1" and name "same" give "1same", which also tells an old entry from its
// replacement.
std::vector<std::string> NamesOf(const ResourceFileMetas& metas) {
    std::vector<std::string> names;
    for (const auto& meta : metas) {
        names.push_back(meta->remoteName());
    }
    return names;
}

TEST_F(Manifests, SaveWritesBackWhatWasLoadedWithoutRepeats) {
    // The argument lands inside the "depends" array, right after "c","b". With an empty argument
    // the text is exactly what Save should write, so one template serves as both input and
    // expected output.
    const auto text = [](std::string_view repeat) {
        return fmt::format(R"({{"bundles":[{{"assetBundleName":"a","dir":"d/","depends":["c","b"{}],)"
                           R"("assetsMetas":[{{"assetName":"A/x.png"}}],"md5":"ff","group":3,"priority":-2,"size":9,)"
                           R"("state":1}}],"orders":["a"]}})",
                           repeat);
    };
    // Dependencies keep the order in which they first appear, here "c" before "b", rather than
    // being sorted.
    const auto manifest = FromText(text(R"(,"c","b","b","b","b","b","b","b","b","b","b","b","b","b","b","b")"));
    manifest->Save(workshop / "saved");
    EXPECT_EQ(workshop.Read("saved"), text(""));

    // The path follows the current state on each call: state 1 resolves into the packaged folder,
    // Invalid into the data folder. The file name is md5 plus name, "ff" and "a".
    ResourceFileMeta& meta = *manifest->resources().at("a");
    EXPECT_EQ(meta.path(), host.folders.packaged + "/d/ffa");
    meta.state = State::Invalid;
    EXPECT_EQ(meta.path(), host.folders.persistent + "/data/d/ffa");
}

TEST_F(Manifests, UnknownMembersAreSkippedWhateverTheyHold) {
    const auto manifest = FromText(R"({"old":{"bundles":[{"assetBundleName":"x"}]},"bundles":[{"more":[{"md5":"/"}],)"
                                   R"("assetBundleName":"b\u0061","depends":["\u0063"],"dir":null,)"
                                   R"("assetsMetas":[{"assetName":"A\/y","kind":[[]]}]}],"orders":null})");
    ASSERT_NE(manifest, nullptr);
    ASSERT_EQ(manifest->resources().size(), 1);
    const ResourceFileMeta& meta = *manifest->resources().at("ba");
    EXPECT_THAT(meta.depends, ElementsAre("c"));
    EXPECT_THAT(meta.assets, ElementsAre("A/y"));
    EXPECT_EQ(meta.dir, "");
    EXPECT_THAT(manifest->orders, IsEmpty());
}

TEST_F(Manifests, BadFilesGiveNullAndOneError) {
    // Wraps the fields into a manifest of one bundle, so a case shows just the member that is
    // wrong.
    const auto entry = [](std::string_view fields) { return fmt::format(R"({{"bundles":[{{{}}}]}})", fields); };
    // Each text is paired with a part of the error it must log. The s suffix matters for the
    // binary heads: without it the string would end at its first zero byte. The path cases cover a
    // parent step, an absolute folder, a backslash and an embedded zero byte, each of which is
    // refused while loading, before a path is built from it.
    const std::pair<std::string, std::string> cases[] = {
        {"\xE9\xD5\x04\0\2\0\0\0"s, "Manifest version error!2"},
        {"\xE9\xD5\x04\0\1\0"s, "ends inside its head"},
        {"", "ends inside its head"},
        {"<html>Sign in</html>", "syntax error"},
        {R"({"error":"sign in first"})", "bundles"},
        {R"({"bundles":[{"assetBundleName":"a","size":"9"})", "incomplete JSON"},
        {R"({"bundles":[{"assetBundleName":"a"},7]})", R"("bundles" must hold objects)"},
        {entry(R"("assetBundleName":"a","depends":"b")"), R"("depends" must hold an array)"},
        {entry(R"("assetBundleName":"a","assetsMetas":[{"assetName":7}])"), R"("assetName" must hold text)"},
        {R"({"bundles":[{"assetBundleName":"a"},{"assetBundleName":"a"}]})", "twice"},
        {entry(R"("group":70000)"), "group"},
        {entry(R"("state":3)"), "a state from -1 to 2, not 3"},
        {entry(R"("assetBundleName":"")"), "has no name"},
        {entry(R"("assetBundleName":"a","md5":"/etc/")"), "not hex"},
        {entry(R"("assetBundleName":"a","size":-1)"), "negative size"},
        {entry(R"("assetBundleName":"a","dir":"../")"), "leaves the data folder"},
        {entry(R"("assetBundleName":"x","dir":"/")"), "leaves the data folder"},
        {entry(R"("assetBundleName":"a\\b")"), "leaves the data folder"},
        {entry(R"("assetBundleName":"a\u0000")"), "leaves the data folder"},
    };
    for (const auto& [text, reason] : cases) {
        log.Clear();
        EXPECT_EQ(FromText(text), nullptr) << text;
        // ElementsAre with a single matcher demands exactly one error, so a failure that is
        // reported again further up breaks the test.
        EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("load manifest file:"), HasSubstr(reason))));
    }
    // These loads must stay silent. An absent file gives null without a message here, and a
    // complete head with a 1 in it gives a valid manifest without entries, whether or not bytes
    // follow.
    log.Clear();
    EXPECT_EQ(ResourceManifest::Load(workshop / "absent", true), nullptr);
    for (const std::string& text : {"\xE9\xD5\x04\0\1\0\0\0"s, "\xE9\xD5\x04\0\1\0\0\0anything"s}) {
        EXPECT_TRUE(FromText(text)->resources().empty());
    }
    EXPECT_THAT(log.Messages(), IsEmpty());
}

// Walks one bundle through each outcome of a merge: "same" has an equal md5, "changed" a different
// one, "shipped" is gone from the newer manifest and "added" is new there.
TEST_F(Manifests, MergeKeepsWhatIsUnchangedAndRetiresTheRest) {
    const auto ours = From({{{.assetBundleName = "same", .md5 = "1", .priority = 1, .state = State::External},
                             {.assetBundleName = "changed", .md5 = "1", .state = State::External},
                             {.assetBundleName = "shipped", .md5 = "1", .state = State::Install}},
                            {"old"}});
    const auto newer =
        From({{{.assetBundleName = "added", .md5 = "2", .group = 1, .state = State::Install},
               {.assetBundleName = "changed", .md5 = "2", .group = 2},
               {.assetBundleName = "same", .depends = {"added"}, .md5 = "1", .group = 3, .priority = 7}}});
    // Merging null changes nothing, so the old orders survive until the real merge replaces them
    // with the newer, empty list.
    ours->Megre(nullptr);
    EXPECT_THAT(ours->orders, ElementsAre("old"));
    ours->Megre(newer.get());

    EXPECT_THAT(ours->orders, IsEmpty());
    // Group 0 selects all three bundles. Group 2 takes "same" (3) and "changed" (2) but leaves out
    // "added" (1), which also shows that "same" took its group from the newer manifest.
    EXPECT_THAT(NamesOf(ours->GetResourceMetas(std::set{0})), ElementsAre("1same", "2changed", "2added"));
    EXPECT_THAT(NamesOf(ours->GetResourceMetas(std::set{2})), ElementsAre("1same", "2changed"));
    // For an equal md5 the local state and priority stay (1, not 7), while the dependencies come
    // from the newer manifest.
    const ResourceFileMeta& same = *ours->resources().at("same");
    EXPECT_EQ(same.state, State::External);
    EXPECT_EQ(same.priority, 1);
    EXPECT_THAT(same.depends, ElementsAre("added"));
    // The newer manifest says Install, but a bundle that is new to ours starts as Network
    // regardless.
    EXPECT_EQ(ours->resources().at("added")->state, State::Network);

    // The retired entries are reached through the class, not through one manifest. Both carry md5
    // "1", so it is the old "changed" that lands here. It turns Invalid, whereas the retired
    // "shipped" keeps Install.
    const ResourceFileMetas& invalid = ResourceManifest::resourcesInvalid();
    ASSERT_THAT(NamesOf(invalid), ElementsAre("1shipped", "1changed"));
    EXPECT_EQ(invalid[0]->state, State::Install);
    EXPECT_EQ(invalid[1]->state, State::Invalid);
}

TEST_F(Manifests, AnAssetListedTwiceBelongsToItsFirstBundle) {
    // "Dir/X" and "dir/x" count as one asset because lookups ignore case. Bundle "a" comes first
    // and keeps it, and the repeat costs one logged error without stopping Init.
    const ABConfig config{{{.assetBundleName = "a", .assetsMetas = {{"Dir/X"}}},
                           {.assetBundleName = "b", .assetsMetas = {{"dir/x"}, {"Dir/Y"}}}}};
    Base::WriteBytes(host.folders.packaged + "/manifest", config.ToJson());
    Manager().Init();
    EXPECT_EQ(Manager().GetResourceFileMetaByAsset("DIR/x")->name, "a");
    // A known asset comes back in the manifest's own spelling, an unknown one in lower case.
    EXPECT_EQ(Manager().GetAssetPath("dir/y"), "Dir/Y");
    EXPECT_EQ(Manager().GetAssetPath("Unknown"), "unknown");
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(Manifests, AStoredVersionThatLeavesTheDataFolderNamesNoManifest) {
    // This is where "../victim" leads when it is resolved from the data folder. The file is a
    // valid manifest, so reading it by mistake would make "foreign" known.
    const std::string outside = host.folders.persistent + "/victim";
    Base::WriteBytes(outside, ABConfig{{{.assetBundleName = "foreign"}}}.ToJson());
    Base::WriteBytes(host.folders.persistent + "/data/1.0.7", ABConfig{}.ToJson());
    for (const char* version : {"../victim", "/etc/passwd", ""}) {
        log.Clear();
        Engine::Preferences::SetText(Settings::kLocalResourceVersionKey, version);
        EXPECT_TRUE(Testing::UpdateManifestOffline());
        ResourceFileMetaPtr foreign;
        EXPECT_FALSE(Manager().TryGetResourceFileMeta("foreign", foreign)) << version;
        // Stores the bad value again so that the second route, the move to 1.0.7, starts from it
        // whatever the offline update left behind. The file outside must survive that move.
        Engine::Preferences::SetText(Settings::kLocalResourceVersionKey, version);
        Manager()._UpdateRemoteVersion(1, 0, 7);
        Manager().UpdateLocalVersion();
        EXPECT_TRUE(Base::FileExists(outside)) << version;
        EXPECT_THAT(log.Errors(), Contains(HasSubstr("names no file of the data folder"))) << version;
    }
}

TEST_F(Manifests, TheUnzippedManifestReachesTheDiskBeforeItTakesItsName) {
    Launch({{"pack.json", R"({"bundles": [{"name": "ui.engine3d", "assets": ["UI"]}]})"}, {"UI/a.txt", "a"}});
    // The synced paths are compared as plain text, so links in the folder's path have to be
    // resolved first.
    const std::string data = std::filesystem::canonical(host.folders.persistent + "/data");
    const std::vector<std::string> synced = Testing::SyncedPaths();
    const auto unzipped = std::ranges::find(synced, data + "/unzip/1.0.1");
    ASSERT_NE(unzipped, synced.end());
    // The search starts at the unzipped file, so a sync of the folder that came earlier does not
    // count. The file's bytes must be durable before the rename, and the folder's sync then makes
    // the new name durable.
    EXPECT_NE(std::find(unzipped, synced.end(), data), synced.end()) << "the folder, after the rename";
}

TEST_F(Manifests, AMalformedInstalledVersionFallsBackPartByPart) {
    // "x" is no number, so the app part falls back to 1. The second part is still read as 2, and
    // the missing third part becomes 1.
    Base::WriteBytes(host.folders.data + "/app.json", R"({"version": "x.2"})");
    EXPECT_EQ(Manager().GetVersionApp(), 1);
    EXPECT_EQ(Manager().GetVersionChannel(), 2);
    EXPECT_EQ(Manager().GetVersionInstallRes(), 1);
    EXPECT_THAT(log.Errors(), ElementsAre("invalid app version:x.2", "version invalid:x.2"));
}

// Numbers arrive as text in "app", "cha" and "res", but bare in "update_type" and "serverState".
// "loginserver" is a JSON array packed into a string and needs a second parse.
constexpr std::string_view kRecord = R"({"success":true,"app":"3","cha":"4","res":"5","update_type":2,
    "cdn_url":["https://a","file:///etc","/etc","http://b"],"app_link":"shop","serverState":1,"ext1":"KR||TH",
    "loginserver":"[{\"ip\":\"x\"},{\"ip\":\"y\"}]"})";

TEST(VersionRecord, TheFileSystemKeepsOnlyNetworkBasesAndWhatItReadBeforeAFailure) {
    using Version = Framework::FileSys::RemoteVersion;
    Version::ParseRemoteVersionStr(kRecord);
    EXPECT_EQ(Version::APP_UPDATE_TYPE, Version::APPUPDATETYPE::RECOMMEND);
    // The platform goes in before the last dot, so "x.y.z" with "M" becomes "x.y_M.z". A name
    // without a dot has no place for it and throws.
    EXPECT_THAT(Version::GetRemoteResUrls("x.y.z", "M"), ElementsAre("https://a/x.y_M.z", "http://b/x.y_M.z"));
    EXPECT_THROW(std::ignore = Version::GetRemoteResUrls("x", "M"), Base::FormatError);

    // The timestamp is larger than 32 bits can hold.
    Version::ParseRemoteVersionStr(R"({"success":false,"_timestamp":5000000000})");
    EXPECT_EQ(Version::CENTER_SERVER_USE_TIME, 5'000'000'000);
    // The values are static and are stored as they are read. This record fails at "cha", by which
    // time "success" and "app" have taken effect, while the channel keeps the 4 of the first
    // record.
    EXPECT_THROW(Version::ParseRemoteVersionStr(R"({"success":true,"app":"9","cha":8})"), Base::FormatError);
    EXPECT_TRUE(Version::CENTER_SERVER_STATE);
    EXPECT_EQ(Version::REMOTE_APP_NO, 9);
    EXPECT_EQ(Version::CHANEL_NO(), 4);
}

TEST(VersionRecord, AnUnreadableNumberNamesItsKeyAndValue) {
    Ilvo::RemoteInfo info;
    Ilvo::LaunchVersionFields fields;
    EXPECT_THAT([&] { ReadRemoteInfo(R"({"app":"1","cha":"x","res":"2","cdn_url":["/n"]})", info, fields); },
                testing::ThrowsMessage<Base::FormatError>(
                    testing::AllOf(testing::HasSubstr("\"cha\""), testing::HasSubstr("\"x\""))));
}

TEST(VersionRecord, TheLauncherPicksItsLoginServerByTheState) {
    RemoteInfo info;
    LaunchVersionFields fields;
    ReadRemoteInfo(kRecord, info, fields);
    EXPECT_EQ(info.manifestURL(), "3.4.5");
    // The same record gives RECOMMEND in the other reader, so the two modes must not be mixed up.
    EXPECT_EQ(info.updateMode, AppUpdateMode::IGNORE);
    // "serverState" is a zero-based index into the login servers, so 1 picks the second, "y".
    EXPECT_EQ(fields.versionServer, R"({"ip":"y"})");
    EXPECT_EQ(fields.versionLanguages, "EN|CHS");
    // Splitting "KR||TH" keeps the empty middle part.
    EXPECT_THAT(fields.versionUseENLanguages, ElementsAre("KR", "", "TH"));

    // With two servers, 2 is past the end. The others are negative, fractional, and text instead
    // of a number.
    for (const char* state : {"2", "-1", "1.5", "\"1\""}) {
        const std::string text = Base::ReplaceAll(kRecord, "State\":1", "State\":"s + state);
        EXPECT_THROW(ReadRemoteInfo(text, info, fields), Base::FormatError) << state;
    }
}

TEST(AssetPaths, ScriptsChooseTheSoundsThatTheyDefine) {
    EXPECT_EQ(CAssetPathConsts::BGM_HOME(), "Assets/InBundle/Battle/Bgm/BGM_menu_02.ogg");
    // The hook is asked by key, and nullopt means that the built-in path applies, as BGM_HOME
    // shows after the hook is set.
    ResourceHooks::Get().findScriptSound = [](const std::string& key) {
        return key == "FX_cast_ult" ? std::optional("ult.wav"s) : std::nullopt;
    };
    EXPECT_EQ(CAssetPathConsts::SOUND_CAST_ULT(), "ult.wav");
    EXPECT_EQ(CAssetPathConsts::BGM_HOME(), "Assets/InBundle/Battle/Bgm/BGM_menu_02.ogg");
}

}  // namespace
}  // namespace Ilvo
