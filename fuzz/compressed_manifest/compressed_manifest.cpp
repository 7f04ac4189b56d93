// A compressed manifest from the content network is unpacked as the update does it. Whatever the archive holds, the
// unzip folder keeps nothing, only the manifest may come out beside it, and that is read as the update reads it.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "resources/manager/resource_manager.h"
#include "resources/manifest/resource_manifest.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = fs::temp_directory_path() / ("torvik-fuzz-" + std::to_string(getpid()));
    const fs::path archive = root / "1.0.2.cmp";
    const fs::path unzip = root / "unzip";
    const fs::path manifest = root / "1.0.2";
    fs::remove_all(root);
    fs::create_directories(root);
    Base::WriteBytes(archive, std::string(reinterpret_cast<const char*>(data), size));
    const bool unpacked = Ilvo::ResourceManager::Instance().UnZipManifest(archive, unzip, unzip / "1.0.2", manifest);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const bool expected = entry.path() == unzip || entry.path() == (unpacked ? manifest : archive);
        if (!expected || entry.is_symlink()) {
            std::abort();
        }
    }
    if (unpacked) {
        std::ignore = Ilvo::ResourceManifest::Load(manifest, false);
        Ilvo::ResourceManifest::_ReleaseAll();
    }
    fs::remove_all(root);
    return 0;
}
