/*
 * Tells whether a bundle file is on the device and where, joining its relative path to the install
 * or the data folder.
 */
#include "resources/manifest/resource_file_meta.h"

#include "base/files.h"
#include "core/settings/settings.h"

namespace Ilvo {

bool ResourceFileMeta::isValid() const {
    // Read once, since the validation thread may change the state between the two comparisons.
    const EResourceFileState now = state;
    return now == EResourceFileState::Install || now == EResourceFileState::External;
}

std::string ResourceFileMeta::installPath() const {
    return Base::JoinContained(Settings::kResourceInstallPath(), remotePath());
}

std::string ResourceFileMeta::localPath() const {
    return Base::JoinContained(Settings::kResourceExternalPath(), remotePath());
}

std::string ResourceFileMeta::path() const {
    return state == EResourceFileState::Install ? installPath() : localPath();
}

}  // namespace Ilvo
