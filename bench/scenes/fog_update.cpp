// One update of a 256 x 256 fog of war lit by 4,000 revealers of radius 0 to 3, as the fog's worker makes it, against
// the same seven steps written plainly on byte arrays: one thread, no atomics, no locks, and revealers as plain
// structs. The worker's figure includes the revealers' atomic fields and the cells stored as whole bytes.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/harness.h"
#include "scenes/chess/chess_fog.h"

namespace {

using Torvik::Experimental::Chess::BaseFogRevealer;
using Torvik::Experimental::Chess::ChessFogCore;

constexpr int kSide = 256;
constexpr int kRevealers = 4000;

struct PlainRevealer {
    int x = 0;
    int y = 0;
    int radius = 0;
    bool valid = true;
};

/// The seven steps, on one thread.
struct PlainFog {
    std::vector<std::uint8_t> picture = std::vector<std::uint8_t>(kSide * kSide * 4, 0);
    std::vector<std::uint8_t> work = std::vector<std::uint8_t>(kSide * kSide * 4, 0);
    std::vector<PlainRevealer> revealers;
    std::vector<PlainRevealer> added;
    std::vector<PlainRevealer> removed;
    float blendFactor = 0.3f;
    float elapsed = 0.0f;
};

}  // namespace

// Visible to other files, so that the compiler keeps the baseline's loops as they are written.
[[gnu::noinline]] void UpdatePlainly(PlainFog& fog) {
    while (!fog.added.empty()) {
        fog.revealers.push_back(fog.added.back());
        fog.added.pop_back();
    }
    fog.removed.clear();
    const float f = std::clamp(fog.blendFactor + fog.elapsed / 0.5f, 0.0f, 1.0f);
    const int cells = kSide * kSide;
    for (int cell = 0; cell < cells; ++cell) {
        for (int channel = 0; channel < 4; ++channel) {
            std::uint8_t& c0 = fog.picture[cell * 4 + channel];
            const std::uint8_t c1 = fog.work[cell * 4 + channel];
            c0 = static_cast<std::uint8_t>(static_cast<float>(c0) + static_cast<float>(c1 - c0) * f);
        }
        fog.work[cell * 4] = 0;
    }
    for (const PlainRevealer& revealer : fog.revealers) {
        if (!revealer.valid) {
            continue;
        }
        for (int j = std::max(revealer.y - revealer.radius, 0); j <= std::min(revealer.y + revealer.radius, kSide - 1);
             ++j) {
            for (int i = std::max(revealer.x - revealer.radius, 0);
                 i <= std::min(revealer.x + revealer.radius, kSide - 1); ++i) {
                fog.work[(i + j * kSide) * 4] = 255;
            }
        }
    }
    for (int cell = 0; cell < cells; ++cell) {
        fog.work[cell * 4 + 1] = std::max(fog.work[cell * 4 + 1], fog.work[cell * 4]);
    }
    for (int cell = 0; cell < cells; ++cell) {
        fog.picture[cell * 4 + 2] = fog.work[cell * 4];
        fog.picture[cell * 4 + 3] = fog.work[cell * 4 + 1];
    }
}

int main() {
    std::mt19937 random(20);
    std::uniform_int_distribution<int> tile(0, kSide - 1);
    std::uniform_int_distribution<int> radius(0, 3);
    PlainFog plain;
    ChessFogCore core(0.1f, 0.5f);
    core.Init(kSide, kSide);
    std::vector<std::shared_ptr<BaseFogRevealer>> revealers;
    for (int i = 0; i < kRevealers; ++i) {
        const PlainRevealer revealer{tile(random), tile(random), radius(random)};
        plain.added.push_back(revealer);
        const auto pooled = BaseFogRevealer::Get();
        pooled->SetPosition({revealer.x, revealer.y});
        pooled->SetRadius(revealer.radius);
        pooled->SetValid(true);
        ChessFogCore::AddRevealer(pooled);
        revealers.push_back(pooled);
    }
    // The core stays in its blending state, so that its worker only looks at the state.
    const int status = Bench::Compare(
        "fog_update", 3, [&] { core.UpdateBuffer(); }, [&] { UpdatePlainly(plain); });
    benchmark::DoNotOptimize(core.textureBuffer().data());
    benchmark::DoNotOptimize(plain.picture.data());
    core.Release();
    return status;
}
