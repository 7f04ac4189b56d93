#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <string_view>

/// A benchmark is a program that times our code against a baseline:
///
///     int main() {
///         const std::vector<double> inputs = ...;
///         return Bench::Compare("fp_sin", 0.4, [&] { ... }, [&] { ... });
///     }
///
/// Pass results to `benchmark::DoNotOptimize`, or the compiler may drop the work.
namespace Bench {

/// The work to time, done once for each call. It may take a `benchmark::State&`, to keep slow preparation out of the
/// figure with `PauseTiming` and `ResumeTiming`.
class Body {
public:
    template <class Work>
    Body(Work work)
        : m_loop([work = std::move(work)](benchmark::State& state) mutable {
              for (auto _ : state) {
                  if constexpr (std::invocable<Work, benchmark::State&>) {
                      work(state);
                  } else {
                      work();
                  }
              }
          }) {}

    void Run(benchmark::State& state) const { m_loop(state); }

private:
    std::function<void(benchmark::State&)> m_loop;
};

/// Times the two in turns, by the wall clock, and prints "NAME RATIO LIMIT": our best time over the baseline's best.
/// Takes a few seconds; keep one call of each body under five. Returns the exit code, which a miss does not change.
int Compare(std::string_view name, double limit, const Body& ours, const Body& baseline);

/// Prints a further figure, on standard error.
template <class... Args>
void Note(fmt::format_string<Args...> pattern, Args&&... arguments) {
    fmt::print(stderr, "  {}\n", fmt::format(pattern, std::forward<Args>(arguments)...));
}

}  // namespace Bench
