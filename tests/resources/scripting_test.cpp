/*
 * Drives the resource system from Lua, to check that the registered types, callbacks and multiple
 * results work from a script. The fixture launches with a small set of content and hands the
 * scripts a scratch folder and a server address. Scripts that wait for loads or downloads set the
 * global `done` in their last callback, while frames are stepped from C++. A failed assert inside
 * a script is what fails a test.
 */
#include "content.h"
#include "core/core_types.h"
#include "engine/graphics/image.h"
#include "resources/resources_types.h"
#include "support/lua_fixture.h"

namespace Ilvo {
namespace {

using namespace Testing;

struct Scripts : DeviceTest {
    Scripts() {
        // With "ship" off, the bundles start in the Network state, which the download test
        // asserts, so the scripts have something to fetch.
        Launch({{"pack.json", R"({"ship": false})"},
                {"Items/Story.txt", "story"},
                {"Items/Wave.anim", "{}"},
                {"Maps/Town.engine", R"({"objects": []})"},
                {"Icons/Star.png", Engine::Image(2, 2).EncodePng()}});
        lua.Set("folder", workshop.Path());
        // The address serves the manifest of version 1.0.1, which the download test loads again
        // from its copy.
        lua.Set("url", server.Url("1.0.1"));
    }

    /// Runs the script, and then frames until it has set `done`.
    void RunUntilDone(std::string_view script) {
        lua.Run(script);
        // Comparing with true turns an unset `done` into a real boolean. A logged error ends the
        // wait at once, and the check below then shows its text instead of a bare timeout.
        EXPECT_TRUE(StepUntil([&] { return lua.Run<bool>("return done == true") || !log.Errors().empty(); }));
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }

    Lua lua{&Framework::RegisterCoreTypes, &RegisterResourcesTypes};
};

TEST_F(Scripts, LoadUnderAMonitor) {
    // The monitor counts the loads that begin between Begin and End: the text, the scene and the
    // image, hence 3. No frame has run when the count is checked, and the final callback comes
    // after all three have delivered, so it can assert on every result. Loading "items/story.txt"
    // there shows that case is ignored.
    RunUntilDone(R"(
        local manager = Ilvo.ResourceManager.Instance
        local image = Engine.SceneObject.New("Row"):AddComponent(Engine.Ui.Image)
        local story, town
        local monitor = Ilvo.ResourceMoniter.Begin(function()
            assert(story == "story" and town.scene.name == "Town" and image.sprite.name == "Star")
            assert(manager:LoadAsset("items/story.txt", Engine.TextAsset).text == "story")
            assert(manager:Load("Items/Wave.anim", Engine.MotionClip).clip and not town.clip)
            done = true
        end)
        manager:LoadAsync("Items/Story.txt", Engine.TextAsset, function(resource) story = resource.text.text end)
        town = manager:LoadAsync("Maps/Town.engine", Engine.Scene, nil, {Engine.SceneLoadMode.Additive})
        Ilvo.ResourceCacheLoader.LoadImageAsync(image, "Icons/Star.png", Ilvo.ResourceCachePrefab.New("icons"))
        monitor:End()
        assert(monitor.downloadingCount == 3)
        assert(CAssetPathHelper.GetBattleActorAnimPath("a", "b") == "Assets/InBundle/Battle/Anim/a/b.anim")
        assert(CAssetPathHelper.GetActorExtraDeclarationXmlName(-1) == "Actor-1ExtraDeclaration")
        assert(#CAssetPathConsts.COMMON_ANIMS == 9 and CAssetPathConsts.BGM_TRIAL:find("trial"))
    )");
}

TEST_F(Scripts, DownloadABatchAFileAndAPage) {
    // Each step starts in the callback of the one before, so `done` proves the whole chain. The
    // lookup returns its C++ out parameter as a second result. The file fetched from `url` must
    // load as a manifest with the same md5 for the items bundle, and the plain request must return
    // as many bytes as the download counted.
    RunUntilDone(R"(
        local manager = Ilvo.ResourceManager.Instance
        local found, meta = manager:TryGetResourceFileMetaByAsset("Items/Story.txt")
        assert(found and meta.state == Ilvo.EResourceFileState.Network)
        assert(manager:DownloadResourcesWithDeps({"maps.engine3d"}, false, true, true).itemTotal == 1)
        manager:DownloadResources({meta}, false, true, true).OnFinished:Add(function(succeeded)
            assert(succeeded and meta.isValid)
            Ilvo.DownloadManager.Instance:Download(url, folder .. "/copy", nil, function(task)
                assert(Ilvo.ResourceManifest.Load(task.path).resources["items.engine3d"].md5 == meta.md5)
                Ilvo.Runtime.Instance:StartTask(Ilvo.HttpClient.HttpRequest(url, {keepAlive = true}, nil,
                    Ilvo.HttpClient.CreateGet, function(bytes) done = #bytes == task.downloadBytes end))
            end)
        end)
    )");
}

TEST_F(Scripts, ChooseWhatIsZipped) {
    workshop.Write("d/kept.txt", "kept");
    workshop.Write("d/skipped/x.txt", "x");
    // Refusing the folder entry "d/skipped/" drops the file in it as well. The expected calls are
    // "true" from zipping, "d/kept.txt4" for the one entry with its four bytes, "true" from
    // unzipping, and "false" for the nil bytes, which still reach OnFinished.
    lua.Run(R"(
        local calls = {}
        local callbacks = {
            OnPreZip = function(entry) return entry.name ~= "d/skipped/" end,
            OnPostUnzip = function(entry) calls[#calls + 1] = entry.name .. entry.size end,
            OnFinished = function(result) calls[#calls + 1] = tostring(result) end,
        }
        assert(Ilvo.ZipUtils.Zip({folder .. "/d"}, folder .. "/d.zip", false, nil, callbacks))
        assert(Ilvo.ZipUtils.UnzipFile(folder .. "/d.zip", folder .. "/out", nil, callbacks))
        assert(not Ilvo.ZipUtils.UnzipBytes(nil, folder, nil, callbacks))
        assert(table.concat(calls, " ") == "true d/kept.txt4 true false", table.concat(calls, " "))
    )");
}

}  // namespace
}  // namespace Ilvo
