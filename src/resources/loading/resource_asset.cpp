#include "resources/loading/resource_asset.h"

#include "engine/assets/bundle.h"
#include "resources/manager/resource_manager.h"

namespace Ilvo {

void ResourceAsset::RegisterDefault(ResourceLoader& loader, ResourceLoaderAsync& loaderAsync) {
    loader = &Load;
    loaderAsync = &LoadAsync;
}

ResourcePtr ResourceAsset::Load(const std::string& path, const Base::TypeInfo& type, Arguments) {
    return _LoadInternal(path, type, false, nullptr);
}

ResourcePtr ResourceAsset::LoadAsync(const std::string& path, const Base::TypeInfo& type, ResourceCallback completed,
                                     Arguments) {
    return _LoadInternal(path, type, true, std::move(completed));
}

ResourcePtr ResourceAsset::_LoadInternal(const std::string& path, const Base::TypeInfo& type, bool async,
                                         ResourceCallback completed) {
    const auto asset = HandleOf(path, type, [] { return std::make_shared<ResourceAsset>(); });
    if (asset) {
        asset->AddCallback(std::move(completed));
        asset->_Load(async);
    }
    return asset;
}

std::shared_ptr<ResourceAsset> ResourceAsset::HandleOf(const std::string& path, const Base::TypeInfo& type,
                                                       std::shared_ptr<ResourceAsset> (*make)()) {
    static auto& handles = *new Base::StringMap<std::shared_ptr<ResourceAsset>>;
    ResourceManager& manager = ResourceManager::Instance();
    const ResourceFileMetaPtr entry = manager.GetResourceFileMetaByAsset(path);
    if (!entry) {
        return nullptr;
    }
    std::shared_ptr<ResourceAsset>& handle = handles[path];
    if (!handle) {
        handle = make();
        handle->name = path;
        handle->SetPath(manager.GetAssetPath(path));
        handle->type = &type;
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
    if (status == EResourceState::Loading && (!m_owner || m_owner->isDone()) && EnsureRequest() &&
        m_request->IsDone()) {
        TakeResult();
    }
}

void ResourceAsset::_OnUnload() {
    status = EResourceState::Invalid;
    raw = nullptr;
    _OnUnloaded();
}

void ResourceAsset::_OnUnloaded() {
    m_request = nullptr;
    if (const ResourcePtr held = std::exchange(m_owner, nullptr)) {
        held->Release();
    }
}

void ResourceAsset::HoldOwner(bool async) {
    ResourceManager& manager = ResourceManager::Instance();
    const Base::TypeInfo& bundleType = Base::TypeOf<Engine::Bundle>();
    const ResourcePtr loaded =
        async ? manager.LoadAsync(m_ownerMeta->name, bundleType) : manager.Load(m_ownerMeta->name, bundleType);
    if (const ResourcePtr held = std::exchange(m_owner, loaded)) {
        held->Release();
    }
}

bool ResourceAsset::EnsureRequest() {
    if (!m_request && m_owner && m_owner->raw) {
        m_request = BeginRead();
    } else if (!m_request) {
        _Finish(m_owner && m_owner->hasError() ? m_owner->error : "load bundle failed:" + m_ownerMeta->path());
    }
    return m_request != nullptr;
}

void ResourceAsset::TakeResult() {
    const std::shared_ptr<Engine::LoadOperation> request = m_request;
    const Engine::Handle<Engine::EngineObject> object = request->Result();
    // It is not done when a component of the scene that is being made has asked for that same scene.
    if (request->IsDone()) {
        m_request = nullptr;
        raw = object;
        _Finish();
    }
}

}  // namespace Ilvo
