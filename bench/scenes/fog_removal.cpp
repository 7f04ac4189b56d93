// The fog's worker taking 4,000 revealers out of a list of 4,000 in one update, against 400 out of 400: the figure is
// about 10 where removal is linear in the number removed, and near 100 where each removal searches the list.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "bench/harness.h"
#include "scenes/chess/chess_fog.h"

namespace {

using Torvik::Experimental::Chess::BaseFogRevealer;
using Torvik::Experimental::Chess::ChessFogCore;
using Torvik::Experimental::Chess::IFogRevealer;

/// Revealers in the order they were added, and the same in the order they go.
struct Crowd {
    explicit Crowd(int count) {
        std::mt19937 random(count);
        for (int i = 0; i < count; ++i) {
            added.push_back(BaseFogRevealer::Get());
        }
        leaving = added;
        std::shuffle(leaving.begin(), leaving.end(), random);
    }

    std::vector<std::shared_ptr<IFogRevealer>> added;
    std::vector<std::shared_ptr<IFogRevealer>> leaving;
};

/// Fills the list (untimed), queues every removal (untimed), and times the update that drains them.
void Drain(benchmark::State& state, ChessFogCore& core, const Crowd& crowd) {
    state.PauseTiming();
    for (const auto& revealer : crowd.added) {
        ChessFogCore::AddRevealer(revealer);
    }
    core.UpdateBuffer();
    for (const auto& revealer : crowd.leaving) {
        ChessFogCore::RemoveRevealer(revealer);
    }
    state.ResumeTiming();
    core.UpdateBuffer();
}

}  // namespace

int main() {
    // One tile, so that the update is all list work.
    ChessFogCore core(0.1f, 0.5f);
    core.Init(1, 1);
    const Crowd many(4000);
    const Crowd few(400);
    const int status = Bench::Compare(
        "fog_removal", 15, [&](benchmark::State& state) { Drain(state, core, many); },
        [&](benchmark::State& state) { Drain(state, core, few); });
    core.Release();
    return status;
}
