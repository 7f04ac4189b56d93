#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "resources/manifest/resource_file_meta.h"

namespace Ilvo {

/// The catalogue of bundle files. Main thread only.
class ResourceManifest final : public Base::Object {
public:
    using Entries = Base::OrderedMap<std::string, ResourceFileMetaPtr>;

    /// A file that starts with these two, little-endian, is an empty manifest; any other is JSON.
    static constexpr std::int32_t kMagicNumber = 0x0004D5E9;
    static constexpr std::int32_t kVersion = 1;

    /// The bundles that the download of everything takes first.
    std::vector<std::string> orders;

    /// Null if there is no such file, and also, with a logged error, if it cannot be read, names a bundle twice or has
    /// a path that leaves its folder. `isStreaming` is for the installed manifest: always JSON, possibly at an address.
    [[nodiscard]] static std::shared_ptr<ResourceManifest> Load(const std::string& path, bool isStreaming);
    /// Throws where the other logs.
    [[nodiscard]] static std::shared_ptr<ResourceManifest> Load(std::istream& reader);
    /// Always writes JSON.
    void Save(const std::string& path, bool binary = false) const;

    /// Takes over a newer catalogue, keeping the entries whose MD5 is unchanged; the two share the others afterwards.
    /// What is dropped or replaced goes to `resourcesInvalid`. Null changes nothing.
    void Megre(const ResourceManifest* newManifest);

    /// By bundle name, in exact case.
    [[nodiscard]] const Entries& resources() const noexcept { return m_resouces; }
    /// Every entry that any merge has dropped or replaced.
    [[nodiscard]] static const ResourceFileMetas& resourcesInvalid() { return Invalids(); }
    /// Forgets them, for a release of all resources: the validation has dealt with their files.
    static void _ReleaseAll() { Invalids().clear(); }

    /// The entries whose group has all the bits of one of `groups`, so that 0 selects every entry, as no set does.
    [[nodiscard]] ResourceFileMetas GetResourceMetas(const std::optional<std::set<int>>& groups) const;

    /// Makes the compressed form of a manifest file.
    static bool ZipManifest(const std::string& inFile, const std::string& outFile);
    /// Does nothing and fails: updates use `ResourceManager::UnZipManifest`.
    static bool UnzipManifest(const std::string& /*inFile*/, const std::string& /*outFile*/) { return false; }

private:
    [[nodiscard]] static std::shared_ptr<ResourceManifest> FromBytes(std::string_view bytes);
    [[nodiscard]] static std::shared_ptr<ResourceManifest> FromJson(std::string_view text);
    [[nodiscard]] static ResourceFileMetas& Invalids();
    static void Retire(const ResourceFileMetaPtr& meta);

    Entries m_resouces;
};

}  // namespace Ilvo
