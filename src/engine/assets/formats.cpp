/*
 * Splits references to assets and resolves their paths against the asset that makes them.
 */
#include "engine/assets/formats.h"

#include <filesystem>

#include "base/files.h"

namespace Engine {

// "a.asset#b#c" gives "a.asset" and "b#c"; without a "#" the part is empty. `path` must be
// initialized first.
AssetReference::AssetReference(std::string_view text)
    : path(text.substr(0, text.find('#'))), part(text.substr(std::min(path.size() + 1, text.size()))) {}

std::string AssetReference::Beside(std::string_view referrer) const {
    return std::filesystem::path(Base::JoinPath(Base::ParentPath(referrer), path)).lexically_normal();
}

}  // namespace Engine
