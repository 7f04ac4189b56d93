#pragma once

#include "engine/scene/scene_object.h"

namespace Calvenport::Engine::SDK {

/// The base of the bridge's components.
class SDKBehaviour : public ::Engine::Component {
public:
    // Each is fetched on first use, and again once what was fetched has been destroyed.
    [[nodiscard]] Base::Handle<::Engine::Transform> CachedTransform() {
        return m_transform ? m_transform : m_transform = GetTransform();
    }
    [[nodiscard]] Base::Handle<::Engine::SceneObject> CachedOwner() { return m_object ? m_object : m_object = Owner(); }

private:
    Base::Handle<::Engine::Transform> m_transform;
    Base::Handle<::Engine::SceneObject> m_object;
};

/// A component of which there is one, kept across scene loads. `T` derives from it.
template <class T>
class BehaviourSingleton : public SDKBehaviour {
public:
    /// What the instances that `Instance` creates are placed under.
    static inline Base::Handle<::Engine::Transform> BootRoot;

    /// The instance, else the first in the scenes, else a new one on an object named after `T`.
    static Base::Handle<T> Instance() {
        using ::Engine::SceneObject;
        if (mInstance) {
            return mInstance;
        }
        const Base::TypeInfo& type = Base::TypeOf<T>();
        if (const auto found = SceneObject::FindComponents(type); !found.empty()) {
            return mInstance = found.front().template As<T>();
        }
        const auto object = ::Engine::Create<SceneObject>(type.name.substr(type.name.find_last_of(".:") + 1));
        mInstance = object->template AddComponent<T>();
        object->GetTransform()->SetParent(FindOrCreateRoot());
        return mInstance;
    }

    /// Does nothing: `Instance()->Startup()` is how a caller says that it only wants the instance made.
    void Startup() {}
    virtual void Dispose() {}

    void DestroySelf() {
        UnRegisterMsg();
        Dispose();
        mInstance = nullptr;
        ::Engine::Destroy(Owner());
    }

protected:
    virtual void Init() { RegisterMsg(); }
    virtual void RegisterMsg() {}
    virtual void UnRegisterMsg() {}

    void OnCreate() override {
        if (!mInstance) {
            mInstance = static_cast<T*>(this);
        }
        Owner()->KeepAcrossScenes();
        Init();
    }

    void OnDestroy() override {
        UnRegisterMsg();
        mInstance = nullptr;
    }

private:
    static Base::Handle<::Engine::Transform> FindOrCreateRoot() {
        if (!BootRoot) {
            auto boot = ::Engine::SceneObject::Find("Boot");
            if (!boot) {
                boot = ::Engine::Create<::Engine::SceneObject>("Boot");
                boot->KeepAcrossScenes();
            }
            BootRoot = boot->GetTransform();
        }
        return BootRoot;
    }

    static inline Base::Handle<T> mInstance;
};

}  // namespace Calvenport::Engine::SDK
