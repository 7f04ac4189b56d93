/*
 * Gives an importer the bytes and settings of one file, and turns the references in it into other
 * assets. Objects that the importer makes go straight into the store's product list, which this
 * class only borrows. Resolve and ReadOther share one search, Locate, and SetFields resolves
 * references through Resolve.
 */
#include "engine/assets/asset_file.h"

#include "base/files.h"
#include "base/json_value.h"
#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/formats.h"

namespace Engine {

// The bytes are read through m_location, since the parameter has been moved from by then;
// m_location must stay declared before m_bytes.
AssetFile::AssetFile(AssetLocation location, AssetStore::Products& products)
    : m_location(std::move(location)), m_products(products), m_bytes(m_location.store->Read(m_location.path)) {}

Base::Value AssetFile::Document() const {
    return Base::ParseDocument(m_bytes, Path());
}

Base::Value AssetFile::Settings() const {
    const std::optional<std::string> path = m_location.store->Find(Path() + std::string(kSettingsExtension));
    return path ? Base::ParseDocument(m_location.store->Read(*path), *path) : Base::Value(Base::Value::Map());
}

void AssetFile::Adopt(EngineObject& object) {
    // Only the first object takes the file's name; parts keep the name they have.
    if (m_products.empty()) {
        object.SetName(Base::FileStem(Path()));
    }
    m_products.emplace_back(&object);
}

Handle<EngineObject> AssetFile::Resolve(std::string_view reference, const Base::TypeInfo& type) const {
    if (reference.empty()) {
        return nullptr;
    }
    const Handle<EngineObject> asset = LoadFirst(Locate(reference), type, AssetReference(reference).part);
    if (asset) {
        // The store remembers what its files refer to, and Borrowed reports it.
        m_location.store->Borrow(asset);
    } else {
        Base::LogError("{}: there is no {} \"{}\"", Path(), type.name, reference);
    }
    return asset;
}

std::string AssetFile::ReadOther(std::string_view reference) const {
    const std::vector<AssetLocation> found = Locate(reference);
    if (found.empty()) {
        throw Base::FileError(fmt::format("there is no file \"{}\"", reference));
    }
    return found.front().store->Read(found.front().path);
}

void AssetFile::SetFields(Base::Object& target, const Base::Value& fields) const {
    const auto resolve = [this](std::string_view reference, const Base::TypeInfo& type) {
        return Resolve(reference, type);
    };
    ReadFields(Base::Value::Of(&target), fields, resolve);
}

std::vector<AssetLocation> AssetFile::Locate(std::string_view text) const {
    const AssetReference reference(text);
    std::vector<std::shared_ptr<AssetStore>> stores{m_location.store};
    for (const Handle<Bundle> bundle : Bundle::All()) {
        stores.push_back(bundle->Store());
    }
    // The path as written is tried in every store before the path beside this file is tried in
    // any. This file's own store comes first in both rounds.
    for (const std::string& candidate : {reference.path, reference.Beside(Path())}) {
        for (const std::shared_ptr<AssetStore>& store : stores) {
            if (const std::optional<std::string> path = store->Find(candidate)) {
                return {{store, *path}};
            }
        }
    }
    // The result can hold several files here, while a match above gives exactly one.
    return BuiltIn::Locate(reference.path);
}

}  // namespace Engine
