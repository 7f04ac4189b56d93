#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset_store.h"

namespace Engine {

/// A file while an importer reads it.
///
/// The first object created is the asset, and takes the file's name without extension. Any further ones are its parts,
/// which "path#name" refers to. All are destroyed when the bundle unloads, or at once if the importer throws.
class AssetFile {
public:
    AssetFile(AssetLocation location, AssetStore::Products& products);

    [[nodiscard]] const std::string& Path() const noexcept { return m_location.path; }
    [[nodiscard]] const std::string& Bytes() const noexcept { return m_bytes; }
    /// The file as JSON, comments and trailing commas allowed. "base/json_value.h" helps to take it apart.
    [[nodiscard]] Base::Value Document() const;
    /// The JSON object in "PATH.import"; an empty map if there is no such file.
    [[nodiscard]] Base::Value Settings() const;

    template <class T, class... Args>
    Handle<T> Create(Args&&... args) {
        const Handle<T> object = Engine::Create<T>(std::forward<Args>(args)...);
        Adopt(*object);
        return object;
    }
    /// As `Create`, for an object that was made elsewhere.
    void Adopt(EngineObject& object);

    /// Loads another asset. A path is tried as it is and then relative to this file, in this file's own bundle and then
    /// in the other loaded ones; last, it is taken as the name of a built-in resource. What is not found is an error in
    /// the log and gives null, as does an empty reference without the error.
    Handle<EngineObject> Resolve(std::string_view reference, const Base::TypeInfo& type) const;
    template <class T>
    Handle<T> Resolve(std::string_view reference) const {
        return Resolve(reference, Base::TypeOf<T>()).template As<T>();
    }

    /// The bytes of another file, found as `Resolve` finds it. Throws `FileError` if there is none.
    [[nodiscard]] std::string ReadOther(std::string_view reference) const;

    /// Sets registered fields from a map; a text where the field takes an object is a reference. Throws `CastError`.
    void SetFields(Base::Object& target, const Base::Value& fields) const;

private:
    [[nodiscard]] std::vector<AssetLocation> Locate(std::string_view reference) const;

    AssetLocation m_location;
    AssetStore::Products& m_products;
    std::string m_bytes;
};

}  // namespace Engine
