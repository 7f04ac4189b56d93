#include "engine/loop/time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/host/host.h"
#include "engine/loop/application.h"

namespace Engine::Time {
namespace {

struct Clock {
    float scale = 1.0f;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float fixedDelta = 0.02f;
    double scaled = 0.0;
    double unscaled = 0.0;
    /// How far the fixed steps have got.
    double fixed = 0.0;
    bool inFixedStep = false;
    std::int64_t frames = 0;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

// The speed and the fixed step are the run's own, and the next run starts with the usual ones. The clock goes on, and
// the fixed steps start from where it stands, so that the next run's first one does not come early on what this run
// left over.
const bool kRestoredAtShutdown = (
    Application::OnShutDown() +=
    [] {
        const Clock usual;
        TheClock().scale = usual.scale;
        TheClock().fixedDelta = usual.fixedDelta;
        TheClock().fixed = TheClock().scaled;
    },
    true);

}  // namespace

float Delta() {
    return TheClock().inFixedStep ? TheClock().fixedDelta : TheClock().delta;
}

float UnscaledDelta() {
    return TheClock().unscaledDelta;
}

double Scaled() {
    return TheClock().scaled;
}

double Unscaled() {
    return TheClock().unscaled;
}

double Real() {
    return CurrentHost().Now();
}

std::int64_t FrameCount() {
    return TheClock().frames;
}

float Scale() {
    return TheClock().scale;
}

void SetScale(float scale) {
    if (!(scale >= 0.0f && scale <= 100.0f)) {
        throw std::out_of_range("the time scale must be from 0 to 100");
    }
    TheClock().scale = scale;
}

float FixedDelta() {
    return TheClock().fixedDelta;
}

void SetFixedDelta(float seconds) {
    if (!(seconds >= 0.0001f && seconds <= 10.0f)) {
        throw std::out_of_range("the fixed step must be from 0.0001 to 10 seconds");
    }
    TheClock().fixedDelta = seconds;
}

void Advance(float unscaledDelta) {
    Clock& clock = TheClock();
    clock.unscaledDelta = std::max(0.0f, unscaledDelta);
    clock.delta = std::min(clock.unscaledDelta, kMaxDelta) * clock.scale;
    clock.unscaled += clock.unscaledDelta;
    clock.scaled += clock.delta;
    ++clock.frames;
}

bool NextFixedStep() {
    Clock& clock = TheClock();
    clock.inFixedStep = clock.fixed + clock.fixedDelta <= clock.scaled;
    if (clock.inFixedStep) {
        clock.fixed += clock.fixedDelta;
    }
    return clock.inFixedStep;
}

}  // namespace Engine::Time
