#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

struct PackedBundle {
    /// Its path below the content folders.
    [[nodiscard]] std::string StoredPath() const { return dir + md5 + name; }
    /// Where the file system looks for it: "name_MD5.extension". Nothing for a name without an extension.
    [[nodiscard]] std::optional<std::string> CatalogueName() const;

    std::string name;
    std::string dir;
    std::string md5;
    std::int64_t size = 0;
    /// Direct and indirect.
    std::set<std::string> depends;
    std::vector<std::string> assets;
    std::int16_t group = 0;
    std::int16_t priority = 0;
    /// It is in the application's package too.
    bool shipped = true;
};

struct PackResult {
    /// "OUT/app": what `torvik run` takes.
    std::string appFolder;
    /// "OUT/network": what the content network serves.
    std::string networkFolder;
    /// Also the manifest's name on the content network.
    std::string version;
    /// Of the ".cmp" file, as the version server announces it.
    std::string compressedManifestMd5;
    std::vector<PackedBundle> bundles;

    /// Throws `std::out_of_range` if there is no such bundle.
    [[nodiscard]] const PackedBundle& Get(std::string_view name) const;
};

/// Turns a source folder into bundles, their manifests and a packaged application, as docs/assets.md describes. The
/// same source gives the same bytes. Earlier versions' files stay in the network folder.
///
/// A fault in the source is an exception that names the file, thrown before anything is written.
PackResult Pack(const std::string& source, const std::string& out);

}  // namespace Engine
