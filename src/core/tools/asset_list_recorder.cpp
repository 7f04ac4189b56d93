#include "core/tools/asset_list_recorder.h"

#include "base/files.h"

namespace Tools {

Base::OrderedSet<std::string>& AssetListRecorder::GetRecords(AssetType type) {
    return m_dict.at(static_cast<std::size_t>(type));
}

void AssetListRecorder::Save(const std::string& filePath) const {
    if (const std::string folder = Base::ParentPath(filePath); !folder.empty() && !Base::FolderExists(folder)) {
        throw Base::FileError("There is no folder for \"" + filePath + "\"");
    }
    constexpr std::array kHeadings{"<<PREFAB\n", "<<SOUND\n", "<<ANIMATION\n"};
    std::string text;
    for (std::size_t section = 0; section < m_dict.size(); ++section) {
        text += kHeadings[section];
        for (const std::string& path : m_dict[section]) {
            text += path + "\n";
        }
    }
    Base::WriteAtomically(filePath, text);
}

void AssetListRecorder::Record(AssetType type, std::optional<std::string> path) {
    if (path && !path->empty()) {
        GetRecords(type).insert(std::move(*path));
    }
}

}  // namespace Tools
