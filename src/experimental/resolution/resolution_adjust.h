#pragma once

#include <memory>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"

// X11's headers define `None` as a macro, and a file may include them before this one: the enumeration keeps its name
// here, and the macro is as it was after it.
#pragma push_macro("None")
#undef None

namespace Torvik::Experimental {

/// On a camera's object: renders the camera into a frame buffer no larger than a chosen class of resolution (keeping
/// the screen's shape), and copies that buffer over the display after everything else the camera draws. Nothing
/// happens until `Apply`; disabling or destroying it gives the camera back to the display, and enabling it again
/// applies the last level anew. Main thread.
class ResolutionAdjust final : public Engine::Component {
public:
    enum class Resolution { None = 0, SD = 1, HD = 2, FULLHD = 3 };

    /// Records the level; with `None` that is all, and whatever an earlier level set up stays. Otherwise makes a frame
    /// buffer of the fitted size, points the camera at it and attaches the copy to the display, in place of those
    /// of the level before. Without a camera on the object it logs an error and sets nothing up.
    void Apply(Resolution level);
    /// Detaches the copy to the display from the camera and drops it.
    void RemoveCommand();

    /// (width, height) unchanged when both fit, else the longer side cut to its cap and the other scaled to keep the
    /// shape, rounded in single precision with halves to the even side. Throws `std::invalid_argument` for a side
    /// below 1.
    [[nodiscard]] static std::tuple<int, int> FitScreenAspect(int width, int height, int maxW, int maxH);

    [[nodiscard]] Resolution GetResolution() const noexcept { return m_Resolution; }
    [[nodiscard]] Engine::Handle<Engine::RenderTexture> GetFrameBuffer() const { return m_FrameBuffer; }
    [[nodiscard]] std::shared_ptr<const Engine::CommandList> GetCommandBuffer() const { return m_CommandBuffer; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateFrameBuffer(int width, int height, int depthBits, Engine::PixelFormat format);
    void UpdateCameraTarget();
    void AddCommand();
    /// The camera draws into the display again, and the frame buffer goes.
    void TakeDown();
    void ReleaseFrameBuffer();

    Resolution m_Resolution = Resolution::None;
    Engine::Handle<Engine::Camera> m_Camera;
    Engine::Handle<Engine::RenderTexture> m_FrameBuffer;
    std::shared_ptr<Engine::CommandList> m_CommandBuffer;
};

}  // namespace Torvik::Experimental

#pragma pop_macro("None")
