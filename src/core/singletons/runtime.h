#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Ilvo {

/// The component of "__ilvo__runtime__", the persistent object that carries the component singletons. It also runs the
/// tasks that have no component of their own. Main thread only.
class Runtime final : public Engine::Component {
public:
    /// Makes the object if there is none, or if it has been destroyed. Good until the end of the frame.
    [[nodiscard]] static Runtime& Instance();
    /// Makes nothing.
    [[nodiscard]] static bool isValid();
};

/// A service that needs the engine's callbacks. `T` derives from this and has a public default constructor.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    /// Adds a `T` to the runtime object if there is none, or if it has been destroyed. Good until the end of the frame.
    [[nodiscard]] static T& Instance() {
        if (!IsValid()) {
            Current() = Runtime::Instance().Owner()->AddComponent<T>();
        }
        return *Current();
    }

    /// Makes nothing.
    [[nodiscard]] static bool IsValid() { return static_cast<bool>(Current()); }

private:
    static Engine::Handle<T>& Current() {
        static Engine::Handle<T> instance;
        return instance;
    }
};

}  // namespace Ilvo
