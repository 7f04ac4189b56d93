/*
 * Averages the frame rate over an interval and shows it in a small window. Update adds up
 * per-frame rates, and the endless task begun in Start turns the sum into text and colour, clears
 * it and waits for `frequency`; OnGui draws what that task last stored.
 */
#include "media/behaviours/fps_display.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/screen.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"

namespace Framework::Utils::EngineEx {
namespace {

constexpr float kGood = 30.0f;
constexpr float kPoor = 10.0f;
constexpr int kMostDecimals = 10;

constexpr Engine::Color FromBytes(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

}  // namespace

std::string FPSDisplay::FormatRate(float framesPerSecond, int decimals) {
    if (std::isnan(framesPerSecond)) {
        return "NaN";
    }
    if (std::isinf(framesPerSecond)) {
        return framesPerSecond > 0.0f ? "Infinity" : "-Infinity";
    }
    // fmt rejects a negative precision, hence the clamp: 59.94 gives "59.9" with 1 decimal and
    // "60" with -2.
    return fmt::format("{:.{}f}", framesPerSecond, std::clamp(decimals, 0, kMostDecimals));
}

Engine::Color FPSDisplay::RateColor(float framesPerSecond) {
    // A NaN fails this comparison and so falls through to green.
    if (framesPerSecond < kGood) {
        return framesPerSecond > kPoor ? FromBytes(255, 235, 4) : FromBytes(255, 0, 0);
    }
    return FromBytes(0, 255, 0);
}

void FPSDisplay::OnCreate() {
    m_content = Base::Action<int>(this, &FPSDisplay::DrawContent);
}

void FPSDisplay::Start() {
    if (setTargetFrameRate) {
        Engine::Application::SetTargetFrameRate(targetFrameRate);
    }
    StartTask(Measure());
}

void FPSDisplay::Update() {
    // A paused frame has no length, and so no rate.
    if (Engine::Time::Delta() > 0.0f) {
        // Dividing the scale by the scaled delta gives the real rate: at half speed a frame of
        // 0.02 s has a delta of 0.01, and 0.5 / 0.01 is 50.
        accum += Engine::Time::Scale() / Engine::Time::Delta();
        ++frames;
    }
}

Engine::Task FPSDisplay::Measure() {
    for (;;) {
        // Before any frame has been counted this is 0 / 0, a NaN, which FormatRate and RateColor
        // both accept.
        const float rate = accum / static_cast<float>(frames);
        sFPS = FormatRate(rate, nbDecimal);
        color = RateColor(rate);
        accum = 0.0f;
        frames = 0;
        co_await Engine::Seconds{frequency};
    }
}

void FPSDisplay::OnGui() {
    // Filled before the window is drawn, since DrawContent dereferences it.
    if (!style) {
        style = Engine::Gui::CurrentSkin().label;
        style->color = Engine::kWhite;
        style->align = Engine::Ui::Align::Center;
    }
    // The colour would tint whatever other components draw after it in this pass.
    const Engine::Color before = Engine::Gui::GetColor();
    Engine::Gui::SetColor(updateColor ? color : Engine::kWhite);
    startRect = Engine::Gui::Window(0, startRect, m_content, "", *style);
    Engine::Gui::SetColor(before);
}

void FPSDisplay::DrawContent(int /*window*/) {
    Engine::Gui::Label({0.0f, 0.0f, startRect.width, startRect.height}, sFPS + " FPS", *style);
    if (allowDrag) {
        Engine::Gui::DragWindow(Engine::Rect{0.0f, 0.0f, Engine::Screen::Size().x, Engine::Screen::Size().y});
    }
}

}  // namespace Framework::Utils::EngineEx
