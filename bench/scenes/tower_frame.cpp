// A headless frame, update and render, of a dungeon tower of 9,999 floors that a finger scrolls up and down around
// floor 5,000, against the same frame of a tower of 40 floors scrolled the same way around floor 20. Each tower has
// five decoration objects (a lit floor slab with two side lights) under one camera; the other tower is put away
// while one runs.
#include "base/type_registry.h"
#include "bench/harness.h"
#include "core/notifications/noti_center.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "media/media_types.h"
#include "rendering/lights/realtime_light.h"
#include "rendering/rendering_types.h"
#include "scenes/dungeons/dungeons_floor_controller.h"
#include "scenes/scenes_types.h"
#include "script/script_host.h"
#include "support/test_screen.h"

namespace {

using namespace Engine;
using Framework::Noti::NotiCenter;
using Gameplay::Dungeons::DungeonsFloorController;
using Gameplay::Dungeons::DungeonsFloorObject;
using namespace Framework::Noti::FrameworkNotis;

constexpr int kFramesPerCall = 20;
/// Pixels a frame: 0.3 units, about a sixth of a floor.
constexpr float kStroke = 60.0f;
/// Frames before the finger turns back: some sixteen floors each way.
constexpr int kFramesPerStroke = 100;

constexpr std::string_view kTables = R"(
    local groups = {[1] = {maxFloor = 40}, [2] = {maxFloor = 9999}}
    local floors = {}
    for i = 1, 40 do floors[10000 + i] = {race = "1"} end
    for i = 1, 9999 do floors[20000 + i] = {race = "1"} end
    g_game = {datapool = {
        kingstower_group = function(id) return groups[id] end,
        kingstower_group_list = function() return groups end,
        kingstower = function(id) return floors[id] end,
        kingstower_list = function() return floors end,
    }}
)";

Handle<SceneObject> Part(const Handle<SceneObject>& parent, const std::string& name) {
    const auto part = Create<SceneObject>(name, nullptr);
    part->GetTransform()->SetParent(parent->GetTransform(), false);
    return part;
}

Handle<DungeonsFloorController> BuildTower(int group, int focus) {
    const auto root = Create<SceneObject>("Tower", nullptr);
    const auto floor = Part(root, "Floor");
    const auto slab = floor->AddComponent<MeshRenderer>();
    slab->mesh = Mesh::Cube();
    slab->SetSharedMaterial(Create<Material>(Shader::Find(Shaders::kLit)));
    floor->GetTransform()->SetLocalScale({4.0f, 0.3f, 2.0f});
    const auto object = floor->AddComponent<DungeonsFloorObject>();
    for (auto* light : {&object->pointLightL, &object->pointLightR}) {
        const auto lamp = Part(floor, "Lamp");
        lamp->GetTransform()->SetLocalPosition({light == &object->pointLightL ? -0.4f : 0.4f, 1.0f, -0.5f});
        lamp->AddComponent<Light>()->kind = LightKind::Point;
        *light = lamp->AddComponent<Torvik::Graphics::RealtimeLight>();
    }
    const auto tower = root->AddComponent<DungeonsFloorController>();
    tower->originalFloor = object;
    root->MoveToScene(*Scene::Active());
    tower->Init(group, "tower", 0, "");
    tower->ChangeFightingFloor(tower->floorCount() - 1);
    tower->SetRootHeight(tower->FocusHeight(focus));
    tower->Owner()->SetActive(false);
    return tower;
}

/// Drags the tower that runs, up and down, a frame at a time.
class Finger {
public:
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            const float direction = (m_frame++ / kFramesPerStroke) % 2 == 0 ? 1.0f : -1.0f;
            NotiCenter::DispatchStatic(SCREEN_TOUCH_MOVE, 0, Vector2{100, 100}, Vector2{0, kStroke * direction});
            StepFrame(1.0f / 60);
        }
    }

private:
    int m_frame = kFramesPerStroke / 2;
};

/// Brings `tower` out with the finger on it, and puts the other away.
void Switch(const Handle<DungeonsFloorController>& tower, const Handle<DungeonsFloorController>& other) {
    if (other->Owner()->IsActiveSelf()) {
        NotiCenter::DispatchStatic(SCREEN_TOUCH_UP_IGNORE_UI, 0, Vector2{100, 100});
        other->Owner()->SetActive(false);
    }
    if (!tower->Owner()->IsActiveSelf()) {
        tower->Owner()->SetActive(true);
        NotiCenter::DispatchStatic(SCREEN_TOUCH_DOWN, 0, Vector2{100, 100});
    }
}

}  // namespace

int main() {
    Base::TypeRegistry& types = Base::Types();
    Framework::RegisterMediaTypes(types);
    Torvik::Graphics::RegisterRenderingTypes(types);
    Gameplay::RegisterScenesTypes(types);
    Testing::StartedScriptHost scripts;
    scripts.Run(kTables);
    Testing::TestScreen screen(540, 960);
    const auto camera = Create<SceneObject>("Main Camera")->AddComponent<Camera>();
    camera->Owner()->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0.0f, -2.0f, -12.0f});
    Torvik::Graphics::RealtimeLightGroup::Create();

    const auto tall = BuildTower(2, 5000);
    const auto short_ = BuildTower(1, 20);
    Finger tallFinger;
    Finger shortFinger;
    const auto runTall = [&] {
        Switch(tall, short_);
        tallFinger.Frames(kFramesPerCall);
    };
    const auto runShort = [&] {
        Switch(short_, tall);
        shortFinger.Frames(kFramesPerCall);
    };
    runTall();
    runShort();
    Bench::Note("9,999 floors: focused on floor {}; 40 floors: on floor {}", tall->focusedFloorIndex(),
                short_->focusedFloorIndex());
    return Bench::Compare("tower_frame", 1.5, runTall, runShort);
}
