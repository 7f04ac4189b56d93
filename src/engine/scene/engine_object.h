#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "base/object.h"

namespace Engine {

using Base::Handle;

/// Anything that the engine keeps until it is destroyed: scene objects, components, assets, GPU resources.
/// Made by `Create`, reached through `Handle`s, ended by `Destroy`. Main thread only.
class EngineObject : public Base::Entity {
public:
    [[nodiscard]] virtual const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }

    /// Positive, and never used again in this process.
    [[nodiscard]] int InstanceId() const noexcept { return m_instanceId; }
    /// True from the moment its destruction begins.
    [[nodiscard]] bool IsDying() const noexcept { return m_dying; }

protected:
    explicit EngineObject(std::string name = {});

    /// Lets go of other engine objects, while handles to this one still work. The destructor runs at the end of the
    /// frame. Components override `OnDestroy` instead.
    virtual void TearDown() {}

private:
    friend void DestroyNow(Handle<EngineObject> object);

    std::string m_name;
    int m_instanceId;
    bool m_dying = false;
};

template <std::derived_from<EngineObject> T, class... Args>
Handle<T> Create(Args&&... args) {
    // The object lives until it is destroyed through Destroy, which frees it at the end of a frame.
    return new T(std::forward<Args>(args)...);  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
}

/// Destroys the object at the end of the frame in which `delay` seconds of scaled time have passed.
/// Like `DestroyNow`, it ignores an object that is absent.
void Destroy(Handle<EngineObject> object, float delay = 0.0f);

/// Runs the object's last callbacks and makes its handles absent. Its memory stays until the end of the frame, so an
/// object may destroy itself from its own callback.
void DestroyNow(Handle<EngineObject> object);

/// The last step of a frame: destroys what is due and frees what has been destroyed.
void CollectDestroyed();

}  // namespace Engine
