#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// What the packer and the loaders agree on. docs/assets.md describes the formats.
namespace Engine {

inline constexpr std::string_view kTemplateExtension = ".prefab";
inline constexpr std::string_view kSceneExtension = ".engine";
inline constexpr std::string_view kDataExtension = ".asset";
inline constexpr std::string_view kBundleExtension = ".engine3d";
/// "a.png.import" holds the import settings of "a.png", and is no asset itself.
inline constexpr std::string_view kSettingsExtension = ".import";
inline constexpr std::array<std::string_view, 6> kTextExtensions{".txt", ".bytes", ".json", ".xml", ".csv", ".lua"};

/// Where the archive begins in a packed bundle file.
inline constexpr std::uint64_t kBundlePrefixSize = 32;
/// An asset is read into memory whole, so a bundle that announces a larger one is refused rather than trusted.
inline constexpr std::uint64_t kLargestBundleAsset = std::uint64_t{256} << 20;

/// "path", or "path#part" for one of the several objects that a file holds.
struct AssetReference {
    explicit AssetReference(std::string_view text);

    /// The path, taken as relative to the folder of the asset `referrer`.
    [[nodiscard]] std::string Beside(std::string_view referrer) const;

    std::string path;
    std::string part;
};

}  // namespace Engine
