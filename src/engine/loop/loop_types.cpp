#include "engine/loop/loop_types.h"

#include "base/log.h"
#include "engine/loop/application.h"
#include "engine/loop/task.h"
#include "engine/loop/time.h"

namespace Engine {

void RegisterLoopTypes(Base::TypeRegistry& types) {
    using Base::LogKind;

    types.Namespace("Engine.Time")
        .StaticProperty("delta", &Time::Delta)
        .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
        .StaticProperty("scaled", &Time::Scaled)
        .StaticProperty("unscaled", &Time::Unscaled)
        .StaticProperty("real", &Time::Real)
        .StaticProperty("frameCount", &Time::FrameCount)
        .StaticProperty("scale", &Time::Scale, &Time::SetScale)
        .StaticProperty("fixedDelta", &Time::FixedDelta, &Time::SetFixedDelta);

    types.Namespace("Engine.Application")
        .Static("Quit", &Application::Quit, {0})
        .StaticProperty("targetFrameRate", &Application::TargetFrameRate, &Application::SetTargetFrameRate)
        .StaticProperty("isPaused", &Application::IsPaused)
        .StaticProperty("isFocused", &Application::IsFocused)
        .StaticEvent("onLowMemory", Application::OnLowMemory())
        .StaticEvent("onQuitting", Application::OnQuitting());

    types.Class<TaskRun>("Engine.Task").ReadOnly("isDone", &TaskRun::IsDone).Method("Stop", &TaskRun::Stop);

    types.Enum<LogKind>("Engine.LogKind", {{"Error", LogKind::Error},
                                           {"Assert", LogKind::Assert},
                                           {"Warning", LogKind::Warning},
                                           {"Info", LogKind::Info},
                                           {"Exception", LogKind::Exception}});
    types.Namespace("Engine.Log")
        .Static("Info", [](std::string_view message) { Base::Log(LogKind::Info, message); })
        .Static("Warning", [](std::string_view message) { Base::Log(LogKind::Warning, message); })
        .Static("Error", [](std::string_view message) { Base::Log(LogKind::Error, message); })
        .StaticEvent("onMessage", Base::MainThreadLog());
}

}  // namespace Engine
