#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/object.h"
#include "base/ordered_map.h"

namespace Tools {

enum class AssetType { PREFAB = 0, SOUND = 1, ANIMATION = 2 };

/// Collects the paths of the assets that a run uses, each once and in order of first use.
class AssetListRecorder final : public Base::Object {
public:
    // A path that is absent or empty is ignored.
    void RecordPrefab(std::optional<std::string> path) { Record(AssetType::PREFAB, std::move(path)); }
    void RecordSound(std::optional<std::string> path) { Record(AssetType::SOUND, std::move(path)); }
    void RecordAnimation(std::optional<std::string> path) { Record(AssetType::ANIMATION, std::move(path)); }

    /// Throws `std::out_of_range` for a number that is none of the types.
    [[nodiscard]] Base::OrderedSet<std::string>& GetRecords(AssetType type);

    /// One path to a line, under the lines "<<PREFAB", "<<SOUND" and "<<ANIMATION". Throws `Base::FileError`, also when
    /// the folder does not exist.
    void Save(const std::string& filePath) const;

private:
    void Record(AssetType type, std::optional<std::string> path);

    std::array<Base::OrderedSet<std::string>, 3> m_dict;
};

}  // namespace Tools
