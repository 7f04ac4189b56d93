#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "resources/manifest/resource_manifest.h"

namespace Ilvo {

/// What the content is and where it lies: the merged manifest, which bundle holds each asset, and the content network's
/// addresses of a file. The loaders and the download batches are handed one; the resource manager owns the game's.
/// Main thread only, but the validation writes the entries' states on its own thread.
///
/// The asset maps are built at the first lookup from the manifest as it stands, and never again: a manifest update
/// merges into the same manifest, so entries whose MD5 is unchanged are the ones that the maps hold.
class Catalogue final {
public:
    /// The content network's bases, as the last remote update was given them.
    std::vector<std::string> cdns;
    /// Called just before a loader starts to fetch a bundle in the background.
    Base::Action<const ResourceFileMetaPtr&> onDownloadResource;

    [[nodiscard]] const ResourceManifest& Manifest() const noexcept { return *m_manifest; }
    /// For the manifest update, which merges into it.
    [[nodiscard]] ResourceManifest& Manifest() noexcept { return *m_manifest; }
    /// Before the first lookup only: the maps would not follow.
    void SetManifest(std::shared_ptr<ResourceManifest> manifest);

    /// The entry of the bundle that holds the asset, or that has that name, in any case; null if there is none.
    [[nodiscard]] ResourceFileMetaPtr GetResourceFileMetaByAsset(const std::string& asset) const;
    bool TryGetResourceFileMetaByAsset(const std::string& asset, ResourceFileMetaPtr& meta) const;
    /// The path as the manifest spells it, or in lower case if it is unknown.
    [[nodiscard]] std::string GetAssetPath(const std::string& asset) const;
    /// By the bundle's exact name. Throws if there is none.
    [[nodiscard]] ResourceFileMetaPtr GetResourceFileMeta(const std::string& file) const;
    bool TryGetResourceFileMeta(const std::string& file, ResourceFileMetaPtr& meta) const;
    /// The file's address under each of `cdns`, in order.
    [[nodiscard]] std::vector<std::string> GetUrls(const std::string& name) const;

private:
    struct Item {
        ResourceFileMetaPtr bundle;
        std::string path;
    };

    [[nodiscard]] const Item* Find(const std::string& asset) const;
    void _InitResourceMap() const;

    std::shared_ptr<ResourceManifest> m_manifest = std::make_shared<ResourceManifest>();
    /// By lower-case asset path and bundle name.
    mutable std::optional<Base::StringMap<Item>> m_assetToResource;
};

}  // namespace Ilvo
