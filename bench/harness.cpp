/*
 * Times two bodies in alternate short turns and prints the ratio of their best times. Each body is
 * registered with Google Benchmark under its own name and run by that name, with the contender
 * itself as the reporter that receives the results. Alternating exposes both sides to the same
 * drift in the machine's speed. The registrations refer to the caller's bodies, so they are
 * cleared before Compare returns.
 */
#include "bench/harness.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace Bench {
namespace {

// Noise only ever adds time, so many short turns give each side its chance of a quiet one.
constexpr int kMaxTurns = 30;
constexpr double kSecondsPerTurn = 0.03;
constexpr std::chrono::seconds kBudget{12};

/// Keeps the best time of one body.
class Contender final : benchmark::BenchmarkReporter {
public:
    // Keeps a reference to `body`, which must outlive the registration.
    Contender(const char* name, const Body& body) : m_name(name) {
        benchmark::RegisterBenchmark(name, [&body](benchmark::State& state) { body.Run(state); })
            ->UseRealTime()
            ->MinTime(kSecondsPerTurn);
    }

    // The name serves as the filter, so neither contender's name may match the other's.
    void TakeTurn() { benchmark::RunSpecifiedBenchmarks(this, m_name); }
    double BestSeconds() const { return m_best; }

private:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                throw std::runtime_error(run.error_message);
            }
            // The time covers all iterations of the run: 0.03 s over 1000 iterations is 30 us for
            // one.
            m_best = std::min(m_best, run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    std::string m_name;
    double m_best = std::numeric_limits<double>::infinity();
};

std::string FormatSeconds(double seconds) {
    if (seconds >= 1e-3) {
        return fmt::format("{:.1f} ms", seconds * 1e3);
    }
    return seconds >= 1e-6 ? fmt::format("{:.1f} us", seconds * 1e6) : fmt::format("{:.1f} ns", seconds * 1e9);
}

}  // namespace

int Compare(std::string_view name, double limit, const Body& ours, const Body& baseline) {
    Contender us("ours", ours);
    Contender them("baseline", baseline);
    const auto deadline = std::chrono::steady_clock::now() + kBudget;
    // The deadline is tested only between rounds, so a started round finishes and both sides get
    // equally many turns.
    for (int turn = 0; turn < kMaxTurns && std::chrono::steady_clock::now() < deadline; ++turn) {
        us.TakeTurn();
        them.TakeTurn();
    }
    benchmark::ClearRegisteredBenchmarks();

    Note("{}: {} against {}", name, FormatSeconds(us.BestSeconds()), FormatSeconds(them.BestSeconds()));
    fmt::print("{} {:.3f} {}\n", name, us.BestSeconds() / them.BestSeconds(), limit);
    return 0;
}

}  // namespace Bench
