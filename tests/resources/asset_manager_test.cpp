/*
 * Loads assets and bundles through the asset manager and checks reference counts, waiting, errors
 * and which bundles stay in memory. An asset request holds its bundle, and a bundle request holds
 * those it depends on, so giving back the last reference to an asset frees the whole chain.
 * Bundle::All() is the measure of that balance throughout. Asynchronous loads are brought to their
 * end by passing an Await task to Finish.
 */
#include "engine/scene/scene_object.h"
#include "file_system_fixture.h"
#include "support/lua_fixture.h"

namespace Framework::Asset {
namespace {

using namespace Testing;
using Engine::Bundle;
using Engine::TextAsset;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kStory = "Top/Story.txt";

/// "top" needs "left" and "right"; "ping" and "pong" need each other.
struct Requests : FileSystemTest {
    Requests() {
        content = Publish(0, {{"pack.json", R"({"bundles": [
                                   {"name": "top.b", "assets": ["Top"], "depends": ["left.b", "right.b"]},
                                   {"name": "left.b", "assets": ["Left"]}, {"name": "right.b", "assets": ["Right"]},
                                   {"name": "ping.b", "assets": ["Ping"], "depends": ["pong.b"]},
                                   {"name": "pong.b", "assets": ["Pong"], "depends": ["ping.b"]}]})"},
                              {kStory, "story"},
                              {"Left/a.txt", "left"},
                              {"Right/a.txt", "right"},
                              {"Ping/a.txt", "ping"},
                              {"Pong/a.txt", "pong"}});
        Install(content);
        EXPECT_THAT(Update(), IsEmpty());
    }

    // Overwrites the installed file, so only a load that still has to read the bundle meets the
    // junk. The name must be in the published content, as the lookup is dereferenced unchecked.
    void Damage(std::string_view bundle) {
        Base::WriteBytes(FileSystem::PACKAGE_ROOT() + *content.Get(bundle).CatalogueName(), "not a bundle");
    }
};

// The request is taken by value so that the coroutine's frame keeps its own pointer to it across
// suspensions. Bundle requests convert to AssetRequestPtr and can be awaited here too.
Engine::Task Await(AssetRequestPtr request) {
    co_await request;
}

TEST_F(Requests, AnAssetAndItsBundlesLastUntilTheLastReferenceGoes) {
    const AssetRequestPtr request = Assets().LoadAsset<TextAsset>(kStory);
    EXPECT_EQ(Assets().LoadAsset<TextAsset>(kStory), request);
    // The last argument makes this load weak: it returns the same request but takes no reference,
    // which is why three loads leave a count of two.
    EXPECT_EQ(Assets().LoadAsset<TextAsset>(kStory, true), request);
    EXPECT_EQ(request->referenceCount(), 2);
    EXPECT_EQ(Read("Left/a.txt"), "left");

    Assets().UnloadAsset(kStory);
    EXPECT_EQ(request->As<TextAsset>()->Text(), "story");
    EXPECT_THAT(Bundle::All(), SizeIs(3));

    Assets().UnloadAsset(kStory);
    // The local pointer keeps the request object alive after the manager has dropped it, so its
    // disposed state can still be read.
    EXPECT_FALSE(request->asset() || request->isDone() || Assets().ContainsAssetRequest(kStory));
    EXPECT_EQ(request->error(), "Disposed");
    EXPECT_THAT(Bundle::All(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Requests, AnAssetWaitsForABundleThatIsStillLoading) {
    std::vector<std::string> finished;
    const auto note = [&](const AssetRequestPtr& request) { finished.push_back(request->path() + request->error()); };
    const BundleRequestPtr bundle = Assets().LoadBundleAsync("top.b", note);
    // Although this call is not the asynchronous one, it cannot finish while top.b is still
    // loading, so the caller gets a request that is not done.
    const AssetRequestPtr story = Assets().LoadAsset<TextAsset>(kStory);
    EXPECT_FALSE(story->isDone());
    bundle->SetPersist(true);
    EXPECT_TRUE(bundle->GetDependentRequests().at(1)->isPersist());

    Finish(Await(story));
    // The story is loaded by now, so the callback runs inside this call: the list is checked
    // without another frame. Each entry is path plus error, so a failure would show up as a longer
    // string.
    Assets().LoadAssetAsync<TextAsset>(kStory, note);
    EXPECT_THAT(finished, testing::ElementsAre("top.b", kStory));
}

TEST_F(Requests, BundlesThatNeedEachOtherLoadOnceAndAreFreed) {
    EXPECT_EQ(Read("Ping/a.txt"), "ping");
    Finish(Await(Assets().LoadBundleAsync("pong.b", nullptr)));
    EXPECT_THAT(Bundle::All(), SizeIs(2));
    // The single reference to pong.b also held ping.b. Dropping it must free both, although each
    // is a dependency of the other and could keep it alive.
    Assets().UnloadBundle("pong.b");
    EXPECT_THAT(Bundle::All(), IsEmpty());
}

TEST_F(Requests, WeakLoadsLeaveNothingBehindAndEndTheWait) {
    const BundleRequestPtr bundle = Assets().LoadBundle("top.b", true);
    EXPECT_TRUE(bundle->isDone() && !bundle->bundle());

    // Nothing else holds a weak request, so it is let go before it is done and its callback must
    // not run. Whoever awaits it must still be released, or Finish would not get past it.
    const auto unheard = [](const AssetRequestPtr&) { ADD_FAILURE(); };
    const AssetRequestPtr request = Assets().LoadAssetAsync<TextAsset>(kStory, unheard, true);
    Finish(Await(request));
    EXPECT_FALSE(request->isDone());
    EXPECT_THAT(Bundle::All(), IsEmpty());
}

TEST_F(Requests, FailuresGiveBackExactlyWhatTheyTook) {
    // The asset exists but is not a SceneObject, so the load fails after its bundles were taken,
    // and they have to be given back.
    EXPECT_EQ(Assets().LoadAsset<Engine::SceneObject>(kStory)->error(),
              "Fail load asset: Top/Story.txt in assetBundle: top.b !!!");
    EXPECT_FALSE(Assets().ContainsAssetRequest(kStory));
    EXPECT_THAT(Bundle::All(), IsEmpty());

    // "right" comes after the dependency that fails, so its one reference is not the failed request's to give.
    const BundleRequestPtr right = Assets().LoadBundle("right.b");
    Damage("left.b");
    EXPECT_THAT(Read(kStory), StartsWith("Fail load assetBundle at "));
    // The same failure on the asynchronous path; here the dependency's message arrives with a bar
    // in front.
    const BundleRequestPtr top = Assets().LoadBundleAsync("top.b", nullptr);
    Finish(Await(top));
    EXPECT_THAT(top->error(), StartsWith("|Fail load assetBundle at "));
    EXPECT_EQ(right->referenceCount(), 1);
    EXPECT_THAT(Bundle::All(), SizeIs(1));
}

TEST_F(Requests, OneFreedWhileLoadingLeavesItsSuccessorAlone) {
    Assets().LoadBundleAsync("top.b", nullptr);
    Assets().UnloadBundle("top.b");
    // This needs top.b again while the load given up above may still be under way, and the late
    // end of that one must not disturb its successor. The references balance: the first bundle
    // load and this asset load are each undone, which leaves one on top.b from LoadBundle and one
    // on the story.
    Assets().LoadAssetAsync<TextAsset>(kStory, nullptr);
    Assets().LoadBundle("top.b");
    Assets().UnloadAsset(kStory);
    const AssetRequestPtr story = Assets().LoadAssetAsync<TextAsset>(kStory, nullptr);
    Finish(Await(story));
    EXPECT_EQ(story->As<TextAsset>()->Text(), "story");
    EXPECT_THAT(Bundle::All(), SizeIs(3));

    Assets().UnloadBundle("top.b");
    Assets().UnloadAsset(kStory);
    EXPECT_THAT(Bundle::All(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Requests, UnknownPathsCallBackWithNothingAndADisposedManagerStartsAfresh) {
    int calls = 0;
    const auto expectNull = [&](const AssetRequestPtr& request) { calls += request ? 0 : 1; };
    // Lookup is case-sensitive, so the lower-case path is unknown. The callback gets a null
    // request within the call itself, with no frame stepped before the count.
    EXPECT_FALSE(Assets().LoadAssetAsync<TextAsset>("top/story.txt", expectNull));
    EXPECT_FALSE(Assets().LoadBundleAsync("none.b", expectNull));
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("Can't find AssetInfo with : top/story.txt"),
                                                   HasSubstr("Can't find BundleInfo with : none.b")));

    const BundleRequestPtr old = Assets().LoadBundle("left.b");
    // Dispose forgets the requests but does not unload their bundles. The new request for left.b
    // is therefore a different one, and the bundle of the old one is still there after the new one
    // is unloaded.
    Assets().Dispose();
    EXPECT_NE(Assets().LoadBundle("left.b"), old);
    Assets().UnloadBundle("left.b");
    EXPECT_THAT(Bundle::All(), testing::ElementsAre(old->bundle()));
}

TEST_F(Requests, BuiltInResourcesLoadAndEditorAssetsDoNot) {
    Base::WriteBytes(host.folders.data + "/Resources/note.txt", "built in");
    const FileSys::AssetFileInfo note("note");
    const Base::TypeInfo& text = Base::TypeOf<TextAsset>();
    // The pools are used directly, without the manager. Resources are asked for without their
    // extension, so "note" finds note.txt.
    ResourceAssetRequestPool pool;
    const AssetRequestPtr request = pool.GetRequest(note, text, true, false);
    Finish(Await(request));
    EXPECT_EQ(request->As<TextAsset>()->Text(), "built in");
    EXPECT_EQ(pool.GetRequest(FileSys::AssetFileInfo("none"), text, false, false)->error(),
              "Fail load resources at none !!!");
    EXPECT_THAT(EditorAssetRequestPool().GetRequest(note, text, true, false)->error(), StartsWith("Not in Editor"));
}

TEST_F(Requests, ScriptsUpdateAndLoad) {
    Lua lua;
    lua.Set("runner", Ilvo::Runtime::Instance());
    // Passing Lua's error function as the update's error callback turns a failed update into a
    // script error. The callbacks store into globals because they can run after this chunk has
    // returned.
    lua.Run(R"(
        local files = Framework.FileSys
        assert(files.FileSystem.REMOTE_RES_NO == 0 and files.FileSystem.BUILD_NO_NAME == "BuildNo.txt")
        local found, info = files.CFileSystem.TryGetAssetFileInfo("Top/Story.txt")
        assert(found and info.belongBundle.name == "top.b" and #info.belongBundle.dependencies == 2)
        runner:StartTask(files.CFileSystem.DoUpdate(function(phase) lastPhase = phase end, error))
        Framework.Asset.AssetManager.Instance:LoadAssetAsync("Top/Story.txt", Engine.TextAsset, function(request)
            story = request.asset.text
        end))");
    EXPECT_TRUE(StepUntil([&] { return lua.Run<bool>("return story == 'story' and lastPhase == 3"); }));
}

}  // namespace
}  // namespace Framework::Asset
