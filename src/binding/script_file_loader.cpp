/*
 * Finds a script by putting its name into each search root's pattern and taking the first file
 * that exists. ReadFile goes through the virtual FindFile, so a subclass that changes only the
 * search changes the reading too. A static slot holds the current loader, set on construction and
 * cleared by Dispose.
 */
#include "binding/script_file_loader.h"

#include <algorithm>
#include <stdexcept>

#include "base/files.h"

namespace Binding {
namespace {

constexpr std::string_view kExtension = ".lua";
constexpr std::string_view kPattern = "?.lua";

ScriptFileLoader*& CurrentSlot() {
    static ScriptFileLoader* current = nullptr;
    return current;
}

}  // namespace

ScriptFileLoader::ScriptFileLoader() {
    CurrentSlot() = this;
}

ScriptFileLoader::~ScriptFileLoader() {
    ScriptFileLoader::Dispose();
}

ScriptFileLoader& ScriptFileLoader::Current() {
    if (!CurrentSlot()) {
        // Made once and kept; the next line puts it back in the slot when another loader has since
        // cleared it.
        static const auto plain = std::make_shared<ScriptFileLoader>();
        CurrentSlot() = plain.get();
    }
    return *CurrentSlot();
}

bool ScriptFileLoader::AddSearchRoot(std::string_view folder) {
    std::string root(folder);
    std::ranges::replace(root, '\\', '/');
    if (!root.starts_with('/')) {
        throw std::invalid_argument("the search root '" + root + "' does not begin with '/'");
    }
    root.append(root.ends_with('/') ? "" : "/").append(kPattern);
    // Compared after normalising, so "/game" and "/game/" are one root, "/game/?.lua".
    if (std::ranges::count(m_searchRoots, root) > 0) {
        return false;
    }
    m_searchRoots.push_back(std::move(root));
    return true;
}

void ScriptFileLoader::Dispose() {
    m_searchRoots.clear();
    // Disposing of an older loader must leave a newer one in place.
    if (CurrentSlot() == this) {
        CurrentSlot() = nullptr;
    }
}

std::vector<std::string> ScriptFileLoader::Candidates(std::string_view name) const {
    name.remove_suffix(name.ends_with(kExtension) ? kExtension.size() : 0);
    std::vector<std::string> paths = m_searchRoots;
    for (std::string& path : paths) {
        // Counted from the end, so a "?" in the folder's own name stays: in "/game/?.lua" it is 11
        // - 5 = 6.
        path.replace(path.size() - kPattern.size(), 1, name);
    }
    return paths;
}

std::string ScriptFileLoader::FindFile(const std::string& name) {
    const std::vector<std::string> paths =
        name.starts_with('/') ? std::vector{name.ends_with(kExtension) ? name : name + ".lua"} : Candidates(name);
    const auto found = std::ranges::find_if(paths, [](const std::string& path) { return Base::FileExists(path); });
    return found != paths.end() ? *found : "";
}

std::optional<std::string> ScriptFileLoader::ReadFile(const std::string& name) {
    const std::string path = FindFile(name);
    return path.empty() ? std::nullopt : std::optional(Base::ReadBytes(path));
}

std::string ScriptFileLoader::NotFoundMessage(const std::string& name) const {
    std::string message;
    for (const std::string& path : Candidates(name)) {
        message += "\n\tno file '" + path + "'";
    }
    return message;
}

}  // namespace Binding
