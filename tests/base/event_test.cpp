/*
 * Pins down what handles and events do when a target goes away, the event itself is destroyed, or
 * several threads use it at once. Counter stands for a target held by shared pointers, Mortal for
 * an entity that is retired while its C++ object still exists.
 */
#include "base/event.h"

#include <gmock/gmock.h>

#include <thread>

namespace Base {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

struct Mortal : Entity {
    using Entity::Retire;
    void Hit() { ++hits; }
    int hits = 0;
};

TEST(Handle, StaysAbsentWhenItsSlotIsLetAgain) {
    Mortal first;
    const Handle<Mortal> old = &first;
    first.Retire();
    Mortal second;

    // The rest proves something only if the slot was really reused: the old handle must then
    // differ by more than its slot.
    ASSERT_EQ(second.Id().slot, old.Id().slot);
    EXPECT_TRUE(old == nullptr);
    EXPECT_FALSE(old == Handle<Mortal>(&second));
    EXPECT_THROW(old->Hit(), NullError);
}

TEST(Event, UnsubscribesOneEntryByTargetAndMethod) {
    Counter counter;
    Counter other;
    Event<int> event;
    event += {&counter, &Counter::Add};
    event += {&counter, &Counter::Add};
    event -= {&other, &Counter::Add};
    event -= {&counter, &Counter::Subtract};
    event(1);
    event -= {&counter, &Counter::Add};
    event(10);

    // Both entries add 1, one is removed, and the other adds 10: 1 + 1 + 10 = 12. The two removals
    // that match no entry change nothing.
    EXPECT_EQ(counter.total, 12);
}

TEST(Event, SkipsHandlersWhoseTargetIsGone) {
    Mortal mortal;
    auto counter = std::make_shared<Counter>();
    const Action<int> weak(counter.get(), &Counter::Add);
    Event<> event;
    event += {&mortal, &Mortal::Hit};

    mortal.Retire();
    counter.reset();
    event();
    weak(1);

    EXPECT_EQ(mortal.hits, 0);
    EXPECT_FALSE(weak);
}

TEST(Event, RaiseSurvivesHandlersThatDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    *event += [&] {
        *event += [&] { calls += "late"; };
        // The running handler and the list being walked must both outlive the event: "a" is still
        // written and "b" still called, but "late" is not.
        event.reset();
        calls += "a";
    };
    *event += [&] { calls += "b"; };
    (*event)();

    EXPECT_EQ(calls, "ab");
}

TEST(Event, ThreadsSubscribeWhileItIsRaised) {
    Event<> event;
    {
        const auto subscribe = [&] {
            for (int i = 0; i < 200; ++i) {
                event += [] {};
                event();
            }
        };
        const std::jthread first(subscribe);
        const std::jthread second(subscribe);
    }
    // The inner scope has joined both threads by now, so 2 * 200 subscriptions must all be there.
    EXPECT_EQ(event.Count(), 400U);
}

}  // namespace
}  // namespace Base
