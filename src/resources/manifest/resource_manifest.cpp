/*
 * Turns a manifest's bytes into a map of bundle entries by name, merges a newer map into it and
 * writes it back as JSON. Reading runs from Load through ReadIfPresent to FromBytes or FromJson,
 * where ToMeta converts an entry and CheckEntry vets it before it enters the map. Megre passes
 * whatever it drops or replaces to Retire, which adds it to one list shared by all manifests.
 * Entries are shared pointers, so a change to an entry shows wherever it is held.
 */
#include "resources/manifest/resource_manifest.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <unordered_set>

#include "base/files.h"
#include "base/http.h"
#include "base/text.h"
#include "core/logging/c_logger.h"
#include "resources/manifest/ab_config.h"
#include "resources/zip/zip_utils.h"

namespace Ilvo {
namespace {

constexpr std::chrono::seconds kStreamingTimeout{2};

/// Keeps the first of each, in place: the names kept so far stay where they are.
std::vector<std::string> WithoutRepeats(std::vector<std::string> names) {
    // Below 16 names a linear search of the kept part is used, and the set stays empty.
    constexpr std::size_t kWorthHashing = 16;
    const bool hashes = names.size() >= kWorthHashing;
    std::unordered_set<std::string_view> seen;
    std::size_t kept = 0;
    for (std::string& name : names) {
        const auto earlier = names.begin() + static_cast<std::ptrdiff_t>(kept);
        // Names before `earlier` are the kept ones. For {a, b, a, c} the second a is skipped, c
        // moves to index 2, and the list is cut to three.
        if (hashes ? seen.contains(name) : std::find(names.begin(), earlier, name) != earlier) {
            continue;
        }
        // Until the first repeat, a name already sits in its slot, and moving a string onto itself
        // could lose its text.
        if (&name != &*earlier) {
            *earlier = std::move(name);
        }
        ++kept;
        if (hashes) {
            // The view must point into the kept slot, not at `name`, which may just have been
            // moved from. Kept slots are not written again, so the views stay valid.
            seen.insert(*earlier);
        }
    }
    names.resize(kept);
    return names;
}

// Consumes the parsed record: its strings are moved out. Only the names of the assets are carried
// over.
ResourceFileMetaPtr ToMeta(ABInfo&& info) {
    std::vector<std::string> assets;
    assets.reserve(info.assetsMetas.size());
    for (AssetsMeta& asset : info.assetsMetas) {
        assets.push_back(std::move(asset.assetName));
    }
    auto meta = std::make_shared<ResourceFileMeta>();
    meta->name = std::move(info.assetBundleName);
    meta->dir = std::move(info.dir);
    meta->md5 = std::move(info.md5);
    meta->depends = WithoutRepeats(std::move(info.depends));
    meta->assets = WithoutRepeats(std::move(assets));
    meta->group = info.group;
    meta->priority = info.priority;
    meta->size = info.size;
    meta->state = info.state;
    return meta;
}

// Copies rather than moves, because the entry stays in use by the manifest after saving.
ABInfo ToInfo(const ResourceFileMeta& meta) {
    ABInfo info{.assetBundleName = meta.name,
                .dir = meta.dir,
                .depends = meta.depends,
                .md5 = meta.md5,
                .group = meta.group,
                .priority = meta.priority,
                .size = static_cast<std::int32_t>(meta.size),
                .state = meta.state};
    for (const std::string& asset : meta.assets) {
        info.assetsMetas.push_back({asset});
    }
    return info;
}

std::int32_t LittleEndianAt(std::string_view bytes, std::size_t offset) {
    if (bytes.size() < offset + 4) {
        throw Base::FormatError("the file ends inside its head");
    }
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Going through unsigned char stops a byte of 0x80 or more from being sign-extended over
        // the higher ones. The bytes E9 D5 04 00 give 0x0004D5E9.
        word |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << 8 * i;
    }
    return static_cast<std::int32_t>(word);
}

/// Nothing if the file, or the address, is not there.
std::optional<std::string> ReadIfPresent(const std::string& path, bool mayBeAddress) {
    if (!mayBeAddress || !Base::Contains(path, "://")) {
        // Without "://" even a streaming path is read as a local file.
        return Base::FileExists(path) ? std::optional(Base::ReadBytes(path)) : std::nullopt;
    }
    try {
        return Base::Fetch({.url = path, .totalTimeout = kStreamingTimeout}).body;
    } catch (const Base::HttpError&) {
        // A failed fetch counts as an absent file, so Load returns null without logging. Other
        // exceptions reach Load's handler.
        return std::nullopt;
    }
}

/// What a file name and a download check are made of; the reader refuses the whole file for one bad entry.
void CheckEntry(const ResourceFileMeta& meta) {
    const auto refuse = [&](std::string_view what) {
        throw Base::FormatError(fmt::format("the bundle {:?} {}", meta.name, what));
    };
    if (meta.name.empty()) {
        refuse("has no name");
    }
    // An empty md5 passes, as it has no character outside the set.
    if (meta.md5.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        refuse(fmt::format("has the md5 {:?}, which is not hex", meta.md5));
    }
    if (meta.size < 0) {
        refuse(fmt::format("has the negative size {}", meta.size));
    }
    // The check is on the composed remote path, so it covers whatever parts go into that and not
    // just the name.
    if (!Base::IsContainedPath(meta.remotePath())) {
        throw Base::FormatError(fmt::format("the path {:?} leaves the data folder", meta.remotePath()));
    }
}

}  // namespace

std::shared_ptr<ResourceManifest> ResourceManifest::Load(const std::string& path, bool isStreaming) {
    try {
        if (const std::optional<std::string> bytes = ReadIfPresent(path, isStreaming)) {
            return isStreaming ? FromJson(*bytes) : FromBytes(*bytes);
        }
    } catch (const std::exception& failure) {
        Framework::Log::CLogger::LogError(fmt::format("load manifest file:{} error!{}", path, failure.what()));
    }
    return nullptr;
}

std::shared_ptr<ResourceManifest> ResourceManifest::Load(std::istream& reader) {
    return FromBytes(std::string(std::istreambuf_iterator<char>(reader), {}));
}

std::shared_ptr<ResourceManifest> ResourceManifest::FromBytes(std::string_view bytes) {
    // Input shorter than four bytes throws here, before either form is chosen.
    if (LittleEndianAt(bytes, 0) != kMagicNumber) {
        return FromJson(bytes);
    }
    if (const std::int32_t version = LittleEndianAt(bytes, 4); version != kVersion) {
        throw Base::FormatError(fmt::format("Manifest version error!{}", version));
    }
    // Whatever follows the head is not read: this version of the binary form has no body.
    return std::make_shared<ResourceManifest>();
}

std::shared_ptr<ResourceManifest> ResourceManifest::FromJson(std::string_view text) {
    auto manifest = std::make_shared<ResourceManifest>();
    // An entry of a real manifest takes some hundreds of bytes; the index grows past this if need be.
    manifest->m_resouces.reserve(text.size() / 256);
    // The entries go straight into the map, and the return value supplies the orders. An exception
    // from the callback abandons the half-filled manifest, so no caller gets a partial one.
    manifest->orders = ABConfig::ReadJson(text, [&entries = manifest->m_resouces](ABInfo&& info) {
        ResourceFileMetaPtr meta = ToMeta(std::move(info));
        CheckEntry(*meta);
        // An entry that is not added is not moved from.
        if (!entries.try_emplace(meta->name, std::move(meta)).second) {
            throw Base::FormatError(fmt::format("the bundle {:?} is listed twice", meta->name));
        }
    });
    return manifest;
}

void ResourceManifest::Save(const std::string& path, bool /*binary*/) const {
    ABConfig config{.orders = orders};
    for (const auto& [name, meta] : m_resouces) {
        config.bundles.push_back(ToInfo(*meta));
    }
    Base::WriteAtomically(path, config.ToJson());
}

// Drops first, then adds or updates. With ours A(md5 1), B(2), C(3) and newer A(1), B(9), D(4), C
// is retired, A keeps its own object, B is retired and replaced, and D is added. B and D end up in
// state Network.
void ResourceManifest::Megre(const ResourceManifest* newManifest) {
    if (!newManifest) {
        return;
    }
    orders = newManifest->orders;
    m_resouces.reserve(newManifest->m_resouces.size());
    for (auto entry = m_resouces.begin(); entry != m_resouces.end();) {
        if (newManifest->m_resouces.contains(entry->first)) {
            ++entry;
        } else {
            // Must come before the erase, which destroys the pointer that is passed by reference.
            Retire(entry->second);
            entry = m_resouces.erase(entry);
        }
    }
    for (const auto& [name, newer] : newManifest->m_resouces) {
        // A name that is new to us gets a null slot here, hence the tests of `ours` below.
        ResourceFileMetaPtr& ours = m_resouces[name];
        if (ours && ours->md5 == newer->md5) {
            // The file itself is unchanged, so only these descriptive fields are refreshed; the
            // state and the other fields stay ours.
            ours->depends = newer->depends;
            ours->assets = newer->assets;
            ours->group = newer->group;
            continue;
        }
        if (ours) {
            Retire(ours);
        }
        ours = newer;
        // Also visible through `newManifest`, since the entry is shared.
        ours->state = EResourceFileState::Network;
    }
}

ResourceFileMetas& ResourceManifest::Invalids() {
    static ResourceFileMetas invalids;
    return invalids;
}

void ResourceManifest::Retire(const ResourceFileMetaPtr& meta) {
    // An entry in state Install keeps that state, yet is listed with the others.
    if (meta->state != EResourceFileState::Install) {
        meta->state = EResourceFileState::Invalid;
    }
    Invalids().push_back(meta);
}

ResourceFileMetas ResourceManifest::GetResourceMetas(const std::optional<std::set<int>>& groups) const {
    ResourceFileMetas selected;
    for (const auto& [name, meta] : m_resouces) {
        const int group = meta->group;
        // A wanted value matches when none of its bits is missing from the group. Group 6 matches
        // 2, 4 and 6 but not 3, whose bit 1 it lacks. An empty set, unlike an absent one, selects
        // nothing.
        if (!groups || std::ranges::any_of(*groups, [group](int wanted) { return (wanted & ~group) == 0; })) {
            selected.push_back(meta);
        }
    }
    return selected;
}

bool ResourceManifest::ZipManifest(const std::string& inFile, const std::string& outFile) {
    return ZipUtils::Zip(std::vector{inFile}, outFile, true);
}

}  // namespace Ilvo
