/*
 * Reads script bytes from plain files or, in bundle mode, from the script bundles, where a file in
 * the debug folder takes precedence. Outside bundle mode _FindFile walks the candidates and sends
 * each through TransPersistentPath, which maps some names to hashed ones.
 */
#include "script/loader/lua_loader.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "script/host/lua_script_mgr.h"
#include "script/loader/script_bundles.h"

namespace Torvik::Lua {
namespace {

const std::string& PersistentFolder() {
    return Engine::CurrentHost().Folders().persistent;
}

// Puts the low byte first on any machine, so "A" gives the bytes 41 00. The digest is taken over
// these bytes, so another encoding would lead to other file names.
std::string Utf16LittleEndian(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Base::ToUtf16(text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

}  // namespace

std::string Util::TransPersistentPath(const std::string& path) {
    if (LuaScriptMgr::UseBundle || !(Base::Contains(path, "Battle") || Base::Contains(path, "Merchants"))) {
        return path;
    }
    const std::string digest = Base::Md5Hex(Utf16LittleEndian(path));
    // The first two digits name a subfolder and the file name repeats the whole digest: "3fa..."
    // is found at "mise/3f/3fa....dat".
    return fmt::format("{}/mise/{}/{}.dat", PersistentFolder(), digest.substr(0, 2), digest);
}

std::optional<std::string> LuaLoader::ReadFile(const std::string& fileName) {
    const bool useBundle = LuaScriptMgr::UseBundle;
    const std::optional<std::string> path = useBundle ? PersistentFolder() + "/debug/" + fileName : _FindFile(fileName);
    // This check is needed even after _FindFile, which returns empty and absolute names without
    // looking at the disk.
    if (path && Base::FileExists(*path)) {
        return Base::ReadBytes(*path);
    }
    return useBundle ? LoadLuaFromBundle(fileName) : std::nullopt;
}

std::optional<std::string> LuaLoader::LoadLuaFromBundle(const std::string& fileName) const {
    // The first candidate that a bundle holds wins, so the order of the search roots decides
    // between equal names.
    for (const std::string& path : Candidates(fileName)) {
        if (auto bytes = ScriptBundles::Read(path)) {
            return bytes;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LuaLoader::_FindFile(const std::string& fileName) const {
    if (fileName.empty()) {
        return fileName;
    }
    // An absolute name bypasses the search roots and the hashing: "/x/a" simply becomes
    // "/x/a.lua".
    if (fileName.starts_with('/')) {
        return fileName.ends_with(".lua") ? fileName : fileName + ".lua";
    }
    for (const std::string& candidate : Candidates(fileName)) {
        if (std::string path = Util::TransPersistentPath(candidate); Base::FileExists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace Torvik::Lua
