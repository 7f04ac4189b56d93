#pragma once

#include <memory>

#include "engine/graphics/device.h"

namespace Engine {

/// A current GL context and where its frames end up: all that a windowed run and a headless one do not share.
class Surface {
public:
    virtual ~Surface() = default;

    /// Both throw `Device::Error`.
    [[nodiscard]] static std::unique_ptr<Surface> OpenWindow(const Device::Options& options);
    [[nodiscard]] static std::unique_ptr<Surface> OpenHeadless();

    [[nodiscard]] virtual bool IsWindow() const noexcept = 0;
    virtual void TakeEvents() {}
    /// Ends the frame that has been drawn into `Screen::Target`.
    virtual void Present() = 0;
};

}  // namespace Engine
