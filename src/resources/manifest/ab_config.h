#pragma once

#include <cstdint>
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
    [[nodiscard]] static ABConfig CreateFromFile(const std::string& filename);
    [[nodiscard]] std::string ToJson() const;
};

}  // namespace Ilvo
