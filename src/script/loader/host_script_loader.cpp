/*
 * Resolves a script name to a loose file or a catalogued asset, and reads it. StandalonePaths and
 * AssetPaths build the candidates, FindFile returns the first one that exists, loose files before
 * assets, and ReadFile tells from the extension which kind it got. NotFoundMessage builds its list
 * with the same two functions, so a change to the paths shows in the error text too.
 */
#include "script/loader/host_script_loader.h"

#include "base/files.h"
#include "base/text.h"
#include "core/settings/settings.h"
#include "resources/manager/resource_manager.h"

namespace Ilvo {
namespace {

constexpr std::string_view kSourceExtension = ".lua";

// Makes "a/b.lua" and "a/b" name the same script. Only one extension is removed.
std::string_view WithoutExtension(std::string_view name) {
    return name.substr(0, name.size() - (name.ends_with(kSourceExtension) ? kSourceExtension.size() : 0));
}

std::vector<std::string> StandalonePaths(std::string_view name) {
    if (!Settings::kScriptEnableStandalone) {
        return {};
    }
    const std::string root = HostScriptLoader::kStandaloneRoot();
    const std::string file = fmt::format("{}{}", WithoutExtension(name), kSourceExtension);
    std::vector paths{root + Base::ReplaceAll(file, "/", ".")};
    // Without a slash both forms would be the same path, so it is listed once.
    if (Base::Contains(file, "/")) {
        paths.push_back(root + Base::FileName(file));
    }
    return paths;
}

}  // namespace

std::string HostScriptLoader::kStandaloneRoot() {
    return Settings::kResourceExternalPath() + "lua/";
}

void HostScriptLoader::Dispose() {
    m_loader->Dispose();
    ScriptFileLoader::Dispose();
}

std::vector<std::string> HostScriptLoader::AssetPaths(std::string_view name) const {
    std::vector<std::string> paths = Candidates(name);
    for (std::string& path : paths) {
        // The extension is dropped here because a candidate may still carry it: "/Lua/Foo.lua"
        // becomes "Assets/_LuaBuild/Lua/Foo.bytes".
        path = fmt::format("{}{}.bytes", kAssetRoot, WithoutExtension(path));
    }
    return paths;
}

std::string HostScriptLoader::FindFile(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    for (const std::string& path : StandalonePaths(name)) {
        if (Base::FileExists(path)) {
            return path;
        }
    }
    for (const std::string& path : AssetPaths(name)) {
        // This only asks the catalogue; the content is loaded later, in ReadFile.
        if (ResourceManager::Instance().GetResourceFileMetaByAsset(path)) {
            return path;
        }
    }
    return {};
}

std::optional<std::string> HostScriptLoader::ReadFile(const std::string& name) {
    std::string path = FindFile(name);
    // Standalone paths end in ".lua" and asset paths in ".bytes", so the extension is enough to
    // choose the reader. An empty path, meaning nothing was found, fails both tests.
    if (path.ends_with(kSourceExtension)) {
        return Base::ReadText(path);
    }
    if (std::string bytes; !path.empty() && m_loader->TryLoadFromAssetbundle(path, bytes)) {
        return std::string(Base::StripBom(bytes));
    }
    return std::nullopt;
}

std::string HostScriptLoader::NotFoundMessage(const std::string& name) const {
    std::string message;
    for (const std::string& path : StandalonePaths(name)) {
        message += fmt::format("\n\tno file '{}'", path);
    }
    for (const std::string& path : AssetPaths(name)) {
        message += fmt::format("\n\tno asset '{}'", path);
    }
    return message;
}

}  // namespace Ilvo
