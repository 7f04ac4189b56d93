#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/delegate.h"
#include "engine/loop/task.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/gui.h"

namespace Framework::Utils::EngineEx {

/// A small window over the game that shows the frame rate, measured every `frequency` seconds of game time, in green
/// from 30 frames a second, yellow above 10 and red at 10 or less. A person can drag it about. Main thread only.
class FPSDisplay final : public Engine::Component {
public:
    /// The frame rate of the frames counted so far, as the label shows it: in fixed point with `decimals` (0 to 10)
    /// decimals, "NaN" for no frames at all, whatever the locale.
    [[nodiscard]] static std::string FormatRate(float framesPerSecond, int decimals);
    /// Green, yellow or red; green too for a value that is not a number.
    [[nodiscard]] static Engine::Color RateColor(float framesPerSecond);

    /// Where the window is, from the top-left corner of the screen; it follows the window when it is dragged.
    Engine::Rect startRect{10.0f, 10.0f, 75.0f, 50.0f};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    std::int32_t nbDecimal = 1;
    /// Whether it sets the application's target frame rate to `targetFrameRate` when it starts.
    bool setTargetFrameRate = false;
    std::int32_t targetFrameRate = 60;
    /// Frames a second, summed over the frames counted since the last measure.
    float accum = 0.0f;
    std::int32_t frames = 0;
    Engine::Color color = Engine::kWhite;
    std::string sFPS;
    /// The skin's label style, in white and centred, from the first drawing on.
    std::optional<Engine::Gui::Style> style;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnGui() override;

    Engine::Task Measure();
    void DrawContent(int window);

    Base::Action<int> m_content;
};

}  // namespace Framework::Utils::EngineEx
