/*
 * Describes the manifest's types to a type registry, under the names given as strings. The plain
 * structs of the JSON form become records, while the file entry and the manifest become classes
 * with constructors, read-only properties and, for the manifest, methods. Each registration pairs
 * a name with a member or function pointer, so the C++ type of a field comes from its declaration.
 */
#include "resources/manifest/ab_config.h"
#include "resources/manifest/resource_manifest.h"
#include "resources/resources_types.h"

namespace Ilvo {

void RegisterManifestTypes(Base::TypeRegistry& types) {
    // These are the values from -1 to 2 that the JSON reader accepts in "state". A new state needs
    // adding here as well as in the range check of that reader.
    types
        .Enum<EResourceFileState>("Ilvo.EResourceFileState", {{"Invalid", EResourceFileState::Invalid},
                                                              {"Network", EResourceFileState::Network},
                                                              {"Install", EResourceFileState::Install},
                                                              {"External", EResourceFileState::External}})
        .Doc("Where a resource file is: on the network, in the package or on the device.");

    types.Record<AssetsMeta>("Ilvo.AssetsMeta")
        .Doc("One asset of a manifest's bundle.")
        .Field("assetName", &AssetsMeta::assetName);
    // The names match the JSON keys of a bundle, but are strings of their own: renaming a member
    // changes neither.
    types.Record<ABInfo>("Ilvo.ABInfo")
        .Doc("One bundle of a manifest: name, folder, dependencies, assets and MD5.")
        .Field("assetBundleName", &ABInfo::assetBundleName)
        .Field("dir", &ABInfo::dir)
        .Field("depends", &ABInfo::depends)
        .Field("assetsMetas", &ABInfo::assetsMetas)
        .Field("md5", &ABInfo::md5)
        .Field("group", &ABInfo::group)
        .Field("priority", &ABInfo::priority)
        .Field("size", &ABInfo::size)
        .Field("state", &ABInfo::state);
    // `CreateFromFile` throws on a text that is not a valid manifest, so its caller gets a whole
    // config or none.
    types.Record<ABConfig>("Ilvo.ABConfig")
        .Doc("A manifest as its JSON text has it.")
        .Field("bundles", &ABConfig::bundles)
        .Field("orders", &ABConfig::orders)
        .Static("CreateFromFile", &ABConfig::CreateFromFile);

    using Meta = ResourceFileMeta;
    // The read-only entries are functions that work from `md5`, `name`, `dir` and `state` at each
    // call, so they follow a change to those fields. `size` is 64 bits wide here, against 32 in
    // `ABInfo`.
    types.Class<Meta>("Ilvo.ResourceFileMeta")
        .Doc("One file of the manifest: MD5, name, folder, dependencies and assets.")
        .Constructor<>()
        .Field("md5", &Meta::md5)
        .Field("name", &Meta::name)
        .Field("dir", &Meta::dir)
        .Field("depends", &Meta::depends)
        .Field("assets", &Meta::assets)
        .Field("assetsMetes", &Meta::assetsMetes)
        .Field("group", &Meta::group)
        .Field("priority", &Meta::priority)
        .Field("size", &Meta::size)
        .Field("state", &Meta::state)
        .Field("assetAndSubDic", &Meta::assetAndSubDic)
        .ReadOnly("isValid", &Meta::isValid)
        .ReadOnly("remoteName", &Meta::remoteName)
        .ReadOnly("remotePath", &Meta::remotePath)
        .ReadOnly("installPath", &Meta::installPath)
        .ReadOnly("localPath", &Meta::localPath)
        .ReadOnly("path", &Meta::path);

    using Manifest = ResourceManifest;
    // `Select` picks `Load` by its signature, a string and a bool. `resourcesInvalid` is static,
    // so the dropped entries are shared by all manifests and do not belong to one instance.
    types.Class<Manifest>("Ilvo.ResourceManifest")
        .Doc("The manifest of the content: files, bundles and assets.")
        .Constructor<>()
        .Constant("kVersion", Manifest::kVersion)
        .Constant("kMagicNumber", Manifest::kMagicNumber)
        .Static("Load", Base::Select<std::shared_ptr<Manifest>(const std::string&, bool)>(&Manifest::Load), {false})
        .Static("ZipManifest", &Manifest::ZipManifest)
        .Static("UnzipManifest", &Manifest::UnzipManifest)
        .StaticProperty("resourcesInvalid", &Manifest::resourcesInvalid)
        .Field("orders", &Manifest::orders)
        .ReadOnly("resources", &Manifest::resources)
        .Method("Save", &Manifest::Save, {false})
        .Method("Megre", &Manifest::Megre)
        .Method("GetResourceMetas", &Manifest::GetResourceMetas);
}

}  // namespace Ilvo
