#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/assets/bundle.h"
#include "resources/file_system/file_manifest.h"

// A request is one load of one bundle or asset. The asset manager's pools make them and count their references.
// Main thread only.
namespace Framework::Asset {

class AbstractAssetRequest;
class BundleRequest;
using IAssetRequest = AbstractAssetRequest;
using AssetRequestPtr = std::shared_ptr<IAssetRequest>;
using BundleRequestPtr = std::shared_ptr<BundleRequest>;

/// On finishing, a request sends the notification ASSET_REQUEST_FINISHED, and then raises `onFinished` once. A failure
/// is its `error`, and is logged. A task can await a pointer to it.
class AbstractAssetRequest : public Base::Object {
public:
    using Callback = Base::Action<const AssetRequestPtr&>;

    virtual void Start() = 0;
    /// Drops the callbacks and ends any load. From here on it is not done, and its error is "Disposed".
    void Dispose();

    [[nodiscard]] Engine::Handle<Engine::EngineObject> asset() const noexcept { return m_asset; }
    /// Null unless the asset is a `T`.
    template <class T>
    [[nodiscard]] Engine::Handle<T> As() const noexcept {
        return m_asset.As<T>();
    }
    [[nodiscard]] const std::string& path() const noexcept { return m_path; }
    [[nodiscard]] float progress() const;
    [[nodiscard]] bool isDone() const noexcept { return m_isDone; }
    [[nodiscard]] bool hasError() const noexcept { return !m_error.empty(); }
    [[nodiscard]] const std::string& error() const noexcept { return m_error; }
    void SetError(std::string error) { m_error = std::move(error); }
    /// A note for the request's users; nothing here acts on it.
    [[nodiscard]] bool isPersist() const noexcept { return m_isPersist; }
    virtual void SetPersist(bool persist) { m_isPersist = persist; }

    /// What `co_await` polls: there is nothing more to wait for once it is done, or disposed of.
    [[nodiscard]] bool IsDone() const noexcept { return m_isDone || m_isDisposed; }

    /// 0 for as long as there is no asset.
    [[nodiscard]] int referenceCount() const noexcept { return m_asset ? std::max(m_referenceCount, 0) : 0; }
    [[nodiscard]] bool HasReference() const noexcept { return m_referenceCount > 0; }
    void Reference() noexcept { ++m_referenceCount; }
    void UnReference() noexcept { --m_referenceCount; }

    /// For the pools: gives back the references that this request has taken on bundles, once.
    void FreeBundles();

    Base::Event<const AssetRequestPtr&> onFinished;

protected:
    AbstractAssetRequest(std::string path, bool isAsync) : m_path(std::move(path)), m_isAsync(isAsync) {}

    /// Takes a reference on a bundle. Null, with this request failed, if the bundle is unknown or has failed.
    BundleRequestPtr TakeBundle(const std::string& name, bool isAsync);
    /// Finishes with what was loaded or, if that is null, with `errorIfNull`.
    void Complete(Engine::Handle<Engine::EngineObject> loaded, std::string errorIfNull);
    /// The same, when the engine has carried out `operation`.
    void CompleteAfter(const std::shared_ptr<Engine::LoadOperation>& operation, std::string errorIfNull);
    void Fail(std::string error) { Complete(nullptr, std::move(error)); }
    void _Internal_OnFinished();

    std::string m_path;
    Engine::Handle<Engine::EngineObject> m_asset;
    std::string m_error;
    bool m_isAsync;
    float m_progress = 0;
    bool m_isDone = false;

private:
    /// Gets rid of what has arrived after the request was disposed of.
    virtual void Discard(Engine::Handle<Engine::EngineObject> /*loaded*/) {}

    /// Weak, since the operation keeps this request.
    std::weak_ptr<Engine::LoadOperation> m_asyncOperation;
    std::vector<BundleRequestPtr> m_takenBundles;
    int m_referenceCount = 0;
    bool m_isPersist = false;
    bool m_isDisposed = false;
};

/// Loads the bundles that a bundle depends on, and then its own file.
class BundleRequest final : public AbstractAssetRequest {
public:
    BundleRequest(FileSys::BundleFileInfoPtr info, bool isAsync);

    void Start() override;
    /// Also sets it on `GetDependentRequests`.
    void SetPersist(bool persist) override;

    [[nodiscard]] Engine::Handle<Engine::Bundle> bundle() const noexcept { return As<Engine::Bundle>(); }
    /// Nothing if the file is not on the device.
    [[nodiscard]] const std::optional<std::string>& realPath() const noexcept { return m_realPath; }
    /// The dependencies that it has had to wait for.
    [[nodiscard]] std::vector<BundleRequestPtr> GetDependentRequests() const { return m_loadingDependencies; }

private:
    [[nodiscard]] bool _Internal_LoadDependentRequest();
    void _Internal_OnDependFinished(const AssetRequestPtr& dependency);
    void _Internal_StartLoad();
    void Discard(Engine::Handle<Engine::EngineObject> loaded) override;

    FileSys::BundleFileInfoPtr m_bundleInfo;
    std::optional<std::string> m_realPath;
    std::vector<BundleRequestPtr> m_loadingDependencies;
    std::size_t m_finishedDependencies = 0;
    /// Set while it asks for its dependencies: one that leads back here is part of a cycle.
    bool m_isOnChain = false;
};

/// Loads an asset of a class from its bundle. The bundle itself is always asked for synchronously.
class BundleAssetRequest final : public AbstractAssetRequest {
public:
    /// Throws for an asset that is in no bundle.
    BundleAssetRequest(const FileSys::AssetFileInfo& info, const Base::TypeInfo& type, bool isAsync);

    void Start() override;
    [[nodiscard]] const BundleRequestPtr& bundleRequest() const noexcept { return m_bundleRequest; }

private:
    void _Internal_OnBundleFinished(const AssetRequestPtr& bundle);
    void _Internal_StartLoadAsset();

    const Base::TypeInfo& m_type;
    std::string m_bundlePath;
    BundleRequestPtr m_bundleRequest;
};

/// Loads a built-in resource.
class ResourceAssetRequest final : public AbstractAssetRequest {
public:
    ResourceAssetRequest(const FileSys::AssetFileInfo& info, const Base::TypeInfo& type, bool isAsync)
        : AbstractAssetRequest(info.path, isAsync), m_type(type) {}

    void Start() override;

private:
    const Base::TypeInfo& m_type;
};

/// There is no editor to load from, so this fails at once, and tells nobody.
class EditorAssetRequest final : public AbstractAssetRequest {
public:
    EditorAssetRequest(const FileSys::AssetFileInfo& info, const Base::TypeInfo& /*type*/, bool isAsync)
        : AbstractAssetRequest(info.path, isAsync) {}

    void Start() override;
};

}  // namespace Framework::Asset
