#pragma once

#include <cstdint>

#include "support/child_process.h"

namespace Testing {

/// An X server of the test's own, which is the process's display from now on. The functions act, as a player would, on
/// its only window.
class VirtualDesktop {
public:
    VirtualDesktop();

    void Resize(int width, int height);
    /// Positions count from the window's top-left corner.
    void Click(int x, int y);
    /// As 0xRRGGBB.
    [[nodiscard]] std::uint32_t PixelAt(int x, int y);
    /// Asks it to close, as a window manager does.
    void Close();

private:
    ChildProcess m_server{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset"}};
};

}  // namespace Testing
