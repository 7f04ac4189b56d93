// A frame of 200 models that each run a material effect, a ghost among them swapping its shader every frame, against a
// frame in which each of them sets the same value through a property block of its own.
#include <filesystem>

#include "base/files.h"
#include "bench/harness.h"
#include "core/pools/tuple.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "rendering/material/material_controller.h"
#include "resources/content.h"
#include "support/allocation_counter.h"

namespace {

using namespace Engine;
using Torvik::Graphics::MATERIAL_EFFECT_MODE;
using Torvik::Graphics::MATERIAL_EFFECT_TYPE;
using Torvik::Graphics::MaterialController;

// Each side has this many models. Play picks an effect by index modulo 6, so the first two cases
// get 34 models and the other four get 33.
constexpr int kModels = 200;
constexpr std::string_view kShaders = "Assets/TorvikGraphics/Shaders/MaterialEffect/";

struct Device final : Testing::DeviceTest {
    // Reads the sample's shaders from disk and maps them to the asset paths they are looked up by.
    // The map has to be complete before Launch takes it. Subfolders are not entered, and a missing
    // folder throws.
    Device() {
        Testing::Files files;
        for (const auto& entry : std::filesystem::directory_iterator(SAMPLE_FOLDER "/" + std::string(kShaders))) {
            files[std::string(kShaders) + entry.path().filename().string()] = Base::ReadBytes(entry.path().string());
        }
        Launch(files);
    }
    void TestBody() override {}
};

Handle<MeshRenderer> Model(Handle<SceneObject> group) {
    const auto object = Create<SceneObject>("Model");
    object->GetTransform()->SetParent(group->GetTransform());
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Sphere();
    // A material of its own for each model, so that no two models start out sharing one.
    renderer->SetSharedMaterial(Create<Material>(Shader::Find(Shaders::kLit)));
    return renderer;
}

void Play(MaterialController& model, int index) {
    using Framework::Utils::NonEngine::ScopedTuple;
    using enum MATERIAL_EFFECT_TYPE;
    constexpr auto forward = MATERIAL_EFFECT_MODE::FORWARD;
    // Long enough for the effects to go on running while they are measured: at 1/30 of a second a
    // frame, 1000 seconds are 30,000 frames.
    constexpr float kLong = 1000.0f;
    switch (index % 6) {
        case 0:
            // The ScopedTuple is a temporary that lives until the end of the statement, so the
            // arguments are only there for the length of the call.
            model.PlayMaterialEffect(FREEZE, forward, *ScopedTuple(kLong, Vector3(0.0f, 0.0f, -1.0f)));
            break;
        case 1:
            model.PlayMaterialEffect(PETRIFIED, forward, *ScopedTuple(kLong));
            break;
        case 2:
            model.PlayMaterialEffect(DISSOLVE, forward, *ScopedTuple(kLong, 0.05f, kWhite));
            break;
        case 3:
            model.PlayMaterialEffect(GHOST, forward, *ScopedTuple(kLong, 0.05f, kWhite));
            break;
        case 4:
            model.PlayMaterialEffect(RIM_LIGHT, forward, *ScopedTuple(kLong, kWhite));
            break;
        default:
            model.PlayMaterialEffect(JADE_PETRIFIED, forward, *ScopedTuple(kLong));
    }
}

/// What the effects write in a frame, written straight into each model's block.
struct DirectWriter final : Component {
    void LateUpdate() override {
        // The value grows before it is written, so each frame sends a new one and the write can't
        // be skipped as unchanged.
        block.SetFloat(id, value += 0.0001f);
        renderer->SetBlock(&block, 0);
    }
    // Has to be set before the first LateUpdate, which uses it unchecked. Main does so right after
    // adding the component.
    Handle<MeshRenderer> renderer;
    PropertyId id = "_Frozen";
    PropertyBlock block;
    float value = 0.0f;
};

}  // namespace

int main() {
    const Device device;
    const auto effects = Create<SceneObject>("Effects");
    const auto direct = Create<SceneObject>("Direct");
    for (int i = 0; i < kModels; ++i) {
        const auto controller = Model(effects)->Owner()->AddComponent<MaterialController>();
        Play(*controller, i);
        const auto writer = Model(direct)->Owner()->AddComponent<DirectWriter>();
        writer->renderer = writer->Owner()->GetComponent<MeshRenderer>();
    }
    const auto frame = [] { StepFrame(1.0f / 30); };
    // The direct group is off during the warm-up and the counted frame, so the allocations noted
    // are not those of its writers.
    direct->SetActive(false);
    for (int warm = 0; warm < 3; ++warm) {
        frame();
    }
    const Testing::AllocationCounter allocations;
    frame();
    Bench::Note("{} allocations in a steady frame of {} effects", allocations.Count(), kModels);

    const auto only = [&](Handle<SceneObject> shown, Handle<SceneObject> hidden) {
        // Captures by value, because the two handles are parameters of the outer lambda and are
        // gone when the body runs.
        return [=](benchmark::State& state) {
            state.PauseTiming();
            // Both groups exist throughout and take turns being active. Switching happens with the
            // clock stopped, and hiding comes first so that the two are never active together.
            hidden->SetActive(false);
            shown->SetActive(true);
            state.ResumeTiming();
            frame();
        };
    };
    return Bench::Compare("material_effects", 3, only(effects, direct), only(direct, effects));
}
