#pragma once

#include <mutex>
#include <string>

#include "engine/scene/scene_object.h"

namespace Torvik::Framework {

/// A component that exists once, on a scene object of its own that survives scene loads. `T` derives from this, has a
/// public default constructor, and names itself in `T::kFullTypeName`, which is also its object's name.
///
/// Main thread, like every engine object; creation is locked all the same.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    /// Makes the object and its `T` if there is none, or if it has been destroyed. `Init` is not called.
    [[nodiscard]] static T& GetInstance() {
        if (!Instance()) {
            const std::lock_guard lock(SysLock());
            if (!Instance()) {
                const Engine::Handle<Engine::SceneObject> object =
                    Engine::Create<Engine::SceneObject>(std::string(T::kFullTypeName));
                object->KeepAcrossScenes();
                Instance() = object->AddComponent<T>();
            }
        }
        return *Instance();
    }

    /// The instance, or null while there is none. Makes nothing.
    [[nodiscard]] static T* Existing() { return Instance().Get(); }

    virtual void Init() = 0;
    virtual void Final() = 0;

private:
    static Engine::Handle<T>& Instance() {
        static Engine::Handle<T> instance;
        return instance;
    }
    static std::mutex& SysLock() {
        static std::mutex lock;
        return lock;
    }
};

}  // namespace Torvik::Framework
