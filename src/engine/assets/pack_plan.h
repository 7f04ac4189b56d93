#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/packer.h"

namespace Engine {

struct PlannedFile {
    /// Inside the bundle.
    std::string path;
    std::string sourcePath;
};

struct PlannedBundle {
    /// All but its digest and size.
    PackedBundle entry;
    /// By lower-case path, which is their order in the archive.
    std::map<std::string, PlannedFile> files;
};

struct PackPlan {
    std::vector<PlannedBundle> bundles;
    std::vector<std::string> orders;
};

/// Reads the folder's "pack.json", gives every file its bundle and works out what each bundle depends on.
/// What lies in `out` is passed over.
[[nodiscard]] PackPlan PlanPack(const std::string& source, const std::string& out);

/// True if any step of the path starts with a dot. Such files are never packed.
[[nodiscard]] bool IsHiddenPath(std::string_view path);
/// True if `path` is `folder` or lies in it, once links are followed.
[[nodiscard]] bool IsWithin(const std::string& path, const std::string& folder);

}  // namespace Engine
