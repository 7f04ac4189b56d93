// Making and dispatching a pooled notification to 8 listeners, against a map of lists of std::function.
#include "bench/harness.h"
#include "core/notifications/noti_center.h"
#include "core/pools/tuple.h"
#include "engine/maths/maths.h"
#include "support/allocation_counter.h"

int main() {
    using Engine::Vector2;
    using Framework::Noti::INotification;
    using Touch = Framework::Noti::Notification<int, Vector2>;
    constexpr int kListeners = 8;
    constexpr int kNames = 32;

    Framework::Noti::NotiCenter center;
    std::unordered_map<std::string, std::vector<std::function<void(int, Vector2)>>> plain;
    // The listeners of both sides keep references to these sums, so the array must stay in place
    // while either side is called.
    std::array<std::int64_t, kListeners> sums{};
    for (int i = 0; i < kNames; ++i) {
        const std::string name = "SCREEN_TOUCH_" + std::to_string(i);
        for (std::int64_t& sum : sums) {
            // The downcast is unchecked. It holds because the dispatch below passes an int and a
            // Vector2, the types that `Touch` names.
            center.AddListener(name, [&sum](INotification& noti) { sum += static_cast<Touch&>(noti).data1(); });
            plain[name].emplace_back([&sum](int pointer, Vector2) { sum += pointer; });
        }
    }

    // One of the 32 names registered above, numbered 0 to 31, so the baseline's find always hits
    // and its result can be used without a test.
    const std::string name = "SCREEN_TOUCH_17";
    const auto notify = [&] { center.Dispatch(name, 1, Vector2(2, 3)); };
    const auto borrow = [] { const Framework::Utils::NonEngine::ScopedTuple tuple(1.0f, Engine::kWhite); };
    // One call of each before counting lets the pools fill and keeps that first cost out of the
    // figure. The tuple is only counted, not timed.
    notify();
    borrow();
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) {
        notify();
        borrow();
    }
    Bench::Note("{} allocations in 1000 notifications and 1000 tuples", allocations.Count());

    return Bench::Compare("notify", 1.5, notify, [&] {
        // Looks the name up on every call, as the dispatch has to do on our side.
        for (const auto& listener : plain.find(name)->second) {
            listener(1, Vector2(2, 3));
        }
    });
}
