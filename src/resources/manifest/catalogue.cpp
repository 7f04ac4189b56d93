/*
 * Answers lookups in the merged manifest, by asset path or by bundle name. Asset lookups go
 * through one lower-case index, which the first of them builds and `SetManifest` throws away;
 * lookups by exact bundle name ask the manifest directly and never build it. The `TryGet` forms
 * report a miss by a null entry and false.
 */
#include "resources/manifest/catalogue.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/logging/c_logger.h"
#include "resources/version/remote_version.h"

namespace Ilvo {

void Catalogue::SetManifest(std::shared_ptr<ResourceManifest> manifest) {
    m_manifest = std::move(manifest);
    m_assetToResource.reset();
}

ResourceFileMetaPtr Catalogue::GetResourceFileMetaByAsset(const std::string& asset) const {
    const Item* item = Find(asset);
    return item ? item->bundle : nullptr;
}

bool Catalogue::TryGetResourceFileMetaByAsset(const std::string& asset, ResourceFileMetaPtr& meta) const {
    meta = GetResourceFileMetaByAsset(asset);
    return meta != nullptr;
}

std::string Catalogue::GetAssetPath(const std::string& asset) const {
    const Item* item = Find(asset);
    return item ? item->path : Base::ToLower(asset);
}

ResourceFileMetaPtr Catalogue::GetResourceFileMeta(const std::string& file) const {
    if (ResourceFileMetaPtr meta; TryGetResourceFileMeta(file, meta)) {
        return meta;
    }
    throw std::out_of_range(fmt::format("The manifest has no bundle {:?}", file));
}

bool Catalogue::TryGetResourceFileMeta(const std::string& file, ResourceFileMetaPtr& meta) const {
    const ResourceFileMetaPtr* found = m_manifest->resources().Find(file);
    // A miss overwrites `meta` too, so the caller never keeps an old entry.
    meta = found ? *found : nullptr;
    return found != nullptr;
}

std::vector<std::string> Catalogue::GetUrls(const std::string& name) const {
    return AddressesOf(cdns, name);
}

const Catalogue::Item* Catalogue::Find(const std::string& asset) const {
    if (!m_assetToResource) {
        _InitResourceMap();
    }
    const auto found = m_assetToResource->find(Base::ToLower(asset));
    // The pointer leads into the index, so it holds only until `SetManifest` resets that.
    return found != m_assetToResource->end() ? &found->second : nullptr;
}

void Catalogue::_InitResourceMap() const {
    // Engaged before it is filled, so a manifest without entries leaves an empty index and is not
    // gone through again at each lookup.
    auto& items = m_assetToResource.emplace();
    const auto add = [&](const std::string& path, const ResourceFileMetaPtr& bundle) {
        // Paths that differ only in case collide: after "UI/A", "ui/a" is logged, and the first
        // entry and its spelling stay.
        const auto [item, added] = items.try_emplace(Base::ToLower(path), bundle, path);
        if (!added) {
            Framework::Log::CLogger::LogError(
                fmt::format("The manifest lists {} in {} and again in {}; the first is used", path,
                            item->second.bundle->name, bundle->name));
        }
    };
    for (const auto& [name, bundle] : m_manifest->resources()) {
        add(name, bundle);
        for (const std::string& asset : bundle->assets) {
            add(asset, bundle);
        }
    }
}

}  // namespace Ilvo
