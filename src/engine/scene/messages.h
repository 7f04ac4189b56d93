#pragma once

#include <string>

namespace Engine {

/// Any thread. At the start of the next frame, calls `method` with `text` on the components of the active object named
/// `objectName`. Messages arrive in order; one that nobody receives is logged.
void PostMessage(std::string objectName, std::string method, std::string text);

/// For the frame loop.
void DeliverMessages();

}  // namespace Engine
