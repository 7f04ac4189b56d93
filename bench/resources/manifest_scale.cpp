// Loading and merging two manifests of 80,000 entries, against doing the same sixteen times over manifests of 5,000:
// the time for each entry of a large manifest over that of a small one.

#include "bench/harness.h"
#include "bench/resources/manifest_versions.h"

int main() {
    constexpr int kSmall = 5'000;
    constexpr int kLarge = 80'000;
    const Bench::ManifestVersions small(kSmall);
    const Bench::ManifestVersions large(kLarge);
    return Bench::Compare(
        "manifest_scale", 1.3, [&] { large.LoadAndMerge(); },
        [&] {
            for (int round = 0; round < kLarge / kSmall; ++round) {
                small.LoadAndMerge();
            }
        });
}
