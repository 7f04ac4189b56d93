#include <gmock/gmock.h>

#include <cmath>
#include <regex>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using Engine::Color;
using Engine::Image;

// On a 1280 x 720 screen the card stands at (716, 152), counted from the top-left corner; its two pictures are
// 200 x 200, 64 down from its top, the source 32 in from its left edge and the compressed one 252.
constexpr int kPictureTop = 216;
constexpr int kSourceLeft = 748;
constexpr int kCompressedLeft = 968;
constexpr int kPictureSide = 200;

double MeanDifference(const Image& image) {
    double sum = 0.0;
    for (int y = kPictureTop; y < kPictureTop + kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            const Engine::Vector4 step = Engine::ToVector(Testing::ScreenPixel(image, kSourceLeft + x, y)) -
                                         Engine::ToVector(Testing::ScreenPixel(image, kCompressedLeft + x, y));
            sum += std::abs(step.r) + std::abs(step.g) + std::abs(step.b);
        }
    }
    return sum / (3.0 * kPictureSide * kPictureSide);
}

/// The pixels as bright as the rabbit's fur, left of the card.
int Bright(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < 700; ++x) {
            const Color color = Testing::ScreenPixel(image, x, y);
            count += color.r + color.g + color.b > 2.4f ? 1 : 0;
        }
    }
    return count;
}

TEST(SampleCompress, TheDriverShowsOurBlocksCloseToTheSourceAndACappedBufferFillsTheWindow) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"(
        tap Menu/Labs
        tap Menu/compress
        await-text Compress/Status dB
        await-text Compress/Size "960 x 540"
        frames 5
        screenshot capped.png
        tap Compress/Off
        await-text Compress/Size "The screen"
        frames 5
        screenshot direct.png
        quit)",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());

    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.output, found, std::regex(R"(ETC2 64 x 64 blocks: colour ([0-9.]+) dB)")))
        << run.output;
    EXPECT_GT(std::stod(found[1]), 32.0) << "the error of the driver's decoding against the source";

    const Image capped = Image::Decode(game.folder.Read("capped.png"));
    const Image direct = Image::Decode(game.folder.Read("direct.png"));
    Testing::KeepPicture(capped, "compress-capped");
    Testing::KeepPicture(direct, "compress-direct");
    // The compressed picture is drawn beside its source, a 256-pixel texture shown at 200: they differ a little.
    EXPECT_LT(MeanDifference(capped), 0.02);
    for (const int left : {kSourceLeft, kCompressedLeft}) {
        int white = 0;
        for (int y = kPictureTop; y < kPictureTop + kPictureSide; ++y) {
            for (int x = left; x < left + kPictureSide; ++x) {
                const Color color = Testing::ScreenPixel(capped, x, y);
                white += color.r > 0.95f && color.g > 0.95f && color.b > 0.95f ? 1 : 0;
            }
        }
        EXPECT_GT(white, 1500) << "the white band of the picture at " << left;
    }

    // Drawn at 960 x 540 and stretched, the rabbit stands where it does at full size, and the buffer reaches every
    // corner of the window.
    EXPECT_NEAR(Bright(capped), Bright(direct), Bright(direct) / 10);
    for (const auto& [x, y] : {std::pair{1, 1}, {1, 718}, {600, 1}, {600, 718}}) {
        const Engine::Vector4 step =
            Engine::ToVector(Testing::ScreenPixel(capped, x, y)) - Engine::ToVector(Testing::ScreenPixel(direct, x, y));
        EXPECT_LT(std::abs(step.r) + std::abs(step.g) + std::abs(step.b), 0.1f) << x << ", " << y;
    }
}

}  // namespace
