// A frame of the sample's character scene on a 1280 x 720 screen, through the post pipeline at HD with a dynamic scale
// of 0.5 (drawn at 640 x 360, then copied back to the screen), against the same frame drawn at full size straight to
// the screen. Each frame ends by reading a pixel back, so that it includes the GPU's work; the figure is the median
// frame of each side, taken in alternating blocks.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "base/files.h"
#include "bench/harness.h"
#include "engine/engine_types.h"
#include "engine/graphics/screen.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "media/screenfit/screen_types.h"
#include "rendering/pipeline/post_pipeline.h"
#include "resources/content.h"
#include "support/child_process.h"
#include "support/test_screen.h"

namespace {

using namespace Engine;
using namespace Torvik::Graphics::RenderPipeline;

constexpr std::string_view kCharacter = "Assets/Character/";
// 12 blocks of 24 frames give 288 timed frames for each side.
constexpr int kBlocks = 12;
constexpr int kFramesPerBlock = 24;
constexpr double kLimit = 0.6;

struct Device final : Testing::DeviceTest {
    Device() {
        Testing::Files files;
        for (const auto& entry : std::filesystem::directory_iterator(SAMPLE_FOLDER "/" + std::string(kCharacter))) {
            files[std::string(kCharacter) + entry.path().filename().string()] = Base::ReadBytes(entry.path().string());
        }
        // The model is generated into the fixture's working folder and then added beside the
        // sample's own files, so that it can be loaded from the same asset folder.
        const std::string rabbit = workshop.Path() + "/rabbit.glb";
        // A failed script stops the program here, before the launch, rather than leaving a scene
        // without its character.
        if (Testing::RunProcess({SAMPLE_FOLDER "/generators/rabbit.py", rabbit}).exitCode != 0) {
            throw std::runtime_error("the rabbit could not be made");
        }
        files[std::string(kCharacter) + "rabbit.glb"] = Base::ReadBytes(rabbit);
        Launch(files);
    }
    void TestBody() override {}
};

double FrameSeconds() {
    const auto start = std::chrono::steady_clock::now();
    StepFrame(1.0f / 30);
    // The read has to come before the second look at the clock, or the GPU's work would fall
    // outside the time. DoNotOptimize keeps the unused pixel from being dropped.
    benchmark::DoNotOptimize(Screen::Target().Pixel(0, 0));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since nth_element reorders it, and needs at least one value. With an even count it
// gives the upper of the two middle values: for 4, 1, 3, 2 that is index 2, which holds 3.
double Median(std::vector<double> times) {
    std::ranges::nth_element(times, times.begin() + std::ssize(times) / 2);
    return times[times.size() / 2];
}

}  // namespace

int main() {
    // Types are registered before the device launches and before the prefab that may name them is
    // loaded.
    RegisterEngineTypes(Base::Types());
    Framework::Utils::EngineEx::RegisterScreenTypes(Base::Types());
    const Device device;
    const Testing::TestScreen screen(1280, 720);
    auto& manager = Ilvo::ResourceManager::Instance();
    const auto studio = Clone(*manager.LoadAsset<SceneObject>(std::string(kCharacter) + "studio.prefab"));
    // The rabbit becomes a child of the studio's Spot, so it takes its place in the scene from
    // there.
    Clone(*manager.LoadAsset<SceneObject>(std::string(kCharacter) + "rabbit.glb"),
          studio->GetTransform()->Find("Spot"));
    const auto camera = studio->GetTransform()->Find("Camera")->Owner();
    const auto pipeline = camera->AddComponent<PostPipeline>();

    auto reduced = std::make_shared<PostPipelineSetting>();
    reduced->cameraResolution = CameraResolution::HD;
    reduced->allowDynamicResolution = true;
    const auto direct = std::make_shared<PostPipelineSetting>();
    // Switches the one pipeline between the two settings. The three frames after a switch are
    // drawn and read back like the timed ones, but their times are thrown away, so that the cost
    // of switching stays out of both medians.
    const auto use = [&](const std::shared_ptr<PostPipelineSetting>& setting, float scale) {
        pipeline->SetSetting(setting);
        pipeline->Apply();
        pipeline->SetDynamicResolution(scale);
        for (int warm = 0; warm < 3; ++warm) {
            FrameSeconds();
        }
    };

    std::vector<double> ours;
    std::vector<double> baseline;
    // Short alternating blocks spread a slow drift of the machine, such as its clock speed
    // changing with heat, over both sides instead of charging it to one.
    for (int block = 0; block < kBlocks; ++block) {
        use(reduced, 0.5f);
        for (int frame = 0; frame < kFramesPerBlock; ++frame) {
            ours.push_back(FrameSeconds());
        }
        use(direct, 1.0f);
        for (int frame = 0; frame < kFramesPerBlock; ++frame) {
            baseline.push_back(FrameSeconds());
        }
    }
    // The last block left the direct setting in place, so the reduced one is put back for the note
    // below to describe its frame buffer.
    use(reduced, 0.5f);
    const Handle<RenderTexture> frameBuffer = pipeline->GetFrameBuffer();
    Bench::Note("the frame buffer is {} x {} of {} x {}; {} frames each", frameBuffer->Width(), frameBuffer->Height(),
                frameBuffer->UnscaledSize().x, frameBuffer->UnscaledSize().y, ours.size());
    const double us = Median(ours);
    const double them = Median(baseline);
    Bench::Note("post_pipeline: {:.2f} ms against {:.2f} ms (medians)", us * 1e3, them * 1e3);
    // The ratio of the medians is printed next to the limit: 3 ms against 6 ms would give 0.500.
    // The exit code is 0 whatever the ratio.
    fmt::print("post_pipeline {:.3f} {}\n", us / them, kLimit);
    return 0;
}
