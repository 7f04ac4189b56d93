#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ThirdSDK {

/// Shows a test tool what is in the scenes. It opens no port: the script that switches it on carries its answers.
class AutomationAgent final : public Engine::Component {
public:
    /// A JSON array of the root objects, each with "name", "active", "components" and "children".
    [[nodiscard]] std::string Describe() const;
    /// Calls a method on the components of the active object at `path`, and tells whether any has it.
    bool Drive(const std::string& path, const std::string& method, std::span<const Base::Value> arguments) const;
};

/// Switches the agent on and off. Main thread only.
class AgentUtil {
public:
    AgentUtil() = delete;

    static inline Base::Handle<AutomationAgent> agentMgr;

    /// Unless the agent exists, creates it on an object of its own that survives scene loads.
    static void Init();
    static void Release();
};

}  // namespace ThirdSDK
