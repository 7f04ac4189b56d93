/*
 * Opens zip archives as bundles and hands out the assets inside them. StoreOf checks the archive's
 * entries and gives an AssetStore a function that reads one entry by its path; finding and making
 * assets is then left to that store. A bundle is listed in Loaded from its constructor until
 * TearDown. The asynchronous calls queue the synchronous ones as a LoadOperation.
 */
#include "engine/assets/bundle.h"

#include <unordered_set>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "base/zip.h"
#include "engine/assets/unused_assets.h"

namespace Engine {
namespace {

// The list is on the heap and never freed, so its handles are not destroyed while the program
// exits.
std::vector<Handle<Bundle>>& Loaded() {
    static auto& loaded = *new std::vector<Handle<Bundle>>;
    return loaded;
}

/// Throws `Base::ZipError` for an asset that is too large, or a path that comes twice, since paths are compared without
/// case and one of the two would be out of reach.
std::shared_ptr<AssetStore> StoreOf(const std::string& file, const Base::ZipReader& archive) {
    const std::vector<Base::ZipEntry>& entries = archive.Entries();
    Base::StringMap<std::size_t> indices;
    std::unordered_set<std::string> lowerCase;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Base::ZipEntry& entry = entries[i];
        // The announced size is tested before anything is unpacked. The limit is 268435456 bytes,
        // and an entry of exactly that size still passes.
        if (entry.size > kLargestBundleAsset) {
            throw Base::ZipError(fmt::format("{}: \"{}\" announces {} bytes, more than the {} that an asset may have",
                                             file, entry.name, entry.size, kLargestBundleAsset));
        }
        if (!lowerCase.insert(Base::ToLower(entry.name)).second) {
            throw Base::ZipError(fmt::format("{}: \"{}\" comes twice", file, entry.name));
        }
        indices.emplace(entry.name, i);
    }
    // The function holds its own copy of the archive, so entries can be read after this call. `at`
    // throws for a path spelled otherwise than in the archive, so Add below gets the names
    // unchanged.
    const auto store = std::make_shared<AssetStore>(
        [archive, indices = std::move(indices)](const std::string& path) { return archive.Read(indices.at(path)); });
    for (const Base::ZipEntry& entry : entries) {
        if (!entry.IsFolder()) {
            store->Add(entry.name);
        }
    }
    return store;
}

}  // namespace

Bundle::Bundle(std::string name, std::shared_ptr<AssetStore> store)
    : EngineObject(std::move(name)), m_store(std::move(store)) {
    Loaded().emplace_back(this);
}

Handle<Bundle> Bundle::Open(const std::string& path, std::uint64_t offset) {
    try {
        // StoreOf runs before the constructor, so an archive that is refused never gets into
        // Loaded.
        return new Bundle(Base::FileName(path), StoreOf(path, Base::ZipReader::FromFile(path, offset)));
    } catch (const Base::ZipError& failure) {
        Base::LogError("Cannot open the bundle {}", failure.what());
        return nullptr;
    }
}

std::shared_ptr<LoadOperation> Bundle::OpenAsync(std::string path, std::uint64_t offset) {
    return LoadOperation::Begin([path = std::move(path), offset] { return Open(path, offset); });
}

std::vector<Handle<Bundle>> Bundle::All() {
    return Loaded();
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names = m_store->AssetPaths();
    std::ranges::transform(names, names.begin(), Base::ToLower);
    return names;
}

Handle<EngineObject> Bundle::Load(std::string_view reference, const Base::TypeInfo& type) {
    // A file's own name may have a "#" in it.
    if (const std::optional<std::string> path = m_store->Find(reference)) {
        return m_store->Load(*path, type);
    }
    // If "ui.asset#Icon" is no file's whole path, this looks for "ui.asset" and asks it for the
    // part "Icon".
    const AssetReference split(reference);
    const std::optional<std::string> path = m_store->Find(split.path);
    return path ? m_store->Load(*path, type, split.part) : nullptr;
}

std::shared_ptr<LoadOperation> Bundle::LoadAsync(std::string reference, const Base::TypeInfo& type) {
    // The bundle may be gone when the operation's turn comes, so the handle is tested then. `type`
    // is held by reference and must outlive the operation.
    return LoadOperation::Begin([self = Handle<Bundle>(this), reference = std::move(reference), &type] {
        return self ? self->Load(reference, type) : nullptr;
    });
}

std::vector<Handle<EngineObject>> Bundle::LoadAll(const Base::TypeInfo& type) {
    std::vector<Handle<EngineObject>> assets;
    for (const std::string& name : AssetNames()) {
        if (const Handle<EngineObject> asset = name.ends_with(kSceneExtension) ? nullptr : Load(name, type)) {
            assets.push_back(asset);
        }
    }
    return assets;
}

void Bundle::Unload(bool destroyAssets) {
    // TearDown reads this flag, so it has to be set before the destruction starts.
    m_destroysAssets = destroyAssets;
    DestroyNow(this);
}

void Bundle::TearDown() {
    std::erase(Loaded(), this);
    if (m_destroysAssets) {
        m_store->DestroyAssets();
    } else {
        KeepWhileUsed(*m_store);
    }
}

}  // namespace Engine
