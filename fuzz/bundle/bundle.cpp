// A bundle from the content network is opened and every asset in it loaded: a damaged one is an error in the log and
// a null asset, never a crash.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "engine/assets/bundle.h"
#include "engine/engine_types.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool declared = [] {
        Engine::RegisterEngineTypes(Base::Types());
        return true;
    }();
    static const std::string path = fs::temp_directory_path() / ("torvik-fuzz-" + std::to_string(getpid()) + ".bundle");
    Base::WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));
    if (const auto bundle = Engine::Bundle::Open(path)) {
        std::ignore = bundle->LoadAll();
        bundle->Unload();
    }
    fs::remove(path);
    return 0;
}
