#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/manifest/resource_file_meta.h"

namespace Ilvo {

struct ABInfo {
    std::string assetBundleName;
    std::string dir;
    std::vector<std::string> depends;
    std::vector<AssetsMeta> assetsMetas;
    std::string md5;
    std::int16_t group = 0;
    std::int16_t priority = 0;
    std::int32_t size = 0;
    EResourceFileState state = EResourceFileState::Network;
};

/// A manifest as its JSON text has it: each field under its own name.
struct ABConfig {
    std::vector<ABInfo> bundles;
    std::vector<std::string> orders;

    /// Only "bundles" is required, so that some other JSON document does not pass for an empty catalogue.
    /// Throws `Base::FormatError`.
    [[nodiscard]] static ABConfig FromJson(std::string_view text);
    /// Reads the same text one bundle at a time, never holding the whole document: `onBundle` takes each as its object
    /// ends, and may throw to refuse it. Returns the orders. A text that is not JSON is refused as such; otherwise the
    /// error is that of the first field or bundle that is wrong.
    [[nodiscard]] static std::vector<std::string> ReadJson(std::string_view text,
                                                           const std::function<void(ABInfo&&)>& onBundle);
    [[nodiscard]] static ABConfig CreateFromFile(const std::string& filename);
    [[nodiscard]] std::string ToJson() const;
};

}  // namespace Ilvo
