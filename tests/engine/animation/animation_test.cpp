/*
 * Tests animation from clip files to moved bones and drawn pixels. The fixture writes small
 * prefab, motion, mask, chart and model files into the host's resources, and a test loads them by
 * name, clones a body and either steps a pose graph itself or lets frames step the controller.
 * Clips are mostly one second long with round values, so expected poses can be worked out by hand.
 * Event handlers and state behaviours append to one shared list, whose order is then compared.
 */
#include "../graphics/stage.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/pose_graph.h"
#include "engine/assets/built_in.h"
#include "engine/engine_types.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene.h"
#include "support/allocation_counter.h"
#include "support/test_host.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kNear = 1e-4f;

constexpr std::pair<std::string_view, std::string_view> kFiles[] = {
    {"body.prefab", R"({"components": [{"class": "Engine.AnimationController"}], "children": [
        {"name": "Arm", "position": [1, 0, 0], "children": [{"name": "Hand"}]},
        {"name": "Armour", "components": [{"class": "Engine.Light"}]}]})"},
    {"reach.motion", R"({"tracks": [{"path": "Arm", "field": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]},
                                    {"path": "Tail", "field": "scale", "keys": [[0, [2, 2, 2]]]}]})"},
    {"spin.motion", R"({"looping": true,
        "tracks": [{"path": "Arm", "field": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]}],
        "events": [{"time": 0.5, "method": "Half", "argument": 7}, {"time": 0, "method": "Start"}]})"},
    {"lift.motion", R"({"tracks": [{"path": "Arm", "field": "position", "keys": [[0, [5, 5, 0]], [1, [5, 7, 0]]]},
        {"path": "Arm", "field": "rotation", "keys": [[0, [0, 10, 0]], [1, [0, 50, 0]]]},
        {"path": "Arm/Hand", "field": "position", "keys": [[0, [0, 0, 0]], [1, [0, 2, 0]]]},
        {"path": "Armour", "field": "position", "keys": [[0, [0, 0, 0]], [1, [0, 2, 0]]]}]})"},
    {"glow.motion", R"({"tracks": [{"path": "Arm", "field": "active", "keys": [[0, true], [0.6, false]]},
        {"path": "Armour", "class": "Engine.Light", "field": "color", "keys": [[0, "#f00"], [1, [0, 0, 1]]]},
        {"path": "Armour", "class": "Engine.Light", "field": "range", "interpolation": "Cubic",
         "keys": [[0, 0], [1, 32]]}]})"},
    {"arm.mask", R"({"include": ["Arm"], "exclude": ["Arm/Hand"]})"},
    {"body.chart", R"({"parameters": {"isOn": false}, "triggers": ["hit"], "layers": [{
        "transitions": [{"to": "Hit", "when": [{"parameter": "hit"}]}],
        "states": [
            {"name": "Off", "transitions": [{"to": "On", "duration": 0.5, "when": [{"parameter": "isOn", "value": true}]}]},
            {"name": "On", "clip": "reach.motion", "behaviours": [{"class": "Test.Watcher", "label": "on"}]},
            {"name": "Hit", "clip": "lift.motion", "speed": 2, "transitions": [{"to": "Off", "after": 1}]}]}]})"},
};

// Shared by the behaviours and the event handlers, so that the order between the two kinds can be
// checked. The fixture empties it before each test.
std::vector<std::string> heard;

// Its label is filled in from the chart through the field registered in the fixture. The update
// counter is written into each entry, so a missed or repeated update shows.
struct Watcher final : StateBehaviour {
    void OnEnter(AnimationController&, const StateProgress&) override { heard.push_back("enter " + label); }
    void OnUpdate(AnimationController&, const StateProgress& state) override {
        heard.push_back(fmt::format("update {} at {}", ++updates, state.fraction));
    }
    void OnExit(AnimationController&, const StateProgress&) override { heard.push_back("exit " + label); }

    std::string label;
    int updates = 0;
};

/// A bar from y = 0 to 2, whose upper half follows a second bone. "Lean" moves that bone by 1 along the file's X.
constexpr std::string_view kModel = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "Bar", "mesh": 0, "skin": 0}, {"name": "Bar", "children": [2]},
              {"name": "Top/Bone", "translation": [0, 2, 0]}],
    "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "indices": 3,
                                "material": 0}]}],
    "materials": [{"doubleSided": true, "extensions": {"KHR_materials_unlit": {}},
                   "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
    "animations": [{"name": "Lean", "samplers": [{"input": 5, "output": 6, "interpolation": "CUBICSPLINE"}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]},
                   {"name": "Turn", "samplers": [{"input": 5, "output": 7}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 360, "componentType": 5121, "count": 4, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 376, "componentType": 5121, "count": 6, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 112, "componentType": 5126, "count": 2, "type": "MAT4"},
                  {"bufferView": 0, "byteOffset": 240, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 248, "componentType": 5126, "count": 6, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 320, "componentType": 5126, "count": 2, "type": "VEC4"}],
    "bufferViews": [{"buffer": 0, "byteLength": 384}],
    "buffers": [{"uri": "bar.bin", "byteLength": 384}]
})";

// The lists are packed in the order that the byteOffset values of the model name: 48 bytes of
// positions, 64 of weights (up to 112), 128 of bind poses (240), 8 of times (248), 72 of
// translation keys (320) and 40 of rotations with padding (360). The 24 bytes at the end make the
// declared 384. Changing the length of a list means changing the offsets after it.
std::string ModelBuffer() {
    const std::vector<std::vector<float>> floats{
        {-0.25f, 0, 0, 0.25f, 0, 0, 0.25f, 2, 0, -0.25f, 2, 0},  // positions
        {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},        // weights
        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},        // bind poses
        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1},
        {0, 1},                                                  // times
        {9, 9, 9, 0, 2, 0, 1, 0, 0, 1, 0, 0, 1, 2, 0, 9, 9, 9},  // slope, value and slope of each key
        {0, 0, 0, 1, 0, 0, 0.70711f, 0.70711f, 0, 0}};           // rotations, and padding
    std::string bytes;
    for (const std::vector<float>& list : floats) {
        bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(float));
    }
    return bytes + std::string{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 2, 3, 0, 0, 0};
}

class Animation : public Stage {
protected:
    // The host is a member and so is installed before this body runs, which Write needs for its
    // folder. Types come before any load, since the files name classes such as Test.Watcher.
    Animation() {
        heard.clear();
        RegisterEngineTypes(Base::Types());
        Base::Types().Class<Watcher, StateBehaviour>("Test.Watcher").Field("label", &Watcher::label);
        for (const auto& [name, text] : kFiles) {
            Write(name, text);
        }
        Write("bar.bin", ModelBuffer());
    }
    // What a test leaves behind would go on animating in the next one.
    ~Animation() override { DestroyNow(Scene::Active()); }

    /// Before the first load.
    void Write(std::string_view name, std::string_view bytes) const {
        Base::WriteBytes(fmt::format("{}/Resources/{}", host.folders.data, name), bytes);
    }

    // Works on a clone, so the loaded prefab keeps its rest pose. The graph is bound to the new
    // controller but not run by it; the test either steps it or passes it to Run.
    void Spawn(std::string_view name = "body") {
        controller = Clone(*BuiltIn::Load<SceneObject>(name))->GetComponent<AnimationController>();
        graph = std::make_shared<PoseGraph>(controller);
    }

    static std::shared_ptr<ClipNode> Node(std::string_view clip) {
        return std::make_shared<ClipNode>(&*BuiltIn::Load<MotionClip>(clip));
    }
    [[nodiscard]] Handle<Transform> Bone(std::string_view path) const { return controller->GetTransform()->Find(path); }
    [[nodiscard]] Vector3 Arm() const { return Bone("Arm")->LocalPosition(); }

    TestHost& host = TestHost::Install();
    Handle<AnimationController> controller;
    std::shared_ptr<PoseGraph> graph;
};

TEST_F(Animation, BlendsFallBackOnTheRestPoseAndLeaveOtherChannelsAlone) {
    Spawn();
    const auto blend = std::make_shared<BlendNode>();
    blend->AddInput(Node("reach"), 0.5f);
    blend->AddInput(Node("lift"), 0.25f);
    graph->root = blend;
    graph->Step(0.5);
    // The weights add up to 0.75, and the rest pose at X = 1 supplies the missing 0.25: 2.5 + 1.25
    // + 0.25 = 4.
    EXPECT_NEAR(Arm().x, 0.5f * 5 + 0.25f * 5 + 0.25f * 1, kNear);
    // Only lift turns the arm, by 30 degrees at half time, and a quarter of that is 7.5.
    EXPECT_NEAR(Bone("Arm")->LocalEulerAngles().y, 7.5f, 0.1f);
    // A node that is its own input would never finish evaluating.
    EXPECT_THROW(blend->AddInput(blend), std::logic_error);

    controller->Run(graph);
    // The first frame lets the graph set up its storage; after that a step must not allocate.
    screen.Frame();
    const AllocationCounter allocations;
    controller->Step(0.1f);
    EXPECT_EQ(allocations.Count(), 0);

    graph->root = Node("spin");
    graph->Step(1.75);
    // The clip spin has no position track, so the arm returns to its rest position once the blend
    // that moved it is gone. The looping clip is three quarters through its second lap: 0.75 * 360
    // = 270.
    EXPECT_EQ(Arm(), Vector3(1, 0, 0));
    EXPECT_NEAR(Bone("Arm")->LocalEulerAngles().y, 270.0f, 0.01f);
    Bone("Arm")->SetLocalPosition({3, 3, 3});
    // Armour was moved by the earlier blend, and the graph must go on working after it is
    // destroyed. The position set by hand also stays, since no clip in the graph now animates it.
    DestroyNow(Bone("Armour")->Owner());
    graph->Step(0.1);
    EXPECT_EQ(Arm(), Vector3(3, 3, 3));
}

TEST_F(Animation, AnAdditiveLayerAddsItsMotionWithinItsMask) {
    Spawn();
    const auto layers = std::make_shared<LayerNode>();
    layers->AddInput(Node("reach"));
    layers->AddInput(Node("spin"));
    // AddInput returns the index of the new input, which is 2 for this third one.
    layers->SetAdditive(layers->AddInput(Node("lift"), 0.5f), true);
    layers->SetMask(2, BuiltIn::Load<BoneMask>("arm"));
    graph->root = layers;
    graph->Step(0.5);
    // An additive clip counts by its change since its first key: lift has risen from 5 to 6 by
    // half time, and half of 1 is 0.5. For the rotation, spin gives 180 and lift adds half of 30 -
    // 10, which makes 190.
    EXPECT_TRUE(Approximately(Arm(), Vector3(5, 0.5f, 0)));
    EXPECT_NEAR(Bone("Arm")->LocalEulerAngles().y, 190.0f, 0.01f);
    // The mask excludes the hand and does not include Armour, so the positions that lift has for
    // both stay out.
    EXPECT_EQ(Bone("Arm/Hand")->LocalPosition().y + Bone("Armour")->LocalPosition().y, 0.0f);

    layers->SetMask(2, nullptr);
    // A step of zero applies the pose again at the same time, now without the mask: the hand gets
    // half of its height of 1.
    graph->Step(0.0);
    EXPECT_NEAR(Bone("Arm/Hand")->LocalPosition().y, 0.5f, kNear);
}

TEST_F(Animation, ClipsAnimateRegisteredFields) {
    Spawn();
    const auto light = Bone("Armour")->Owner()->GetComponent<Light>();
    graph->root = Node("glow");
    graph->Step(0.25);
    // A quarter of the way from red to blue. The range eases in and out: 32 * (3 * 0.25² - 2 *
    // 0.25³) = 5.
    EXPECT_THAT(light->color, IsColor({0.75f, 0.0f, 0.25f, 1.0f}));
    EXPECT_NEAR(light->range, 5.0f, kNear);
    graph->Step(0.3);
    // At 0.55 the key at 0.6 is not reached yet, and at 0.65 it is. A boolean track switches at
    // its key and is not blended.
    EXPECT_TRUE(Bone("Arm")->Owner()->IsActiveSelf());
    graph->Step(0.1);
    EXPECT_FALSE(Bone("Arm")->Owner()->IsActiveSelf());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Animation, EventsComeOnceALapInOrderAndMayDestroyTheirSender) {
    Spawn();
    controller->onEvent += [](const std::string& method, const Base::Value& argument) {
        heard.push_back(argument.IsNil() ? method : method + argument.ToString());
    };
    graph->root = Node("spin");
    // The zero steps show that an event at the current time is sent once, not again for standing
    // still. The last step goes from 0.75 to 1.625 and passes Start at 1 and Half at 1.5, in that
    // order.
    for (const double seconds : {0.0, 0.5, 0.0, 0.25, 0.875}) {
        graph->Step(seconds);
    }
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Start", "Half7", "Start", "Half7"));

    // SetTime jumps without sending events. The step back from 0.25 to -0.25 crosses 0 and sends
    // Start, but not Half.
    graph->root->SetTime(0.25);
    graph->Step(-0.5);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Start"));

    // While the outer step is still sending events, this handler steps the same graph, destroys
    // the controller and drops the fixture's reference to the graph. The outer step has to survive
    // that, and neither it nor the nested step may send Half afterwards.
    controller->onEvent += [&](const std::string&, const Base::Value&) {
        graph->Step(1.0);
        DestroyNow(controller->Owner());
        graph.reset();
    };
    graph->Step(1.0);
    EXPECT_THAT(heard, ElementsAre("Start"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Animation, AChartFollowsItsParametersAndTellsItsBehaviours) {
    Spawn();
    controller->SetChart(BuiltIn::Load<StateChart>("body"));
    // Subscribing after SetChart still catches Off, because the first state is entered at the
    // first step.
    controller->onStateEnter += [](const std::string& state, int) { heard.push_back(state); };
    StepFrame(0.25f);
    controller->SetFlag("isOn");
    StepFrame(0.25f);
    // The change to On takes 0.5 seconds and is half done. On itself is at 2.5 and Off, having no
    // clip, gives the rest position 1.
    EXPECT_NEAR(Arm().x, (2.5f + 1.0f) / 2, kNear);
    StepFrame(0.25f);
    EXPECT_NEAR(Arm().x, 5.0f, kNear);

    controller->SetFlag("isOn", false);
    // The trigger leads to Hit from whatever state is active. Clearing isOn first matters, since
    // the chart would otherwise go back to On from Off.
    controller->SetFlag("hit");
    // Hit plays a clip of one second at speed 2, so it ends after two of these four frames and the
    // rest are spent in Off.
    for (int frame = 0; frame < 4; ++frame) {
        StepFrame(0.25f);
    }
    // The behaviour hears of entering before the onStateEnter handlers do. The frame in which a
    // state is entered brings no update, so the first one comes at 0.5.
    EXPECT_THAT(heard, ElementsAre("Off", "enter on", "On", "update 1 at 0.5", "exit on", "Hit", "Off"));
    // Taking the transition uses up the trigger.
    EXPECT_FALSE(controller->GetFlag("hit"));
    EXPECT_EQ(Arm(), Vector3(1, 0, 0));
}

TEST_F(Animation, AStateCanBeHeldAtAnyPointAndDeactivatingStartsOver) {
    Spawn();
    controller->SetChart(BuiltIn::Load<StateChart>("body"));
    // Starts On at 0.3 of its clip. With a speed of 0 the pose is still applied each frame, so the
    // arm stands at 3.
    controller->PlayHash(StateHash("On"), AnimationController::kAllLayers, 0.3f);
    controller->speed = 0.0f;
    StepFrame(0.25f);
    EXPECT_NEAR(Arm().x, 3.0f, kNear);

    controller->speed = 2.0f;
    // Seek sets the time to 0.1 rather than adding to it. The frame while disabled does not count,
    // and the next adds 0.25 * 2, which makes 0.6. Disabling the component keeps its place in the
    // chart, unlike deactivating the object below.
    controller->Seek(0.1);
    controller->SetEnabled(false);
    StepFrame(0.25f);
    controller->SetEnabled(true);
    StepFrame(0.25f);
    EXPECT_NEAR(Arm().x, 6.0f, kNear);

    controller->Play("Dance");
    controller->SetNumber("mood", 1.0f);
    // An unknown state and an unknown parameter are each logged and otherwise ignored.
    EXPECT_EQ(log.Count("has no"), 2);
    controller->Owner()->SetActive(false);
    controller->Owner()->SetActive(true);
    EXPECT_EQ(controller->StateName(), "Off");
}

TEST_F(Animation, ASkinnedModelBendsWithItsClips) {
    Write("bar.gltf", kModel);
    // The import file makes Lean loop, so the step of 1.5 below ends at half time and not at the
    // last key.
    Write("bar.gltf.import", R"({"clips": {"Lean": {"looping": true}}})");
    Write("turn.motion", R"({"source": "bar.gltf#Turn"})");
    Spawn("bar.gltf");
    // The bar is 0.5 wide and 2 high and covers 8 by 32 pixels, so one unit is 16 pixels.
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{28, 32, 8, 32}));

    graph->root = Node("bar.gltf");
    graph->Step(1.5);
    const Image leaning = screen.Frame();
    EXPECT_THAT(leaning.At(32, 33), IsColor(kRed));
    // The upper bone has moved by half a unit, 8 pixels, toward smaller columns, while the foot
    // checked before stays where it was. The top has therefore left column 32 for column 24.
    EXPECT_THAT(leaning.At(24, 62), IsColor(kRed));
    EXPECT_THAT(leaning.At(32, 62), testing::Not(IsColor(kRed)));

    // Only the bones bring it into view.
    controller->GetTransform()->SetPosition({-3, 0, 0});
    graph->root = Node("turn");
    graph->Step(1.0);
    // The quarter turn lays the bar down from X = -3 to -1. The view ends at -2, so half its
    // length is visible, 16 pixels by the width of 8. Judged by its unturned shape it would lie
    // outside the view and be skipped.
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), 16 * 8);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Animation, ACorruptFileIsOneErrorAndNoAsset) {
    // Makes a broken copy of the good model by changing one detail. ReplaceAll changes each
    // occurrence, so the wrong sampler number ends up in both animations.
    const auto model = [](std::string_view from, std::string_view to) { return Base::ReplaceAll(kModel, from, to); };
    // Each file has one defect: JSON cut short, a track without keys, key times that run
    // backwards, a field that cannot be animated, too many numbers in a value, a layer without
    // states, an unknown target state, a state name used twice, indices 9 and 1 where there are
    // only three nodes and one sampler per animation, and six spline values read as linear ones
    // for two keys.
    const std::vector<std::pair<std::string, std::string>> files{
        {"cut.motion", R"({"tracks": [{"field": "posi)"},
        {"empty.motion", R"({"tracks": [{"field": "position"}]})"},
        {"order.motion", R"({"tracks": [{"field": "scale", "keys": [[1, 1], [0, 1]]}]})"},
        {"field.motion", R"({"tracks": [{"field": "name", "keys": [[0, 1]]}]})"},
        {"long.motion", R"({"tracks": [{"field": "scale", "keys": [[0, [1, 2, 3, 4, 5]]]}]})"},
        {"bare.chart", R"({"layers": [{}]})"},
        {"target.chart", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})"},
        {"twice.chart", R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})"},
        {"joint.gltf", model(R"("joints": [1, 2])", R"("joints": [1, 9])")},
        {"target.gltf", model(R"("node": 2)", R"("node": 9)")},
        {"sampler.gltf", model(R"("sampler": 0)", R"("sampler": 1)")},
        {"keys.gltf", model("CUBICSPLINE", "LINEAR")},
    };
    // All files are written before the first of them is loaded, as Write requires.
    for (const auto& [name, text] : files) {
        Write(name, text);
    }
    for (const auto& [name, text] : files) {
        log.Clear();
        EXPECT_FALSE(BuiltIn::Load<EngineObject>(name)) << name;
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Engine
