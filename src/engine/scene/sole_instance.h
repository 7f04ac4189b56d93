#pragma once

#include <concepts>

#include "engine/scene/component.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// For a component of which one lives at a time, from its `OnCreate`: takes `slot` for `self`, or, where another
/// component holds it, destroys the object of `self` at once and returns false.
template <std::derived_from<Component> T>
[[nodiscard]] bool TakeSoleInstance(Handle<T>& slot, T& self) {
    if (slot && slot.Get() != &self) {
        DestroyNow(self.Owner());
        return false;
    }
    slot = &self;
    return true;
}

}  // namespace Engine
