#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/ordered_map.h"
#include "base/type_info.h"
#include "engine/scene/engine_object.h"

namespace Engine {

struct Importer;

/// A set of files and the assets made of them so far: the inside of a bundle, or the built-in resources.
/// Paths are compared without case. Main thread only.
class AssetStore : public std::enable_shared_from_this<AssetStore> {
public:
    using Reader = std::function<std::string(const std::string& path)>;
    /// What one importer made of one file: the asset, and then its parts.
    using Products = std::vector<Handle<EngineObject>>;

    explicit AssetStore(Reader read) : m_read(std::move(read)) {}

    /// Ignores a path that is there already.
    void Add(const std::string& path);
    /// In the order added, without the files of import settings.
    [[nodiscard]] std::vector<std::string> AssetPaths() const;
    /// The path as the store spells it, which is what the functions below take.
    [[nodiscard]] std::optional<std::string> Find(std::string_view path) const;

    [[nodiscard]] std::string Read(const std::string& path) const { return m_read(path); }

    /// The file's first object of that class (and name, if `part` is not empty), importing it unless it lives already.
    /// Null if it has none, and also, with one error in the log, if the file is malformed.
    Handle<EngineObject> Load(const std::string& path, const Base::TypeInfo& type, std::string_view part = {});

    /// Those that live, with their parts.
    [[nodiscard]] Products Assets() const;
    void DestroyAssets();

    /// What this store's files have referred to.
    [[nodiscard]] std::vector<Handle<EngineObject>> Borrowed() const { return {m_borrowed.begin(), m_borrowed.end()}; }
    void Borrow(Handle<EngineObject> asset) { m_borrowed.insert(asset); }

private:
    const Products& Import(const std::string& path, const Importer& importer);

    Reader m_read;
    Base::OrderedMap<std::string, std::string> m_pathsByLowerCase;
    std::map<std::pair<std::string, const Importer*>, Products> m_products;
    std::unordered_set<Handle<EngineObject>> m_borrowed;
};

struct AssetLocation {
    std::shared_ptr<AssetStore> store;
    std::string path;
};

/// The first of the files that holds such an object.
Handle<EngineObject> LoadFirst(const std::vector<AssetLocation>& files, const Base::TypeInfo& type,
                               std::string_view part);

/// Logs why the asset at `path` could not be loaded, naming it once.
void LogAssetFailure(std::string_view path, const std::exception& failure);

}  // namespace Engine
