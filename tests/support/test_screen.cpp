/*
 * Opens a headless graphics device for a test, steps frames and captures them as images. The pixel
 * helpers share one scan, `PixelsOf`, which gathers the coordinates of the pixels near a colour;
 * counting and bounding then work on that list.
 */
#include "support/test_screen.h"

#include <algorithm>
#include <cstdlib>

#include "base/files.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/loop/frame_loop.h"

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of `Color`;
// failed matches then show the channels as numbers.
void Engine::PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

namespace Testing {
namespace {

// Compares each channel by itself, alpha included, and a difference equal to the tolerance still
// passes.
bool IsNear(Engine::Color actual, Engine::Color expected, float tolerance) {
    return glm::all(glm::lessThanEqual(glm::abs(Engine::ToVector(actual - expected)), Engine::Vector4(tolerance)));
}

MATCHER_P2(ColorNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return IsNear(arg, expected, tolerance);
}

std::vector<Engine::Vector2> PixelsOf(const Engine::Image& image, Engine::Color color, float tolerance) {
    std::vector<Engine::Vector2> pixels;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (IsNear(image.At(x, y), color, tolerance)) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

}  // namespace

// A value of LP_NUM_THREADS that is already in the environment stays, as `setenv` is told not to
// overwrite.
TestScreen::TestScreen(int width, int height) {
    // Tests run side by side, so the software renderer stays on the calling thread.
    setenv("LP_NUM_THREADS", "0", 0);
    Engine::Device::Open({.headless = true, .width = width, .height = height});
}

TestScreen::~TestScreen() {
    Engine::Device::Close();
}

Engine::Image TestScreen::Frame(float seconds) {
    Engine::StepFrame(seconds);
    return Engine::Screen::Capture();
}

testing::Matcher<Engine::Color> IsColor(Engine::Color expected, float tolerance) {
    return ColorNear(expected, tolerance);
}

int CountPixels(const Engine::Image& image, Engine::Color color, float tolerance) {
    return static_cast<int>(PixelsOf(image, color, tolerance).size());
}

int CountPixelsIn(const Engine::Image& image, Engine::Color color, Engine::Rect area, float tolerance) {
    const std::vector<Engine::Vector2> pixels = PixelsOf(image, color, tolerance);
    // Tests the pixel's integer coordinates, not its centre, against the area.
    return static_cast<int>(std::ranges::count_if(pixels, [&](Engine::Vector2 pixel) { return area.Contains(pixel); }));
}

Engine::Rect AreaOf(const Engine::Image& image, Engine::Color color, float tolerance) {
    const std::vector<Engine::Vector2> pixels = PixelsOf(image, color, tolerance);
    // `front` below needs at least one pixel.
    if (pixels.empty()) {
        return {};
    }
    Engine::Vector2 min = pixels.front();
    Engine::Vector2 max = min;
    for (const Engine::Vector2 pixel : pixels) {
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // Coordinates name whole pixels, so both ends count: columns 12 to 51 are 51 - 12 + 1 = 40
    // wide.
    return {min.x, min.y, max.x - min.x + 1.0f, max.y - min.y + 1.0f};
}

void KeepPicture(const Engine::Image& image, std::string_view name) {
    if (const char* folder = std::getenv("TORVIK_PICTURES")) {
        Base::WriteBytes(fmt::format("{}/{}.png", folder, name), image.EncodePng());
    }
}

}  // namespace Testing
