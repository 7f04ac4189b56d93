#pragma once

#include <optional>
#include <string>

/// The two bundles of bundle mode, the binding layer's scripts and the game's, seen as if they were unpacked in the
/// persistent folder: the asset "Assets/_LuaBuild/Lua/a.bytes" is the file "Lua/a.lua" there. Main thread only.
namespace Torvik::Lua::ScriptBundles {

/// Loads both through the asset manager, unless they are open. Throws if one is missing, and before the file system's
/// update. A script that is in both is logged, and the first counts.
void Open();
/// Lets them go, with all that was loaded from them.
void Close();

/// By the script's full path, in any case. Nothing if neither bundle lists it.
[[nodiscard]] std::optional<std::string> Read(const std::string& filePath);

}  // namespace Torvik::Lua::ScriptBundles
