#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Torvik::Experimental::Harnesses {

/// Compares two files of the data folder byte by byte when it starts, over as many frames as it takes: it logs each
/// run of differing bytes as "[first, end)" (written "[3, 7]"), a second file that is shorter differing wherever it has
/// no byte, then "done.". Bytes are compared over the first file's length. A file that cannot be read is logged and
/// ends the comparison. Main thread only.
class CompareBytes final : public Engine::Component {
public:
    static constexpr std::string_view kFirstFile = "Assets/Experimental/CompareBytes/b_lua_a.engine3d";
    static constexpr std::string_view kSecondFile = "Assets/Experimental/CompareBytes/b_lua_b.engine3d";
    /// Real seconds of comparing between two frames.
    static constexpr double kSlice = 0.05;

    /// A progress bar: its local scale becomes (bytes compared / length, 1, 1). None is fine.
    Engine::Handle<Engine::Transform> bar;

private:
    void Start() override;
    Engine::Task Compare();
    void ShowProgress(std::size_t index, std::size_t length) const;
};

}  // namespace Torvik::Experimental::Harnesses
