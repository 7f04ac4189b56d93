/*
 * Describes the resource handles, the progress monitor and the default text loader to the script
 * type registry. `RegisterLoadingTypes` is the way in and runs the two helpers before it adds the
 * loader. The strings are the names that scripts use, so changing one breaks scripts even where
 * the C++ still compiles, while a C++ member can be renamed freely as long as its string stays.
 */
#include "engine/animation/motion_clip.h"
#include "engine/assets/bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "resources/loading/resource_bundle.h"
#include "resources/loading/resource_moniter.h"
#include "resources/loading/resource_scene.h"
#include "resources/loading/text_loader.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

void RegisterHandles(Base::TypeRegistry& types) {
    // Each string is tied to its enumerator by hand, so a new state has to be added here before
    // scripts can refer to it by name.
    types
        .Enum<EResourceState>("Ilvo.EResourceState", {{"Invalid", EResourceState::Invalid},
                                                      {"Loading", EResourceState::Loading},
                                                      {"Unloading", EResourceState::Unloading},
                                                      {"SuccessToLoad", EResourceState::SuccessToLoad},
                                                      {"FailedToLoad", EResourceState::FailedToLoad}})
        .Doc("Where a counted resource is in its life.");

    // Registered ahead of the handles that name it as their base. `raw` and `asset` read the same
    // member under two names, and the entries from `texture` to `prefab` are typed views made by
    // `Resource::As`, one instance for each engine type. `path` is written through `SetPath`, not
    // straight into a member. No constructor is registered, so this entry gives scripts no way to
    // make a handle themselves.
    types.Class<Resource>("Ilvo.Resource")
        .Doc("A counted handle to a bundle, an asset or a scene; the base of the resource handles.")
        .ReadOnly("count", &Resource::count)
        .ReadOnly("status", &Resource::status)
        .ReadOnly("error", &Resource::error)
        .ReadOnly("name", &Resource::name)
        .ReadOnly("type", &Resource::type)
        .ReadOnly("raw", &Resource::raw)
        .Property("meta", &Resource::meta)
        .Property("elapsed", &Resource::elapsed)
        .Property("frames", &Resource::frames)
        .Property("path", &Resource::path, &Resource::SetPath)
        .ReadOnly("progress", &Resource::progress)
        .ReadOnly("isDone", &Resource::isDone)
        .ReadOnly("isUnloaded", &Resource::isUnloaded)
        .ReadOnly("unused", &Resource::unused)
        .ReadOnly("hasError", &Resource::hasError)
        .ReadOnly("state", &Resource::state)
        .ReadOnly("asset", &Resource::raw)
        .ReadOnly("texture", &Resource::As<Engine::Texture>)
        .ReadOnly("sprite", &Resource::As<Engine::Sprite>)
        .ReadOnly("spriteRenderer", &Resource::As<Engine::SpriteRenderer>)
        .ReadOnly("shader", &Resource::As<Engine::Shader>)
        .ReadOnly("material", &Resource::As<Engine::Material>)
        .ReadOnly("text", &Resource::As<Engine::TextAsset>)
        .ReadOnly("clip", &Resource::As<Engine::MotionClip>)
        .ReadOnly("prefab", &Resource::As<Engine::SceneObject>)
        .ReadOnly("scene", &Resource::scene)
        .Method("Release", &Resource::Release)
        .Method("AddCallback", &Resource::AddCallback)
        .Method("DiscardCallback", &Resource::DiscardCallback);

    // Adds only what a bundle has beyond `Resource`; count, state, callbacks and release come from
    // the base entry.
    types.Class<ResourceBundle, Resource>("Ilvo.ResourceBundle")
        .Doc("The handle of one bundle file.")
        .Property("depBundlesLoaded", &ResourceBundle::depBundlesLoaded)
        .ReadOnly("assetBundle", &ResourceBundle::assetBundle)
        .ReadOnly("mainBundleLoaded", &ResourceBundle::mainBundleLoaded);
    types.Class<ResourceAsset, Resource>("Ilvo.ResourceAsset")
        .Doc("The handle of one asset.")
        .Property("subAssets", &ResourceAsset::subAssets)
        .Property("isSubAssets", &ResourceAsset::isSubAssets)
        .ReadOnly("owner", &ResourceAsset::owner);
    // Based on `ResourceAsset`, not directly on `Resource`, so a scene handle has `owner` and the
    // sub-asset properties as well.
    types.Class<ResourceScene, ResourceAsset>("Ilvo.ResourceScene")
        .Doc("The handle of one scene.")
        .Property("syncLoading", &ResourceScene::syncLoading);
}

void RegisterMonitor(Base::TypeRegistry& types) {
    using Monitor = ResourceMoniter;
    // `Begin` and `BeginEx` are static, while `End` is called on a monitor. The two `Add` entries
    // go through lambdas because their parameters are declared as `Base::Nullable` for the script
    // side, which the monitor's own functions are then given. Writes to `progress`, `parent` and
    // `children` pass through setters, so a script can't change them behind the monitor's back.
    types.Class<Monitor>("Ilvo.ResourceMoniter")
        .Doc("Adds up the progress of the resource loads begun between Begin and End.")
        .Static("Begin", &Monitor::Begin)
        .Static("BeginEx", &Monitor::BeginEx)
        .Static("AddResourceTask", [](Base::Nullable<Resource> resource) { Monitor::AddResourceTask(resource); })
        .Static("AddDownloadTask", [](Base::Nullable<DownloadTask> task) { Monitor::AddDownloadTask(task); })
        .StaticProperty("current", &Monitor::current)
        .Method("End", &Monitor::End)
        .Method("DiscardCallback", &Monitor::DiscardCallback)
        .Property("progress", &Monitor::progress, &Monitor::SetProgress)
        .Property("progressDownloading", &Monitor::progressDownloading)
        .Property("progressLoading", &Monitor::progressLoading)
        .Property("parent", &Monitor::parent, &Monitor::SetParent)
        .Property("children", &Monitor::children, &Monitor::SetChildren)
        .ReadOnly("downloadingCount", &Monitor::downloadingCount)
        .ReadOnly("loadingCount", &Monitor::loadingCount);
}

}  // namespace

void RegisterLoadingTypes(Base::TypeRegistry& types) {
    RegisterHandles(types);
    RegisterMonitor(types);
    // The one type here with a constructor: a script can create a loader without arguments and use
    // it wherever an `ITextLoader` is expected.
    types.Class<Framework::Asset::TextLoader, Framework::Asset::ITextLoader>("Framework.Asset.TextLoader")
        .Doc("The default text loader: data files come from bundles, through the resource manager.")
        .Constructor<>();
}

}  // namespace Ilvo
