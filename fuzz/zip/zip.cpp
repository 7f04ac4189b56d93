// An archive from outside is unpacked into a fresh folder: whatever its entries say, nothing may land outside that
// folder, and nothing in it may lead elsewhere.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "resources/zip/zip_utils.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = fs::temp_directory_path() / ("torvik-fuzz-zip-" + std::to_string(getpid()));
    const fs::path output = root / "output";
    fs::remove_all(root);
    fs::create_directories(root);
    try {
        Ilvo::ZipUtils::UnzipBytes(std::string(reinterpret_cast<const char*>(data), size), output);
    } catch (const std::exception&) {
        // A damaged archive, or a folder that a file's name took first.
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.path() != output) {
            std::abort();
        }
    }
    if (fs::exists(output)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(output)) {
            if (entry.is_symlink()) {
                std::abort();
            }
        }
    }
    fs::remove_all(root);
    return 0;
}
