// Loading two manifests of 20,000 entries and merging them, against only parsing their JSON.

#include "base/json.h"
#include "bench/harness.h"
#include "bench/resources/manifest_versions.h"

int main() {
    const Bench::ManifestVersions versions(20'000);
    const std::array texts{Base::ReadBytes(versions.older), Base::ReadBytes(versions.newer)};
    const auto parse = [&] {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(Base::ParseJson(text));
        }
    };
    return Bench::Compare(
        "manifest", 4, [&] { versions.LoadAndMerge(); }, parse);
}
