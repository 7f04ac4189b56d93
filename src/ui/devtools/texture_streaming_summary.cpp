/*
 * Keeps a text of texture memory use fresh and draws it in a box. Update measures when its
 * deadline in real time has passed and stores the formatted text; OnGui draws the stored text, so
 * drawing costs no measure.
 */
#include "ui/devtools/texture_streaming_summary.h"

#include <fmt/format.h>

#include "engine/loop/time.h"
#include "engine/ui/gui.h"

namespace UI {
namespace {

double Megabytes(std::int64_t bytes) {
    // Binary megabytes, so 1572864 bytes give 1.5.
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

std::string ShowTextureStreamingSummary::Summary(const Engine::TextureMemory& memory) {
    return fmt::format("Textures: {}, {:.1f} MB in memory, {:.1f} MB on the GPU\n"
                       "Render textures: {}, {:.1f} MB on the GPU\n"
                       "All on the GPU: {:.1f} MB",
                       memory.textures, Megabytes(memory.memoryBytes), Megabytes(memory.gpuBytes),
                       memory.renderTextures, Megabytes(memory.renderTextureBytes),
                       Megabytes(memory.gpuBytes + memory.renderTextureBytes));
}

void ShowTextureStreamingSummary::Update() {
    const double now = Engine::Time::Real();
    // The first call measures whatever the clock reads. After a measure at 10.0 with an interval
    // of 0.5, calls return here until 10.5.
    if (m_measured && now < m_next) {
        return;
    }
    text = Summary(Engine::TextureMemory::Measure());
    m_next = now + interval;
    m_measured = true;
}

void ShowTextureStreamingSummary::OnGui() {
    Engine::Gui::Style style = Engine::Gui::CurrentSkin().box;
    style.align = Engine::Ui::Align::TopLeft;
    Engine::Gui::Box(rect, text, style);
}

}  // namespace UI
