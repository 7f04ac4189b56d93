/*
 * Makes the resource manager, its updater, the manifest validator and the update mode known to
 * scripts through the type registry. `RegisterManagerTypes` is the entry: it declares the types,
 * then hands the manager's builder to three helpers that add the methods for loading, updating and
 * downloading. Where a C++ signature does not suit a script, a small adapter stands in between; it
 * fills in absent arguments, takes the class as a value or chooses between overloads.
 */
#include "resources/manager/resource_validator.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

using Manager = ResourceManager;
using Builder = Base::TypeBuilder<Manager>;
using Text = const std::string&;
using Type = const Base::TypeInfo&;
using ArgumentList = std::optional<Base::Value::List>;

// A script passes the further arguments of a load as one table, and names the class of an asset where C++ has a
// template.

template <auto Load>
ResourcePtr LoadWithList(Manager& manager, Text path, Type type, const ArgumentList& args) {
    // A missing table becomes an empty list. The member is a template argument, so `Load` and
    // `TryLoad` share this wrapper.
    return (manager.*Load)(path, type, args.value_or(Base::Value::List()));
}

template <auto Load>
ResourcePtr LoadAsyncWithList(Manager& manager, Text path, Type type, ResourceCallback done, const ArgumentList& args) {
    // The list lives until this call returns, not until `done` runs. What a load needs later has
    // to be taken from it during the call, as `ResourceScene` does with its parameters.
    return (manager.*Load)(path, type, std::move(done), args.value_or(Base::Value::List()));
}

// The class serves twice: for the load, and to tell `TakeAsset` what is wanted. No further load
// arguments can be passed this way.
template <auto Load>
Engine::Handle<Engine::EngineObject> LoadAssetOfType(Manager& manager, Text path, Type type) {
    return Manager::TakeAsset((manager.*Load)(path, type, {}), type);
}

void UpdateRemoteManifest(Manager& manager, int app, int channel, int res, std::vector<std::string> cdns,
                          ValidationProgress progress, Base::Action<bool> finish,
                          const std::optional<std::string>& path, const std::optional<std::string>& md5,
                          const std::optional<std::string>& zipSuffix,
                          std::optional<EResourceManifestUpdateMode> mode) {
    // The last four arguments are optional. A call that ends with `finish` gets the check by file
    // name.
    manager.UpdateRemoteManifestAsync(app, channel, res, std::move(cdns), std::move(progress), std::move(finish),
                                      path.value_or(""), md5.value_or(""), zipSuffix.value_or(""),
                                      mode.value_or(EResourceManifestUpdateMode::CheckFileName));
}

/// A list of names, or else of entries.
template <ResourceDownloadTaskPtr (Manager::*ByName)(const std::vector<std::string>&, bool, bool, bool),
          ResourceDownloadTaskPtr (Manager::*ByEntry)(const ResourceFileMetas&, bool, bool, bool)>
ResourceDownloadTaskPtr DownloadListed(Manager& manager, Base::Value::List files, bool limitSpeed, bool pauseOnError,
                                       bool immediate) {
    // The first element decides for the whole list: a text means names, anything else entries. An
    // empty list counts as names, which also keeps `front` from being called on it. This has to be
    // settled before `files` is moved from.
    const bool named = files.empty() || files.front().GetKind() == Base::Value::Kind::Text;
    const Base::Value list(std::move(files));
    if (named) {
        return (manager.*ByName)(Base::FromValue<std::vector<std::string>>(list), limitSpeed, pauseOnError, immediate);
    }
    return (manager.*ByEntry)(Base::FromValue<ResourceFileMetas>(list), limitSpeed, pauseOnError, immediate);
}

void AddLoading(Builder& manager) {
    // `LoadAsset` and `TryLoadAsset` are built on the untyped loads, since a C++ template over the
    // class cannot be bound without choosing one.
    manager.Method("Load", &LoadWithList<&Manager::Load>)
        .Method("TryLoad", &LoadWithList<&Manager::TryLoad>)
        .Method("LoadAsync", &LoadAsyncWithList<&Manager::LoadAsync>)
        .Method("TryLoadAsync", &LoadAsyncWithList<&Manager::TryLoadAsync>)
        .Method("LoadAsset", &LoadAssetOfType<&Manager::Load>)
        .Method("TryLoadAsset", &LoadAssetOfType<&Manager::TryLoad>)
        .Method("UnloadAsset", &Manager::UnloadAsset)
        .Method("GetResourceFileMetaByAsset", &Manager::GetResourceFileMetaByAsset)
        .Method("TryGetResourceFileMetaByAsset", &Manager::TryGetResourceFileMetaByAsset)
        .Method("GetAssetPath", &Manager::GetAssetPath)
        .Method("GetResourceFileMeta", &Manager::GetResourceFileMeta)
        .Method("TryGetResourceFileMeta", &Manager::TryGetResourceFileMeta)
        .Method("GetUrls", &Manager::GetUrls);
}

void AddUpdating(Builder& manager) {
    // The default mode is spelled like the name under which the enum value is registered below, so
    // the two have to agree.
    manager.Method("UpdateRemoteManifestAsync", &UpdateRemoteManifest)
        .Method("UpdateLocalManifestAsync", &Manager::UpdateLocalManifestAsync, {"", "CheckFileName"})
        .Method("UnZipManifest", &Manager::UnZipManifest)
        .Method("ValidateResource", &Manager::ValidateResource)
        .Method("UpdateLocalVersion", &Manager::UpdateLocalVersion)
        .Method("GetVersionInstall", &Manager::GetVersionInstall)
        .Method("GetVersionApp", &Manager::GetVersionApp)
        .Method("GetVersionChannel", &Manager::GetVersionChannel)
        .Method("GetVersionInstallRes", &Manager::GetVersionInstallRes)
        .Method("GetVersionLocal", &Manager::GetVersionLocal)
        .Method("GetVersionLocalRes", &Manager::GetVersionLocalRes)
        .Method("GetVersionRemote", &Manager::GetVersionRemote)
        .Method("GetVersionRemoteApp", &Manager::GetVersionRemoteApp)
        .Method("GetVersionRemoteChannel", &Manager::GetVersionRemoteChannel)
        .Method("GetVersionRemoteRes", &Manager::GetVersionRemoteRes);
}

void AddDownloading(Builder& manager) {
    // The member is named twice on purpose: the parameter types of `DownloadListed` pick the
    // overload for names the first time and the one for entries the second.
    manager.Method("DownloadResourcesAll", &Manager::DownloadResourcesAll)
        .Method("DownloadResourcesByGroup", &Manager::DownloadResourcesByGroup)
        .Method("DownloadResources", &DownloadListed<&Manager::DownloadResources, &Manager::DownloadResources>)
        .Method("DownloadResourcesWithDeps",
                &DownloadListed<&Manager::DownloadResourcesWithDeps, &Manager::DownloadResourcesWithDeps>);
}

}  // namespace

void RegisterManagerTypes(Base::TypeRegistry& types) {
    using Mode = EResourceManifestUpdateMode;
    types
        .Enum<Mode>(
            "Ilvo.EResourceManifestUpdateMode",
            {{"CheckNone", Mode::CheckNone}, {"CheckFileName", Mode::CheckFileName}, {"CheckMD5", Mode::CheckMD5}})
        .Doc("How the validator checks the files of the manifest.");

    types.Class<ResourceValidator>("Ilvo.ResourceValidator")
        .Doc("Brings the manifest in line with the files on the device, on a thread of its own.")
        .Constructor<ValidationProgress, Base::Action<bool>, Mode>()
        .ReadOnly("isDone", &ResourceValidator::isDone)
        .Method("Step", &ResourceValidator::Step)
        .Method("Run", &ResourceValidator::Run)
        .Method("Reset", &ResourceValidator::Reset);
    types.Class<Manager::Updater, Engine::Component>("Ilvo.ResourceManager.Updater")
        .Doc("Ticks the resource manager once a frame.")
        .StaticProperty("Instance", &Manager::Updater::Instance)
        .Method("Init", &Manager::Updater::Init);

    // Kept in a variable, as the helpers called at the end add to this same class.
    auto manager = types.Class<Manager>("Ilvo.ResourceManager")
                       .Doc("The resource manager: loads assets, bundles and scenes by path, counting references.");
    // Reading `cdns` or `onDownloadResource` gives a copy: a script that appends to the list it
    // got changes nothing until it assigns the list back.
    manager.StaticProperty("Instance", &Manager::Instance)
        .StaticProperty("IsValid", &Manager::IsValid)
        .Property(
            "cdns", [](const Manager& manager) { return manager.cdns; },
            [](Manager& manager, std::vector<std::string> cdns) { manager.cdns = std::move(cdns); })
        .Property(
            "onDownloadResource", [](const Manager& manager) { return manager.onDownloadResource; },
            [](Manager& manager, Base::Action<const ResourceFileMetaPtr&> callback) {
                // Assigning replaces the callback that was there instead of adding to it.
                manager.onDownloadResource = std::move(callback);
            })
        .Property("ms_maxUpdateTimeSlice", &Manager::ms_maxUpdateTimeSlice)
        .Property("ms_enableUpdateTimeSlice", &Manager::ms_enableUpdateTimeSlice)
        .ReadOnly("busy", &Manager::busy)
        .ReadOnly("manifest", &Manager::Manifest)
        .Method("Init", &Manager::Init)
        .Method("InitInEditorMode", &Manager::InitInEditorMode);
    AddLoading(manager);
    AddUpdating(manager);
    AddDownloading(manager);
}

}  // namespace Ilvo
