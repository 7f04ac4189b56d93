/*
 * Loads, switches, cancels and unloads small scenes through SceneMan, mostly from Lua, and checks
 * what is drawn, which callbacks and events arrive and whether the scene resources are given back.
 * The fixture launches the scenes from memory and records two things: story holds what Lua
 * callbacks were told, and events holds what the event manager sent. Play is for scripts that load
 * in the background, while lua.Run alone shows what happens within the call itself.
 * SceneEx.Initialize has to run before the first load, or a scene cannot be shown.
 */
#include "media/scenes/scene_man.h"

#include "core/core_types.h"
#include "core/events/game_event_manager.h"
#include "engine/input/input.h"
#include "media/media_types.h"
#include "resources/content.h"
#include "resources/resources_types.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Framework::SceneMgr {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// A white cube that fills the middle of the picture, under an ambient light of black.
std::string SceneWith(std::string_view atmosphere, std::string_view more = {}) {
    // The first slot adds fields to the atmosphere and the second adds whole objects. With nothing
    // to fill a slot, a comma remains before the closing bracket, and the scene reader has to
    // accept it.
    return fmt::format(R"({{"objects": [
        {{"name": "Eye", "position": [0, 0, -5], "components": [{{"class": "Engine.Camera"}}]}},
        {{"name": "Air", "components": [{{"class": "Engine.Atmosphere", "ambientColor": "#000000", {}}}]}},
        {{"name": "Secret", "active": false}},
        {{"components": [{{"class": "Engine.MeshRenderer", "mesh": "meshes/cube", "sharedMaterial": "materials/lit"}}]}},
        {}]}})",
                       atmosphere, more);
}

struct Scenes : DeviceTest {
    Scenes() {
        const auto path = &SceneMan::GetSceneAssetPath;
        // The front of the cube is 4.5 units from the camera, so Desert's fog, which is full at 1,
        // paints it red, and Sea's dense fog paints it blue. Cave's probes are placed relative to
        // their object at z = 50: the green one ends up at 50 - 50 = 0, on the cube, and the red
        // one far behind it.
        Launch({{path("Desert"), SceneWith(R"("fogMode": "Linear", "fogEnd": 1, "fogColor": "#ff0000")")},
                {path("Sea"), SceneWith(R"("fogMode": "Exponential", "fogDensity": 9, "fogColor": "#0000ff")")},
                {path("Cave"), SceneWith("", R"({"position": [0, 0, 50], "components": [{"class": "Engine.LightProbes",
                    "probes": [{"position": [0, 0, -50], "color": "#00ff00"}, {"color": "#ff0000"}]}]})")},
                {path("Dark"), SceneWith("")},
                {path("A02_0desert"), SceneWith("")},
                {path("A01_1ship"), SceneWith("")},
                {path("Broken"), R"({"objects": [{"components": [{"class": "No.Such"}]}]})"}});
        lua.Run(R"(
            SceneMan = Framework.SceneMgr.SceneMan
            scenes, story = SceneMan.Instance, {}
            Framework.SceneMgr.SceneEx.Initialize()
            function Tell(word)
                return function(node) table.insert(story, word .. " " .. (node and node.sceneName or "nil")) end
            end
            function Root(name) return Framework.SceneMgr.SceneEx.FindRootGameObject(scenes:GetCurActiveScene(), name) end
        )");
        GameEventManager::Instance().RegisterSendHandlerEvent(
            [this](const std::string& name, const Base::Value::List& arguments) {
                events.push_back(fmt::format("{} {}", name, arguments.at(0).AsText()));
            });
    }

    /// Runs the script, and then frames until no scene is loading and what was given back has gone.
    void Play(std::string_view script) {
        lua.Run(script);
        EXPECT_TRUE(StepUntil([] {
            // These are the names that Play waits for. A test that loads another scene in the
            // background must add it here or wait for it by itself.
            return std::ranges::none_of(std::array{"Desert", "Sea", "Cave", "Broken"}, &SceneMan::IsSceneLoading);
        }));
        Step(12);
        GameEventManager::Instance().Tick();
    }

    std::vector<std::string> Story() { return lua.Run<std::vector<std::string>>("return story"); }

    // Takes a reference and returns it before reading the count, so only the references of others
    // are seen.
    static int References(std::string_view scene) {
        const auto resource = Manager().LoadAsync(SceneMan::GetSceneAssetPath(scene), Base::TypeOf<Engine::Scene>());
        resource->Release();
        return resource->count;
    }

    Lua lua{&RegisterCoreTypes, &Ilvo::RegisterResourcesTypes, &RegisterMediaTypes};
    std::vector<std::string> events;
};

TEST_F(Scenes, TwoAreSwitchedWithTheirFogAndAThirdIsCancelled) {
    TestScreen screen;
    // Both waiters share one load and are called in the order in which they asked. A synchronous
    // load is refused while the background load is running.
    Play(R"(
        scenes.onSceneNodeLoaded:Add(Tell("loaded"))
        scenes.onSceneNodeUnloaded:Add(Tell("unloaded"))
        assert(scenes:LoadSceneBackground("Desert", true, Tell("first")))
        assert(scenes:LoadSceneBackground("Desert", true, Tell("second")))
        assert(not scenes:LoadSceneSync("Desert", true) and not SceneMan.TryGetSceneLoadingProgress("Desert"))
    )");
    // Cave is given up while it is loading, so its waiter is called with nil, and Desert stays the
    // current scene even after Sea has loaded.
    Play(R"(
        scenes:LoadSceneBackground("Sea", true)
        scenes:LoadSceneBackground("Cave", true, Tell("cancelled"))
        scenes:UnloadSceneBackground("Cave")
    )");
    EXPECT_THAT(screen.Frame().At(32, 32), IsColor(kRed));
    Play(R"(assert(not SceneMan.IsSceneLoaded("Cave") and scenes:SetCurActiveScene("Sea")))");
    EXPECT_THAT(screen.Frame().At(32, 32), IsColor(kBlue));
    Play("assert(scenes:GetCurActiveSceneName() == 'Sea'); scenes:UnloadScene('Sea'); scenes:ClearAllScenes()");

    // Desert is removed by ClearAllScenes alone: its event is still sent, but the unload listener
    // hears nothing of it.
    EXPECT_THAT(Story(), ElementsAre("loaded Desert", "first Desert", "second Desert", "cancelled nil", "unloaded Cave",
                                     "loaded Sea", "unloaded Sea"));
    EXPECT_THAT(events, ElementsAre("C_SCENE_LOADED Desert", "C_SCENE_UNLOADED Cave", "C_SCENE_LOADED Sea",
                                    "C_SCENE_UNLOADED Sea", "C_SCENE_UNLOADED Desert"));
    for (const char* name : {"Desert", "Sea", "Cave"}) {
        EXPECT_FALSE(Engine::Scene::Find(name)) << name;
        EXPECT_EQ(References(name), 0) << name;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Scenes, AreShownAgainAsTheyWereLoaded) {
    // Showing a scene restores the active flags and the fog that it was loaded with, even if it is
    // already the current one. Late was made by hand while Desert was current: it is hidden with
    // Desert but not brought back. A scene that is already loaded calls its waiter at once, and
    // the names given to ClearAllScenes are spared, an empty one doing no harm.
    lua.Run(R"(
        assert(scenes:LoadSceneSync("Desert", true) and scenes:LoadSceneSync("Sea", true))
        local late, air = Engine.SceneObject.New("Late"), Engine.Atmosphere.current
        assert(Root("Eye").active and not Root("Secret").active)
        Root("Eye"):SetActive(false)
        Root("Secret"):SetActive(true)
        air.fogEnd = 77

        scenes:SetCurActiveScene("Sea")
        assert(not late.active and Engine.Atmosphere.current.fogDensity == 9)
        scenes:SetCurActiveScene("Desert")
        assert(Root("Eye").active and not Root("Secret").active and not late.active and air.fogEnd == 1)

        air.fogEnd = 77
        scenes:SetCurActiveScene("Desert")
        assert(air.fogEnd == 1)
        scenes:SetInactiveScene("Desert")
        assert(not Root("Eye").active)
        scenes:LoadSceneBackground("Sea", true, Tell("again"))
        assert(scenes:GetCurActiveSceneName() == "Sea")
        scenes:ClearAllScenes({"Desert", ""})
        assert(SceneMan.IsSceneLoaded("Desert") and not SceneMan.IsSceneLoaded("Sea"))
    )");
    EXPECT_THAT(Story(), ElementsAre("again Sea"));
}

TEST_F(Scenes, EachKeepsItsOwnLightProbes) {
    TestScreen screen;
    lua.Run("scenes:LoadSceneSync('Cave', true); scenes:LoadSceneSync('Dark', true)");
    // The first scene loaded stays current, so Cave is seen first. The second round shows that its
    // probes return after Dark, which has none, took over.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(screen.Frame().At(32, 32), IsColor(kGreen));
        lua.Run("scenes:SetCurActiveScene('Dark')");
        EXPECT_THAT(screen.Frame().At(32, 32), IsColor(Engine::kBlack));
        lua.Run("scenes:SetCurActiveScene('Cave')");
    }
}

TEST_F(Scenes, OneThatFailsIsLoggedAndDroppedAndItsWaitersAreCalled) {
    // An unknown name is refused at once, yet its waiter is still called. Broken is accepted,
    // since its fault only shows during the load; the first waiter raises an error of its own,
    // which must not keep the second from being called.
    Play(R"(
        assert(not scenes:LoadSceneBackground("Nowhere", true, Tell("unknown")))
        assert(not scenes:LoadSceneSync("Nowhere", true) and not scenes:SetCurActiveScene("Nowhere"))
        scenes:UnloadScene("Nowhere")
        assert(not SceneMan.IsSceneLoading("Nowhere") and not SceneMan.IsSceneUnLoading("Nowhere"))
        assert(scenes:LoadSceneBackground("Broken", true, function() error("a waiter's own") end))
        scenes:LoadSceneBackground("Broken", true, Tell("corrupt"))
        assert(scenes:SetCurActiveScene("Broken"))
    )");
    EXPECT_THAT(Story(), ElementsAre("unknown nil", "corrupt nil"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(log.Count("Scene:Broken failed to load"), 1);
    EXPECT_EQ(References("Broken"), 0);
    // The wish to show Broken must not linger and keep the next scene from being shown.
    lua.Run("assert(scenes:LoadSceneSync('Sea', true) and Root('Eye').active)");
}

TEST_F(Scenes, OneMayBeAskedForAgainAtAnyPointOfItsGoing) {
    // Unloading calls the waiter, which asks for Sea again from inside that call. The new request
    // must outlive both Dispose and the script's own reference to the manager.
    Play(R"(
        scenes:LoadSceneBackground("Sea", true, function() scenes:LoadSceneBackground("Sea", true, Tell("retry")) end)
        scenes:UnloadScene("Sea")
        scenes:Dispose()
        scenes = nil
        collectgarbage()
    )");
    EXPECT_THAT(Story(), ElementsAre("retry Sea"));
    // Loads again from 0 to 4 frames after the unload, to meet it at different stages. The count
    // of 1 shows that no reference is lost or taken twice.
    for (int frames = 0; frames < 5; ++frames) {
        lua.Run("scenes = SceneMan.Instance; scenes:UnloadScene('Sea')");
        Step(frames);
        Play("assert(scenes:LoadSceneSync('Sea', true))");
        EXPECT_TRUE(lua.Run<bool>("return Root('Eye').active")) << frames;
        EXPECT_EQ(References("Sea"), 1);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Scenes, AnUnknownIdIsRefused) {
    lua.Run("assert(not scenes:LoadSceneBackgroundByID(7, true) and not scenes:SetCurActiveSceneByID(7))");
    lua.Run("scenes:UnloadSceneBackgroundByID(7)");
    EXPECT_EQ(log.Count("There is no scene with the id 7"), 3);
}

TEST_F(Scenes, OneCannotBeShownUnlessItsLoadingWasSeenAndTheErrorSaysWhatToCall) {
    // Release undoes the fixture's Initialize, so the load happens unseen, and the error must name
    // the scene and both calls that would help.
    lua.Run("Framework.SceneMgr.SceneEx.Release(); scenes:LoadSceneSync('Desert', true)");
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::AllOf(testing::HasSubstr("\"Desert\""),
                                           testing::HasSubstr("Gameplay.CGame.Instance:Init()"),
                                           testing::HasSubstr("Framework.SceneMgr.SceneEx.Initialize()"))));
}

TEST_F(Scenes, TheDevelopersToolLoadsOneForEachKey) {
    lua.Run("tool = Engine.SceneObject.New():AddComponent(Framework.Test.SceneManTest)");
    // Both keys go down before the next frame, so the tool has to start two loads side by side.
    Engine::Input::InjectKey(Engine::Key::E, true);
    Engine::Input::InjectKey(Engine::Key::T, true);
    EXPECT_TRUE(
        StepUntil([] { return SceneMan::IsSceneLoaded("A02_0desert") && SceneMan::IsSceneLoaded("A01_1ship"); }));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Framework::SceneMgr
