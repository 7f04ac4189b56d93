#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstdlib>

#include "base/files.h"
#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"
#include "support/wait.h"

namespace {

using Engine::Color;
using Testing::IsColor;

constexpr Color kRed{0.784f, 0.063f, 0.180f, 1.0f};
constexpr Color kWhite{0.961f, 0.961f, 0.961f, 1.0f};
/// The sample's colour of body text.
constexpr Color kText{0.933f, 0.949f, 0.984f, 1.0f};

/// The pixel at (x, y) from the top-left corner.
Color At(const Engine::Image& image, int x, int y) {
    return image.At(x, image.Height() - 1 - y);
}

/// The pixels from the top-left corner (left, top) to (right, bottom) for which `test` holds.
template <class Test>
int Count(const Engine::Image& image, int left, int top, int right, int bottom, Test test) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += test(At(image, x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
}

/// The story's letters: inside its well, and in the strip between the well and the status line, where none may be.
int StoryLetters(const Engine::Image& image) {
    return Count(image, 113, 377, 595, 587, [](Color c) { return Near(c, kText); });
}
int LettersBelowTheWell(const Engine::Image& image) {
    return Count(image, 113, 589, 595, 600, [](Color c) { return Near(c, kText); });
}
/// The postcard's sunset sky.
int SkyPixels(const Engine::Image& image) {
    return Count(image, 688, 224, 928, 384, [](Color c) { return c.r > 0.9f && c.b < 0.45f && c.g > 0.4f; });
}

TEST(SampleTexts, OneEventSwitchesTextsAndFlagAPictureOutlivesItsServerAndLinksReachTheirOpeners) {
    const Testing::SampleGame game;
    // Stands in for the desktop's opener, and writes down how many arguments it got, and each one.
    const std::string opener = game.folder.Write("bin/xdg-open", fmt::format(R"(#!/bin/sh
printf '%s\n' "$#" "$@" > "{}"
)",
                                                                             game.folder / "opened.txt"));
    ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
    const Testing::ProcessResult run =
        game.Play(R"(
        tap Menu/Widgets
        tap Menu/texts
        await-text Language/Status "EN: the story"
        frames 20
        screenshot english.png
        tap Web/Download
        await-text Web/Picture "kept in"
        frames 2
        screenshot downloaded.png
        tap Language/JP
        await-text Language/Status "JP: the story"
        frames 20
        screenshot japanese.png
        tap Language/CHS
        await-text Language/Status "CHS: the story"
        tap Web/Stop
        await-text Web/Server "nobody answers"
        tap Web/Again
        await-text Web/Picture "Shown from the copy"
        frames 20
        screenshot chinese.png
        tap Links/Chat
        await-text Links/Clicked "handed item:4217"
        tap Links/Terms
        frames 5)",
                  {"--size", "1280x720"}, {"PATH=" + game.folder / "bin" + ":" + std::getenv("PATH")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    const auto picture = [&](std::string_view name) {
        const Engine::Image image = Engine::Image::Decode(game.folder.Read(std::string(name) + ".png"));
        Testing::KeepPicture(image, "sample_texts_" + std::string(name));
        return image;
    };
    const Engine::Image english = picture("english");
    const Engine::Image downloaded = picture("downloaded");
    const Engine::Image japanese = picture("japanese");
    const Engine::Image chinese = picture("chinese");

    // The flag of each language's folder: a red cross on white, a red disc on white, yellow stars on red.
    EXPECT_THAT(At(english, 500, 216), IsColor(kRed, 0.06f));
    EXPECT_THAT(At(english, 590, 190), IsColor(kWhite, 0.06f));
    EXPECT_THAT(At(japanese, 500, 216), IsColor(kWhite, 0.06f));
    EXPECT_THAT(At(japanese, 542, 216), IsColor(kRed, 0.06f));
    EXPECT_THAT(At(chinese, 590, 190), IsColor(kRed, 0.06f));
    EXPECT_THAT(At(chinese, 500, 245), IsColor(kRed, 0.06f));

    // Each language's story is written anew, and fits its well at the size that it took.
    for (const Engine::Image* image : {&english, &japanese, &chinese}) {
        EXPECT_GT(StoryLetters(*image), 3000);
        EXPECT_EQ(LettersBelowTheWell(*image), 0);
    }
    EXPECT_NE(StoryLetters(english), StoryLetters(japanese));
    EXPECT_NE(StoryLetters(japanese), StoryLetters(chinese));

    // The postcard came from the server, and came back from the disk once the server had stopped.
    EXPECT_EQ(SkyPixels(english), 0);
    EXPECT_GT(SkyPixels(downloaded), 240 * 90);
    EXPECT_EQ(SkyPixels(chinese), SkyPixels(downloaded));
    EXPECT_EQ(Engine::Image::Decode(game.folder.Read("data/DownloadImage/harbour.png")).Width(), 240);

    // The web link went to the opener whole, as one argument.
    ASSERT_TRUE(Testing::WaitUntil([&] { return Base::FileExists(game.folder / "opened.txt"); }));
    EXPECT_EQ(game.folder.Read("opened.txt"), "1\nhttps://torvik.invalid/terms?lang=EN&v=2\n");
}

}  // namespace
