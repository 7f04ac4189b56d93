// A 1280 x 720 frame of a floor lit by 256 point lights through tiled culling (the depth drawn first, copied, culled
// into lists of each 16 x 16 tile, then each pixel walks its tile's list), against the same frame lit by the same 256
// table entries in a brute-force loop in every pixel. 260 point lights are registered and none is directional, so the
// light group publishes the first four and the table takes the other 256. An orthographic camera looks straight down,
// a world unit to a pixel, so that each light reaches at most 24 pixels (a tile and a half) over the floor; they stand
// 80 x 45 pixels apart, so no tile holds more than a few. Each frame ends by reading a pixel back.
#include <chrono>

#include "bench/harness.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "experimental/experimental_types.h"
#include "experimental/forward_plus/forward_plus_man.h"
#include "rendering/rendering_types.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace {

using namespace Engine;
using Torvik::Experimental::ForwardPlusMan;
using Torvik::Graphics::RealtimeLight;
using Torvik::Graphics::RealtimeLightGroup;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kRange = 24.0f;
constexpr int kColumns = 16;
constexpr int kRows = 16;

Handle<Mesh> Floor() {
    MeshData data;
    data.positions = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, kHeight}, {kWidth, 0.0f, kHeight}, {kWidth, 0.0f, 0.0f}};
    data.normals.assign(4, {0.0f, 1.0f, 0.0f});
    data.subMeshes = {{0, 1, 2, 0, 2, 3}};
    return Create<Mesh>(std::move(data));
}

void Lamp(Vector3 place) {
    const auto lamp = RealtimeLight::CreatePointLight();
    lamp->GetTransform()->SetPosition(place);
    lamp->lightComp->range = kRange;
    lamp->lightComp->intensity = 1.5f;
}

void Frame() {
    StepFrame(1.0f / 30);
    benchmark::DoNotOptimize(Screen::Target().Pixel(0, 0));
}

}  // namespace

int main() {
    const Testing::TestScreen screen(kWidth, kHeight);
    const Testing::Lua lua{&Torvik::Graphics::RegisterRenderingTypes, &Torvik::Experimental::RegisterExperimentalTypes};
    if (!ForwardPlusMan::IsSupport()) {
        Bench::Note("this device runs no compute kernels");
        return 1;
    }
    RealtimeLightGroup::Create();
    const auto material = Create<Material>(Shader::Find("Torvik/ForwardPlus/Lit"));
    const auto floor = Create<SceneObject>("Floor");
    const auto drawn = floor->AddComponent<MeshRenderer>();
    drawn->mesh = Floor();
    drawn->SetSharedMaterial(material);

    const auto eye = Create<SceneObject>("Eye");
    eye->GetTransform()->SetPosition({kWidth * 0.5f, 100.0f, kHeight * 0.5f});
    eye->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    const auto camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kHeight * 0.5f;
    camera->farPlane = 200.0f;

    // The four that the group publishes stand off the floor's lit area; the table's 256 stand on a grid over it.
    for (int i = 0; i < 4; ++i) {
        Lamp({-100.0f, 2.0f, static_cast<float>(i)});
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Lamp({(static_cast<float>(column) + 0.5f) * kWidth / kColumns, 2.0f,
                  (static_cast<float>(row) + 0.5f) * kHeight / kRows});
        }
    }
    const auto culling = eye->AddComponent<ForwardPlusMan>();
    Frame();
    Frame();
    const auto table = culling->LightTable();
    const auto lists = culling->ReadLightLists();
    std::size_t fullest = 0;
    for (const auto& list : lists) {
        fullest = std::max(fullest, list.size());
    }
    Bench::Note("{} tiles, at most {} lights in one", lists.size(), fullest);

    // The brute force reads the same table through the same global, without the depth pass and the culling.
    const auto everyLight = Create<ComputeBuffer>(static_cast<int>(table.size()), static_cast<int>(sizeof(table[0])));
    everyLight->SetData(std::span<const Torvik::Experimental::LightData>(table));
    // Each side switches the scene to its own way in a frame that is not timed.
    const auto tiled = [&](benchmark::State& state) {
        if (!culling->IsEnabled()) {
            state.PauseTiming();
            culling->SetEnabled(true);
            material->SetKeyword("FORWARD_PLUS_ALL_LIGHTS", false);
            Frame();
            state.ResumeTiming();
        }
        Frame();
    };
    const auto bruteForce = [&](benchmark::State& state) {
        if (culling->IsEnabled()) {
            state.PauseTiming();
            culling->SetEnabled(false);
            camera->depthTexture = false;
            material->SetKeyword("FORWARD_PLUS_ALL_LIGHTS", true);
            ComputeBuffer::SetGlobal("g_lights", everyLight);
            Frame();
            state.ResumeTiming();
        }
        Frame();
    };
    return Bench::Compare("tiled_lights", 0.5, tiled, bruteForce);
}
