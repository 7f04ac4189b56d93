#pragma once

#include "base/log.h"

namespace Framework::Log {

/// As `Base::Guarded`, for the queues that report a failure as an error rather than as an exception.
template <class Action>
void RunLoggingErrors(const Action& action) {
    try {
        action();
    } catch (const Base::ScriptError& failure) {
        Base::Log(Base::LogKind::Error, failure.what(), failure.Traceback());
    } catch (const std::exception& failure) {
        Base::Log(Base::LogKind::Error, failure.what());
    }
}

}  // namespace Framework::Log
