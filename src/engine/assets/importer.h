#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/type_info.h"
#include "engine/assets/asset_file.h"

namespace Engine {

/// Turns the files of one extension into assets of one class.
struct Importer {
    /// Makes its objects with `AssetFile::Create`, and throws if the file is malformed.
    using Function = std::function<void(AssetFile&)>;

    const Base::TypeInfo* type = nullptr;
    /// In lower case, with its dot.
    std::string extension;
    Function import;
};

/// Several classes may share an extension, as textures and sprites do; the first serves a load that names no class.
/// Adding the same class and extension again replaces the function. Main thread only.
void AddImporter(const Base::TypeInfo& type, std::string_view extension, Importer::Function import);

template <class T>
void AddImporter(std::initializer_list<std::string_view> extensions, const Importer::Function& import) {
    for (const std::string_view extension : extensions) {
        AddImporter(Base::TypeOf<T>(), extension, import);
    }
}

/// For a class whose file is a JSON object of its registered fields.
template <class T>
void AddDataImporter(std::string_view extension) {
    AddImporter<T>({extension}, [](AssetFile& file) { file.SetFields(*file.Create<T>(), file.Document()); });
}

/// Those that can read `path`, the ones that make a `wanted` first. A file that none claims is text.
[[nodiscard]] std::vector<const Importer*> ImportersFor(std::string_view path, const Base::TypeInfo& wanted);

}  // namespace Engine
