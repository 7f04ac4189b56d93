#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/command_list.h"

namespace Torvik::Graphics {

/// On a camera's object: takes a screenshot of the screen's finished picture, copied after that camera has drawn,
/// scaled to at most 720 pixels high, and writes it as "ScreenShots/ScreenShot{yyyyMMddHHmmss}.png" under the
/// persistent folder. Two captures in one second write the same file, and the second replaces the first. Without
/// the capture shader the tool logs its path once and captures nothing. Main thread.
class CameraCaptureTool final : public Engine::Component {
public:
    /// Where the capture shader is, for the resource manager.
    static constexpr std::string_view kShaderPath = "Assets/TorvikGraphics/Shaders/CameraCapture/CameraCapture.shader";

    /// The scaled size for the present screen: at most 720 high, two thirds of the screen, the screen's shape.
    [[nodiscard]] static glm::ivec2 OutputSize();
    /// Turns the picture upside down.
    static void Flip(Engine::Texture& texture);

    /// Starts a capture: the picture is read back the frame after the next one that draws.
    void Capture();
    /// Abandons a pending capture and frees the buffers.
    void Clear();
    /// Writes `outputBuffer`, if there is one, as a PNG; a failure is logged as a warning.
    void SaveToPersist();
    /// Does nothing: a phone's gallery is the game's to reach.
    void SaveToDisk() {}

    [[nodiscard]] bool IsCapturing() const noexcept { return _capture; }

    /// The scaled picture, 24-bit RGB; kept from one capture to the next while the size stays.
    Engine::Handle<Engine::Texture> outputBuffer;
    /// Of the last written file; none before the first and after `Clear`.
    std::optional<std::string> outputPersistPath;
    std::string fileName;
    /// After `onSavedToPersist`, or after the failure to save has been logged.
    Base::Event<> onCaptured;
    Base::Event<> onSavedToPersist;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void ReadBack();
    void ForgetCommands();

    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::RenderTexture> rt;
    std::shared_ptr<Engine::CommandList> _cmdBuffer;
    bool _capture = false;
    int _tickCount = 0;
};

}  // namespace Torvik::Graphics
