#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/formats.h"
#include "engine/assets/load_operation.h"

namespace Engine {

/// An open zip archive of asset files. While it is loaded, other assets can refer to its own and its scenes can be
/// loaded by name.
///
/// Paths are compared without case. Loading an asset again gives the same object, until that is destroyed. A missing
/// asset, or one of another class, is null; a damaged file is null too, and one error in the log that names it.
class Bundle final : public EngineObject {
public:
    /// The archive begins `offset` bytes into the file. Null, and an error in the log, if it cannot be read.
    static Handle<Bundle> Open(const std::string& path, std::uint64_t offset = kBundlePrefixSize);
    static std::shared_ptr<LoadOperation> OpenAsync(std::string path, std::uint64_t offset = kBundlePrefixSize);
    /// Oldest first.
    [[nodiscard]] static std::vector<Handle<Bundle>> All();

    /// The assets' paths in lower case, in the archive's order.
    [[nodiscard]] std::vector<std::string> AssetNames() const;
    [[nodiscard]] bool Contains(std::string_view path) const { return m_store->Find(path).has_value(); }

    /// `reference` is an asset's path, with "#name" after it for one of its parts.
    Handle<EngineObject> Load(std::string_view reference, const Base::TypeInfo& type = Base::TypeOf<EngineObject>());
    template <class T>
    Handle<T> Load(std::string_view reference) {
        return Load(reference, Base::TypeOf<T>()).template As<T>();
    }
    /// The result is null if the bundle is unloaded first.
    std::shared_ptr<LoadOperation> LoadAsync(std::string reference,
                                             const Base::TypeInfo& type = Base::TypeOf<EngineObject>());
    /// Every asset of that class, in the archive's order. Scenes are not assets.
    std::vector<Handle<EngineObject>> LoadAll(const Base::TypeInfo& type = Base::TypeOf<EngineObject>());

    /// Destroys the bundle and, if asked to, all that was loaded from it. Clones and scenes stay.
    void Unload(bool destroyAssets = true);

    [[nodiscard]] const std::shared_ptr<AssetStore>& Store() const noexcept { return m_store; }

private:
    Bundle(std::string name, std::shared_ptr<AssetStore> store);

    void TearDown() override;

    std::shared_ptr<AssetStore> m_store;
    bool m_destroysAssets = true;
};

}  // namespace Engine
