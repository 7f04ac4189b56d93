#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/object.h"
#include "engine/assets/text_asset.h"

namespace Ilvo {

class ResourceBundle;
class ResourceFileMeta;

/// The bytes of a script's asset, which is destroyed: nobody reads a script twice.
[[nodiscard]] std::string TakeBytes(Engine::Handle<Engine::TextAsset> asset);

/// The places that a script's bytes can come from. Main thread only.
///
/// Each `TryLoad` tells whether it found the script, and may rewrite `filename` to the path that it used.
class ScriptLoader final : public Base::Object {
public:
    // The preferences, read on construction, that switch the development fetch on and give its base address.
    static constexpr std::string_view kScriptDebugNetEnable = "kDebugScriptNetEnable";
    static constexpr std::string_view kScriptDebugNetURL = "kDebugScriptNetURL";

    ScriptLoader();

    /// An asset of the catalogue. Its bundle stays open until `Dispose`.
    bool TryLoadFromAssetbundle(std::string& filename, std::string& bytes);
    /// A built-in resource.
    bool TryLoadFromResource(std::string& filename, std::string& bytes);
    /// A file below `Settings::kScriptStandalonePath`.
    bool TryLoadFromStandalone(std::string& filename, std::string& bytes);
    /// From a developer's web server, blocking; given up for good at its first failure. Nothing checks what arrives, so
    /// a release build does not contain the fetch, and answers false.
    bool TryLoadFromNetDebug(std::string& filename, std::string& bytes);

    void Dispose();

private:
    /// Null for a bundle that could not be loaded, which is not tried again.
    std::unordered_map<std::shared_ptr<const ResourceFileMeta>, std::shared_ptr<ResourceBundle>> m_BundleMap;
    std::string m_DebugNetURL;
    bool m_DebugNetEnable = false;
    bool m_DebugConnected = true;
};

}  // namespace Ilvo
