#pragma once

#include <optional>
#include <string>

#include "binding/script_file_loader.h"

namespace Torvik::Lua {
namespace Util {

/// Where the device keeps a script whose path mentions "Battle" or "Merchants": under the path's digest, in the
/// persistent folder's "mise". Any other path, and every path in bundle mode, comes back unchanged.
[[nodiscard]] std::string TransPersistentPath(const std::string& path);

}  // namespace Util

/// Reads scripts whose search roots are real folders, without the catalogue. In bundle mode it reads the persistent
/// folder's "debug" and then the script bundles instead.
class LuaLoader final : public Binding::ScriptFileLoader {
public:
    /// As stored, a byte-order mark included.
    [[nodiscard]] std::optional<std::string> ReadFile(const std::string& fileName) override;

    [[nodiscard]] std::optional<std::string> LoadLuaFromBundle(const std::string& fileName) const;
    /// Nothing if no search root has the file. An absolute name is taken on trust, and an empty one stays empty.
    [[nodiscard]] std::optional<std::string> _FindFile(const std::string& fileName) const;
};

}  // namespace Torvik::Lua
