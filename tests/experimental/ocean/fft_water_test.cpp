/*
 * Runs the GPU ocean and compares its float textures with a slow transform computed here in double
 * precision, then tests the component that drives it in a scene. The path under test goes from the
 * spectrum buffers through the transforms to the heights and displacements, and from there to the
 * displacement and normal maps that the water material receives. The spectrum object needs Init
 * before it produces anything, and its waves follow the game's clock, so the fixture advances
 * frames before a Tick. The last tests cover refused sizes and a run without the graphics fixture.
 */
#include <gmock/gmock.h>

#include <complex>
#include <cstring>
#include <numbers>

#include "engine/graphics/image.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/render_texture.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "experimental/ocean/fft_util.h"
#include "experimental/ocean/fft_water.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using namespace Engine;
using Complex = std::complex<double>;

/// Every texel of a float texture, the bottom row first, its missing channels 0.
std::vector<Color> Texels(const Handle<RenderTexture>& texture) {
    const std::vector<std::uint8_t> bytes = texture->ReadBytes();
    const std::size_t texels = static_cast<std::size_t>(texture->Width()) * texture->Height();
    // The channel count follows from the size: 64 x 64 texels in 32768 bytes make 8 bytes each,
    // two floats. The copy below fills just the leading members of each Color and leaves the
    // others at 0.
    const std::size_t channels = bytes.size() / (texels * sizeof(float));
    std::vector<Color> colors(texels, Color(0.0f, 0.0f, 0.0f, 0.0f));
    for (std::size_t i = 0; i < texels; ++i) {
        std::memcpy(&colors[i], bytes.data() + i * channels * sizeof(float), channels * sizeof(float));
    }
    return colors;
}

/// A line's inverse transform, output(x) = sum of line(u) e^(2 pi i u x / N), by halves in double precision.
void InverseTransformLine(std::vector<Complex>& line) {
    // The length must be a power of two and at least 1, since each call halves it until a single
    // value is left. Nothing is divided by N: the line {a, b} becomes {a + b, a - b}.
    const std::size_t N = line.size();
    if (N == 1) {
        return;
    }
    std::vector<Complex> even(N / 2);
    std::vector<Complex> odd(N / 2);
    for (std::size_t i = 0; i < N / 2; ++i) {
        even[i] = line[2 * i];
        odd[i] = line[2 * i + 1];
    }
    InverseTransformLine(even);
    InverseTransformLine(odd);
    for (std::size_t x = 0; x < N / 2; ++x) {
        // Half a line further on, the factor e^(2 pi i x / N) has turned by pi and changed its
        // sign, so one product serves both x and x + N / 2.
        const Complex turned = std::polar(1.0, 2.0 * std::numbers::pi * static_cast<double>(x) / N) * odd[x];
        line[x] = even[x] + turned;
        line[x + N / 2] = even[x] - turned;
    }
}

/// The grid's inverse transform, output(x, y) = sum of input(u, v) e^(2 pi i (u x + v y) / N), a row and then a
/// column at a time.
std::vector<Complex> InverseTransform(std::vector<Complex> grid, int N) {
    std::vector<Complex> line(N);
    // The first pass walks along rows, the second along columns. With N = 8, start 3 and i 2, the
    // first reads entry 3 * 8 + 2 = 26 and the second 3 + 2 * 8 = 19.
    for (const auto& [stride, across] : {std::pair(1, N), std::pair(N, 1)}) {
        for (int start = 0; start < N; ++start) {
            const auto at = [&](int i) -> Complex& {
                return grid[static_cast<std::size_t>(start) * across + static_cast<std::size_t>(i) * stride];
            };
            for (int i = 0; i < N; ++i) {
                line[i] = at(i);
            }
            InverseTransformLine(line);
            for (int i = 0; i < N; ++i) {
                at(i) = line[i];
            }
        }
    }
    return grid;
}

// Red holds the real part and green the imaginary part of a coefficient.
std::vector<Complex> Spectrum(const std::vector<Color>& texels) {
    std::vector<Complex> spectrum;
    for (const Color& texel : texels) {
        spectrum.emplace_back(texel.r, texel.g);
    }
    return spectrum;
}

/// The part of `texels`' red that `reference`'s real part does not explain, as a share of all of it.
double RelativeError(const std::vector<Color>& texels, const std::vector<Complex>& reference) {
    // Squared differences are summed over the whole grid, so texels near zero do not inflate the
    // result. The reference must not be zero throughout: 0 / 0 gives NaN, and a check that the
    // error is below a bound then fails.
    double error = 0.0;
    double total = 0.0;
    for (std::size_t i = 0; i < texels.size(); ++i) {
        error += std::norm(texels[i].r - reference[i].real());
        total += std::norm(reference[i].real());
    }
    return std::sqrt(error / total);
}

// Builds on the experimental fixture for its screen and Lua state. The helpers belong together:
// Ocean first lets a second of game time pass, so the waves are not tested at their starting
// phase.
class FFTWaterTest : public ExperimentalTest {
protected:
    /// A breeze over the patch, far enough into the game for the waves to have moved.
    std::shared_ptr<FFTGPUSpectrum> Ocean(int size, float windVelocity = 3.0f, float L = 20.0f) {
        AdvanceGame(1.0f);
        auto ocean = std::make_shared<FFTGPUSpectrum>();
        ocean->windVelocity = windVelocity;
        ocean->SetL(L);
        ocean->Init(size);
        return ocean;
    }

    void AdvanceGame(float seconds) {
        // One frame advances the clock by at most Time::kMaxDelta, so a longer stretch is split
        // into several frames, the last of them taking the remainder.
        for (; seconds > 0.0f; seconds -= Time::kMaxDelta) {
            screen.Frame(std::min(seconds, Time::kMaxDelta));
        }
    }
};

TEST(FFTGPUSpectrum, TheGridIsAPowerOfTwoFrom8To512WithTheKernelsForIt) {
    struct Case {
        int size, N, kernelX, kernelY;
    };
    // Sizes are rounded up to a power of two and held between 8 and 512: 300 becomes 512, 100
    // becomes 128, and both 1 and 4 become 8. The 512 grid has its own pair of kernels.
    for (const Case& c : {Case{300, 512, 2, 3},
                          {1024, 512, 2, 3},
                          {512, 512, 2, 3},
                          {100, 128, 0, 1},
                          {256, 256, 0, 1},
                          {8, 8, 0, 1},
                          {4, 8, 0, 1},
                          {1, 8, 0, 1}}) {
        const int N = FFTGPUSpectrum::GridSize(c.size);
        EXPECT_EQ(N, c.N) << c.size;
        EXPECT_EQ(FFTGPUSpectrum::FFTKernels(N), std::pair(c.kernelX, c.kernelY)) << c.size;
    }
}

TEST_F(FFTWaterTest, GpuHeightsAndDisplacementsAreTheInverseTransformOfTheSpectrum) {
    // The smallest grid, a middle one and the largest, so that both kernel pairs are run.
    for (const int size : {8, 64, 512}) {
        const auto ocean = Ocean(size);
        ocean->Tick(1.0f);
        const int N = ocean->N();
        EXPECT_FALSE(ocean->texButterfly()->IsReadable()) << "the twiddles live on the GPU alone";
        // Each of 2 log2(N) stages rounds through a twiddle of 11 significant bits.
        const double tolerance = 2.0 * std::log2(N) * std::ldexp(1.0, -11);
        const std::pair<Handle<RenderTexture>, Handle<RenderTexture>> transforms[] = {
            {ocean->bufferSpectrumH(), ocean->bufferHFinal()},
            {ocean->bufferSpectrumDx(), ocean->bufferDxFinal()},
            {ocean->bufferSpectrumDy(), ocean->bufferDyFinal()}};
        for (const auto& [spectrum, result] : transforms) {
            const std::vector<Complex> expected = InverseTransform(Spectrum(Texels(spectrum)), N);
            const double error = RelativeError(Texels(result), expected);
            EXPECT_LT(error, tolerance) << "N " << N << ", " << result->Name();
        }
    }
}

TEST_F(FFTWaterTest, TheSpectrumMakesARealSurfaceThatMovesWithTime) {
    const auto ocean = Ocean(64);
    ocean->Tick(1.0f);
    const std::vector<Color> spectrum = Texels(ocean->bufferSpectrumH());
    const std::vector<Color> before = Texels(ocean->bufferHFinal());
    const int N = 64;
    double energy = 0.0;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const Color here = spectrum[y * N + x];
            // The remainder maps index 0 to itself and 1 to 63, because the grid repeats and -k
            // lies at N - k. This symmetry is what cancels the imaginary part of the transformed
            // surface.
            const Color opposite = spectrum[((N - y) % N) * N + (N - x) % N];
            ASSERT_NEAR(here.r, opposite.r, 1e-6f) << x << ", " << y << ": h(-k) is the conjugate of h(k)";
            ASSERT_NEAR(here.g, -opposite.g, 1e-6f) << x << ", " << y;
            energy += here.r * here.r + here.g * here.g;
        }
    }
    // A spectrum of zeros would pass the symmetry check as well, so the energy has to be shown to
    // be there.
    EXPECT_GT(energy, 0.0) << "a breeze raises waves";

    // Both ticks get the same argument, so the change in the surface has to come from the game
    // clock advanced here.
    AdvanceGame(1.0f);
    ocean->Tick(1.0f);
    const std::vector<Color> after = Texels(ocean->bufferHFinal());
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        moved += std::abs(before[i].r - after[i].r) > 1e-3f ? 1 : 0;
    }
    EXPECT_GT(moved, N * N / 2) << "the waves have travelled";

    // A direction of length zero must give exact zeros and not NaN from a normalisation. It takes
    // effect at the next Tick, without another Init.
    ocean->SetWindDir(0.0f, 0.0f);
    ocean->Tick(1.0f);
    for (const Color& height : Texels(ocean->bufferHFinal())) {
        ASSERT_EQ(height.r, 0.0f) << "without a wind direction the sea is flat";
    }
}

TEST_F(FFTWaterTest, TheCombineWritesDisplacementAndNormalsAndGivesTheTargetBack) {
    const auto ocean = Ocean(32);
    // The target is deliberately not the size of the 32 by 32 grid: a viewport left over from the
    // combine would cover just one corner of it.
    const auto elsewhere = Create<RenderTexture>(64, 48);
    Immediate::SetTarget(elsewhere);
    ocean->Tick(1.0f);
    EXPECT_EQ(RenderTexture::Active(), elsewhere) << "the target that was active is active again";
    // And all of it, not the grid's corner, is drawn into after.
    Immediate::LoadPixelMatrix();
    Immediate::DrawTexture({0.0f, 0.0f, 64.0f, 48.0f}, Texture::Plain(kWhite));
    const Image drawn = elsewhere->Read();
    // Three of these points lie outside the 32 by 32 corner and so would stay unpainted under a
    // leftover viewport.
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(63, 47), std::pair(40, 8), std::pair(8, 40)}) {
        EXPECT_THAT(drawn.At(x, y), Testing::IsColor(kWhite)) << x << ", " << y;
    }
    Immediate::SetTarget(nullptr);

    const std::vector<Color> heights = Texels(ocean->bufferHFinal());
    const std::vector<Color> alongX = Texels(ocean->bufferDxFinal());
    const std::vector<Color> alongZ = Texels(ocean->bufferDyFinal());
    const std::vector<Color> displacement = Texels(ocean->bufferDisplacement());
    const std::vector<Color> normals = Texels(ocean->bufferNormalMap());
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // The values are copied unchanged, so they are compared exactly: red takes the x
        // displacement, green the height and blue the z displacement, which comes from the Dy
        // buffer.
        ASSERT_EQ(displacement[i].r, alongX[i].r) << i;
        ASSERT_EQ(displacement[i].g, heights[i].r) << i;
        ASSERT_EQ(displacement[i].b, alongZ[i].r) << i;
        const Vector3 normal(normals[i].r, normals[i].g, normals[i].b);
        ASSERT_NEAR(glm::length(normal), 1.0f, 1e-4f) << i;
        // The surface must face upwards everywhere, so y has to be positive; a unit length alone
        // would let a flipped normal pass.
        ASSERT_GT(normal.y, 0.0f) << i;
    }
    EXPECT_EQ(ocean->bufferDisplacement()->wrap, TextureWrap::Repeat);
    EXPECT_TRUE(ocean->bufferNormalMap()->mipmaps);
}

TEST_F(FFTWaterTest, TheWaterMaterialGetsTheMapsAndThePatch) {
    const auto ocean = Ocean(16, 3.0f, 40.0f);
    const auto water = Create<Material>(Shader::Find("FFT/Water"));
    ocean->SetRenderTickMaterial(water);
    ocean->LateTick();
    EXPECT_EQ(water->GetTexture("_BumpMap"), Handle<Texture>(ocean->bufferNormalMap()));
    EXPECT_EQ(water->GetTexture("_DispTex"), Handle<Texture>(ocean->bufferDisplacement()));
    // Twice the width of a grid cell: 40 * 2 / 16 = 5 units, and 2.5 once the grid has 32 cells a
    // side.
    EXPECT_FLOAT_EQ(water->GetFloat("_BumpMapTexelSize"), 40.0f * 2.0f / 16.0f);
    EXPECT_FLOAT_EQ(water->GetFloat("L"), 40.0f);

    // A second Init replaces the buffers, so the material has to be given the new textures. It was
    // set just once, which means the ocean itself must remember it.
    ocean->Init(32);
    ocean->LateTick();
    EXPECT_EQ(water->GetTexture("_DispTex"), Handle<Texture>(ocean->bufferDisplacement())) << "kept through a new grid";
    EXPECT_FLOAT_EQ(water->GetFloat("_BumpMapTexelSize"), 40.0f * 2.0f / 32.0f);
}

TEST_F(FFTWaterTest, ReleaseLetsGoOfEverythingAndInitBuildsAgain) {
    const auto ocean = Ocean(64);
    // These handles are taken before the release because the ocean's own accessors are empty
    // afterwards; they turn false when the textures are destroyed.
    const Handle<RenderTexture> displacement = ocean->bufferDisplacement();
    const Handle<Texture> twiddles = ocean->texButterfly();
    ocean->Release();
    EXPECT_FALSE(displacement) << "destroyed";
    EXPECT_FALSE(twiddles);
    EXPECT_FALSE(ocean->IsInitialised());
    EXPECT_FALSE(ocean->bufferHFinal());
    // A Tick without buffers must simply do nothing, as a frame may still call it after a release.
    ocean->Tick(1.0f);

    ocean->Init(128);
    EXPECT_EQ(ocean->N(), 128);
    ocean->Tick(1.0f);
    EXPECT_EQ(ocean->bufferDisplacement()->Width(), 128);
}

TEST_F(FFTWaterTest, GridsOfNoCellsAreRefused) {
    FFTGPUSpectrum ocean;
    for (const int size : {0, -16}) {
        // Caught by hand and not with EXPECT_THROW, because the message has to name the refused
        // size. ADD_FAILURE is reached only if Init returns normally.
        try {
            ocean.Init(size);
            ADD_FAILURE() << size;
        } catch (const std::invalid_argument& refused) {
            EXPECT_THAT(refused.what(), testing::HasSubstr(std::to_string(size)));
        }
        EXPECT_FALSE(ocean.IsInitialised());
    }
}

TEST_F(FFTWaterTest, PatchesWithoutASideAreRefusedAndTheWaterKeepsTheLastGoodOne) {
    const auto ocean = Ocean(16, 3.0f, 20.0f);
    // NaN needs its own case: every ordered comparison with it is false, so a test for L <= 0
    // would let it through.
    for (const float L :
         {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(ocean->SetL(L), std::invalid_argument) << L;
    }
    EXPECT_EQ(ocean->L(), 20.0f);

    const Testing::LogCapture log;
    const auto object = Create<SceneObject>("Ocean");
    // Inactive while the fields are filled in, because adding the component to an active object
    // would enable it at once with its default values.
    object->SetActive(false);
    const auto water = object->AddComponent<FFTWater>();
    water->Size = 16;
    water->windVelocity = 3.0f;
    water->L = 20.0f;
    object->SetActive(true);
    // One frame with a valid patch first, so there is a good value to fall back on. The two frames
    // after the change show that the error is logged once, not in each frame.
    screen.Frame();
    water->L = 0.0f;
    screen.Frame();
    screen.Frame();
    EXPECT_EQ(log.Count("\"Ocean\": an ocean patch of 0 metres a side"), 1) << "once, not every frame";
    EXPECT_EQ(water->fft()->L(), 20.0f);
    // A patch of side 0 that reached the shaders could divide by zero, so the displacement is
    // searched for NaN and infinity.
    for (const Color& texel : Texels(water->fft()->bufferDisplacement())) {
        ASSERT_TRUE(std::isfinite(texel.r) && std::isfinite(texel.g) && std::isfinite(texel.b));
    }
    DestroyNow(object);
}

TEST_F(FFTWaterTest, TheComponentAnimatesWhileEnabledAndLetsGoWhenDisabled) {
    // Size is read when the component is enabled, so it is changed while disabled; 100 then
    // becomes a grid of 128. The script ends by storing the component in a global, since its
    // locals are gone when the chunk returns and the later snippets need it.
    lua.Run(R"(
        local object = Engine.SceneObject("Ocean")
        local water = object:AddComponent("Torvik.Experimental.FFTWater")
        assert(water.isInit and water.m_fft.N == 256, "enabled at once, with the default size")
        water.enabled = false
        water.Size, water.windVelocity, water.L = 100, 3, 20
        water.WaterMaterial = Engine.Material(Engine.Shader.Find("FFT/Water"))
        water.cam = Engine.SceneObject("Eye"):AddComponent(Engine.Camera)
        water.cam.depthNormalsTexture = true
        water.enabled = true
        assert(Torvik.Experimental.FFTWater.IsSupport())
        assert(water.isInit and water.m_fft.N == 128 and water.m_fft.kernelFFTX == 0)
        assert(water.m_fft.m_windDir.x > 0.7 and water.m_fft.m_bufferHFinal)
        ocean = water
    )");
    screen.Frame();
    EXPECT_TRUE(lua.Run<bool>("return ocean.WaterMaterial:GetTexture('_DispTex') == ocean.m_fft.bufferDisplacement"));
    EXPECT_FLOAT_EQ(lua.Run<float>("return ocean.m_fft.m_L"), 20.0f) << "copied every frame";
    // The script switched on depthNormalsTexture alone, so depthTexture is the component's doing.
    // It must add its flag without clearing the other.
    EXPECT_TRUE(lua.Run<bool>("return ocean.cam.depthTexture")) << "the water may read what lies beneath";
    EXPECT_TRUE(lua.Run<bool>("return ocean.cam.depthNormalsTexture")) << "what another asked for stays";
    // Unlike Size, the wind is picked up by the running ocean, without disabling it.
    lua.Run("ocean.windVelocity = 5");
    screen.Frame();
    EXPECT_FLOAT_EQ(lua.Run<float>("return ocean.m_fft.windVelocity"), 5.0f) << "copied every frame";
    lua.Run("ocean.enabled = false");
    EXPECT_TRUE(lua.Run<bool>("return not ocean.isInit and ocean.m_fft == nil"));
    lua.Run("ocean.enabled = true");
    EXPECT_TRUE(lua.Run<bool>("return ocean.isInit"));
    lua.Run("ocean.owner:Destroy()");
    screen.Frame();
}

TEST_F(FFTWaterTest, AComponentWithoutCellsLogsAndLeavesTheFrameAlone) {
    const Testing::LogCapture log;
    const auto object = Create<SceneObject>("Ocean");
    object->SetActive(false);
    const auto water = object->AddComponent<FFTWater>();
    water->Size = 0;
    // Enabling meets the refusal of a grid without cells. The component has to turn it into a log
    // message and stay uninitialised, as an exception passing through here would end the test.
    object->SetActive(true);
    EXPECT_FALSE(water->isInit());
    EXPECT_EQ(log.Count("\"Ocean\": an ocean grid of 0 cells"), 1);
    EXPECT_THAT(screen.Frame().At(32, 32), testing::Not(Testing::IsColor(Testing::kMagenta)));
}

// A plain TEST without the fixture, so no graphics are set up and compute support is reported as
// missing. The component is still added, but it creates no spectrum object.
TEST(FFTWater, WithoutComputeKernelsItLogsAndStandsStill) {
    const Testing::LogCapture log;
    const auto object = Create<SceneObject>("Ocean");
    const auto water = object->AddComponent<FFTWater>();
    EXPECT_FALSE(FFTWater::IsSupport());
    EXPECT_FALSE(water->isInit());
    EXPECT_FALSE(water->fft());
    EXPECT_EQ(log.Count("runs no compute kernels"), 1);
    DestroyNow(object);
}

}  // namespace
}  // namespace Torvik::Experimental
