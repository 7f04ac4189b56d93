#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/load_operation.h"

/// The resources that are always there: the files of resources/, which are compiled into the program, and in front of
/// them those of the packaged application's "Resources" folder. A name is a path below either, in any case, with or
/// without its extension. Loads behave as a bundle's do. Main thread only.
namespace Engine::BuiltIn {

Handle<EngineObject> Load(std::string_view name, const Base::TypeInfo& type = Base::TypeOf<EngineObject>());
template <class T>
Handle<T> Load(std::string_view name) {
    return Load(name, Base::TypeOf<T>()).template As<T>();
}
std::shared_ptr<LoadOperation> LoadAsync(std::string name, const Base::TypeInfo& type = Base::TypeOf<EngineObject>());

/// The file's bytes, without making an asset of them.
[[nodiscard]] std::optional<std::string> Read(std::string_view name);

/// The files that answer to a name, the application's first.
[[nodiscard]] std::vector<AssetLocation> Locate(std::string_view name);
[[nodiscard]] std::shared_ptr<AssetStore> Store();

}  // namespace Engine::BuiltIn
