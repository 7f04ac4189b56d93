#pragma once

#include "base/digest.h"
#include "base/files.h"
#include "resources/manifest/ab_config.h"
#include "resources/manifest/resource_manifest.h"
#include "support/temp_folder.h"

namespace Bench {

/// Two versions of a manifest on disk. From one to the next, one bundle in ten changes and one in a hundred is replaced
/// by a new one.
class ManifestVersions {
public:
    explicit ManifestVersions(int entries)
        : older(m_folder.Write("1", Text(entries, 1))), newer(m_folder.Write("2", Text(entries, 2))) {}

    /// What an update does with them: loads the one it has and the one it fetched, and applies the second.
    void LoadAndMerge() const {
        Ilvo::ResourceManifest::Load(older, false)->Megre(Ilvo::ResourceManifest::Load(newer, false).get());
        Ilvo::ResourceManifest::_ReleaseAll();
    }

private:
    static std::string Text(int entries, int version) {
        Ilvo::ABConfig config;
        for (int i = 0; i < entries; ++i) {
            Ilvo::ABInfo& info = config.bundles.emplace_back();
            info.assetBundleName = fmt::format("bundle_{}.engine3d", i % 100 == 0 ? i + version * entries : i);
            info.dir = "bundles/";
            info.md5 = Base::Md5Hex(fmt::format("{} {}", i, i % 10 == 0 ? version : 0));
            info.size = 1000 + i;
            for (int k = 1; k <= 3; ++k) {
                info.depends.push_back(fmt::format("bundle_{}.engine3d", (i + k) % entries));
                info.assetsMetas.push_back({fmt::format("Assets/InBundle/Folder{}/Asset{}.png", i, k)});
            }
        }
        return config.ToJson();
    }

    Testing::TempFolder m_folder;

public:
    const std::string older;
    const std::string newer;
};

}  // namespace Bench
