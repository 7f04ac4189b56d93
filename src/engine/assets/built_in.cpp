/*
 * Finds and loads resources by name from the application's resource folder and from the files
 * embedded in the program. One catalogue maps lower-case names to locations in a single store;
 * Load, LoadAsync and Read all go through Locate, which lists the folder again when a name is
 * unknown. The catalogue is replaced when the host's data folder changes.
 */
#include "engine/assets/built_in.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/assets/embedded_files.h"
#include "engine/assets/formats.h"
#include "engine/host/app_info.h"
#include "engine/host/host.h"

namespace Engine::BuiltIn {
namespace {

// A file in the folder takes the place of an embedded one with the same path. It throws if a
// listed file has since vanished and no embedded one has that path.
std::string ReadFile(const std::string& folder, const std::string& path) {
    if (const std::string own = Base::JoinPath(folder, path); Base::FileExists(own)) {
        return Base::ReadBytes(own);
    }
    for (const EmbeddedFile& file : EmbeddedFiles()) {
        if (file.path == path) {
            return std::string(file.bytes);
        }
    }
    throw Base::FileError(fmt::format("The built-in resource \"{}\" is gone", path));
}

/// The resources of one application.
struct Catalogue {
    // The store's reader binds a copy of folder, so folder must be declared before store.
    explicit Catalogue(std::string resourceFolder)
        : folder(std::move(resourceFolder)), store(std::make_shared<AssetStore>(std::bind_front(ReadFile, folder))) {
        Scan();
    }

    void Scan() {
        for (const std::string& path : Base::ListFiles(folder)) {
            store->Add(path);
        }
        for (const EmbeddedFile& file : EmbeddedFiles()) {
            store->Add(std::string(file.path));
        }
        // Without this a second scan would list each location twice. The store needs no clearing,
        // as Add ignores known paths.
        byName.clear();
        for (const std::string& path : store->AssetPaths()) {
            const std::string name = Base::ToLower(path);
            byName[name].push_back({store, path});
            if (const std::string extension = Base::FileExtension(name); !extension.empty()) {
                // Files that differ only in their extension share this key, and LoadFirst tries
                // them in turn until one holds the wanted type.
                byName[name.substr(0, name.size() - extension.size())].push_back({store, path});
            }
        }
    }

    std::string folder;
    std::shared_ptr<AssetStore> store;
    Base::StringMap<std::vector<AssetLocation>> byName;
};

Catalogue& Current() {
    // Allocated once and not deleted, so its destructor does not run at program exit.
    static auto& catalogue = *new std::optional<Catalogue>;
    std::string folder = Base::JoinPath(CurrentHost().Folders().data, kResourcesFolder);
    if (!catalogue || catalogue->folder != folder) {
        catalogue.emplace(std::move(folder));
    }
    return *catalogue;
}

}  // namespace

Handle<EngineObject> Load(std::string_view name, const Base::TypeInfo& type) {
    const AssetReference reference(name);
    return LoadFirst(Locate(reference.path), type, reference.part);
}

std::shared_ptr<LoadOperation> LoadAsync(std::string name, const Base::TypeInfo& type) {
    // The name is moved into the task, but the type is held by reference and must outlive the
    // operation.
    return LoadOperation::Begin([name = std::move(name), &type] { return Load(name, type); });
}

std::optional<std::string> Read(std::string_view name) {
    const std::vector<AssetLocation> found = Locate(name);
    // The whole name is taken as a path, without a "#part", and the first match is read.
    return found.empty() ? std::nullopt : std::optional(found.front().store->Read(found.front().path));
}

std::vector<AssetLocation> Locate(std::string_view name) {
    Catalogue& catalogue = Current();
    const std::string key = Base::ToLower(name);
    // A developer may have added the file since the folder was listed.
    if (!catalogue.byName.contains(key)) {
        catalogue.Scan();
    }
    const auto found = catalogue.byName.find(key);
    // Returns a copy, which stays valid when a later scan clears the map.
    return found == catalogue.byName.end() ? std::vector<AssetLocation>() : found->second;
}

std::shared_ptr<AssetStore> Store() {
    return Current().store;
}

}  // namespace Engine::BuiltIn
