#include "core/timers/timer_mod.h"

#include <algorithm>

#include "engine/loop/application.h"
#include "engine/loop/time.h"

namespace Framework::Asset {
namespace {

// The timers call the scripts of one run of the game, so the next run starts with none, and unpaused.
const bool kClearedAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        TimerMod::Instance().ClearAllAction();
        TimerMod::Pause = false;
    },
    true);

}  // namespace

TimerMod& TimerMod::Instance() {
    static const std::shared_ptr<TimerMod> instance(new TimerMod);
    return *instance;
}

void TimerMod::SetTimeout(Base::Action<> fun, float time, bool loop, bool canPause, bool scaledTime) {
    if (!fun.GetTarget()) {
        throw Base::NullError("the timer's handler is null");
    }
    if (!(time > 0)) {
        fun();
    } else if (!HasAction(fun)) {
        const TimeFunc timer{std::move(fun), time, time, loop, canPause, scaledTime};
        Instance().m_timers.push_back(std::make_shared<Timer>(timer));
    }
}

void TimerMod::SetTimeoutScaled(Base::Action<> fun, float time, bool loop, bool canPause) {
    SetTimeout(std::move(fun), time, loop, canPause, true);
}

void TimerMod::SetTimeInterval(Base::Action<> fun, float interval, bool canPause) {
    if (interval > 0) {
        SetTimeout(std::move(fun), interval, true, canPause, false);
    }
}

void TimerMod::SetTimeIntervalScaled(Base::Action<> fun, float interval, bool canPause) {
    if (interval > 0) {
        SetTimeout(std::move(fun), interval, true, canPause, true);
    }
}

bool TimerMod::HasAction(const Base::Action<>& fun) {
    return std::ranges::any_of(Instance().m_timers,
                               [&](const auto& timer) { return timer->handler == fun && timer->handler; });
}

template <class Predicate>
void TimerMod::RemoveIf(Predicate matches) {
    // The copy lets go of the handlers once the list is in order: their destructors may come back to it.
    const auto before = m_timers;
    std::erase_if(m_timers, [&](const auto& timer) { return timer->removed = matches(*timer); });
}

void TimerMod::RemoveTimeaction(const Base::Action<>& fun) {
    Instance().RemoveIf([&](const Timer& timer) { return timer.handler == fun; });
}

void TimerMod::ClearAllCanPaused() {
    Instance().RemoveIf([](const Timer& timer) { return timer.canPause; });
}

void TimerMod::ClearAllAction() {
    RemoveIf([](const Timer&) { return true; });
}

void TimerMod::Update() {
    const float realDelta = Engine::Time::UnscaledDelta();
    const float scaledDelta = realDelta * Engine::Time::Scale();
    for (const auto present = m_timers; const std::shared_ptr<Timer>& timer : present) {
        if (timer->removed || (timer->canPause && Pause)) {
            continue;
        }
        timer->time -= timer->scaledTime ? scaledDelta : realDelta;
        if (timer->time <= 0) {
            Fire(*timer);
        }
    }
}

void TimerMod::Fire(Timer& timer) {
    const auto settle = [&] {
        timer.Reset();
        if (!timer.loop || !timer.handler) {
            RemoveIf([&](const Timer& listed) { return &listed == &timer; });
        }
    };
    try {
        timer.handler();
    } catch (...) {
        // Or it would fail again in every frame, and the timers behind it would never run.
        settle();
        throw;
    }
    settle();
}

std::string TimerMod::GetDoubleTimer(int number) {
    return (number <= 9 ? "0" : "") + std::to_string(number);
}

}  // namespace Framework::Asset
