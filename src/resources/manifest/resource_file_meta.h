#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"

namespace Ilvo {

enum class EResourceFileState : std::int32_t {
    Invalid = -1,  ///< Dropped by a newer manifest; a downloaded copy is to be deleted.
    Network = 0,   ///< Still to be fetched into the data folder.
    Install = 1,   ///< Shipped with the application.
    External = 2,  ///< Present in the data folder.
};

struct AssetsMeta {
    std::string assetName;
};

/// One bundle file of the catalogue. Main thread only, but for `state`.
///
/// A file is stored under its MD5 followed by its name, so a new build of a bundle never overwrites the old one.
class ResourceFileMeta final : public Base::Object {
public:
    /// What precedes the bundle in every file. It counts towards `md5` and `size`, and is never read.
    static constexpr std::int64_t kPrefixBytes = 32;

    std::string md5;
    std::string name;
    std::string dir;
    /// Every bundle that this one needs, directly or not. Like `assets`, it names nothing twice.
    std::vector<std::string> depends;
    /// In the letter case that the bundle was packed with.
    std::vector<std::string> assets;
    std::vector<AssetsMeta> assetsMetes;
    std::int16_t group = 0;
    /// Below 0, the download of everything leaves the file out unless the manifest's `orders` names it.
    std::int16_t priority = 0;
    std::int64_t size = 0;
    std::atomic<EResourceFileState> state = EResourceFileState::Network;
    std::map<std::string, std::string> assetAndSubDic;

    /// Whether the file is on the device.
    [[nodiscard]] bool isValid() const;

    [[nodiscard]] std::string remoteName() const { return md5 + name; }
    [[nodiscard]] std::string remotePath() const { return dir + md5 + name; }
    // These throw `Base::FileError` for a path that would leave its folder.
    [[nodiscard]] std::string installPath() const;
    [[nodiscard]] std::string localPath() const;
    /// Where the file is, or will be once it has been fetched.
    [[nodiscard]] std::string path() const;
};

using ResourceFileMetaPtr = std::shared_ptr<ResourceFileMeta>;
using ResourceFileMetas = std::vector<ResourceFileMetaPtr>;

}  // namespace Ilvo
