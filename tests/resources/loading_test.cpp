/*
 * Loads assets, scenes and bundles through the ResourceManager, releases them and checks that
 * nothing stays behind. Each load that succeeds adds a reference to a shared handle, the handle
 * holds its bundle, and a bundle holds those it depends on. Unloading happens in later frames, so
 * most tests end with ExpectAllUnloaded, which steps on before it looks. The loads, downloads and
 * callbacks that run in the background also move only when frames are stepped, which lets a test
 * stop between two stages.
 */
#include "base/files.h"
#include "base/text.h"
#include "content.h"
#include "core/settings/settings.h"
#include "engine/assets/bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "resources/download/download_manager.h"
#include "resources/loading/bundle_order_log.h"
#include "resources/loading/resource_bundle.h"
#include "resources/loading/resource_moniter.h"
#include "resources/loading/resource_scene.h"
#include "resources/loading/text_loader.h"

namespace Ilvo {
namespace {

using namespace Testing;
using Base::TypeOf;
using Engine::Bundle;
using Engine::Scene;
using Engine::SceneObject;
using Engine::TextAsset;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kStory = "Items/Story.txt";
constexpr const char* kChest = "Items/Chest.prefab";
constexpr const char* kTown = "Maps/Town.engine";
constexpr const char* kExtra = "Extra/Note.txt";

/// "items" and "maps" need "shared". "remote" is not shipped, and "extra" needs it.
struct Loading : DeviceTest {
    // The story starts with a UTF-8 byte order mark, which the text asset drops and LoadAllBytes
    // keeps.
    Loading() {
        Launch({{"pack.json", R"({"bundles": [
                    {"name": "shared", "assets": ["Shared"]},
                    {"name": "items", "assets": ["Items"], "depends": ["shared"]},
                    {"name": "maps", "assets": ["Maps"], "depends": ["shared", "remote"]},
                    {"name": "extra", "assets": ["Extra"], "depends": ["remote"]},
                    {"name": "remote", "assets": ["Remote"], "ship": false}]})"},
                {"Shared/Font.txt", "font"},
                {kStory, "\xEF\xBB\xBFstory"},
                {kChest, R"({"children": [{"name": "Lid"}]})"},
                {kTown, R"({"objects": [{"name": "Gate"}]})"},
                {kExtra, "note"},
                {"Remote/Far.txt", "far"}});
    }

    // Gives the registered bundle and takes no reference, so the counts can be read without
    // changing them.
    static ResourceBundle& BundleNamed(const std::string& name) {
        return static_cast<ResourceBundle&>(*ResourceBundle::Create(name, TypeOf<Bundle>(), {}));
    }
    static bool Await(const ResourcePtr& resource) {
        return StepUntil([&] { return resource->isDone(); });
    }
    static std::ptrdiff_t Towns() {
        return std::ranges::count(Scene::All(), "Town", [](auto scene) { return scene->Name(); });
    }
    // Unloading goes in stages, an asset before its bundle and a bundle before its dependencies,
    // hence the eight frames. The engine's own lists are checked as well, since a count of 0 does
    // not prove that the object is gone.
    static void ExpectAllUnloaded() {
        Step(8);
        for (const char* name : {"shared", "items", "maps", "extra", "remote"}) {
            EXPECT_EQ(BundleNamed(name).count, 0) << name;
            EXPECT_EQ(BundleNamed(name).DependentCount(), 0) << name;
        }
        EXPECT_THAT(Bundle::All(), IsEmpty());
        EXPECT_EQ(Towns(), 0);
    }
};

struct LoadingEitherWay : Loading, testing::WithParamInterface<bool> {
    template <class T>
    ResourcePtr Load(const std::string& path) {
        if (!GetParam()) {
            return Manager().Load(path, TypeOf<T>());
        }
        // The callback holds the counter by value through the shared pointer, so a late call after
        // this function has returned would still find it.
        const auto completions = std::make_shared<int>(0);
        const ResourcePtr resource = Manager().LoadAsync(path, TypeOf<T>(), [=](auto&) { ++*completions; });
        // The callback must come from a later frame, never from inside LoadAsync, where the caller
        // does not have the handle yet.
        EXPECT_EQ(*completions, 0);
        EXPECT_TRUE(StepUntil([&] { return *completions == 1; }));
        return resource;
    }
};
INSTANTIATE_TEST_SUITE_P(, LoadingEitherWay, testing::Bool(), [](auto& test) { return test.param ? "Async" : "Sync"; });

TEST_P(LoadingEitherWay, AssetsATemplateAndASceneShareADependencyAndLeaveNothingBehind) {
    // Paths are found whatever their case, and the handle reports the spelling of the manifest.
    const ResourcePtr story = Load<TextAsset>("ITEMS/story.TXT");
    const ResourcePtr chest = Load<SceneObject>(kChest);
    const ResourcePtr town = Load<Scene>(kTown);
    EXPECT_EQ(story->As<TextAsset>()->Text(), "story");
    EXPECT_EQ(story->path(), kStory);
    EXPECT_TRUE(chest->As<SceneObject>()->GetTransform()->Find("Lid"));
    EXPECT_FALSE(town->scene()->Roots().at(0)->IsActiveSelf());
    EXPECT_EQ(town->name + " " + town->path(), "town Town");
    // Story and chest each hold "items". "shared" counts bundles and not assets, so "items" and
    // "maps" make two.
    EXPECT_EQ(BundleNamed("items").count, 2);
    EXPECT_EQ(BundleNamed("shared").DependentCount(), 2);
    // The one request is for "remote", which "maps" needs and which was not shipped.
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(Manager().GetResourceFileMeta("remote")->state, EResourceFileState::External);

    // A copy of the engine reference turns false when the object is destroyed, even though the
    // handle lives on.
    const auto chestObject = chest->raw;
    Manager().UnloadAsset(kStory);
    chest->Release();
    Step(4);
    EXPECT_FALSE(chestObject);
    // "items" has let go of "shared", but the town's bundle still needs it.
    EXPECT_TRUE(BundleNamed("shared").mainBundleLoaded());
    town->Release();
    ExpectAllUnloaded();
    EXPECT_THAT(log.Errors(), IsEmpty());
    // The handle stays registered after its unload, so a new load fills the same one again.
    EXPECT_EQ(Load<TextAsset>(kStory), story);
}

TEST_P(LoadingEitherWay, ADamagedDependencyFailsWhatNeedsItUntilItIsMended) {
    const std::string path = Manager().GetResourceFileMeta("shared")->path();
    const std::string intact = Base::ReadBytes(path);
    Base::WriteBytes(path, std::string(100, 'x'));
    const ResourcePtr story = Load<TextAsset>(kStory);
    const ResourcePtr town = Load<Scene>(kTown);
    for (const ResourcePtr& resource : {story, town}) {
        EXPECT_EQ(resource->status, EResourceState::FailedToLoad);
        // The error names the file of the damaged dependency, not the bundle that was asked for.
        EXPECT_EQ(resource->error, "load bundle failed:" + path);
        EXPECT_FALSE(resource->raw);
    }
    town->Release();

    Base::WriteBytes(path, intact);
    // The failed load has kept its reference. This one makes two on the same handle, so two
    // releases follow.
    EXPECT_EQ(Load<TextAsset>(kStory)->As<TextAsset>()->Text(), "story");
    EXPECT_FALSE(story->hasError());
    story->Release();
    story->Release();
    ExpectAllUnloaded();
}

TEST_F(Loading, OfflineABlockingLoadFailsAndABackgroundOneKeepsTrying) {
    server.GoDown();
    const ResourcePtr note = Manager().Load(kExtra, TypeOf<TextAsset>());
    EXPECT_THAT(note->error, StartsWith("load bundle failed:"));
    const ResourceFileMetaPtr remote = Manager().GetResourceFileMeta("remote");
    EXPECT_EQ(remote->state, EResourceFileState::Network);
    // The failed load must not leave a task behind that goes on in the background.
    EXPECT_EQ(DownloadManager::Instance().FindTask(remote->path()), nullptr);

    std::vector<std::string> announced;
    Manager().onDownloadResource = [&](const ResourceFileMetaPtr& meta) { announced.push_back(meta->name); };
    server.ComeBack();
    // There are three times as many broken replies as one download has retries, so the load has to
    // start the download anew instead of giving up with it.
    for (int attempt = 0; attempt < 3 * Settings::kDownloadRetryTimes; ++attempt) {
        server.Once(remote->remotePath(), {.hangUp = true});
    }
    // This takes the failed handle up again, so awaiting `note` awaits this load, and both
    // references have to be released.
    Manager().LoadAsync(kExtra, TypeOf<TextAsset>());
    ASSERT_TRUE(Await(note));
    EXPECT_EQ(note->As<TextAsset>()->Text(), "note");
    // However often the download starts again, it is announced once.
    EXPECT_THAT(announced, ElementsAre("remote"));
    note->Release();
    note->Release();
    ExpectAllUnloaded();
}

TEST_F(Loading, ARestartInOneProcessLeavesNothingBehind) {
    const ResourcePtr before = Manager().Load(kStory, TypeOf<TextAsset>());
    // The chest and the text below are still pending when the application shuts down; their
    // callbacks must not reach the next run.
    Manager().LoadAsync(kChest, TypeOf<SceneObject>());
    Manager().onDownloadResource = [](const ResourceFileMetaPtr&) { ADD_FAILURE() << "a callback of the last run"; };
    Manager().ms_maxUpdateTimeSlice = 1.0f;
    Framework::Asset::CTextLoader::LoadAllTextAsync(kStory,
                                                    [](auto&) { ADD_FAILURE() << "a text callback of the last run"; });
    Engine::Application::Shutdown();
    EXPECT_EQ(Manager().ms_maxUpdateTimeSlice, 0.05f);
    // Shutdown drops the manifest too, so assets are unknown until UpdateManifest has run.
    EXPECT_EQ(Manager().GetResourceFileMetaByAsset(kStory), nullptr);

    Manager().ms_enableUpdateTimeSlice = false;
    content = Publish(2, {{"pack.json", R"({"bundles": [{"name": "items", "assets": ["Items"]},
                                                    {"name": "remote", "assets": ["Remote"], "ship": false}]})"},
                          {kStory, "second story"},
                          {"Remote/Far.txt", "far"}});
    server.ServeFolder(content.networkFolder);
    ASSERT_TRUE(UpdateManifest(2, {fmt::format("http://127.0.0.1:{}", server.Port())}));
    const ResourcePtr after = Manager().Load(kStory, TypeOf<TextAsset>());
    EXPECT_NE(after, before);
    // A reference left from the first run would show up here as a count of 2.
    EXPECT_EQ(after->count, 1);
    EXPECT_EQ(after->As<TextAsset>()->Text(), "second story");
    const ResourcePtr far = Manager().LoadAsync("Remote/Far.txt", TypeOf<TextAsset>());
    ASSERT_TRUE(Await(far));
    EXPECT_EQ(far->As<TextAsset>()->Text(), "far");
    std::string story;
    Framework::Asset::CTextLoader::LoadAllTextAsync(kStory, [&](const std::string& text) { story = text; });
    ASSERT_TRUE(StepUntil([&] { return !story.empty(); }));
    EXPECT_EQ(story, "second story");
    EXPECT_EQ(Manager().TryLoad(kChest, TypeOf<SceneObject>()), nullptr) << "the second version has no chest";
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Loading, ARegisteredBundleIsNotLookedUpAgain) {
    const ResourcePtr items = Manager().Load("items", TypeOf<Bundle>());
    const Catalogue withoutIt;
    // The catalogue is empty, so only the registered bundles can supply this one. It is found in
    // spite of the capital letter, and "maps", which has not been loaded, is not found at all.
    EXPECT_EQ(ResourceBundle::Load(withoutIt, "Items", TypeOf<Bundle>(), {}), items);
    EXPECT_EQ(items->count, 2);
    EXPECT_EQ(ResourceBundle::Load(withoutIt, "maps", TypeOf<Bundle>(), {}), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("can not load assetbundle:maps"));
    items->Release();
    items->Release();
    ExpectAllUnloaded();
}

TEST_F(Loading, ASynchronousLoadFinishesAnAsynchronousOneAtEveryStage) {
    // Each round lets the background loads get one frame further, from not begun to four frames
    // in, before the blocking loads take them over.
    for (int frames = 0; frames < 5; ++frames) {
        SCOPED_TRACE(frames);
        int completions = 0;
        Manager().LoadAsync(kStory, TypeOf<TextAsset>(), [&](auto&) { ++completions; });
        Manager().LoadAsync(kTown, TypeOf<Scene>(), [&](auto&) { ++completions; });
        Step(frames);
        EXPECT_EQ(Manager().LoadAsset<TextAsset>(kStory)->Text(), "story");
        EXPECT_TRUE(Manager().Load(kTown, TypeOf<Scene>())->scene());
        Step(3);
        // Taking a load over must neither lose its callback nor call it twice, and the town must
        // not be loaded a second time.
        EXPECT_EQ(completions, 2);
        EXPECT_EQ(Towns(), 1);
        // Each path was loaded twice, once in either way, so each is unloaded twice.
        for (const char* path : {kStory, kStory, kTown, kTown}) {
            Manager().UnloadAsset(path);
        }
        ExpectAllUnloaded();
    }
}

TEST_F(Loading, ASceneWantedDuringItsUnloadComesBackOnOneBundleReference) {
    const ResourcePtr town = Manager().Load(kTown, TypeOf<Scene>());
    const auto firstScene = town->scene();
    town->Release();
    ASSERT_TRUE(StepUntil([&] { return town->status == EResourceState::Unloading; }));
    // Even the blocking load comes back unfinished here, because the old scene has to be gone
    // before a new one can be loaded.
    EXPECT_FALSE(Manager().Load(kTown, TypeOf<Scene>())->isDone());
    ASSERT_TRUE(Await(town));
    EXPECT_TRUE(town->scene() && !firstScene);
    // The reload must not add a second reference to the bundle, or the single release below would
    // leave it loaded.
    EXPECT_EQ(BundleNamed("maps").count, 1);
    town->Release();
    ExpectAllUnloaded();
}

TEST_F(Loading, TheLastDirectReferenceTakesTheDependenciesWithIt) {
    // The dependencies are put in by hand: one in other letters, which is still found, and one
    // that does not exist, which is logged and does not fail the load.
    Manager().GetResourceFileMeta("shared")->depends = {"EXTRA", "unknown"};
    const ResourcePtr items = Manager().Load("items", TypeOf<Bundle>());
    EXPECT_TRUE(BundleNamed("extra").isUnloaded()) << "dependencies are one level deep";

    // For a bundle the folder and the case of the path are ignored. "shared" is already in memory
    // for "items", but a direct load also needs its dependencies, so it starts out as Loading.
    const ResourcePtr shared = Manager().LoadAsync("some/folder/Shared", TypeOf<Bundle>());
    EXPECT_EQ(shared->status, EResourceState::Loading);
    ASSERT_TRUE(Await(shared));
    EXPECT_TRUE(BundleNamed("extra").mainBundleLoaded());
    shared->Release();
    Step(2);
    // Only the direct reference had kept "extra". "shared" itself stays, as "items" still depends
    // on it.
    EXPECT_TRUE(shared->raw && BundleNamed("extra").isUnloaded());
    items->Release();
    ExpectAllUnloaded();
    EXPECT_THAT(log.Errors(), ElementsAre("can not load assetbundle:unknown"));
}

TEST_F(Loading, WhatIsReleasedAndLoadedInTimeIsNeverUnloaded) {
    const auto text = Manager().LoadAsset<TextAsset>(kStory);
    // The count falls to 0, but the unload would come in a later frame. The load that follows gets
    // there first, so the text object survives.
    Manager().UnloadAsset(kStory);
    const ResourcePtr story = Manager().LoadAsync(kStory, TypeOf<TextAsset>(), [](const ResourcePtr&) {
        // The callback loads and releases another asset while the manager is in the middle of its
        // own update.
        Manager().Load("Shared/Font.txt", TypeOf<TextAsset>())->Release();
    });
    Step(3);
    EXPECT_TRUE(text);
    story->Release();
    // Releasing before the load has finished must still end in an unload.
    Manager().LoadAsync(kChest, TypeOf<SceneObject>())->Release();
    ExpectAllUnloaded();
}

TEST_F(Loading, AnAssetAskedForAsTheWrongClassKeepsNoReferenceAndIsReadRightlyNextTime) {
    EXPECT_FALSE(Manager().LoadAsset<SceneObject>(kStory));
    const ResourcePtr handle = Manager().TryLoad(kStory, TypeOf<TextAsset>());
    // A count of 1 shows that the failed attempt before it left no reference.
    EXPECT_EQ(handle->count, 1);
    ASSERT_TRUE(handle->As<TextAsset>());
    EXPECT_EQ(handle->As<TextAsset>()->Text(), "story");
    // While it is held, the handle keeps its class, and another class gets nothing and keeps nothing.
    EXPECT_FALSE(Manager().TryLoadAsset<SceneObject>(kStory));
    EXPECT_EQ(Manager().LoadAsset<TextAsset>(kStory), handle->raw);
    EXPECT_EQ(handle->count, 2);
    Manager().UnloadAsset(kStory);
    handle->Release();
    EXPECT_THAT(log.Errors(), IsEmpty());
    ExpectAllUnloaded();
}

TEST_F(Loading, TheBundleOfAnAssetCanBeGivenBackByItsName) {
    const ResourcePtr story = Manager().Load(kStory, TypeOf<TextAsset>());
    const ResourcePtr town = Manager().LoadAsync(kTown, TypeOf<Scene>());
    ASSERT_TRUE(Await(town));
    for (const char* name : {"Items", "maps"}) {
        SCOPED_TRACE(name);
        ResourceBundle& bundle = BundleNamed(Base::ToLower(name));
        EXPECT_EQ(bundle.count, 1);
        Manager().UnloadAsset(name);
        // The bundle's only reference came from its asset and has now been taken away by name.
        // Loading the bundle in the same frame puts one back, which the release of the asset later
        // uses up.
        EXPECT_EQ(bundle.count, 0);
        EXPECT_EQ(Manager().Load(name, TypeOf<Bundle>()).get(), &bundle);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
    story->Release();
    town->Release();
    ExpectAllUnloaded();
}

TEST_F(Loading, MistakesAreLoggedAndChangeNothing) {
    // This call logs no error, and neither does TryLoad; the same call at the end does, as the
    // list of errors shows.
    Manager().UnloadAsset("Nothing");
    EXPECT_EQ(Manager().TryLoad("Nothing", TypeOf<TextAsset>()), nullptr);
    EXPECT_EQ(Manager().LoadAsync("Nothing", TypeOf<TextAsset>()), nullptr);
    const ResourcePtr wrongClass = Manager().Load(kStory, TypeOf<SceneObject>());
    EXPECT_TRUE(wrongClass->status == EResourceState::SuccessToLoad && !wrongClass->raw);
    // The load that throws keeps no reference: if it did, the second release below would not be
    // reported as one too many.
    EXPECT_THROW(Manager().Load(kStory, TypeOf<Scene>()), Base::CastError);
    wrongClass->Release();
    wrongClass->Release();
    Manager().UnloadAsset("Nothing");
    EXPECT_THAT(log.Errors(), ElementsAre("ResourceManager.LoadAsync load failed:Nothing",
                                          "Release items/story.txt Items/Story.txt count<0.",
                                          "ResourceManager.Unload:nothing     is not exist!"));
    ExpectAllUnloaded();
}

TEST_F(Loading, ATickStopsWhenItsTimeSliceIsUsedUp) {
    Manager().Load(kStory, TypeOf<TextAsset>());
    Manager().Load(kChest, TypeOf<SceneObject>());
    // Both assets are in memory after this frame, so the frames that are measured have only
    // callbacks to deliver.
    Step();
    Manager().ms_enableUpdateTimeSlice = true;
    int completions = 0;
    const auto slowly = [&](const ResourcePtr&) {
        ++completions;
        // One callback takes 0.06 seconds of the host's clock, more than the slice of 0.05, so the
        // second has to wait for the next frame.
        host.Advance(0.06);
    };
    Manager().LoadAsync(kStory, TypeOf<TextAsset>(), slowly);
    Manager().LoadAsync(kChest, TypeOf<SceneObject>(), slowly);
    Step();
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_EQ(completions, 2);
}

TEST_F(Loading, OrderLogsAddToThoseOfEarlierRuns) {
    // Names are trimmed, empty lines dropped and earlier entries kept in front. "shared" is loaded
    // again below but not written twice.
    Base::WriteBytes(Settings::kResourceLogAssetBundleOrderPath(), " shared \n\nolder\n");
    Manager().Load(kStory, TypeOf<TextAsset>());
    Manager().Load(kChest, TypeOf<SceneObject>());
    BundleOrderLog::WriteAll();
    EXPECT_EQ(Base::ReadText(Settings::kResourceLogAssetBundleOrderPath()), "shared\nolder\nitems\n");
    // "shared" came in only as a dependency, so the direct log does not have it. "items" appears
    // once for its two assets.
    EXPECT_EQ(Base::ReadText(Settings::kResourceLogDirectBundleOrderPath()), "items\n");
}

TEST_F(Loading, AMonitorCallsBackOnceAfterItsEndAndItsChildren) {
    const std::string remote = content.Get("remote").StoredPath();
    const std::string bytes = workshop.Read("network/" + remote);
    // The download stops at half its bytes, which gives the monitor a known progress of about 0.5
    // for as long as the test needs.
    server.Serve(remote, {.body = bytes, .stallAfter = bytes.size() / 2});
    std::vector<std::string> calls;
    const auto outer = ResourceMoniter::BeginEx([&](auto&) { calls.push_back("outer"); }, true, 0.0f);
    ASSERT_TRUE(Await(Manager().LoadAsync(kStory, TypeOf<TextAsset>())));
    Step(3);
    // It begins while `outer` is still open and so becomes its child: `outer` has to wait for it
    // before it calls back.
    ResourceMoniter::BeginEx([&](auto&) { calls.push_back("inner"); }, false, 0.0f);
    Manager().LoadAsync(kExtra, TypeOf<TextAsset>());
    outer->End();
    // Ending `outer` leaves no current monitor, although `inner` was not ended here.
    EXPECT_EQ(ResourceMoniter::current(), nullptr);
    EXPECT_EQ(outer->downloadingCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return outer->progress() > 0.45f && server.Stalled() == 1; }));
    EXPECT_NEAR(outer->progress(), 0.5f, 0.05f);
    EXPECT_THAT(calls, IsEmpty());

    server.Resume();
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(outer->progress(), 1.0f);
    Step();
    EXPECT_THAT(calls, ElementsAre("inner", "outer"));
    Step(3);

    const auto reused = ResourceMoniter::Begin([&](auto&) { calls.push_back("reused"); });
    // Finished monitors are used again, so after this line `outer` and `reused` are one object.
    EXPECT_EQ(reused, outer);
    const DownloadTaskPtr failed = DownloadManager::Instance().Download({.path = workshop / "file"});
    DownloadManager::Instance().StopDownload(failed);
    // A download that was stopped counts as finished; otherwise the monitor would wait for it for
    // ever.
    ResourceMoniter::AddDownloadTask(failed);
    reused->End();
    Step(6);
    EXPECT_THAT(calls, ElementsAre("inner", "outer", "reused"));
}

TEST_F(Loading, TheTextLoaderServesEachWaitingCallbackOnce) {
    using Framework::Asset::CTextLoader;
    std::vector<std::string> texts;
    const Framework::Asset::TextCallback record = [&](const std::string& text) { texts.push_back(text); };
    CTextLoader::LoadAllTextAsync(kStory, record);
    // This is the same callback for the same asset in other letters, and it is called once:
    // "story" appears a single time in the result.
    CTextLoader::LoadAllTextAsync("items/story.txt", record);
    CTextLoader::LoadAllTextAsync(kStory, [&](const std::string&) {
        // A request made inside a callback is served too, even though that callback then throws.
        CTextLoader::LoadAllTextAsync(kStory, [&](const std::string&) { texts.push_back("again"); });
        throw std::runtime_error("a callback fails");
    });
    ASSERT_TRUE(StepUntil([&] { return texts.size() == 2; }));
    Base::RemoveFile(Manager().GetResourceFileMeta("extra")->path());
    CTextLoader::LoadAllTextAsync(kExtra, record);
    ASSERT_TRUE(StepUntil([&] { return texts.size() == 3; }));
    // A file that is missing from the device gives its callback an empty text, so the caller is
    // not left waiting.
    EXPECT_THAT(texts, ElementsAre("story", "again", ""));

    EXPECT_EQ(CTextLoader::LoadAllBytes(kStory), "\xEF\xBB\xBFstory");
    EXPECT_EQ(CTextLoader::LoadAllBytes("unknown"), std::nullopt);
    // A path the manifest does not know throws at once, while LoadAllBytes gives no value for it.
    EXPECT_THROW(CTextLoader::LoadAllTextAsync("unknown", record), Base::FileError);
}

}  // namespace
}  // namespace Ilvo
