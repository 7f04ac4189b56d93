#pragma once

#include <string>

#include "engine/graphics/texture_memory.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace UI {

/// A box over the game with what the living textures take: those drawn from pixels in memory and on the GPU, and those
/// drawn into. It measures every `interval` seconds of real time, since measuring walks every engine object. Main
/// thread only.
class ShowTextureStreamingSummary final : public Engine::Component {
public:
    /// The box's three lines, in megabytes with one decimal, whatever the locale.
    [[nodiscard]] static std::string Summary(const Engine::TextureMemory& memory);

    /// In pixels from the top-left corner of the screen.
    Engine::Rect rect{10.0f, 70.0f, 420.0f, 80.0f};
    float interval = 0.5f;
    /// What the box shows: the last measure.
    std::string text;

private:
    void Update() override;
    void OnGui() override;

    double m_next = 0.0;
    bool m_measured = false;
};

}  // namespace UI
