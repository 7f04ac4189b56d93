#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/image.h"
#include "sample_game.h"

namespace {

class SampleStage : public testing::Test {
protected:
    void Play(std::string_view input) const {
        const Testing::ProcessResult run = game.Play(input);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
    }

    /// How much more red than blue there is in each pixel of a screenshot's middle row, which misses the buttons.
    [[nodiscard]] std::vector<float> Warmth(const std::string& file) const {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(file));
        std::vector<float> row;
        for (int x = 0; x < image.Width(); ++x) {
            const Engine::Color color = image.At(x, image.Height() / 2);
            row.push_back(color.r - color.b);
        }
        return row;
    }

    Testing::SampleGame game;
};

TEST_F(SampleStage, ScenesAreShownInTurn) {
    Play(R"(
        tap Menu/Basics
        tap Menu/scenes
        await-text Events/Log "Loaded Desert"
        await-text Events/Log "Loaded Harbour"
        screenshot desert.png
        tap Harbour
        await-text Events/Log "Showing Harbour"
        screenshot harbour.png
        tap Cancel
        await-text Events/Log "Cancelled Cave"
        tap Back
        await Menu/scenes)");
    EXPECT_THAT(Warmth("desert.png"), testing::Each(testing::Gt(0.0f)));
    EXPECT_THAT(Warmth("harbour.png"), testing::Each(testing::Lt(0.0f)));
}

TEST_F(SampleStage, EffectsMoveWithTheGameAndFreezeWithIt) {
    Play(R"(
        tap Menu/Motion
        tap Menu/effects
        await fire(Copy)
        await comet(Copy)
        await firework(Copy)
        wait 1
        screenshot moving.png
        frames 3
        tap Pause
        await-text Pause "Go on"
        frames 2
        screenshot paused.png
        frames 5
        screenshot still.png
        tap Back
        await-gone fire(Copy))");
    EXPECT_NE(Warmth("moving.png"), Warmth("paused.png"));
    EXPECT_EQ(Warmth("paused.png"), Warmth("still.png"));
}

TEST_F(SampleStage, TheCharacterWalksAndAButtonBlocksTouches) {
    Play(R"(
        tap Menu/Motion
        tap Menu/character
        tap Controls/Walk
        await-text Controls/Steps foot
        tap Controls/Wave
        tap Controls/Rose
        tap Controls/Restore
        tap Back
        tap Menu/Basics
        tap Menu/touches
        await Pad
        press 200 200
        frames 2
        release
        await-text Counts/CLICK/Count 1
        press Blocker
        frames 2
        release
        await-text Counts/CLICK_IGNORE_UI/Count 2
        await-text Counts/CLICK/Count 1)");
}

/// How far down from the top of a screenshot the 3D view, in its left half, shows the tail's violet and the bar's pink
/// at the lowest; -1 for none.
struct TailAndBar {
    int tail = -1;
    int bar = -1;
};

TailAndBar LowestOfTailAndBar(const Engine::Image& shot) {
    TailAndBar lowest;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width() / 2; ++x) {
            const Engine::Color c = shot.At(x, y);
            const int down = shot.Height() - 1 - y;
            if (c.b > c.r + 0.1f && c.b > c.g + 0.2f && c.r > 0.3f) {
                lowest.tail = std::max(lowest.tail, down);
            }
            if (c.r > 0.5f && c.g < 0.5f && c.r > c.g + 0.3f && c.r > c.b + 0.15f) {
                lowest.bar = std::max(lowest.bar, down);
            }
        }
    }
    return lowest;
}

TEST(Sample, TheTailDrapesOverTheBarOnEachOfItsThreePaths) {
    constexpr std::string_view kPaths[] = {"Manager", "Graph", "MainThread"};
    std::string input;
    for (const std::string_view path : kPaths) {
        input += fmt::format("tap Menu/Motion\ntap Menu/bonechains\ntap Controls/{0}\nframes 90\n"
                             "await-text Controls/Lengths \"within 0.\"\n"
                             "await-text Controls/Collider \"below the bar's top\"\nscreenshot {0}.png\n"
                             "frames 40\nscreenshot {0}-later.png\nframes 40\nscreenshot {0}-last.png\ntap Back\n",
                             path);
    }
    // Held at the animated pose, the tail sticks out backwards at the height of the hips, above the bar.
    input += "tap Menu/Motion\ntap Menu/bonechains\ntap Controls/Weight\nframes 90\n"
             "await-text Controls/Collider \"above the bar's top\"\nscreenshot held.png\ntap Back\n";
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(input, {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    for (const std::string_view path : kPaths) {
        SCOPED_TRACE(path);
        // Where the tail lies against the bar is the labels' to tell, in the world: the rabbit turns as the frames'
        // real time goes by, and from some sides the bar hides the part of the tail that hangs below it, or the body
        // all of it. So the tail need show in only one of three shots, taken as the rabbit turns on.
        bool tailShown = false;
        for (const char* shot : {"", "-later", "-last"}) {
            const TailAndBar shown =
                LowestOfTailAndBar(Engine::Image::Decode(game.folder.Read(fmt::format("{}{}.png", path, shot))));
            EXPECT_GE(shown.bar, 0) << shot;
            tailShown = tailShown || shown.tail >= 0;
        }
        EXPECT_TRUE(tailShown);
    }
    const TailAndBar held = LowestOfTailAndBar(Engine::Image::Decode(game.folder.Read("held.png")));
    EXPECT_GE(held.tail, 0);
    EXPECT_GE(held.bar, 0);
}

/// A screen whose 3D view stands behind its UI.
struct Stage {
    std::string_view screen;
    /// The menu's section that holds it.
    std::string_view section;
    /// What waits, once the screen is open, until its view shows what it is about.
    std::string_view shown;
    /// The colour that the view clears to.
    std::string_view backdrop;
    /// Its ground goes on below the UI's frame, as ground does.
    bool groundBelow = false;
};

constexpr Stage kStages[] = {
    {"character", "Motion", "await-text Controls/Status Idle", "#131d36"},
    {"dice", "Games", "await-text Controls/Status Idle", "#120f1f"},
    {"scenes", "Basics", "await-text Events/Log \"Loaded Desert\"", "#3d2029", true},
    {"effects", "Motion", "await firework(Copy)\nwait 1", "#0b1120"},
    {"tower", "Games", "await-text Controls/Status Fighting", "#0d0a17"},
};

float Distance(Engine::Color x, Engine::Color y) {
    return std::hypot(x.r - y.r, x.g - y.g, x.b - y.b);
}

/// How far `pixel` is from every mix of `from` and `to`.
float DistanceFromMix(Engine::Color pixel, Engine::Color from, Engine::Color to) {
    const Engine::Color way = to - from, off = pixel - from;
    const float along = std::clamp(
        (off.r * way.r + off.g * way.g + off.b * way.b) / (way.r * way.r + way.g * way.g + way.b * way.b), 0.0f, 1.0f);
    return Distance(pixel, from + way * along);
}

/// Where the 3D view shows what it should not, as "N pixels, first at (X, Y)", counted from the top left.
class Strays {
public:
    void Add(int x, int y) {
        if (m_count++ == 0) {
            m_first = fmt::format("({}, {})", x, y);
        }
    }
    [[nodiscard]] std::string Report() const {
        return m_count ? fmt::format("{} pixels, first at {}", m_count, m_first) : "";
    }

private:
    int m_count = 0;
    std::string m_first;
};

// The UI keeps its 1280x720 layout and shrinks to fit the screen. A 3D view behind it must shrink alike: on a tall
// screen, nothing of it may show above or below the UI's frame, nor behind the title, while it still fills its page.
TEST(Sample, The3dViewsStayInTheFrameThatTheUiFitsToTheScreen) {
    constexpr float kNear = 0.05f;
    const Engine::Color kTitle = *Engine::ParseColor("#eef2fb"), kCaption = *Engine::ParseColor("#93a3c4");
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        std::string input;
        for (const Stage& stage : kStages) {
            input += fmt::format("tap Menu/{}\ntap Menu/{}\n{}\nframes 3\nscreenshot {}.png\ntap Back\n", stage.section,
                                 stage.screen, stage.shown, stage.screen);
        }
        const Testing::SampleGame game;
        const Testing::ProcessResult run = game.Play(input, {"--size", fmt::format("{}x{}", width, height)});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

        const float scale = std::min(width / 1280.0f, height / 720.0f);
        const float left = (width - 1280 * scale) / 2, top = (height - 720 * scale) / 2;
        for (const Stage& stage : kStages) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", stage.screen, width, height));
            const Engine::Image shot = Engine::Image::Decode(game.folder.Read(fmt::format("{}.png", stage.screen)));
            ASSERT_EQ(shot.Width(), width);
            const Engine::Color backdrop = *Engine::ParseColor(stage.backdrop);
            const auto at = [&](int x, int y) { return shot.At(x, height - 1 - y); };
            // A box of the UI's layout, in the screenshot's pixels.
            const auto each = [&](float x, float y, float w, float h, auto&& visit) {
                for (int row = static_cast<int>(top + y * scale); row < static_cast<int>(top + (y + h) * scale);
                     ++row) {
                    for (int column = static_cast<int>(left + x * scale);
                         column < static_cast<int>(left + (x + w) * scale); ++column) {
                        visit(column, row);
                    }
                }
            };

            Strays outside;
            for (int y = 0; y < height; ++y) {
                const bool below = y > top + 720 * scale;
                if ((y < top - 1 || below) && !(below && stage.groundBelow)) {
                    for (int x = 0; x < width; ++x) {
                        if (Distance(at(x, y), backdrop) > kNear) {
                            outside.Add(x, y);
                        }
                    }
                }
            }
            EXPECT_EQ(outside.Report(), "") << "the 3D view shows outside the UI's frame";

            // The title and its summary, in the left half of the header, are their letters on the backdrop.
            Strays behindTitle;
            each(80, 44, 560, 84, [&](int x, int y) {
                const Engine::Color pixel = at(x, y);
                if (std::min(DistanceFromMix(pixel, backdrop, kTitle), DistanceFromMix(pixel, backdrop, kCaption)) >
                    kNear) {
                    behindTitle.Add(x, y);
                }
            });
            EXPECT_EQ(behindTitle.Report(), "") << "the 3D view shows behind the title";

            // Left of the middle of the page, where no control stands, the view shows what it is about.
            int shown = 0, all = 0;
            each(400, 152, 220, 308, [&](int x, int y) {
                shown += Distance(at(x, y), backdrop) > kNear ? 1 : 0;
                ++all;
            });
            EXPECT_GT(shown, all / 20) << "the 3D view shows too little of its subject";
        }
    }
}

}  // namespace
