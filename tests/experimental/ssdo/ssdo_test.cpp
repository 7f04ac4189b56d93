/*
 * Checks the SSDO effect from its sample tables up to rendered frames and its script entry point.
 * The first three tests call static functions and free helpers and need no scene. The others share
 * a fixture that puts a camera before a white floor and a red wall, renders with screen.Frame(),
 * and then reads pixels, the effect's material or its command list. The effect's settings are
 * plain fields whose results show once a frame has been rendered, so a test sets fields, renders,
 * and only then asserts. Some reports are logged only without NDEBUG, and their checks are
 * compiled to match.
 */
#include "experimental/ssdo/ssdo.h"

#include <numbers>
#include <numeric>
#include <ranges>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "experimental/experimental_test.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using Engine::Color;
using Engine::Handle;
using Engine::Vector3;
using Engine::Vector4;
using Testing::IsColor;

// The tables and the arithmetic.

TEST(SsdoTables, SampleSetsAreUnitDirectionsAboveThePlaneWhoseHeightsAddUpToTheirWeights) {
    // Each row holds a direction table, the weight stored with it, and the adaptive quality
    // expected for a set of that size. The quality halves as the set doubles, from 0.4 at 2
    // samples to 0.025 at 32, and stays at 0.025 for 64.
    const std::tuple<std::span<const Vector4>, float, float> sets[] = {
        {SSDO::samp2, SSDO::sampSize2, 0.4f},     {SSDO::samp4, SSDO::sampSize4, 0.2f},
        {SSDO::samp8, SSDO::sampSize8, 0.1f},     {SSDO::samp16, SSDO::sampSize16, 0.05f},
        {SSDO::samp32, SSDO::sampSize32, 0.025f}, {SSDO::samp64, SSDO::sampSize64, 0.025f},
    };
    for (const auto& [samples, weight, adaptiveQuality] : sets) {
        float heights = 0.0f;
        for (const Vector4 direction : samples) {
            EXPECT_NEAR(glm::length(Vector3(direction)), 1.0f, 1e-5f) << samples.size();
            EXPECT_GT(direction.z, 0.0f) << samples.size();
            EXPECT_EQ(direction.w, 0.0f) << samples.size();
            // For a unit direction z is the cosine of its angle to the plane's normal, so this
            // adds up the cosines that the stored weight has to match. A table edited without its
            // weight fails here.
            heights += direction.z;
        }
        EXPECT_NEAR(heights, weight, 1e-5f) << samples.size();
        const auto* level = SSDO::FindQuality(static_cast<int>(samples.size()));
        ASSERT_TRUE(level);
        // Compares addresses, not contents: the level has to view the very table named in the row,
        // so an equal copy would fail.
        EXPECT_EQ(level->samples.data(), samples.data());
        EXPECT_EQ(level->weight, weight);
        EXPECT_EQ(level->adaptiveQuality, adaptiveQuality);
    }
    // A size without a table of its own finds nothing. 12 is not rounded to 8 or 16; a caller has
    // to handle the empty result.
    EXPECT_FALSE(SSDO::FindQuality(0));
    EXPECT_FALSE(SSDO::FindQuality(12));

    const auto& adaptive = SSDO::GetAdaptiveSamples();
    // 32 + 16 + 8 + 4 + 2 = 62. The sets of 32, 16, 4 and 2 start at 0, 32, 56 and 60, which
    // leaves eight entries from 48 to 55 between the 16 and the 4. The set of 64 has no place in
    // the array.
    ASSERT_EQ(adaptive.size(), 62u);
    EXPECT_TRUE(std::ranges::equal(adaptive | std::views::take(32), SSDO::samp32));
    EXPECT_TRUE(std::ranges::equal(adaptive | std::views::drop(32) | std::views::take(16), SSDO::samp16));
    EXPECT_TRUE(std::ranges::equal(adaptive | std::views::drop(56) | std::views::take(4), SSDO::samp4));
    EXPECT_TRUE(std::ranges::equal(adaptive | std::views::drop(60), SSDO::samp2));
}

TEST(SsdoTables, TheGaussianKernelIsCentredNormalisedAndNeverLongerThanItsTable) {
    // A single tap divided by its own sum is exactly 1, whatever the deviation. Entry 1 can still
    // be read, and is zero, because the entries array is longer than the kernel.
    const GaussianKernel one = GenerateGaussian(1, 1.5f);
    EXPECT_EQ(one.entries[0].x, 1.0f);
    EXPECT_EQ(one.weight, 1.0f);
    EXPECT_EQ(one.entries[1].x, 0.0f);

    // Five taps put the centre at index 2, with 1 and 3, then 0 and 4, as equal pairs. One step
    // out the ratio to the centre is e^(-3 / (5 x 1.5)) = e^(-0.4), about 0.67.
    const GaussianKernel five = GenerateGaussian(5, 1.5f);
    EXPECT_NEAR(five.weight, 1.0f, 1e-6f);
    EXPECT_EQ(five.entries[0].x, five.entries[4].x);
    EXPECT_EQ(five.entries[1].x, five.entries[3].x);
    EXPECT_GT(five.entries[2].x, five.entries[1].x);
    // The falloff is e^(-3i / (size x deviation)) from the centre.
    EXPECT_NEAR(five.entries[1].x / five.entries[2].x, std::exp(-3.0f / 7.5f), 1e-6f);

    const GaussianKernel four = GenerateGaussian(4, 1.5f);
    EXPECT_LT(four.weight, 1.0f) << "an even kernel leans to one side and weighs less than 1";
    // A size of 4 also fills index 4, a fifth entry, so code that reads the table cannot take the
    // size as the number of entries in use.
    EXPECT_GT(four.entries[4].x, 0.0f);

    const GaussianKernel huge = GenerateGaussian(200, 1.5f);
    EXPECT_EQ(huge.entries, GenerateGaussian(kLargestBlurSize, 1.5f).entries) << "clamped to the table's 49 taps";
    EXPECT_NEAR(huge.weight, 1.0f, 1e-5f);

    // Below 1 nothing is normalised and the weight is 0; the centre, where there is one, keeps its raw value.
    const float centre = static_cast<float>(1.0 / std::sqrt(2.0 * 1.5 * 1.5 * std::numbers::pi));
    // The raw centre is 1 / sqrt(4.5 pi), about 0.266. Sizes 0 and -1 keep it at index 0, while -3
    // has no centre and leaves the whole table zero.
    for (const auto& [size, first] : {std::pair(0, centre), std::pair(-1, centre), std::pair(-3, 0.0f)}) {
        const GaussianKernel small = GenerateGaussian(size, 1.5f);
        EXPECT_EQ(small.weight, 0.0f) << size;
        EXPECT_FLOAT_EQ(small.entries[0].x, first) << size;
        EXPECT_TRUE(std::ranges::all_of(small.entries | std::views::drop(1), [](Vector4 entry) {
            return entry == Vector4(0.0f);
        })) << size;
    }
}

TEST(SsdoTables, PassesFormatsAndSizes) {
    using Algorithm = SSDO::GiAlgorithmType;
    // For the two known algorithms the pass is 4 for ray marching, plus 2 for the G-buffer, plus 1
    // for the prepass: ray marching with both is 4 + 2 + 1 = 7. An unknown algorithm gives 1 even
    // with both flags set.
    const std::tuple<Algorithm, bool, bool, int> noise[] = {
        {Algorithm::PointCloud, false, false, 0},   {Algorithm::PointCloud, true, false, 1},
        {Algorithm::PointCloud, false, true, 2},    {Algorithm::PointCloud, true, true, 3},
        {Algorithm::Raymarching, false, false, 4},  {Algorithm::Raymarching, true, true, 7},
        {static_cast<Algorithm>(9), true, true, 1},
    };
    // Has to exist before the loop, because the report counted below is written while the last row
    // runs.
    Testing::LogCapture log;
    for (const auto& [algorithm, doom, gbuffer, pass] : noise) {
        EXPECT_EQ(SSDO::GetNoisePass(algorithm, doom, gbuffer), pass) << static_cast<int>(algorithm);
    }
#ifndef NDEBUG
    EXPECT_EQ(log.Count("SSDO Effect Error: Unknown gathering algorithm 9"), 1);
#endif
    // The noise passes take 0 to 7, the blur 8 and 9, and the mixing 10 and 11. That makes twelve
    // passes, so moving one in the shader means changing these numbers too.
    EXPECT_EQ(SSDO::GetBlurPass(true, true), 8);
    EXPECT_EQ(SSDO::GetBlurPass(false, false), 9);
    EXPECT_EQ(SSDO::GetMixingPass(false), 10);
    EXPECT_EQ(SSDO::GetMixingPass(true), 11);

    using Format = SSDO::ScreenTextureFormat;
    using Engine::PixelFormat;
    // Auto alone follows the HDR flag, so it appears with both values. The fixed formats are
    // paired with the flag that would mislead them: ARGB32 with HDR on stays Rgba8, and ARGBHalf
    // with HDR off stays RgbaHalf.
    const std::tuple<Format, bool, PixelFormat> formats[] = {
        {Format::Auto, false, PixelFormat::Rgba8},          {Format::Auto, true, PixelFormat::RgbaHalf},
        {Format::ARGB32, true, PixelFormat::Rgba8},         {Format::ARGBHalf, false, PixelFormat::RgbaHalf},
        {Format::ARGBFloat, false, PixelFormat::RgbaFloat}, {Format::Default, true, PixelFormat::Rgba8},
        {Format::DefaultHDR, false, PixelFormat::RgbaHalf},
    };
    for (const auto& [format, hdr, pixels] : formats) {
        EXPECT_EQ(SSDO::GetRenderTextureFormat(format, hdr), pixels) << static_cast<int>(format);
    }

    // 64 x 48 divided by 2 gives 32 x 24 for the bled light, and a further 8 gives 4 x 3 for the
    // prepass. Taken from the output instead, the prepass is 64 / 8 by 48 / 8, which is 8 x 6.
    const SsdoSizes list = ComputeSsdoSizes({64, 48}, 2, 8, PrepassFrom::BledLight);
    EXPECT_EQ(list.gi, glm::ivec2(32, 24));
    EXPECT_EQ(list.doom, glm::ivec2(4, 3)) << "a fraction of the bled light";
    EXPECT_EQ(ComputeSsdoSizes({64, 48}, 2, 8, PrepassFrom::Output).doom, glm::ivec2(8, 6));
    // A height of 0 is raised to 1 and both divisors, 0 and -2, count as 1, so no size reaches
    // zero and nothing is divided by zero.
    const SsdoSizes tiny = ComputeSsdoSizes({3, 0}, 0, -2, PrepassFrom::Output);
    EXPECT_EQ(tiny.screen, glm::ivec2(3, 1));
    EXPECT_EQ(tiny.gi, glm::ivec2(3, 1)) << "a divisor below 1 counts as 1";
    // 6 / 8 is 0 in whole numbers and is raised to 1; dividing that by 16 gives 0 again, so the
    // lower bound has to hold at both steps.
    EXPECT_EQ(ComputeSsdoSizes({6, 6}, 8, 16, PrepassFrom::BledLight).doom, glm::ivec2(1, 1));
}

// The effect on a camera.

template <class T>
Handle<T> Place(Vector3 position) {
    // The object gets its position before the component is added, so whatever the component does
    // on being added already finds it in place.
    const auto object = Engine::Create<Engine::SceneObject>();
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
}

/// A white floor with a red wall standing on it, seen from above and in front.
class SsdoScene : public ExperimentalTest {
protected:
    // The floor's top lies at y = -0.1 + 0.1 = 0, and the wall stands on it from y = 0 to 1.5 with
    // its front face at z = 2.2 - 0.2 = 2. The points nearWall and farFromWall rely on these
    // numbers, so move them together.
    SsdoScene() {
        Box({0.0f, -0.1f, 2.0f}, {8.0f, 0.2f, 8.0f}, Engine::kWhite);
        Box({0.0f, 0.75f, 2.2f}, {8.0f, 1.5f, 0.4f}, Testing::kRed);
        camera->GetTransform()->SetRotation(Engine::LookRotation(Vector3(0.0f, 0.4f, 1.5f) - cameraAt));
        camera->farPlane = 30.0f;
        camera->backgroundColor = Testing::kBlue;
    }

    // The unlit material shows its colour as it is, so the floor reads as pure white without the
    // effect and any tint found later has to come from the effect. Each box gets a material of its
    // own, since the colours differ.
    void Box(Vector3 center, Vector3 size, Color color) {
        const auto renderer = Place<Engine::MeshRenderer>(center);
        renderer->GetTransform()->SetLocalScale(size);
        renderer->mesh = Engine::Mesh::Cube();
        const auto material = Engine::Create<Engine::Material>(Engine::Shader::Find(Engine::Shaders::kUnlit));
        material->SetColor("_Color", color);
        renderer->SetSharedMaterial(material);
    }

    /// Where a point of the floor shows on the screen.
    [[nodiscard]] glm::ivec2 OnScreen(Vector3 world) const {
        // The fraction is cut off, which picks the pixel that holds the point, and the depth in z
        // is dropped.
        const Vector3 point = camera->WorldToScreen(world);
        return {static_cast<int>(point.x), static_cast<int>(point.y)};
    }

    [[nodiscard]] static Color At(const Engine::Image& image, glm::ivec2 pixel) { return image.At(pixel.x, pixel.y); }

    Handle<SSDO> AddEffect() {
        const Handle<SSDO> effect = camera->Owner()->AddComponent<SSDO>();
        effect->Radius = 2.5f;
        effect->GiPower = 10.0f;
        return effect;
    }

    // Members are initialised in the order they are declared. The log comes first so that it also
    // catches reports made while the camera is created, and cameraAt has to stay above camera,
    // whose initialiser reads it.
    Testing::LogCapture log;
    const Vector3 cameraAt{0.0f, 2.0f, -2.5f};
    Handle<Engine::Camera> camera = Place<Engine::Camera>(cameraAt);
    /// On the floor just in front of the wall, whose face is at z = 2, and well out of its reach.
    const Vector3 nearWall{0.0f, 0.0f, 1.8f};
    const Vector3 farFromWall{0.0f, 0.0f, -0.3f};
};

TEST_F(SsdoScene, ARedWallTintsTheWhiteFloorInEveryModeAndDisablingRestoresThePicture) {
    // Taken before the effect exists: the end of the test compares against this frame byte for
    // byte.
    const Engine::Image before = screen.Frame();
    ASSERT_THAT(At(before, OnScreen(nearWall)), IsColor(Engine::kWhite));
    // The offset leads to (0, 0.7, 2), a point on the wall's front face.
    ASSERT_THAT(At(before, OnScreen(nearWall + Vector3(0.0f, 0.7f, 0.2f))), IsColor(Testing::kRed));
    ASSERT_THAT(At(before, {2, before.Height() - 2}), IsColor(Testing::kBlue));
    const Handle<SSDO> effect = AddEffect();

    struct Mode {
        std::string name;
        bool commandList;
        SSDO::GiAlgorithmType algorithm;
        SSDO::DoomModeType prepass;
        SSDO::AdaptiveSamplingType adaptive;
    };
    using A = SSDO::GiAlgorithmType;
    using P = SSDO::DoomModeType;
    using S = SSDO::AdaptiveSamplingType;
    // Each algorithm runs both as a command list and as an image effect. The rows share one
    // effect, so each sets all four fields and inherits nothing from the row before.
    const Mode modes[] = {
        {"command list", true, A::PointCloud, P::Careful, S::EnabledAutomatic},
        {"image effect", false, A::PointCloud, P::Careful, S::EnabledAutomatic},
        {"ray marching", true, A::Raymarching, P::Off, S::Disabled},
        {"greedy prepass", true, A::PointCloud, P::Greedy, S::EnabledManual},
        {"ray marching effect", false, A::Raymarching, P::Greedy, S::Disabled},
    };
    for (const Mode& mode : modes) {
        effect->CommandBufferEnabled = mode.commandList;
        effect->Algorithm = mode.algorithm;
        effect->CullingPrepassMode = mode.prepass;
        effect->AdaptiveType = mode.adaptive;
        // This frame is thrown away so that the one judged below is the second with the new
        // settings.
        static_cast<void>(screen.Frame());
        const Engine::Image tinted = screen.Frame();
        Testing::KeepPicture(tinted, "ssdo_" + mode.name);
        EXPECT_TRUE(effect->IsSupported());
        EXPECT_EQ(effect->IsCommandBufferAlive(), mode.commandList) << mode.name;
        const Color floor = At(tinted, OnScreen(nearWall));
        // White has equal red and green, so the gap is 0 without the effect. 0.08 is about 20
        // steps of 255, well above rounding.
        EXPECT_GT(floor.r - floor.g, 0.08f) << mode.name << ": " << testing::PrintToString(floor);
        EXPECT_NEAR(floor.g, floor.b, 0.02f) << mode.name << ": red alone bleeds";
        EXPECT_THAT(At(tinted, OnScreen(farFromWall)), IsColor(Engine::kWhite, 1.5f / 255.0f)) << mode.name;
        // The background has to match exactly, with no tolerance, while the distant floor above
        // may be off by one and a half steps of 255.
        EXPECT_THAT(At(tinted, {2, tinted.Height() - 2}), IsColor(Testing::kBlue, 0.0f)) << "nothing there";
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_TRUE(camera->depthNormalsTexture);

    // The last mode ran as an image effect. Switching back and rendering a frame gives the effect
    // a command list, without which the checks after disabling would prove nothing.
    effect->CommandBufferEnabled = true;
    static_cast<void>(screen.Frame());
    effect->SetEnabled(false);
    EXPECT_FALSE(effect->IsCommandBufferAlive());
    EXPECT_FALSE(effect->CommandBuffer());
    const Engine::Image after = screen.Frame();
    EXPECT_TRUE(std::ranges::equal(after.Bytes(), before.Bytes())) << "the picture is as it was, to the byte";
    EXPECT_FALSE(Engine::ShaderGlobals::Instance().GetTexture("textureGi")) << "no global is left behind";
    EXPECT_FALSE(Engine::ShaderGlobals::Instance().GetTexture("doomTexture"));

    // Enabled again and rendered once, so that there is a live list for the destruction to remove.
    effect->SetEnabled(true);
    static_cast<void>(screen.Frame());
    Engine::DestroyNow(effect);
    EXPECT_TRUE(std::ranges::equal(screen.Frame().Bytes(), before.Bytes())) << "destroyed, it leaves no list behind";
}

TEST_F(SsdoScene, OnlyTheSettingsThatShapeTheListRebuildItAndAResizeRebuildsItOnce) {
    const Handle<SSDO> effect = AddEffect();
    static_cast<void>(screen.Frame());
    static_cast<void>(screen.Frame());
    ASSERT_TRUE(effect->IsCommandBufferAlive());
    // Each build makes the material afresh, so the material tells one build from the next.
    const auto built = effect->GetMaterial();
    const auto list = effect->CommandBuffer();
    effect->Radius = 2.0f;
    effect->GiPower = 4.0f;
    effect->BlurSize = 9;
    static_cast<void>(screen.Frame());
    EXPECT_EQ(effect->GetMaterial(), built) << "values only";
    // The material is the same object but holds the new radius, so values reach it without a
    // rebuild.
    EXPECT_EQ(effect->GetMaterial()->GetFloat("radius"), 2.0f);

    // The changes pile up: each runs on top of those before it. The last alters no setting and
    // asks for the rebuild outright.
    const std::function<void()> shaping[] = {
        [&] { effect->Downsampling = 2; },
        [&] { effect->DoBlur = false; },
        [&] { effect->OutputGiOnly = true; },
        [&] { effect->CullingPrepassMode = SSDO::DoomModeType::Off; },
        [&] { effect->ForceCommandBufferRebuild(); },
    };
    for (const auto& change : shaping) {
        const auto before = effect->GetMaterial();
        change();
        static_cast<void>(screen.Frame());
        EXPECT_NE(effect->GetMaterial(), before);
        EXPECT_EQ(effect->CommandBuffer(), list) << "the list is filled again where it is";
        const auto after = effect->GetMaterial();
        // A second frame with nothing changed has to keep the material. A build that failed to
        // record the settings it was made for would build again here.
        static_cast<void>(screen.Frame());
        EXPECT_EQ(effect->GetMaterial(), after) << "and only once";
    }

    const auto beforeResize = effect->GetMaterial();
    // The fixture's screen is 64 x 64, so both sides change. The frame after the next shows that
    // the new size was remembered.
    Engine::Screen::SetResolution(48, 40);
    static_cast<void>(screen.Frame());
    const auto resized = effect->GetMaterial();
    EXPECT_NE(resized, beforeResize);
    static_cast<void>(screen.Frame());
    EXPECT_EQ(effect->GetMaterial(), resized);

    effect->CameraEvent = Engine::CameraStage::AfterSkybox;
    static_cast<void>(screen.Frame());
    EXPECT_TRUE(effect->IsCommandBufferAlive());
    EXPECT_NE(effect->CommandBuffer(), list) << "a list of its own at the new point";
}

TEST_F(SsdoScene, TheSampleArrayFollowsEveryChangeOfTheChosenSet) {
    const Handle<SSDO> effect = AddEffect();
    effect->AdaptiveType = SSDO::AdaptiveSamplingType::Disabled;
    effect->Quality = 4;
    static_cast<void>(screen.Frame());
    // Four samples for the quality and four for the prepass make eight entries in use.
    const auto samples = effect->SamplesLarge();
    EXPECT_TRUE(std::ranges::equal(samples.first(4), SSDO::samp4));
    EXPECT_TRUE(std::ranges::equal(samples.subspan(4, 4), SSDO::samp4)) << "then the careful prepass's four";

    // Eight entries again, but other ones.
    effect->Quality = 8;
    // Eight samples and none for the greedy prepass again make eight, so an update triggered by
    // the count alone would keep the old entries.
    effect->CullingPrepassMode = SSDO::DoomModeType::Greedy;
    static_cast<void>(screen.Frame());
    EXPECT_TRUE(std::ranges::equal(effect->SamplesLarge().first(8), SSDO::samp8));

    effect->AdaptiveType = SSDO::AdaptiveSamplingType::EnabledManual;
    effect->AdaptiveQualityCoefficient = 2.0f;
    static_cast<void>(screen.Frame());
    EXPECT_TRUE(std::ranges::equal(effect->SamplesLarge().first(62), SSDO::GetAdaptiveSamples()));
    // The quality of 8 has an adaptive value of 0.1, and the coefficient of 2 doubles it to 0.2.
    // AdaptiveMax is then p11 x -2.5 / 0.2 = -12.5 x p11, with the sign of the negated radius.
    EXPECT_FLOAT_EQ(effect->AdaptiveQuality, 0.2f);
    const float p11 = camera->ProjectionMatrix()[1][1];
    EXPECT_FLOAT_EQ(effect->AdaptiveMax, p11 * -effect->Radius / 0.2f);
    EXPECT_EQ(effect->GetMaterial()->GetVector("_tsizedoom"), Vector4(0.5f / 8.0f, 0.5f / 8.0f, 0.0f, 0.0f));
}

TEST_F(SsdoScene, OutOfRangeSettingsFallBackAndTheFrameStillRenders) {
    const Handle<SSDO> effect = AddEffect();
    // None of these five values can be used as given. Quality and UseGBuffer are corrected on the
    // effect itself, while the other results are read from the material below.
    effect->Quality = 7;
    effect->BlurSize = 120;
    effect->Downsampling = 0;
    effect->DoomFactor = 0;
    effect->UseGBuffer = true;
    const Engine::Image frame = screen.Frame();
    EXPECT_EQ(effect->Quality, 16);
    EXPECT_FALSE(effect->UseGBuffer) << "the engine renders forward";
    // 120 is cut to the largest kernel, 49 taps, and half of that in whole numbers is 24.
    EXPECT_EQ(effect->GetMaterial()->GetFloat("enhancedBlurSize"), 24.0f);
    // One texel of the 64 x 64 screen, undivided: a downsampling of 0 counts as 1.
    EXPECT_EQ(effect->GetMaterial()->GetVector("_tsize"), Vector4(1.0f / 64.0f, 1.0f / 64.0f, 0.0f, 0.0f));
    EXPECT_TRUE(effect->IsCommandBufferAlive());
    const Color floor = At(frame, OnScreen(nearWall));
    EXPECT_GT(floor.r - floor.g, 0.02f) << "thinned out by the widest blur: " << testing::PrintToString(floor);
#ifndef NDEBUG
    EXPECT_EQ(log.Count("Unsupported quality setting 7 encountered. Reverting to low setting"), 1);
    EXPECT_EQ(log.Count("Could not set G-Buffer inputs"), 1);
    // The G-buffer message is counted above but is not among the errors, so only the quality's
    // report remains.
    EXPECT_EQ(log.Errors().size(), 1u) << "the quality's report, and nothing from the list";
#else
    EXPECT_TRUE(log.Errors().empty()) << "release builds report nothing";
#endif
}

TEST_F(SsdoScene, AShaderWithoutTwelvePassesStopsTheEffectAndThePictureGoesOn) {
    const Engine::Image before = screen.Frame();
    const Handle<SSDO> effect = camera->Owner()->AddComponent<SSDO>();
    // Replaced before the first frame, so the effect meets the wrong shader the first time it
    // renders. It then switches itself off and that same frame comes out unchanged.
    effect->ssdoShader = Engine::Shader::Find(Engine::Shaders::kUnlit);
    const Engine::Image frame = screen.Frame();
    EXPECT_FALSE(effect->IsSupported());
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_TRUE(std::ranges::equal(frame.Bytes(), before.Bytes()));
#ifndef NDEBUG
    EXPECT_EQ(log.Count("SSDO Effect Error: Could not create shader."), 1);
#endif
}

// The scripts' way in.

TEST_F(SsdoScene, ScriptsAddTheEffectOnceToACameraAndSwitchEveryOne) {
    lua.Set("camera", camera);
    // Both refusals return nil and log a reason: first for a missing camera, then for one that
    // already carries the effect. The second call leaves the first effect alone, as the single
    // component counted below shows.
    lua.Run(R"(
        local Util = Torvik.Experimental.SSDOUtil
        assert(Util.AddSSDO(nil, 1, 1) == nil)
        local effect = Util.AddSSDO(camera, 1.5, 8)
        assert(effect and effect.Radius == 1.5 and effect.GiPower == 8 and effect.enabled)
        assert(Util.AddSSDO(camera, 2, 2) == nil)
    )");
    EXPECT_EQ(log.Count("Failed to Add SSDO:Cam is Null"), 1);
    EXPECT_EQ(log.Count("Failed to Add SSDO:Already Add"), 1);
    EXPECT_EQ(camera->Owner()->GetComponents<SSDO>().size(), 1u);
    const Handle<SSDO> effect = camera->Owner()->GetComponent<SSDO>();

    const auto other = Place<Engine::Camera>({0.0f, 0.0f, -5.0f});
    other->SetEnabled(false);
    lua.Set("other", other);
    // The switch reaches effects that exist and is also remembered for those added later, which is
    // why the effect put on the other camera below starts disabled.
    lua.Run("Torvik.Experimental.SSDOUtil.SetEnable(false)");
    EXPECT_FALSE(effect->IsEnabled());
    const Handle<SSDO> later = SSDOUtil::AddSSDO(other, 1.0f, 1.0f);
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->IsEnabled()) << "added while the effects are off";

    // Enabling one effect by hand does not move the switch. The next SetEnable(false) therefore
    // changes nothing and leaves this effect on; only the step from off to on reaches the effects
    // again.
    effect->SetEnabled(true);
    SSDOUtil::SetEnable(false);
    EXPECT_TRUE(effect->IsEnabled()) << "the switch was off already";
    SSDOUtil::SetEnable(true);
    EXPECT_TRUE(later->IsEnabled());
    EXPECT_TRUE(effect->IsEnabled());
}

}  // namespace
}  // namespace Torvik::Experimental
