/*
 * Holds the run's exit code, frame rate, pause, focus and events in one shared state, and tears
 * the run down. `Shutdown` tells quitting handlers and components first, while their objects still
 * exist, then destroys the objects, then raises the last event. The plain values are reset after
 * that, but the events keep their handlers, so a subscription made once serves the next run too.
 */
#include "engine/loop/application.h"

#include "base/log.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/scene.h"

namespace Engine::Application {
namespace {

constexpr int kDefaultFrameRate = 60;

struct State {
    std::optional<int> exitCode;
    int frameRate = kDefaultFrameRate;
    bool paused = false;
    bool focused = true;
    Base::Event<> lowMemory;
    Base::Event<> quitting;
    Base::Event<> shutDown;
};

State& TheState() {
    // Made on first use, because the clock subscribes during static initialization, and never
    // destroyed, so late users at exit still find it.
    static auto& state = *new State;
    return state;
}

}  // namespace

void Quit(int exitCode) {
    // Later calls change nothing: `Quit(2)` followed by `Quit(0)` ends the run with 2.
    if (!TheState().exitCode) {
        TheState().exitCode = exitCode;
    }
}

std::optional<int> ExitCode() {
    return TheState().exitCode;
}

int TargetFrameRate() {
    return TheState().frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    TheState().frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

bool IsPaused() {
    return TheState().paused;
}

void SetPaused(bool paused) {
    // The new value is stored before components are told, so one that asks `IsPaused` from its
    // callback already sees it. Reporting the same value twice tells them nothing.
    if (std::exchange(TheState().paused, paused) != paused) {
        ComponentSchedule::Instance().Pause(paused);
    }
}

bool IsFocused() {
    return TheState().focused;
}

void SetFocused(bool focused) {
    if (std::exchange(TheState().focused, focused) != focused) {
        ComponentSchedule::Instance().Focus(focused);
    }
}

Base::Event<>& OnLowMemory() {
    return TheState().lowMemory;
}

Base::Event<>& OnQuitting() {
    return TheState().quitting;
}

Base::Event<>& OnShutDown() {
    return TheState().shutDown;
}

void Shutdown() {
    Base::RaiseGuarded(OnQuitting());
    ComponentSchedule::Instance().Quit();

    for (const Handle<Scene> scene : Scene::All()) {
        DestroyNow(scene);
    }
    DestroyNow(Scene::Persistent());
    for (const Base::EntityId id : Base::Entity::All()) {
        DestroyNow(Base::Cast<EngineObject>(Base::Entity::Find(id)));
    }
    CollectDestroyed();
    Base::RaiseGuarded(OnShutDown());

    // The next run starts as the first did. No component is left to hear of the pause or focus coming back.
    State& state = TheState();
    state.exitCode.reset();
    state.frameRate = kDefaultFrameRate;
    state.paused = false;
    state.focused = true;
}

}  // namespace Engine::Application
