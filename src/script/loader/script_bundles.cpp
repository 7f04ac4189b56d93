/*
 * Finds scripts in two bundles by the full path they would have if unpacked in the local root.
 * `Open` loads the bundles and maps each script's lower-case path to its asset, `Read` looks a
 * path up there and loads the bytes, and `Close` frees the bundles. They share one `Opened`
 * record, so `Read` finds nothing before `Open` or after `Close`.
 */
#include "script/loader/script_bundles.h"

#include "base/log.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "engine/assets/bundle.h"
#include "resources/file_system/file_system.h"
#include "resources/requests/asset_manager.h"
#include "script/loader/script_loader.h"

namespace Torvik::Lua::ScriptBundles {
namespace {

using Framework::Asset::AssetManager;
using Framework::Asset::BundleRequestPtr;

// The order settles duplicates: `MapScripts` keeps the first entry for a path, so the first
// bundle's script wins.
constexpr const char* kBundleNames[] = {"bundles_b_binder.engine3d", "bundles_b_lua.engine3d"};

struct AssetBundleInfo {
    Engine::Handle<Engine::Bundle> ab;
    std::string inBundlePath;
};

struct Opened {
    std::vector<BundleRequestPtr> bundles;
    Base::StringMap<AssetBundleInfo> pathAssetMap;
};

Opened& Current() {
    static Opened opened;
    return opened;
}

// With the root "/Data/", "assets/_luabuild/lua/a.bytes" becomes "/data/lua/a.lua". Lower case
// comes last so that it covers the root too, since `Read` lowers the whole path it is given.
std::string KeyOfAsset(std::string_view assetName) {
    const std::string root = Framework::FileSys::FileSystem::LOCAL_ROOT();
    return Base::ToLower(Base::ReplaceAll(Base::ReplaceAll(assetName, "assets/_luabuild/", root), ".bytes", ".lua"));
}

void MapScripts(Engine::Handle<Engine::Bundle> bundle) {
    for (const std::string& name : bundle->AssetNames()) {
        if (!Current().pathAssetMap.emplace(KeyOfAsset(name), AssetBundleInfo{bundle, name}).second) {
            Base::LogError("The script \"{}\" is in both script bundles", name);
        }
    }
}

}  // namespace

void Open() {
    if (!Current().bundles.empty()) {
        return;
    }
    for (const char* name : kBundleNames) {
        const BundleRequestPtr loaded = AssetManager::Instance().LoadBundle(name);
        // Kept before its bundle is checked, so that `Close` also frees a request that came
        // without one.
        if (loaded) {
            Current().bundles.push_back(loaded);
        }
        const auto bundle = loaded ? loaded->bundle() : nullptr;
        if (!bundle) {
            // A list left half filled would make the next `Open` return early.
            Close();
            throw std::runtime_error(fmt::format("The script bundle \"{}\" cannot be loaded", name));
        }
        MapScripts(bundle);
    }
}

void Close() {
    // The exchange empties list and map together before anything is freed, so a second `Close`
    // does nothing.
    for (const BundleRequestPtr& bundle : std::exchange(Current(), {}).bundles) {
        AssetManager::Instance().Factory().FreeBundleRequest(bundle);
    }
}

std::optional<std::string> Read(const std::string& filePath) {
    const auto found = Current().pathAssetMap.find(Base::ToLower(filePath));
    if (found == Current().pathAssetMap.end()) {
        return std::nullopt;
    }
    const auto& [bundle, name] = found->second;
    const auto asset = bundle ? bundle->Load<Engine::TextAsset>(name) : nullptr;
    if (!asset) {
        Base::LogError("Load Lua From Bundle Failed:{}", filePath);
        return std::nullopt;
    }
    return Ilvo::TakeBytes(asset);
}

}  // namespace Torvik::Lua::ScriptBundles
