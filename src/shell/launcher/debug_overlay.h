#pragma once

#include <string>
#include <string_view>

#include "engine/maths/maths.h"

namespace Ilvo {

/// For developers: the download speed, the frame rate, the scripts' memory, and the errors logged so far.
class DebugOverlay {
public:
    /// For a screen of that size; it does not follow later changes.
    void LayOut(Engine::Vector2 screen);
    void AddError(std::string_view text) { m_errorMessage += text; }
    /// The errors that the box shows, until the player clears them.
    [[nodiscard]] const std::string& errorMessage() const noexcept { return m_errorMessage; }
    /// Once a frame, in the immediate-mode GUI pass.
    void Draw();

private:
    void DrawInfo();
    void DrawErrors();

    std::string m_errorMessage;
    Engine::Rect m_errorClearRect;
    Engine::Rect m_errorContentRect;
    Engine::Rect m_infoContentRect;
    float m_fps = 0.0f;
};

/// The running mean of the frame rate after a frame of that length. A frame that took no time leaves it as it is.
[[nodiscard]] inline float SmoothFrameRate(float fps, float frameSeconds) {
    return frameSeconds > 0.0f ? fps * 0.95f + 0.05f / frameSeconds : fps;
}

}  // namespace Ilvo
