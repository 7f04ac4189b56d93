/*
 * Tests the asset helper as Lua scripts use it: sprites, pooled panels, asynchronous loads and
 * texts by id. The fixture packs a few small assets, starts the game, runs both update tasks to
 * their end and only then gives scripts the globals `assets` and `IsAlive`. The tests change
 * holders from Lua, raise frames, and ask the asset manager which requests it still keeps.
 */
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "resources/file_system/file_system.h"
#include "resources/requests/asset_manager.h"
#include "shell/running_game.h"
#include "support/wait.h"

namespace {

using Framework::FileSys::CFileSystem;
using testing::HasSubstr;

class ScriptAssets : public Testing::GameTest {
protected:
    // `broken.prefab` exists but names a class that cannot be made, whereas the `missing` paths in
    // the tests are not packed at all. Together they cover a load that fails late and one that
    // finds no file.
    ScriptAssets()
        : GameTest({{"UI/a.png", Engine::Image(2, 2).EncodePng()},
                    {"UI/b.png", Engine::Image(2, 2).EncodePng()},
                    {"UI/1.prefab", "{}"},
                    {"UI/2.prefab", "{}"},
                    {"UI/3.prefab", "{}"},
                    {"UI/broken.prefab", R"({"components": [{"class": "Unknown"}]})"}}) {
        StartWithContent();
    }

    // Also called after `Restart`, since the new run needs its own game, update and globals.
    // `Finish` waits for each task, so `DoUpdate` starts only when `PreUpdate` is done.
    void StartWithContent() {
        StartGame();
        Framework::FileSys::FileSystem::CHECK_VERSION = false;
        Finish(CFileSystem::PreUpdate({}));
        Finish(CFileSystem::DoUpdate({}, {}));
        Run("assets, IsAlive = Torvik.Lua.LuaAssetHelper.Instance, Engine.Object.IsAlive");
    }

    // A timeout fails the test but returns only from this function, so the caller's next lines
    // still run.
    void FramesUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(Testing::WaitUntil([&] {
            Frame();
            return done();
        }));
    }

    // The task advances only while frames are raised, so waiting without `Frame` would never end.
    void Finish(Engine::Task task) {
        const auto run = launcher->StartTask(std::move(task));
        FramesUntil([&] { return run->IsDone(); });
    }

    static bool IsLoaded(const std::string& path) {
        return Framework::Asset::AssetManager::Instance().ContainsAssetRequest(path);
    }
};

// The failed change to `missing.png` leaves `a.png` with its one reference. `b.png` is only looked
// up, so its count is 0 and the first frame drops it. Giving up `a.png` does not unload it at
// once: it is still there after the call and gone after the next frame.
TEST_F(ScriptAssets, ASpriteStaysUntilTheLateTickAfterItsLastHolder) {
    Run(R"(
        shield = Engine.SceneObject():AddComponent("EngineEngine.TorvikSpriteRendererShield")
        assets:SetSpriteRendererSprite(shield, "UI/a.png")
        assets:SetSpriteRendererSprite(shield, "UI/missing.png")
        assert(assets:LoadSpriteInfo("UI/a.png").reference == 1 and assets:LoadSpriteInfo("UI/b.png").reference == 0))");
    Frame();
    EXPECT_TRUE(IsLoaded("UI/a.png"));
    EXPECT_FALSE(IsLoaded("UI/b.png"));

    Run("assets:SetSpriteRendererSprite(shield, '')");
    EXPECT_TRUE(IsLoaded("UI/a.png"));
    Frame();
    EXPECT_FALSE(IsLoaded("UI/a.png"));
}

// A sprite set before the transition is "SpriteSwap" is not applied. Setting `a.png` twice
// afterwards still counts as one reference, so a single replacement is enough to free it.
TEST_F(ScriptAssets, AButtonHoldsItsSpritesUntilTheyAreReplacedOrItIsDestroyed) {
    Run(R"(
        button = Engine.SceneObject():AddComponent(Engine.Ui.Button)
        assets:SetButtonHighSpr(button, "UI/a.png")
        assert(not button.sprites.highlighted)
        button.transition = "SpriteSwap"
        assets:SetButtonHighSpr(button, "UI/a.png")
        assets:SetButtonHighSpr(button, "UI/a.png")
        assets:SetButtonPressSpr(button, "UI/b.png"))");
    Frame();
    Run("assert(button.sprites.highlighted and assets:LoadSpriteInfo('UI/a.png').reference == 1)");

    Run("assets:SetButtonHighSpr(button, '')");
    Frame();
    EXPECT_FALSE(IsLoaded("UI/a.png"));
    EXPECT_TRUE(IsLoaded("UI/b.png"));

    Run("button.owner:Destroy()");
    // `Frame` raises the late tick before it steps the engine, so a holder that goes during the
    // first step is noticed only by the second frame's late tick.
    Frame();
    Frame();
    EXPECT_FALSE(IsLoaded("UI/b.png"));
}

// With room for two, the closes come in the order 1, 2, 1, 3, 1. Panel 2 has then waited longest
// and makes room for panel 3. `twin` shares its path with the pooled `one`, so it is destroyed and
// `one` stays.
TEST_F(ScriptAssets, ThePoolEvictsThePanelPooledLongestAgo) {
    Run(R"(
        Torvik.Lua.LuaPanelAssetPool.CapacitySize = 2
        function open(n) return assets:LoadPanelPrefabPool("UI/" .. n .. ".prefab") end
        function close(n, panel) assets:UnLoadPanelPrefabPool("UI/" .. n .. ".prefab", panel) end
        one, twin, two, three = open(1), open(1), open(2), open(3)
        close(1, one)
        close(2, two)
        close(1, one)
        close(3, three)
        close(1, twin))");
    Frame();
    Run("assert(IsAlive(one) and IsAlive(three) and not IsAlive(two) and not IsAlive(twin))");
    EXPECT_EQ(log.Count("LuaPanelAssetPool:UI/1.prefab Already In pool "), 1);
    EXPECT_FALSE(IsLoaded("UI/2.prefab"));

    // Opening a pooled path gives back the same object. `three` is destroyed while it lies in the
    // pool, and opening its path must still work. Clearing the pool frees the assets without
    // waiting for a frame.
    Run("assert(open(1) == one); close(1, one); three:Destroy()");
    Frame();
    Run("close(3, open(3)); assets:ClearPanelPrefabPool()");
    EXPECT_FALSE(IsLoaded("UI/1.prefab"));
    EXPECT_FALSE(IsLoaded("UI/3.prefab"));
}

// `calls` is counted apart from `got`, because storing nil in a Lua table leaves no trace: only
// the count tells a failed load that called back from one that never did. Once a panel is pooled,
// its asynchronous load calls back inside the call, so `again` can be checked at once.
TEST_F(ScriptAssets, EveryAsynchronousLoadCallsBackAndFailuresGiveNil) {
    Run(R"(
        got, calls = {}, 0
        local function keep(key) return function(result) got[key], calls = result, calls + 1 end end
        assets:LoadPanelPrefabPoolAsync("UI/1.prefab", keep "panel")
        assets:LoadPanelPrefabPoolAsync("UI/broken.prefab", keep "broken")
        assets:LoadPrefabAsync("UI/missing.prefab", keep "missing")
        assets:LoadAssetAsync("UI/a.png", keep "picture")
        assets:LoadBundleAsync("ui.engine3d", keep "bundle"))");
    FramesUntil([&] { return Eval("calls") == "5"; });
    Run(R"(
        assert(got.panel and got.picture and got.bundle.isDone and not got.broken and not got.missing)
        assets:UnLoadPanelPrefabPool("UI/1.prefab", got.panel)
        assert(not assets:LoadPanelPrefabPoolAsync("UI/1.prefab", function(panel) again = panel end))
        assert(again == got.panel and not assets:LoadPanelPrefabPool("UI/broken.prefab")))");
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("Lua LoadAsset prefab UI/broken.prefab : ")));
}

// After the removal the label must not keep "Hello": an unknown id clears the text and logs one
// error.
TEST_F(ScriptAssets, LabelsTakeTheirTextsById) {
    Run(R"(
        local label = Engine.SceneObject():AddComponent(Engine.Ui.Text)
        assets:AddLuaStrByID(7, "Hello")
        assets:SetLabelText(label, 7)
        assert(label.text == "Hello")
        assets:RemoveLuaStrByID(7)
        assets:SetLabelText(label, 7)
        assert(label.text == ""))");
    EXPECT_EQ(log.Count("Failed to get lua string by id: 7"), 1);
}

// Shutting down destroys the first run's objects, so a sprite or panel cache that outlived it
// would hand out dead ones. The text must be forgotten too, which is why the one expected error is
// the failed lookup of id 7.
TEST_F(ScriptAssets, ARunThatStartsAgainLoadsItsOwnSpritesPanelsAndTexts) {
    Run(R"(
        shield = Engine.SceneObject():AddComponent("EngineEngine.TorvikSpriteRendererShield")
        assets:SetSpriteRendererSprite(shield, "UI/a.png")
        assets:AddLuaStrByID(7, "Inn")
        assets:UnLoadPanelPrefabPool("UI/1.prefab", assets:LoadPanelPrefabPool("UI/1.prefab")))");
    Frame();

    Engine::Application::Shutdown();
    Restart();
    StartWithContent();
    log.Clear();
    Run(R"(
        assert(IsAlive(assets:LoadSpriteInfo("UI/a.png").sprite), "the sprite of the last run")
        local panel = assets:LoadPanelPrefabPool("UI/1.prefab")
        assert(IsAlive(panel), "the panel of the last run")
        assets:SetLabelText(Engine.SceneObject():AddComponent("Engine.Ui.Text"), 7))");
    Frame();
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Failed to get lua string by id: 7"));
}

}  // namespace
