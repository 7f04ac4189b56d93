// A frame of 10,000 updating components among 100,000 idle objects, against a loop of 10,000 virtual calls.
#include "bench/harness.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "support/allocation_counter.h"

namespace {

constexpr int kUpdating = 10'000;
constexpr int kIdlePerUpdating = 10;

struct Idle final : Engine::Component {};

struct Ticker final : Engine::Component {
    void Update() override { ++ticks; }
    int ticks = 0;
};

}  // namespace

// Visible to other files and not final, or the compiler would inline the calls that the baseline is there to make.
struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};

struct PlainTicker : Plain {
    [[gnu::noinline]] void Update() override { ++ticks; }
    int ticks = 0;
};

int main() {
    std::vector<std::unique_ptr<Plain>> plain;
    for (int i = 0; i < kUpdating; ++i) {
        plain.push_back(std::make_unique<PlainTicker>());
    }
    for (int i = 0; i < kUpdating; ++i) {
        Engine::Create<Engine::SceneObject>()->AddComponent<Ticker>();
    }
    for (int i = 0; i < kUpdating * kIdlePerUpdating; ++i) {
        Engine::Create<Engine::SceneObject>()->AddComponent<Idle>();
    }

    const auto frame = [] { Engine::StepFrame(1.0f / 30); };
    frame();
    frame();
    const Testing::AllocationCounter allocations;
    frame();
    Bench::Note("{} allocations in a steady frame", allocations.Count());

    return Bench::Compare("frame_update", 3, frame, [&] {
        benchmark::DoNotOptimize(plain);
        for (const auto& object : plain) {
            object->Update();
        }
    });
}
