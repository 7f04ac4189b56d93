/*
 * Describes the asset requests, the asset manager and its settings to the type registry. The
 * members common to all requests are registered once, on the base type; the derived requests name
 * it as their base and add just their own. `Start` and `FreeBundles` are not registered, since
 * calling them is the pools' business.
 */
#include "resources/requests/asset_manager.h"
#include "resources/resources_types.h"

namespace Ilvo {

void RegisterRequestTypes(Base::TypeRegistry& types) {
    using namespace Framework::Asset;
    using Path = const std::string&;
    using Type = const Base::TypeInfo&;

    // `isDone` and `IsDone` differ after `Dispose`: the first is then false and the second true.
    // `referenceCount` and `HasReference` can differ too: with two references and no asset yet,
    // the count reads 0 but `HasReference` is true. `UnReference` just lowers the count; it is the
    // pool's `FreeRequest` that unloads at 0.
    types.Class<IAssetRequest>("Framework.Asset.IAssetRequest")
        .Doc("A request of the asset manager: its path, progress, asset and state.")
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
    // Setting the inherited `isPersist` on a bundle request also sets it on the dependencies: a
    // pointer to a virtual member calls the object's own override.
    types.Class<BundleRequest, IAssetRequest>("Framework.Asset.BundleRequest")
        .Doc("A request that loads a bundle and the bundles that it depends on.")
        .ReadOnly("realPath", &BundleRequest::realPath)
        .Method("GetDependentRequests", &BundleRequest::GetDependentRequests);
    types.Class<BundleAssetRequest, IAssetRequest>("Framework.Asset.BundleAssetRequest")
        .Doc("A request that loads an asset from its bundle.")
        .ReadOnly("bundleRequest", &BundleAssetRequest::bundleRequest);
    types.Class<ResourceAssetRequest, IAssetRequest>("Framework.Asset.ResourceAssetRequest")
        .Doc("A request that loads a built-in resource.");
    types.Class<EditorAssetRequest, IAssetRequest>("Framework.Asset.EditorAssetRequest")
        .Doc("A request for an editor's asset, which fails at once: there is no editor.");

    using Load = AssetRequestPtr (AssetManager::*)(Path, Type, bool);
    using LoadAsync = AssetRequestPtr (AssetManager::*)(Path, Type, AssetManager::Callback, bool);
    // The casts pick the overloads of `LoadAsset` and `LoadAssetAsync` that take a `Type`. The
    // values in braces line up with the last parameters: `false` for the flag, and `nullptr` for
    // the callback before it.
    types.Class<AssetManager>("Framework.Asset.AssetManager")
        .Doc("Loads the assets and bundles that the file system knows, by their exact paths.")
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
        .Doc("Switches that scripts consult about asset loading.")
        .StaticField("ASSETDATABASE_FALL_BACK", &AssetManagerSettings::ASSETDATABASE_FALL_BACK)
        .StaticField("TEMP_FILE_IO_FALL_BACK", &AssetManagerSettings::TEMP_FILE_IO_FALL_BACK);
}

}  // namespace Ilvo
