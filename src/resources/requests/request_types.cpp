#include "resources/requests/asset_manager.h"
#include "resources/resources_types.h"

namespace Ilvo {

void RegisterRequestTypes(Base::TypeRegistry& types) {
    using namespace Framework::Asset;
    using Path = const std::string&;
    using Type = const Base::TypeInfo&;

    types.Class<IAssetRequest>("Framework.Asset.IAssetRequest")
        .ReadOnly("asset", &IAssetRequest::asset)
        .ReadOnly("path", &IAssetRequest::path)
        .ReadOnly("progress", &IAssetRequest::progress)
        .ReadOnly("isDone", &IAssetRequest::isDone)
        .ReadOnly("hasError", &IAssetRequest::hasError)
        .ReadOnly("referenceCount", &IAssetRequest::referenceCount)
        .Property("error", &IAssetRequest::error, &IAssetRequest::SetError)
        .Property("isPersist", &IAssetRequest::isPersist, &IAssetRequest::SetPersist)
        .Event("onFinished", &IAssetRequest::onFinished)
        .Method("HasReference", &IAssetRequest::HasReference)
        .Method("Reference", &IAssetRequest::Reference)
        .Method("UnReference", &IAssetRequest::UnReference)
        .Method("IsDone", &IAssetRequest::IsDone)
        .Method("Dispose", &IAssetRequest::Dispose);
    types.Class<BundleRequest, IAssetRequest>("Framework.Asset.BundleRequest")
        .ReadOnly("realPath", &BundleRequest::realPath)
        .Method("GetDependentRequests", &BundleRequest::GetDependentRequests);
    types.Class<BundleAssetRequest, IAssetRequest>("Framework.Asset.BundleAssetRequest")
        .ReadOnly("bundleRequest", &BundleAssetRequest::bundleRequest);
    types.Class<ResourceAssetRequest, IAssetRequest>("Framework.Asset.ResourceAssetRequest");
    types.Class<EditorAssetRequest, IAssetRequest>("Framework.Asset.EditorAssetRequest");

    using Load = AssetRequestPtr (AssetManager::*)(Path, Type, bool);
    using LoadAsync = AssetRequestPtr (AssetManager::*)(Path, Type, AssetManager::Callback, bool);
    types.Class<AssetManager>("Framework.Asset.AssetManager")
        .StaticProperty("Instance", &AssetManager::Instance)
        .Method("LoadAsset", static_cast<Load>(&AssetManager::LoadAsset), {false})
        .Method("LoadAssetAsync", static_cast<LoadAsync>(&AssetManager::LoadAssetAsync), {nullptr, false})
        .Method("LoadBundle", &AssetManager::LoadBundle, {false})
        .Method("LoadBundleAsync", &AssetManager::LoadBundleAsync, {nullptr, false})
        .Method("UnloadAsset", &AssetManager::UnloadAsset)
        .Method("UnloadBundle", &AssetManager::UnloadBundle)
        .Method("ContainsAssetRequest", &AssetManager::ContainsAssetRequest)
        .Method("Dispose", &AssetManager::Dispose);
    types.Class<AssetManagerSettings>("Framework.Asset.AssetManagerSettings")
        .StaticField("ASSETDATABASE_FALL_BACK", &AssetManagerSettings::ASSETDATABASE_FALL_BACK)
        .StaticField("TEMP_FILE_IO_FALL_BACK", &AssetManagerSettings::TEMP_FILE_IO_FALL_BACK);
}

}  // namespace Ilvo
