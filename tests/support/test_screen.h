#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string_view>

#include "engine/graphics/image.h"

namespace Engine {
void PrintTo(const Color& color, std::ostream* out);
}

namespace Testing {

/// Keeps a headless device open, so that frames draw and their pixels can be read:
///
///     Testing::TestScreen screen(64, 64);
///     ...
///     EXPECT_THAT(screen.Frame().At(32, 32), Testing::IsColor(Testing::kRed));
class TestScreen {
public:
    explicit TestScreen(int width = 64, int height = 64);
    TestScreen(const TestScreen&) = delete;
    ~TestScreen();

    /// Runs one frame and gives its picture.
    Engine::Image Frame(float seconds = 1.0f / 60.0f);
};

inline constexpr Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

inline constexpr float kColorTolerance = 0.02f;

/// No channel differs by more than `tolerance`.
[[nodiscard]] testing::Matcher<Engine::Color> IsColor(Engine::Color expected, float tolerance = kColorTolerance);
[[nodiscard]] int CountPixels(const Engine::Image& image, Engine::Color color, float tolerance = kColorTolerance);
/// Only those in `area`, in pixels from the bottom-left corner.
[[nodiscard]] int CountPixelsIn(const Engine::Image& image, Engine::Color color, Engine::Rect area,
                                float tolerance = kColorTolerance);
/// The least rectangle around the pixels of that colour; all zero if there are none.
[[nodiscard]] Engine::Rect AreaOf(const Engine::Image& image, Engine::Color color, float tolerance = kColorTolerance);

/// Writes "NAME.png" for a person to look at, if the variable TORVIK_PICTURES names a folder.
void KeepPicture(const Engine::Image& image, std::string_view name);

}  // namespace Testing
