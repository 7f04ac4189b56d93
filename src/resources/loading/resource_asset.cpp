/*
 * Turns an asset path into a shared, counted handle on one object inside a bundle. HandleOf finds
 * or makes the handle, and Resource::_Load then starts or joins its load: HoldOwner takes a
 * reference to the owning bundle, EnsureRequest begins the read, and TakeResult stores the object.
 * A synchronous load runs these steps in one call, while the tick moves an asynchronous one on
 * through _OnUpdateLoading. Both work on m_owner and m_request, so a synchronous load can take
 * over a read that is under way. Unloading drops the object and gives the bundle's reference back.
 */
#include "resources/loading/resource_asset.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/logging/c_logger.h"
#include "engine/assets/bundle.h"
#include "resources/loading/resource_bundle.h"
#include "resources/loading/resource_moniter.h"

namespace Ilvo {

Base::StringMap<std::shared_ptr<ResourceAsset>>& ResourceAsset::ms_resources =
    *new Base::StringMap<std::shared_ptr<ResourceAsset>>;

void ResourceAsset::RegisterDefault(ResourceLoader& loader, ResourceLoaderAsync& loaderAsync,
                                    const Catalogue& catalogue) {
    loader = [&catalogue](const std::string& path, const Base::TypeInfo& type, Arguments args) {
        return Load(catalogue, path, type, args);
    };
    loaderAsync = [&catalogue](const std::string& path, const Base::TypeInfo& type, ResourceCallback completed,
                               Arguments args) { return LoadAsync(catalogue, path, type, std::move(completed), args); };
}

ResourcePtr ResourceAsset::Load(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                Arguments) {
    return _LoadInternal(catalogue, path, type, false, nullptr);
}

ResourcePtr ResourceAsset::LoadAsync(const Catalogue& catalogue, const std::string& path, const Base::TypeInfo& type,
                                     ResourceCallback completed, Arguments) {
    return _LoadInternal(catalogue, path, type, true, std::move(completed));
}

void ResourceAsset::_ReleaseAll() {
    // Out of the map first: a handle's destructor may let go of others.
    const auto leaving = std::exchange(ms_resources, {});
}

ResourcePtr ResourceAsset::_LoadInternal(const Catalogue& catalogue, const std::string& path,
                                         const Base::TypeInfo& type, bool async, ResourceCallback completed) {
    const auto asset = HandleOf(catalogue, path, type, [] { return std::make_shared<ResourceAsset>(); });
    // A handle that is held or still loading keeps its class, so a request for another class joins
    // it as it is.
    if (asset && asset->type != &type && asset->unused() && (asset->isDone() || asset->isUnloaded())) {
        // Nobody holds what was read as another class: the path is read again as this one.
        asset->Forget();
        asset->type = &type;
    }
    if (asset) {
        asset->AddCallback(std::move(completed));
        asset->_Load(async);
    }
    return asset;
}

std::shared_ptr<ResourceAsset> ResourceAsset::HandleOf(const Catalogue& catalogue, const std::string& path,
                                                       const Base::TypeInfo& type,
                                                       std::shared_ptr<ResourceAsset> (*make)()) {
    // Looked up before the map is touched, since indexing ms_resources would leave an empty slot
    // behind for an unknown path.
    const ResourceFileMetaPtr entry = catalogue.GetResourceFileMetaByAsset(path);
    if (!entry) {
        return nullptr;
    }
    std::shared_ptr<ResourceAsset>& handle = ms_resources[path];
    if (!handle) {
        handle = make();
        handle->name = path;
        handle->SetPath(catalogue.GetAssetPath(path));
        handle->type = &type;
        handle->m_catalogue = &catalogue;
        handle->m_ownerMeta = entry;
    }
    return handle;
}

std::shared_ptr<Engine::LoadOperation> ResourceAsset::BeginRead() const {
    return m_owner->As<Engine::Bundle>()->LoadAsync(path(), *type);
}

float ResourceAsset::Progress(float ownerShare) const {
    if (isDone() || !m_owner) {
        return isDone() ? 1.0f : 0.0f;
    }
    return ownerShare * m_owner->progress() + (1.0f - ownerShare) * (m_request ? m_request->Progress() : 0.0f);
}

void ResourceAsset::_OnLoad() {
    HoldOwner(false);
    if (EnsureRequest()) {
        TakeResult();
    }
}

void ResourceAsset::_OnUpdateLoading() {
    // The order matters: EnsureRequest fails the load if there is nothing to read from, so it must
    // not run while the bundle is still loading. A null owner passes on purpose, to reach that
    // failure.
    if (status == EResourceState::Loading && (!m_owner || m_owner->isDone()) && EnsureRequest() &&
        m_request->IsDone()) {
        TakeResult();
    }
}

void ResourceAsset::_OnUnload() {
    status = EResourceState::Invalid;
    raw = nullptr;
    // Called directly, because this unload ends at once and does not put the handle on the
    // unloading list.
    _OnUnloaded();
}

void ResourceAsset::_OnUnloaded() {
    m_request = nullptr;
    if (const ResourcePtr held = std::exchange(m_owner, nullptr)) {
        held->Release();
    }
}

void ResourceAsset::HoldOwner(bool async) {
    // The bundle's name, as the manager would be asked for it.
    const std::string name = Base::ToLower(m_ownerMeta->name);
    const Base::TypeInfo& bundleType = Base::TypeOf<Engine::Bundle>();
    ResourcePtr loaded;
    if (async) {
        loaded = ResourceBundle::LoadAsync(*m_catalogue, name, bundleType, nullptr, {});
        ResourceMoniter::AddResourceTask(loaded);
    } else {
        loaded = ResourceBundle::Load(*m_catalogue, name, bundleType, {});
    }
    if (!loaded) {
        Framework::Log::CLogger::LogError(
            fmt::format("ResourceManager.{} load failed:{}", async ? "LoadAsync" : "Load", m_ownerMeta->name));
    }
    // The new reference is taken before the old one goes. For the same bundle the count runs 1, 2,
    // 1 and does not touch 0, which would put the bundle on the unused list.
    if (const ResourcePtr held = std::exchange(m_owner, loaded)) {
        held->Release();
    }
}

bool ResourceAsset::EnsureRequest() {
    if (!m_request && m_owner && m_owner->raw) {
        m_request = BeginRead();
    } else if (!m_request) {
        // The text must not be empty, as _Finish takes an empty one for success.
        _Finish(m_owner && m_owner->hasError() ? m_owner->error : "load bundle failed:" + m_ownerMeta->path());
    }
    return m_request != nullptr;
}

void ResourceAsset::TakeResult() {
    // Keeps the operation alive if a nested load clears m_request while Result runs.
    const std::shared_ptr<Engine::LoadOperation> request = m_request;
    // Asked for before IsDone, since this call is what forces an unfinished read.
    const Engine::Handle<Engine::EngineObject> object = request->Result();
    // It is not done when a component of the scene that is being made has asked for that same scene.
    if (request->IsDone()) {
        m_request = nullptr;
        raw = object;
        _Finish();
    }
}

}  // namespace Ilvo
