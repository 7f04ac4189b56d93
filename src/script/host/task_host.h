#pragma once

#include "engine/scene/component.h"

namespace Torvik::Lua {

/// Does nothing but give the scripts' tasks a component to run on.
class TaskHost final : public Engine::Component {};

}  // namespace Torvik::Lua
