#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "base/event.h"
#include "base/type_info.h"
#include "engine/scene/engine_object.h"
#include "resources/loading/load_budget.h"
#include "resources/manifest/resource_file_meta.h"

namespace Engine {
class Scene;
}

namespace Ilvo {

enum class EResourceState : std::int32_t {
    Invalid = 0,  ///< Nothing is loaded.
    Loading = 1,
    Unloading = 2,
    SuccessToLoad = 3,
    FailedToLoad = 4,
};

class Resource;
using ResourcePtr = std::shared_ptr<Resource>;
using ResourceCallback = Base::Action<const ResourcePtr&>;

/// A counted handle to a bundle, an asset or a scene. Main thread only.
///
/// Every load takes one reference, and `Release` gives one back. What nobody references is unloaded by a later tick;
/// the handle stays, and serves the next load of the same path. A load of a handle that has failed tries again.
class Resource : public Base::Object {
public:
    using Arguments = std::span<const Base::Value>;
    // Each takes a path, the class asked for and further arguments, and gives null for a path that it does not know.
    using ResourceLoader = std::function<ResourcePtr(const std::string&, const Base::TypeInfo&, Arguments)>;
    using ResourceLoaderAsync =
        std::function<ResourcePtr(const std::string&, const Base::TypeInfo&, ResourceCallback, Arguments)>;
    using ResourceCreator = ResourceLoader;
    template <class Function>
    using ByType = std::unordered_map<const Base::TypeInfo*, Function>;

    /// Advances what is loading, unused and unloading, until the budget's time slice is used up.
    static void TickFrame(const LoadBudget& budget);
    /// Lets go of every handle that waits to be completed, unloaded or advanced, for a release of all resources.
    static void _ReleaseAll();

    int count = 0;
    EResourceState status = EResourceState::Invalid;
    std::string error;
    std::string name;
    /// The class that the loads ask for: the first one's, while a reference is held. An unused handle takes the class
    /// of its next load.
    const Base::TypeInfo* type = nullptr;
    /// The loaded object. An asset that its bundle does not hold is done without one, and without an error.
    Engine::Handle<Engine::EngineObject> raw;
    // For callers' own use: nothing here fills them.
    ResourceFileMetaPtr meta;
    float elapsed = 0.0f;
    int frames = 0;

    [[nodiscard]] virtual std::string path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    /// From 0 to 1.
    [[nodiscard]] virtual float progress() const = 0;

    [[nodiscard]] bool isDone() const noexcept {
        return status == EResourceState::SuccessToLoad || status == EResourceState::FailedToLoad;
    }
    /// What `co_await` polls.
    [[nodiscard]] bool IsDone() const noexcept { return isDone(); }
    [[nodiscard]] bool isUnloaded() const noexcept { return status == EResourceState::Invalid; }
    [[nodiscard]] bool unused() const noexcept { return count <= 0; }
    [[nodiscard]] bool hasError() const noexcept { return !error.empty(); }
    [[nodiscard]] int state() const noexcept { return static_cast<int>(status); }

    /// `raw` if it is a `T`, else null.
    template <class T>
    [[nodiscard]] Engine::Handle<T> As() const {
        return raw.As<T>();
    }
    /// Throws unless this is the handle of a scene.
    [[nodiscard]] virtual Engine::Handle<Engine::Scene> scene() const;

    /// Takes a reference, and starts a load or joins the one under way; without `async`, that is done on return.
    void _Load(bool async);
    /// Logs an error if there is no reference to give back.
    virtual void Release();

    /// The callback runs once, in the tick in which the next load is found done: never inside the load's own call.
    void AddCallback(ResourceCallback callback) { m_onCompleted += std::move(callback); }
    void DiscardCallback(const ResourceCallback& callback) { m_onCompleted -= callback; }

protected:
    /// Unloads an unused handle at once, instead of at a later tick.
    void Forget();
    /// Puts the handle in the state `Loading`, and starts the subclass's load.
    void BeginLoad(bool async);
    /// From now on the tick advances the load, and completes it once it is done.
    void TickLoading();
    /// From now on the tick advances the unload.
    void TickUnloading();

    /// Ends the load: well, unless there is an error text.
    virtual void _Finish(std::string errorCode = {});

    virtual void _OnLoad() = 0;
    virtual void _OnLoadAsync() = 0;
    /// A synchronous load has found the handle loading or unloading.
    virtual void _OnLoadImmediate() = 0;
    virtual void _OnUpdateLoading() = 0;
    /// The last reference has just gone.
    virtual void _OnUnused() {}
    /// Leaves the state `Invalid`, or else `Unloading` until `_OnUpdateUnloading` makes it so.
    virtual void _OnUnload() = 0;
    virtual void _OnUpdateUnloading() {}
    virtual void _OnUnloaded() {}

private:
    void _OnComplete();

    std::string m_path;
    Base::Event<const ResourcePtr&> m_onCompleted;
};

}  // namespace Ilvo
