// Loading two manifests of 20,000 entries and merging them, against only parsing their JSON.

#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "bench/harness.h"
#include "resources/manifest/ab_config.h"
#include "resources/manifest/resource_manifest.h"
#include "support/temp_folder.h"

namespace {

/// From one version to the next, one bundle in ten changes and one in a hundred is replaced by a new one.
std::string ManifestText(int entries, int version) {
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

struct Versions {
    explicit Versions(int entries)
        : older(folder.Write("1", ManifestText(entries, 1))), newer(folder.Write("2", ManifestText(entries, 2))) {}

    void LoadAndMerge() const {
        Ilvo::ResourceManifest::Load(older, false)->Megre(Ilvo::ResourceManifest::Load(newer, false).get());
    }

    [[nodiscard]] double BestMilliseconds() const {
        std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            LoadAndMerge();
            best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
        }
        return best.count();
    }

    Testing::TempFolder folder;
    std::string older;
    std::string newer;
};

}  // namespace

int main() {
    for (const int entries : {5'000, 20'000, 80'000}) {
        Bench::Note("{} entries: {:.1f} us each", entries, Versions(entries).BestMilliseconds() * 1000 / entries);
    }
    const Versions versions(20'000);
    const std::array texts{Base::ReadBytes(versions.older), Base::ReadBytes(versions.newer)};
    const auto parse = [&] {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(Base::ParseJson(text));
        }
    };
    return Bench::Compare(
        "manifest", 4, [&] { versions.LoadAndMerge(); }, parse);
}
