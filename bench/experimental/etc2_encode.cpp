// Encoding a 1024 x 1024 picture into ETC2 RGBA: ours runs the compute kernels, from the dispatch until the blocks
// are finished (read back from the integer texture, which waits for them; the kernel's compilation and the source's
// upload come before the timing), against the same encoder's CPU form on the job system's thread pool. The same
// encoder on one thread is noted too. Both write the same bytes, which is checked first.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "base/type_registry.h"
#include "bench/harness.h"
#include "engine/engine_types.h"
#include "engine/graphics/render_texture.h"
#include "engine/jobs/jobs.h"
#include "experimental/texture_compression/etc2_encoder.h"
#include "experimental/texture_compression/runtime_texture_compress.h"
#include "support/test_screen.h"

namespace {

using Torvik::Experimental::RTC::RuntimeTextureCompress;

constexpr int kSide = 1024;

/// Smooth ramps, soft noise, hard edges and see-through parts, in cells of 64 pixels: a game texture's mix.
Engine::Image Picture() {
    Engine::Image image(kSide, kSide);
    std::uint32_t seed = 23;
    const auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 24) / 255.0f;
    };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float u = static_cast<float>(x) / kSide;
            const float v = static_cast<float>(y) / kSide;
            Engine::Color colour{0.2f + 0.6f * u, 0.3f + 0.5f * v, 0.8f - 0.5f * u * v, 1.0f};
            switch ((x / 64 + 3 * (y / 64)) % 4) {
                case 1:
                    colour = colour * Engine::Color{0.9f + 0.1f * noise(), 0.9f + 0.1f * noise(), 1.0f, 1.0f};
                    break;
                case 2:
                    colour = ((x / 8 + y / 8) % 2 == 0) ? Engine::Color{0.9f, 0.3f, 0.2f, 1.0f} : colour;
                    break;
                case 3:
                    colour.a = 0.5f + 0.5f * std::sin(static_cast<float>(x + y) * 0.05f);
                    break;
                default:
                    break;
            }
            image.Set(x, y, colour);
        }
    }
    return image;
}

double OneThreadSeconds(const Engine::Image& image) {
    const int workers = Engine::Jobs::WorkerCount();
    Engine::Jobs::SetWorkerCount(1);
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const auto blocks = Torvik::Experimental::RTC::EncodeEtc2(image);
        benchmark::DoNotOptimize(blocks.data());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Engine::Jobs::SetWorkerCount(workers);
    return best;
}

}  // namespace

int main() {
    // The engine's types bring the importers with them, the compute program's among them.
    Engine::RegisterEngineTypes(Base::Types());
    const Testing::TestScreen screen(16, 16);
    const Engine::Image image = Picture();
    const auto source = Engine::Create<Engine::Texture>(image);
    RuntimeTextureCompress::Init(kSide);
    const Engine::Handle<Engine::RenderTexture> blocks = RuntimeTextureCompress::CompressTextureTarget();

    // Compiles the kernel, uploads the source, and checks that both forms agree.
    static_cast<void>(RuntimeTextureCompress::CompressTexture(source));
    const std::vector<std::uint8_t> onGpu = blocks->ReadBytes();
    const auto onCpu = Torvik::Experimental::RTC::EncodeEtc2(image);
    const auto cpuBytes = Torvik::Experimental::RTC::BlockBytes(onCpu);
    if (onGpu.size() != cpuBytes.size() || !std::equal(onGpu.begin(), onGpu.end(), cpuBytes.begin())) {
        fmt::print(stderr, "the kernel's blocks differ from the CPU form's\n");
        return 1;
    }
    Bench::Note("{} threads run jobs; one alone encodes in {:.1f} ms", Engine::Jobs::WorkerCount(),
                OneThreadSeconds(image) * 1e3);

    return Bench::Compare(
        "etc2_encode", 1.0,
        [&] {
            benchmark::DoNotOptimize(RuntimeTextureCompress::CompressTexture(source).Get());
            benchmark::DoNotOptimize(blocks->ReadBytes().data());
        },
        [&] {
            const auto encoded = Torvik::Experimental::RTC::EncodeEtc2(image);
            benchmark::DoNotOptimize(encoded.data());
        });
}
