// The preferences journal, as a killed process may have left it, is read. Each key that it names reads the same after
// a change has been appended, and after the journal has been rewritten, as another run reading the file finds it.

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "engine/host/desktop_host.h"
#include "engine/host/preferences.h"

namespace fs = std::filesystem;

using Engine::Preferences;

namespace {

struct Stored {
    int number;
    std::uint32_t real;  ///< The bits, since a stored NaN is one too.
    std::string text;
    bool present;

    bool operator==(const Stored&) const = default;
};

Stored Read(const std::string& key) {
    return {Preferences::GetInt(key, -7), std::bit_cast<std::uint32_t>(Preferences::GetFloat(key, -7.0f)),
            Preferences::GetText(key, "none"), Preferences::Has(key)};
}

/// A run whose persistent folder holds `journal`, which stays there for the next.
void BeginRun(const fs::path& folder, const std::string& journal) {
    fs::create_directories(folder);
    Base::WriteBytes(folder / "preferences", journal);
    Engine::SetHost(std::make_shared<Engine::DesktopHost>(Engine::HostFolders{.persistent = folder}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int input = 0;
    const fs::path root = fs::temp_directory_path() / ("torvik-fuzz-" + std::to_string(getpid()));
    const fs::path folder = root / std::to_string(input++);
    const std::string journal(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> keys{"added"};
    for (const std::string& line : Base::Split(journal, "\n")) {
        keys.push_back(Base::UrlDecode(line.substr(0, line.find('='))));
    }

    BeginRun(folder / "first", journal);
    std::vector<Stored> first;
    for (const std::string& key : keys) {
        first.push_back(Read(key));
    }
    Preferences::SetText("added", "\n=%");
    first[0] = Read("added");

    BeginRun(folder / "appended", Base::ReadBytes(folder / "first" / "preferences"));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (Read(keys[i]) != first[i]) {
            std::abort();
        }
    }
    if (!Preferences::Save()) {
        std::abort();
    }

    BeginRun(folder / "rewritten", Base::ReadBytes(folder / "appended" / "preferences"));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (Read(keys[i]) != first[i]) {
            std::abort();
        }
    }
    fs::remove_all(folder);
    return 0;
}
