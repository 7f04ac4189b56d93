/*
 * Drives the manager of character models through opening, closing, preloading and shutdown, with
 * prefabs, clips and actor rows that exist only in this file. An actor ID leads to a script row,
 * the row names the asset, and the asset loads over the following frames, so tests call Step
 * before they look at a loaded model. Closing a model either releases it or parks it in the pool
 * of its ID, from where the next open takes it. The manager is a singleton, so the fixture
 * releases it after each test.
 */
#include "scenes/character/character_ui_model_mgr.h"

#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

#include "core/dispatch/synchronization_context.h"
#include "core/events/game_event_manager.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "media/animation/animation_player.h"
#include "media/media_types.h"
#include "rendering/rendering_types.h"
#include "resources/manager/resource_manager.h"
#include "resources/resources_types.h"
#include "scenes/scenes_types.h"
#include "script/script_host.h"
#include "support/log_capture.h"

namespace Gameplay::Character {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using UIModelPtr = CCharacterUIModelMgr::UIModelPtr;
using LOADSTATE = UI::UIModel::LOADSTATE;

// Six heroes share one animated body; hero 7 names a model that no bundle holds, and hero 8 has no model at all.
constexpr std::string_view kActors = R"(
    local rows = {}
    for id = 1, 6 do
        rows[id] = {name = "Hero" .. id, model = "Heroes/Hero.prefab", skin = "s", showup = "u",
                    animGroup = "Anims/Hero", animGroupExt = "Anims/HeroExt", photostudio = id == 2 and "Warm" or ""}
    end
    rows[7] = {name = "Ghost", model = "Heroes/Ghost.prefab"}
    rows[9] = {name = "Stage", model = "Heroes/Showcase.prefab", animGroup = "Anims/Hero"}
    rows[8] = {name = "Nobody"}
    rows[10] = {name = "Broken", model = "Heroes/Broken.prefab"}
    rows[11] = {name = "Flat", model = "Heroes/Flat.motion"}
    local list = {}
    for _, row in pairs(rows) do list[#list + 1] = row end
    g_game = {datapool = {actor = function(id) return rows[id] end, actor_list = function() return list end,
                           actor_all = function() return rows end}}
    events = {}
    GameEventManager.Instance:RegisterSendHandlerEvent(function(name, args)
        events[#events + 1] = name .. ":" .. tostring(args[1])
        lastArgs = args
    end)
)";

// Both profiles have the same content, so tests tell them apart by handle and not by value.
constexpr std::string_view kProfile = R"({"fog": {"fogDensity": 0.5}})";

// Each clip lasts one second and moves Arm along an axis of its own: x for idle, y for the
// extension's idle, z for wave. The extension group has no wave on purpose. In Showcase both the
// top object and Body have an animation controller, but only Body has a material controller.
const std::map<std::string, std::string> kFiles{
    {"Heroes/Hero.prefab", R"({"components": [{"class": "Engine.AnimationController"}],
                               "children": [{"name": "Arm"}]})"},
    {"Heroes/Showcase.prefab", R"({"components": [{"class": "Engine.AnimationController"}], "children": [
        {"name": "Body", "components": [{"class": "Engine.MeshRenderer", "mesh": "meshes/cube"},
                                        {"class": "Torvik.Graphics.MaterialController"},
                                        {"class": "Engine.AnimationController"}],
         "children": [{"name": "Arm"}]},
        {"name": "Lights"}, {"name": "SFX"},
        {"name": "Eye", "components": [{"class": "Engine.Camera"}, {"class": "Engine.Director"}]}]})"},
    {"Anims/Hero/idle.motion",
     R"({"tracks": [{"path": "Arm", "field": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]})"},
    {"Anims/HeroExt/idle.motion",
     R"({"tracks": [{"path": "Arm", "field": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]})"},
    {"Anims/Hero/wave.motion",
     R"({"tracks": [{"path": "Arm", "field": "position", "keys": [[0, [0, 0, 0]], [1, [0, 0, 1]]]}]})"},
    {"Heroes/Broken.prefab", R"({"components": [{"class": "No.Such.Component"}]})"},
    {"Heroes/Flat.motion", R"({"tracks": []})"},
    {"Assets/InBundle/Showcase/PhotostudioProfiles/Default.asset", std::string(kProfile)},
    {"Assets/InBundle/Showcase/PhotostudioProfiles/Warm.asset", std::string(kProfile)},
};

class CharacterModels : public testing::Test {
protected:
    CharacterModels() {
        // The prefabs name their components by class, so the types are registered before one is
        // built. The script host has to be up before the actor rows run, as these use
        // GameEventManager.
        Ilvo::RegisterResourcesTypes(Base::Types());
        Framework::RegisterMediaTypes(Base::Types());
        Torvik::Graphics::RegisterRenderingTypes(Base::Types());
        RegisterScenesTypes(Base::Types());
        lua.Install(kFiles);
        lua.host.Init();
        lua.host.InitFunc();
        lua.Run(kActors);
        manager.Init();
    }
    // Goes through Instance() and not through the reference, because a test that shuts the
    // application down has already ended the manager that the reference was bound to.
    ~CharacterModels() override { CCharacterUIModelMgr::Instance().Release(); }

    // One frame is a thirtieth of a second: queued work first, then the engine, then the manager.
    // Step(3) is thus a tenth of a second and Step(40) about 1.33 seconds, longer than any clip
    // here.
    static void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            SynchronizationContext::Instance().Update();
            Engine::StepFrame(1.0f / 30);
            CCharacterUIModelMgr::Instance().Tick(1.0f / 30);
        }
    }

    /// A root of that ID, registered as it wakes.
    static Handle<CharacterRoot> MakeRoot(int id) {
        const auto object = Engine::Create<SceneObject>("Root" + std::to_string(id));
        // Adding the component to an active object would wake it before its ID is set, and it
        // would register under the wrong one.
        object->SetActive(false);
        const auto root = object->AddComponent<CharacterRoot>();
        root->ID = id;
        object->SetActive(true);
        return root;
    }

    // The IDs come in the manager's own order, with the most recently used pool in front.
    std::vector<int> PoolTemplates() const {
        std::vector<int> ids;
        for (const auto& pool : manager.GetPools()) {
            ids.push_back(pool.templateID);
        }
        return ids;
    }

    Testing::ScriptHost lua;
    Testing::LogCapture log;
    CCharacterUIModelMgr& manager = CCharacterUIModelMgr::Instance();
};

TEST_F(CharacterModels, TheApplicationsShutdownReleasesWhatARunLeftOpen) {
    const UIModelPtr open = manager.OpenUIModel(3, nullptr, 1, false, 1.0f);
    manager.PreLoadUIModel(4, 1);
    Step(3);
    ASSERT_TRUE(open->IsLoaded());

    Engine::Application::Shutdown();
    // The test's own handle keeps the model object alive, so its state can still be read after the
    // manager is gone.
    EXPECT_TRUE(open->isReleased());
    EXPECT_FALSE(CCharacterUIModelMgr::IsValid()) << "the next run starts with a new manager";
}

TEST_F(CharacterModels, AnOpenedModelLoadsItsRowsAssetAndPlaysNamedAnimationsWithTheirExtension) {
    const UIModelPtr model = manager.OpenUIModel(3, nullptr, 1, false, 2.0f);
    int built = 0;
    // A call for the right model adds 1 and for another 100, so the sum of 1 proves both the
    // number of calls and the model.
    model->OnResLoaded = [&](const UIModelPtr& loaded) { built += loaded == model ? 1 : 100; };
    EXPECT_EQ(model->loadState(), LOADSTATE::LOADING);
    EXPECT_EQ(model->modelName(), "Hero3");
    EXPECT_EQ(model->rootTrans()->LocalScale().x, 2.0f);

    Step(3);
    ASSERT_TRUE(model->IsLoaded());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(model->modelGameObject()->GetTransform()->Parent(), model->rootTrans());
    ASSERT_TRUE(model->AnimPlayer());

    model->PlayBattleAnimation("idle", 0.0f, true, 0.0f);
    EXPECT_EQ(model->animToBePlayed().animPath, "Anims/Hero/idle.motion");
    EXPECT_EQ(model->animToBePlayed().animPathExt, "Anims/HeroExt/idle.motion");
    // No frame has passed since idle was asked for, so this request takes its place before idle
    // starts.
    model->PlayShowcaseAnimation("wave", 0.0f, true, 0.0f);
    EXPECT_EQ(model->animToBePlayed().animPathExt, "") << "the extension group has no wave";
    std::vector<std::string> finished;
    model->OnAnimFinished = [&](const std::string& name) { finished.push_back(name); };
    // The request is used up once the clip starts, and 1.33 seconds are enough for the clip to end
    // and report its name.
    Step(40);
    EXPECT_FALSE(model->animToBePlayed().isValid);
    EXPECT_TRUE(model->AnimPlayer()->IsCurrAnim("Anims/Hero/wave.motion"));
    EXPECT_THAT(finished, testing::Contains("wave")) << "the bare clip name";

    lua.Set("model", model);
    lua.Run("assert(model.AnimPlayer ~= nil); model.AnimPlayer = nil");
    EXPECT_FALSE(model->AnimPlayer()) << "a script may take the player away";
}

TEST_F(CharacterModels, AShowcaseModelIsDrivenThroughItsMaterialControllersObjectAndHoldsItsDirector) {
    const UIModelPtr model = manager.OpenUIModel(9, nullptr, 7, false, 1.0f);
    Step(3);
    ASSERT_TRUE(model->IsLoaded());
    const auto body = model->modelGameObject()->GetTransform()->Find("Body");
    // The top object has an animation controller as well; the material controller is what marks
    // Body as the object to drive.
    EXPECT_EQ(model->matCtrl()->GetTransform(), body);
    EXPECT_EQ(model->directorLights()->Name(), "Lights");
    EXPECT_EQ(model->directorSFXs()->Name(), "SFX");
    EXPECT_TRUE(model->directorCamera());
    ASSERT_TRUE(model->director());
    EXPECT_EQ(model->director()->wrap, Engine::Director::Wrap::None);
    EXPECT_FALSE(model->director()->playOnAwake);

    model->PlayShowcaseAnimation("wave", 0.0f, true, 0.0f);
    // An enabled director could pose the same objects as the clip, so playing a clip switches it
    // off.
    EXPECT_FALSE(model->director()->IsEnabled());
    Step(10);
    // Ten frames are a third of the clip, in which z goes from 0 to 1. The bound of 0.1 leaves
    // room for a clip that starts a few frames late.
    EXPECT_GT(body->Find("Arm")->LocalPosition().z, 0.1f) << "the body's controller plays the clip";
}

TEST_F(CharacterModels, ClosedModelsComeBackFromTheirPoolAndTheLeastRecentlyUsedPoolGoes) {
    std::vector<UIModelPtr> models;
    for (int id = 1; id <= 6; ++id) {
        models.push_back(manager.OpenUIModel(id, nullptr, 1, false, 1.0f));
        Step(3);
        manager.CloseUIModel(models.back(), false);
    }
    // Five pools is the limit here. Hero 6 is the sixth, so the pool at the back, that of hero 1,
    // goes together with its parked model.
    EXPECT_THAT(PoolTemplates(), ElementsAre(6, 5, 4, 3, 2));
    EXPECT_TRUE(models[0]->isReleased()) << "the pool of hero 1 was evicted";
    EXPECT_FALSE(models[1]->isReleased());
    EXPECT_FALSE(models[1]->rootTrans()->Owner()->IsActiveSelf());
    EXPECT_EQ(models[1]->rootTrans()->Parent(), manager.cacheParent());

    const UIModelPtr again = manager.OpenUIModel(2, nullptr, 1, false, 1.5f);
    EXPECT_EQ(again, models[1]);
    EXPECT_TRUE(again->IsLoaded()) << "no load";
    EXPECT_EQ(again->rootTrans()->LocalScale().x, 1.5f);
    // Taking the model out leaves the pool in the list, empty, and moves it to the front.
    EXPECT_THAT(PoolTemplates(), ElementsAre(2, 6, 5, 4, 3));

    manager.PreLoadUIModel(2, 1);
    // Reopening hero 2 left four parked, those of heroes 3 to 6, and this adds the fifth. The next
    // call adds nothing, because a preload asks for one parked model and not for one more.
    EXPECT_EQ(manager.ParkedCount(), 5) << "its pool had none, so a new one is parked";
    manager.PreLoadUIModel(2, 1);
    EXPECT_EQ(manager.ParkedCount(), 5);
}

TEST_F(CharacterModels, ACallbackThatClosesModelsInsideTheTickLeavesTheOthersGoingOn) {
    const UIModelPtr first = manager.OpenUIModel(1, nullptr, 1, false, 1.0f);
    const UIModelPtr second = manager.OpenUIModel(2, nullptr, 1, false, 1.0f);
    const UIModelPtr third = manager.OpenUIModel(3, nullptr, 1, false, 1.0f);
    // This runs inside the manager's tick, while it goes through the open models. It takes out the
    // current model and the one after it, and the third must still get its turn.
    first->OnResLoaded = [&](const UIModelPtr& model) {
        manager.CloseUIModel(model, true);
        manager.CloseUIModel(second, false);
    };
    Step(4);
    EXPECT_TRUE(first->isReleased());
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_TRUE(second->IsLoaded()) << "it finished loading in its pool";
    EXPECT_FALSE(second->rootTrans()->Owner()->IsActiveSelf());
    EXPECT_TRUE(third->IsLoaded());
    EXPECT_THAT(manager.openModels(), ElementsAre(third));

    // And one that goes for good as its own animation finishes.
    third->PlayBattleAnimation("wave", 0.0f, false, 0.0f);
    // The capture is by reference, so the model does not hold a handle to itself. The test's
    // handle keeps it alive while its own callback releases it.
    third->OnAnimFinished = [&](const std::string&) { manager.CloseUIModel(third, true); };
    Step(45);
    EXPECT_TRUE(third->isReleased());
    EXPECT_THAT(manager.openModels(), testing::IsEmpty());
}

TEST_F(CharacterModels, ALimitBelowTwoEvictsOtherPoolsButNeverTheNewOne) {
    // With a limit of 0 for type 9, each new pool of that type pushes out all the others, whatever
    // their type, but stays itself. Otherwise the model being opened would be released at once.
    CCharacterUIModelMgr::SetModelCacheCount(9, 0);
    manager.PreLoadUIModel(1, 1);
    manager.PreLoadUIModel(2, 9);
    EXPECT_THAT(PoolTemplates(), ElementsAre(2)) << "the other type's pool went";
    const UIModelPtr model = manager.OpenUIModel(3, nullptr, 9, false, 1.0f);
    EXPECT_THAT(PoolTemplates(), ElementsAre(3));
    Step(3);
    EXPECT_TRUE(model->IsLoaded());
    EXPECT_FALSE(model->isReleased());

    manager.Release();
    // The limits are static and would outlast the manager, so Release puts them back to the
    // default for whoever comes next.
    EXPECT_EQ(CCharacterUIModelMgr::GetModelCacheMaxCount(9), CCharacterUIModelMgr::LRU_MAX_NUM);
    EXPECT_TRUE(model->isReleased());
}

TEST_F(CharacterModels, AFailedLoadFailsOnceAndDoesNotHoldBackTheParkedModelsBehindIt) {
    // Five preloads and one open make six pools. With the usual limit the pool of hero 1 would be
    // evicted, and its load could not be checked.
    CCharacterUIModelMgr::SetModelCacheCount(1, 10);
    manager.PreLoadUIModel(1, 1);
    manager.PreLoadUIModel(8, 1);
    manager.PreLoadUIModel(7, 1);
    manager.PreLoadUIModel(10, 1);
    manager.PreLoadUIModel(11, 1);
    const UIModelPtr missingRow = manager.OpenUIModel(99, nullptr, 1, false, 1.0f);
    Step(8);
    EXPECT_EQ(manager.ParkedCount(), 5);
    for (const auto& pool : manager.pools()) {
        // Model 99 is open and not parked, so its pool has an empty queue, and front() must not be
        // called on it.
        if (pool.queue.empty()) {
            continue;
        }
        const LOADSTATE expected = pool.templateID == 1 ? LOADSTATE::LOADED : LOADSTATE::FAILED;
        EXPECT_EQ(pool.queue.front()->loadState(), expected) << pool.templateID;
    }
    EXPECT_EQ(missingRow->loadState(), LOADSTATE::FAILED);
    // Eight frames have passed, so a load that was tried again in each of them would have logged
    // more than once.
    EXPECT_EQ(log.Count("Ghost"), 1);
    EXPECT_EQ(log.Count("Nobody"), 1);
    EXPECT_EQ(log.Count("Model:Broken"), 1) << "a template that does not build";
    EXPECT_EQ(log.Count("Flat"), 1) << "an asset that is no scene object";
    EXPECT_EQ(log.Count("there is no row 99"), 1);

    // These calls must do nothing harmful on a model that failed to load, nor below on one that is
    // released and has lost its root.
    missingRow->SetPosition({1.0f, 2.0f, 3.0f});
    lua.Run("Gameplay.Character.CCharacterUIModelMgr.Instance:CloseUIModel(nil)");  // closes nothing
    manager.CloseUIModel(missingRow, true);
    missingRow->SetPosition({1.0f, 2.0f, 3.0f});
    missingRow->PlayBattleAnimation("idle", 0.0f, false, 0.0f);
    EXPECT_FALSE(missingRow->rootTrans()) << "a released model is harmless";
}

TEST_F(CharacterModels, AModelWaitsForItsRootAndARejectedDuplicateLeavesTheFirstRegistered) {
    const UIModelPtr model = manager.OpenUIModelOnCharacterRoot(1, 40, true, 90.0f, 1, false, 1.0f);
    Step(2);
    // No root 40 exists yet, so the model is kept as a request until one registers.
    EXPECT_TRUE(manager.HasRootQuest(model));

    const Handle<CharacterRoot> root = MakeRoot(40);
    EXPECT_THAT(lua.Run<std::string>("return table.concat(events, ' ')"), HasSubstr("REG_CHARACTER_ROOT:40"));
    EXPECT_EQ(lua.Run<int>("return lastArgs[2].ID"), 40) << "the root itself comes with its ID";
    Step();
    EXPECT_EQ(model->rootTrans()->Parent(), root->GetTransform());
    EXPECT_NEAR(root->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(manager.HasRootQuest(model));

    const Handle<CharacterRoot> duplicate = MakeRoot(40);
    EXPECT_EQ(log.Count("Failed to add CharacterRoot. ID <40> already exists."), 1);
    // The refused root has the same ID, so its destruction must not remove the entry of the first
    // one.
    Engine::DestroyNow(duplicate->Owner());
    EXPECT_EQ(manager.GetCharacterRoot(40), root);

    // A fifth of the way in each frame of a thirtieth of a second.
    root->SetLocalPosition({0.0f, 0.0f, 2.0f}, 0.1f);
    Step();
    EXPECT_TRUE(root->IsLerping());
    EXPECT_NEAR(root->GetTransform()->LocalPosition().z, 0.4f, 1e-4f);
    // A fifth of the remaining way per frame leaves 2 * 0.8^n after n frames. That is 0.00101
    // after 34 and 0.00081 after 35, so the 41 frames in all are enough to come within 0.001 and
    // stop.
    Step(40);
    EXPECT_FALSE(root->IsLerping()) << "it stops within 0.001";
    EXPECT_NEAR(root->GetTransform()->LocalPosition().z, 2.0f, 1e-3f);
    // A factor of 1 places the root at once, with no frame in between.
    root->SetLocalPosition({0.0f, 0.0f, -1.0f}, 1.0f);
    EXPECT_EQ(root->GetTransform()->LocalPosition().z, -1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The arguments are checked before anything is stored, so the target keeps its z of -1 after
    // both refusals.
    EXPECT_THROW(root->SetLocalPosition({0.0f, nan, 0.0f}, 0.5f), std::invalid_argument);
    EXPECT_THROW(root->SetLocalPosition({0.0f, 0.0f, 3.0f}, nan), std::invalid_argument);
    EXPECT_FALSE(root->IsLerping()) << "a refused place changes nothing";
    EXPECT_EQ(root->targetPos().z, -1.0f);

    Engine::DestroyNow(root->Owner());
    EXPECT_THAT(lua.Run<std::string>("return events[#events]"), "UNREG_CHARACTER_ROOT:40");
    EXPECT_FALSE(manager.GetCharacterRoot(40));
}

TEST_F(CharacterModels, TheFirstOpenModelPicksTheStudiosProfileAndDefaultTakesOverWhenNoneIsOpen) {
    const auto studio = Torvik::Graphics::Photostudio::Create();
    const auto defaultProfile = manager.GetPhotostudioProfile("");
    const auto warm = manager.GetPhotostudioProfile("Warm");
    ASSERT_TRUE(defaultProfile);
    ASSERT_TRUE(warm);
    EXPECT_FALSE(manager.GetPhotostudioProfile("Cold"));
    // A miss is remembered: the second request gives nothing again but does not log again.
    EXPECT_FALSE(manager.GetPhotostudioProfile("Cold"));
    EXPECT_EQ(log.Count("\"Cold\""), 1);

    // Only the row of hero 2 names a profile, "Warm"; the others have an empty name, which stands
    // for the default one.
    const UIModelPtr second = manager.OpenUIModel(2, nullptr, 1, false, 1.0f);
    EXPECT_EQ(studio->profile, warm);
    const UIModelPtr first = manager.OpenUIModel(1, nullptr, 1, false, 1.0f);
    EXPECT_EQ(studio->profile, warm) << "the first open model decides";
    manager.CloseUIModel(second, false);
    EXPECT_EQ(studio->profile, defaultProfile) << "hero 1 names no profile of its own";
    manager.CloseAllUIModels();
    EXPECT_EQ(studio->profile, defaultProfile);
    // Closing all models parks them and does not release them, so hero 1 joins hero 2, which was
    // parked before.
    EXPECT_EQ(manager.ParkedCount(), 2);
}

TEST_F(CharacterModels, DragsTurnTheModelOnlyFromTheFirstFinger) {
    const auto object = Engine::Create<SceneObject>("Turntable");
    const auto rotate = object->AddComponent<CharacterTouchRotate>();
    using Framework::Noti::NotiCenter;
    NotiCenter::DispatchStatic("SCREEN_TOUCH_DOWN", 0, Engine::Vector2{10.0f, 10.0f});
    // Finger 0 went down first and owns the drag, so a move by finger 1 turns nothing.
    NotiCenter::DispatchStatic("SCREEN_TOUCH_MOVE", 1, Engine::Vector2{20.0f, 10.0f}, Engine::Vector2{10.0f, 0.0f});
    EXPECT_NEAR(object->GetTransform()->EulerAngles().y, 0.0f, 1e-3f);
    // The model turns against the movement by 0.8 degrees per unit: -10 in x gives +8 around y.
    NotiCenter::DispatchStatic("SCREEN_TOUCH_MOVE", 0, Engine::Vector2{20.0f, 10.0f}, Engine::Vector2{-10.0f, 0.0f});
    EXPECT_NEAR(object->GetTransform()->EulerAngles().y, 8.0f, 1e-3f);
    NotiCenter::DispatchStatic("SCREEN_TOUCH_UP_IGNORE_UI", 0, Engine::Vector2{20.0f, 10.0f});
    NotiCenter::DispatchStatic("SCREEN_TOUCH_MOVE", 0, Engine::Vector2{20.0f, 10.0f}, Engine::Vector2{-10.0f, 0.0f});
    EXPECT_NEAR(object->GetTransform()->EulerAngles().y, 8.0f, 1e-3f);
    EXPECT_FALSE(rotate->IsDragging());
}

TEST_F(CharacterModels, ModelsWhoseScreenWasDestroyedUnderThemAreNotParkedOrOpenedAgain) {
    const auto screen = Engine::Create<SceneObject>("Screen");
    const UIModelPtr loaded = manager.OpenUIModel(1, screen->GetTransform(), 1, false, 1.0f);
    Step(3);
    ASSERT_TRUE(loaded->IsLoaded());
    const UIModelPtr loading = manager.OpenUIModel(2, screen->GetTransform(), 1, false, 1.0f);
    // This adds a reference of the test's own, which keeps the asset and its counter valid until
    // the Release at the end.
    const auto asset = Ilvo::ResourceManager::Instance().Load("Heroes/Hero.prefab", Base::TypeOf<SceneObject>());
    const int references = asset->count;
    Engine::DestroyNow(screen);

    Step(3);
    EXPECT_TRUE(loading->isReleased()) << "it is not built without its root";
    EXPECT_EQ(Engine::SceneObject::Find("Arm"), nullptr) << "no stray copy of the model";
    // This would park a healthy model. The loaded one lost its root with the screen, so it is
    // released instead.
    manager.CloseAllUIModels();
    EXPECT_TRUE(loaded->isReleased());
    EXPECT_EQ(manager.ParkedCount(), 0);
    EXPECT_EQ(asset->count, references - 2) << "both models gave their references back";

    const UIModelPtr again = manager.OpenUIModel(1, nullptr, 1, false, 1.0f);
    EXPECT_NE(again, loaded);
    Step(3);
    EXPECT_TRUE(again->IsLoaded());
    EXPECT_TRUE(again->modelGameObject());

    // Nor is a parked one whose root object someone destroyed, whether a tick came in between or not.
    manager.CloseUIModel(again, false);
    manager.PreLoadUIModel(3, 1);
    Engine::DestroyNow(again->rootTrans()->Owner());
    // Hero 3 was preloaded last, so its pool is in front and holds the one model parked there.
    Engine::DestroyNow(manager.pools().front().queue.front()->rootTrans()->Owner());
    Step();
    EXPECT_NE(manager.OpenUIModel(1, nullptr, 1, false, 1.0f), again);
    EXPECT_TRUE(again->isReleased());
    manager.PreLoadUIModel(3, 1);
    // Hero 1 is open and its broken model is gone, so only the new model of hero 3 counts.
    EXPECT_EQ(manager.ParkedCount(), 1) << "a new model of hero 3 in place of the one that went";
    asset->Release();
}

}  // namespace
}  // namespace Gameplay::Character
