/*
 * Fetches a script's bytes from one of four places: a catalogued bundle, the built-in resources, a
 * folder of loose files or a development web server. Each attempt stands alone and answers false
 * when it has nothing, so the caller chooses the order. Only bundles and the state of the web
 * connection are remembered between calls; `Dispose` gives the bundles back.
 */
#include "script/loader/script_loader.h"

#include "base/files.h"
#include "base/http.h"
#include "base/log.h"
#include "base/text.h"
#include "core/settings/settings.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "resources/loading/resource_bundle.h"
#include "resources/manager/resource_manager.h"

namespace Ilvo {

using Engine::Preferences;
using Engine::TextAsset;

std::string TakeBytes(Engine::Handle<TextAsset> asset) {
    // The bytes are copied out before the asset goes. The asset must not be null, as it is used
    // unchecked.
    std::string bytes = asset->Bytes();
    Engine::DestroyNow(asset);
    return bytes;
}

ScriptLoader::ScriptLoader()
    : m_DebugNetURL(Preferences::GetText(std::string(kScriptDebugNetURL), Settings::kScriptDebugNetURLDefault)) {
    const int enable = Preferences::GetInt(std::string(kScriptDebugNetEnable), Settings::kScripDebugNetEnableDefault);
    // Both are needed: a non-zero switch without an address still leaves the fetch off.
    m_DebugNetEnable = enable != 0 && !m_DebugNetURL.empty();
}

bool ScriptLoader::TryLoadFromAssetbundle(std::string& filename, std::string& bytes) {
    ResourceManager& resources = ResourceManager::Instance();
    const ResourceFileMetaPtr meta = resources.GetResourceFileMetaByAsset(filename);
    if (!meta) {
        return false;
    }
    if (!m_BundleMap.contains(meta)) {
        const ResourcePtr loaded =
            ResourceBundle::Load(resources.catalogue(), meta->name, Base::TypeOf<Engine::Bundle>(), {});
        // A failed load is stored as null, so the entry exists and later scripts of the same
        // bundle fail fast at the check below.
        m_BundleMap[meta] = std::static_pointer_cast<ResourceBundle>(loaded);
    }
    const std::shared_ptr<ResourceBundle> bundle = m_BundleMap[meta];
    if (!bundle || !bundle->assetBundle()) {
        return false;
    }
    // The name changes before the asset is loaded, so it stays changed even when the load fails.
    // The two methods below change it only on success.
    filename = resources.GetAssetPath(filename);
    const auto asset = bundle->assetBundle()->Load<TextAsset>(filename);
    if (!asset) {
        return false;
    }
    bytes = TakeBytes(asset);
    return true;
}

bool ScriptLoader::TryLoadFromResource(std::string& filename, std::string& bytes) {
    const auto asset = Engine::BuiltIn::Load<TextAsset>(filename);
    if (!asset) {
        return false;
    }
    // Only a label for where the script came from: with the data folder "/Data", "a/b" becomes
    // "/Data/Resources/a/b.bytes". The load above needed the short name.
    filename = fmt::format("{}/Resources/{}.bytes", Engine::CurrentHost().Folders().data, filename);
    bytes = TakeBytes(asset);
    return true;
}

bool ScriptLoader::TryLoadFromStandalone(std::string& filename, std::string& bytes) {
    const std::string path = Base::JoinPath(Settings::kScriptStandalonePath(), filename);
    if (!Base::FileExists(path)) {
        return false;
    }
    // An empty file still counts as found.
    bytes = Base::ReadBytes(path);
    filename = path;
    return true;
}

#ifdef NDEBUG

bool ScriptLoader::TryLoadFromNetDebug(std::string&, std::string&) {
    return false;
}

#else

bool ScriptLoader::TryLoadFromNetDebug(std::string& filename, std::string& bytes) {
    if (!m_DebugNetEnable || !m_DebugConnected) {
        return false;
    }
    constexpr std::chrono::milliseconds kPatience{2000};
    const Base::HttpRequest request{
        .url = Base::ReplaceAll(Base::JoinPath(m_DebugNetURL, filename), "\\", "/"),
        .headTimeout = kPatience,
        .stallTimeout = kPatience,
        .proxy = "",
    };
    try {
        bytes = Base::Fetch(request).body;
        // An empty body counts as a failure, like an error. Nothing sets the flag back to true, so
        // later calls return at the first check.
        m_DebugConnected = !bytes.empty();
    } catch (const Base::HttpError&) {
        Base::LogError("Debug模式调试脚本失败:{}", filename);
        m_DebugConnected = false;
    }
    return m_DebugConnected;
}

#endif

void ScriptLoader::Dispose() {
    // The map is emptied first, so a second call releases nothing, and bundles that failed before
    // may be tried again.
    for (const auto& [meta, bundle] : std::exchange(m_BundleMap, {})) {
        if (bundle) {
            bundle->Release();
        }
    }
}

}  // namespace Ilvo
