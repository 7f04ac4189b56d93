/*
 * Registers text assets, load operations, bundles, built-in resources and scene loading in a type
 * registry, under names that begin with "Engine.". Each entry ties a name to a C++ function, so a
 * changed signature or default has to be matched here. The functions themselves are not called to
 * do any loading during registration.
 */
#include "engine/assets/asset_types.h"

#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/unused_assets.h"

namespace Engine {

void RegisterAssetTypes(Base::TypeRegistry& types) {
    using Loader = Handle<EngineObject>(std::string_view, const Base::TypeInfo&);
    // The widest class that a load can ask for, used as the default where the caller names none.
    const Base::Value anyClass = Base::TypeOf<EngineObject>();

    types.Class<TextAsset, EngineObject>("Engine.TextAsset")
        .Doc("A file as it is: a script, a table, any bytes.")
        .ReadOnly("bytes", &TextAsset::Bytes)
        .ReadOnly("text", &TextAsset::Text);

    // Registered without a base: unlike the assets, it is not an EngineObject here.
    types.Class<LoadOperation>("Engine.LoadOperation")
        .Doc("A load or an unload that the engine carries out over later frames; poll or await it.")
        .ReadOnly("isDone", &LoadOperation::IsDone)
        .ReadOnly("progress", &LoadOperation::Progress)
        .ReadOnly("result", &LoadOperation::Result)
        .Method("WhenDone", &LoadOperation::WhenDone);

    // UnloadUnusedAssets is a free function that is offered as a static of the bundle class. Load
    // needs Select to name the signature that is meant, since a bare address of an overloaded
    // function is ambiguous.
    types.Class<Bundle, EngineObject>("Engine.Bundle")
        .Doc("An open zip archive of assets; its assets and scenes load by name while it is loaded.")
        .Static("Open", &Bundle::Open, {kBundlePrefixSize})
        .Static("OpenAsync", &Bundle::OpenAsync, {kBundlePrefixSize})
        .Static("UnloadUnusedAssets", &UnloadUnusedAssets)
        .StaticProperty("all", &Bundle::All)
        .ReadOnly("assetNames", &Bundle::AssetNames)
        .Method("Contains", &Bundle::Contains)
        .Method("Load", Base::Select<Loader, Bundle>(&Bundle::Load), {anyClass})
        .Method("LoadAsync", &Bundle::LoadAsync, {anyClass})
        .Method("LoadAll", &Bundle::LoadAll, {anyClass})
        .Method("Unload", &Bundle::Unload, {true});

    // The same Loader signature picks the overload here, this time of a free function.
    types.Namespace("Engine.BuiltIn")
        .Doc("Loads the resources that are built into the program, by name.")
        .Static("Load", Base::Select<Loader>(&BuiltIn::Load), {anyClass})
        .Static("LoadAsync", &BuiltIn::LoadAsync, {anyClass})
        .Static("Read", &BuiltIn::Read);

    types
        .Enum<SceneLoadMode>("Engine.SceneLoadMode",
                             {{"Single", SceneLoadMode::Single}, {"Additive", SceneLoadMode::Additive}})
        .Doc("Whether a loaded scene replaces the others or joins them.");
    // The default mode is given by the name "Single", as registered for the enum above, so the two
    // must be renamed together. The events are fetched once, at registration.
    types.Namespace("Engine.SceneLoader")
        .Doc("Loads and unloads scenes by name, at once or over frames.")
        .Static("Load", &SceneLoader::Load, {"Single"})
        .Static("LoadAsync", &SceneLoader::LoadAsync, {"Single"})
        .Static("Unload", &SceneLoader::Unload)
        .Static("UnloadAsync", &SceneLoader::UnloadAsync)
        .StaticEvent("onLoaded", SceneLoader::OnLoaded())
        .StaticEvent("onUnloaded", SceneLoader::OnUnloaded());
}

}  // namespace Engine
