/*
 * Publishes the clocks, the application, task runs and logging to scripts under `Engine` names.
 * Properties are bound to the engine's own functions, so scripts read the current state and meet
 * the same range checks as C++ code. A property given a getter alone cannot be set.
 */
#include "engine/loop/loop_types.h"

#include "base/log.h"
#include "engine/loop/application.h"
#include "engine/loop/task.h"
#include "engine/loop/time.h"

namespace Engine {

void RegisterLoopTypes(Base::TypeRegistry& types) {
    using Base::LogKind;

    // Only `scale` and `fixedDelta` have setters. These throw outside 0 to 100 and 0.0001 to 10,
    // and a new scale affects deltas from the next `Advance` on.
    types.Namespace("Engine.Time")
        .Doc("The frame's clocks: scaled, unscaled and real time, deltas, the time scale and the fixed step.")
        .StaticProperty("delta", &Time::Delta)
        .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
        .StaticProperty("scaled", &Time::Scaled)
        .StaticProperty("unscaled", &Time::Unscaled)
        .StaticProperty("real", &Time::Real)
        .StaticProperty("frameCount", &Time::FrameCount)
        .StaticProperty("scale", &Time::Scale, &Time::SetScale)
        .StaticProperty("fixedDelta", &Time::FixedDelta, &Time::SetFixedDelta);

    // A function pointer carries no default arguments, so the 0 for `Quit` is given again here.
    // Pause and focus have no setters, as they are reported from outside the script.
    types.Namespace("Engine.Application")
        .Doc(
            "The running application: quitting, whether it is paused or focused, the target frame rate and low memory.")
        .Static("Quit", &Application::Quit, {0})
        .StaticProperty("targetFrameRate", &Application::TargetFrameRate, &Application::SetTargetFrameRate)
        .StaticProperty("isPaused", &Application::IsPaused)
        .StaticProperty("isFocused", &Application::IsFocused)
        .StaticEvent("onLowMemory", Application::OnLowMemory())
        .StaticEvent("onQuitting", Application::OnQuitting());

    // A `Task` converted to a script value becomes one of these. Converting it back calls `Take`,
    // which throws if the run has been started or taken before, so one coroutine never gets two
    // drivers.
    types.Class<TaskRun>("Engine.Task")
        .Doc("A task as an object: start it on a component, then ask whether it is done or stop it.")
        .ReadOnly("isDone", &TaskRun::IsDone)
        .Method("Stop", &TaskRun::Stop);

    // Listed by hand: a kind added to `LogKind` needs an entry here to have a name in scripts.
    types
        .Enum<LogKind>("Engine.LogKind", {{"Error", LogKind::Error},
                                          {"Assert", LogKind::Assert},
                                          {"Warning", LogKind::Warning},
                                          {"Info", LogKind::Info},
                                          {"Exception", LogKind::Exception}})
        .Doc("The kinds of log message.");
    // Each function fixes its kind, so these write three of the kinds above.
    types.Namespace("Engine.Log")
        .Doc("Writes info, warnings and errors to the log; onMessage hears what the main thread logs.")
        .Static("Info", [](std::string_view message) { Base::Log(LogKind::Info, message); })
        .Static("Warning", [](std::string_view message) { Base::Log(LogKind::Warning, message); })
        .Static("Error", [](std::string_view message) { Base::Log(LogKind::Error, message); })
        .StaticEvent("onMessage", Base::MainThreadLog());
}

}  // namespace Engine
