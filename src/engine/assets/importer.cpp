/*
 * Keeps the table that says which function makes assets of a file, and holds the importers for
 * texts, templates and data files. AddImporter extends the table at any time, and ImportersFor
 * picks the candidates for a path by extension, then orders them by the class that is wanted. Both
 * compare extensions in lower case.
 */
#include "engine/assets/importer.h"

#include <algorithm>
#include <deque>

#include "base/files.h"
#include "base/json_value.h"
#include "base/text.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/formats.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/text_asset.h"

namespace Engine {
namespace {

void ImportText(AssetFile& file) {
    file.Create<TextAsset>(file.Bytes());
}

void ImportTemplate(AssetFile& file) {
    ObjectReader reader(file);
    // Components are filled only after the whole tree is built, since a field may refer to an
    // object that comes later in the file.
    reader.Build(*file.Create<SceneObject>("", nullptr), file.Document());
    reader.FillComponents();
}

void ImportData(AssetFile& file) {
    const Base::Value document = file.Document();
    const Base::TypeInfo& type = ClassOf(document, Base::TypeOf<EngineObject>());
    // Both kinds are made by ObjectReader as parts of a tree, not alone.
    if (type.IsA(Base::TypeOf<Component>()) || type.IsA(Base::TypeOf<SceneObject>())) {
        throw Base::CastError(type.name + " belongs in a template");
    }
    const auto asset = Base::FromValue<Handle<EngineObject>>(type.Create());
    file.Adopt(*asset);
    file.SetFields(*asset, document);
}

/// Stores remember an importer by its address.
std::deque<Importer>& Importers() {
    static auto& importers = []() -> auto& {
        auto& table = *new std::deque<Importer>{
            {&Base::TypeOf<TextAsset>(), "", ImportText},
            {&Base::TypeOf<SceneObject>(), std::string(kTemplateExtension), ImportTemplate},
            {&Base::TypeOf<EngineObject>(), std::string(kDataExtension), ImportData},
        };
        for (const std::string_view extension : kTextExtensions) {
            table.push_back({&Base::TypeOf<TextAsset>(), std::string(extension), ImportText});
        }
        return table;
    }
    ();
    return importers;
}

}  // namespace

// A replaced importer is assigned in place and a new one goes to the end of the deque, so the
// addresses of the others stay valid.
void AddImporter(const Base::TypeInfo& type, std::string_view extension, Importer::Function import) {
    Importer added{&type, Base::ToLower(extension), std::move(import)};
    const auto same = std::ranges::find_if(Importers(), [&](const Importer& importer) {
        return importer.type == added.type && importer.extension == added.extension;
    });
    (same == Importers().end() ? Importers().emplace_back() : *same) = std::move(added);
}

std::vector<const Importer*> ImportersFor(std::string_view path, const Base::TypeInfo& wanted) {
    const std::string extension = Base::ToLower(Base::FileExtension(path));
    std::vector<const Importer*> found;
    for (const Importer& importer : Importers()) {
        if (importer.extension == extension) {
            found.push_back(&importer);
        }
    }
    // The front entry is the text importer with the empty extension. It stays in front because
    // entries are only appended or overwritten.
    if (found.empty()) {
        found.push_back(&Importers().front());
    }
    // The partition is stable, so importers of equal standing keep the order in which they were
    // added.
    std::ranges::stable_partition(found, [&](const Importer* importer) { return importer->type->IsA(wanted); });
    return found;
}

}  // namespace Engine
