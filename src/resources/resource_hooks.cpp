/*
 * Builds one set of hooks on first use and resets it in place at shutdown, so references from
 * `Get` stay valid.
 */
#include "resources/resource_hooks.h"

#include "engine/loop/application.h"

namespace Ilvo {

ResourceHooks& ResourceHooks::Get() {
    static auto& hooks = []() -> ResourceHooks& {
        Engine::Application::OnShutDown() += [] { Get() = ResourceHooks(); };
        return *new ResourceHooks;
    }();
    return hooks;
}

}  // namespace Ilvo
