// A catalogue of bundle files from the content network, in both its forms, is read, and one that is taken is written
// and read back to the same entries.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "resources/file_system/file_manifest.h"

using Framework::FileSys::FileLocate;
using Framework::FileSys::FileManifest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FileManifest old;
    try {
        old.LoadFromOldVersion(text, FileLocate::Remote);
    } catch (const std::exception&) {
        // A name twice.
    }
    FileManifest manifest;
    if (!manifest.LoadFromText(text, FileLocate::Remote)) {
        return 0;
    }
    const std::string written = manifest.SerializeToString();
    FileManifest again;
    if (!again.LoadFromText(written, FileLocate::Remote) || again.resources().size() != manifest.resources().size()) {
        std::abort();
    }
    for (const auto& [name, info] : manifest.resources()) {
        const auto other = again.GetFile(name);
        if (!other || other->md5 != info->md5 || other->size != info->size ||
            other->dependencies != info->dependencies || other->assets != info->assets) {
            std::abort();
        }
        try {
            // Either a path inside its root or a refusal.
            std::ignore = info->targetPath();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
