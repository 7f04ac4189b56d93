/*
 * Finds files without regard to case and imports them on demand, keeping the products of each pair
 * of path and importer. Load asks the importers for the path in turn, Import runs one or reuses
 * what it made before, and Pick chooses the object that fits. A failed import leaves an empty
 * list, so a later load tries again.
 */
#include "engine/assets/asset_store.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/formats.h"
#include "engine/assets/importer.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// The list is emptied before the first object is destroyed, so code that runs meanwhile does not
// find the old handles in it.
void DestroyAll(AssetStore::Products& products) {
    for (const Handle<EngineObject> product : std::exchange(products, {})) {
        DestroyNow(product);
    }
}

/// A template also stands for the components of its root.
Handle<EngineObject> Pick(const AssetStore::Products& products, const Base::TypeInfo& type, std::string_view part) {
    for (const Handle<EngineObject> product : products) {
        // Handles whose object is gone stay in the list and are skipped. An empty part matches any
        // name.
        if (!product || (!part.empty() && !Base::EqualsIgnoringCase(product->Name(), part))) {
            continue;
        }
        if (type.IsInstance(product.Get())) {
            return product;
        }
        if (const auto object = product.As<SceneObject>(); object && object->GetComponent(type)) {
            return object->GetComponent(type);
        }
    }
    return nullptr;
}

}  // namespace

void AssetStore::Add(const std::string& path) {
    // The first spelling of a path wins.
    m_pathsByLowerCase.try_emplace(Base::ToLower(path), path);
}

std::vector<std::string> AssetStore::AssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& [lowerCase, path] : m_pathsByLowerCase) {
        if (!lowerCase.ends_with(kSettingsExtension)) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::optional<std::string> AssetStore::Find(std::string_view path) const {
    const std::string* found = m_pathsByLowerCase.Find(Base::ToLower(path));
    return found ? std::optional(*found) : std::nullopt;
}

Handle<EngineObject> AssetStore::Load(const std::string& path, const Base::TypeInfo& type, std::string_view part) {
    try {
        // An importer whose products do not fit lets the next one try, but an exception ends the
        // search.
        for (const Importer* importer : ImportersFor(path, type)) {
            if (const Handle<EngineObject> asset = Pick(Import(path, *importer), type, part)) {
                return asset;
            }
        }
    } catch (const std::exception& failure) {
        LogAssetFailure(path, failure);
    }
    return nullptr;
}

const AssetStore::Products& AssetStore::Import(const std::string& path, const Importer& importer) {
    // An asset is listed from the moment it is created, so a reference that leads back to it finds it here.
    Products& products = m_products[{path, &importer}];
    // The first product decides whether the import is still good. In a circular reference the list
    // may lack parts that are yet to be created.
    if (!products.empty() && products.front()) {
        return products;
    }
    // Parts can outlive the asset. They must go first, because Adopt names an object after the
    // file only when the list is empty.
    DestroyAll(products);
    try {
        AssetFile file({shared_from_this(), path}, products);
        importer.import(file);
    } catch (...) {
        DestroyAll(products);
        throw;
    }
    return products;
}

AssetStore::Products AssetStore::Assets() const {
    Products assets;
    for (const auto& [source, products] : m_products) {
        // Get serves as the test: a null pointer leaves the handle out.
        std::ranges::copy_if(products, std::back_inserter(assets), &Handle<EngineObject>::Get);
    }
    return assets;
}

void AssetStore::DestroyAssets() {
    // Assets returns a copy, so the loop does not depend on m_products while objects are
    // destroyed.
    std::ranges::for_each(Assets(), DestroyNow);
}

Handle<EngineObject> LoadFirst(const std::vector<AssetLocation>& files, const Base::TypeInfo& type,
                               std::string_view part) {
    // A malformed file is logged by its store and the search goes on with the next.
    for (const auto& [store, path] : files) {
        if (const Handle<EngineObject> asset = store->Load(path, type, part)) {
            return asset;
        }
    }
    return nullptr;
}

void LogAssetFailure(std::string_view path, const std::exception& failure) {
    // For "a.json", the message "a.json: bad" is logged as it is, while "bad" becomes "a.json:
    // bad".
    if (Base::Contains(failure.what(), fmt::format("{}:", path))) {
        Base::LogError("{}", failure.what());
    } else {
        Base::LogError("{}: {}", path, failure.what());
    }
}

}  // namespace Engine
