/*
 * Holds the size of the player's picture, the display area it is shown over and the texture it is
 * drawn into, in one state that is made on first use and never destroyed. SetResolution changes
 * the sizes at once and raises the event, while the texture catches up when Target is next called.
 * Positions and safe areas from the host are converted by the ratio of the two sizes. Capture
 * reads the texture back through Target, so it too sees the current size.
 */
#include "engine/graphics/screen.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/host/host.h"
#include "engine/loop/application.h"

namespace Engine::Screen {
namespace {

struct State {
    glm::ivec2 size{1280, 720};
    glm::ivec2 displaySize = size;
    std::optional<glm::ivec2> displayMode;
    int sleepTimeout = kSystemSleepTimeout;
    Handle<RenderTexture> target;
    Base::Event<> resized;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

// The device closes at the shutdown; the next run starts without one, as the first did, and with the system's timeout.
const bool kForgottenAtShutdown = (
    Application::OnShutDown() +=
    [] {
        // A fresh state supplies the defaults, so they are written only once. Listeners stay
        // registered, and no resize is raised here.
        const State usual;
        TheState().size = usual.size;
        TheState().displaySize = usual.displaySize;
        TheState().displayMode = usual.displayMode;
        TheState().sleepTimeout = usual.sleepTimeout;
    },
    true);

Vector2 PixelsPerDisplayPixel() {
    return Size() / Vector2(DisplaySize());
}

}  // namespace

int Width() {
    return TheState().size.x;
}

int Height() {
    return TheState().size.y;
}

Vector2 Size() {
    return TheState().size;
}

Rect SafeArea() {
    const auto area = CurrentHost().GetSafeArea();
    if (!area) {
        return {0.0f, 0.0f, Size().x, Size().y};
    }
    const Vector2 scale = PixelsPerDisplayPixel();
    return {area->x * scale.x, area->y * scale.y, area->width * scale.x, area->height * scale.y};
}

void SetResolution(int width, int height, bool fullScreen) {
    // Checked first, so that a size that throws changes nothing.
    CheckImageSize(width, height);
    const glm::ivec2 size(width, height);
    if (!fullScreen) {
        TheState().displaySize = size;
    }
    // The new size is stored before the event, so listeners already read it. Setting the same size
    // again raises nothing.
    if (std::exchange(TheState().size, size) != size) {
        Base::RaiseGuarded(OnResized());
    }
}

glm::ivec2 DisplaySize() {
    return TheState().displaySize;
}

glm::ivec2 CurrentResolution() {
    return TheState().displayMode.value_or(DisplaySize());
}

void SetDisplayMode(std::optional<glm::ivec2> resolution) {
    TheState().displayMode = resolution;
}

Base::Event<>& OnResized() {
    return TheState().resized;
}

// With a 1280 x 720 picture on a 2560 x 1440 display area, (100, 40) scales by 0.5 to (50, 20) and
// becomes (50, 700), since y then counts up from the bottom.
Vector2 FromWindow(Vector2 position) {
    const Vector2 scaled = position * PixelsPerDisplayPixel();
    return {scaled.x, Size().y - scaled.y};
}

int SleepTimeout() {
    return TheState().sleepTimeout;
}

void SetSleepTimeout(int timeout) {
    TheState().sleepTimeout = timeout;
}

RenderTexture& Target() {
    Handle<RenderTexture>& target = TheState().target;
    if (!target) {
        target = Create<RenderTexture>(Width(), Height());
        target->SetName("Screen");
    } else if (target->Size() != Size()) {
        target->Resize(Width(), Height());
    }
    return *target;
}

Image Capture() {
    Image image = Target().Read();
    const std::span<std::uint8_t> bytes = image.Bytes();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        bytes[alpha] = 255;
    }
    return image;
}

void SavePng(const std::string& path) {
    Base::WriteAtomically(path, Capture().EncodePng());
}

}  // namespace Engine::Screen
