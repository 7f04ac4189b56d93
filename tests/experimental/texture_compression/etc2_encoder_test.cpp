#include "experimental/texture_compression/etc2_encoder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "engine/graphics/image.h"
#include "experimental/texture_compression/etc2_decoder.h"
#include "experimental/texture_compression/etc2_test_blocks.h"

namespace Torvik::Experimental::RTC {
namespace {

using Decoder::ColourMode;
using Decoder::DecodeEtc2Block;
using TestBlocks::Pixels;
using TestBlocks::RandomBlock;
using Paint = std::function<std::array<int, 4>(int x, int y)>;

Pixels Painted(const Paint& paint) {
    Pixels pixels{};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::array<int, 4> rgba = paint(x, y);
            for (int channel = 0; channel < 4; ++channel) {
                pixels[(y * 4 + x) * 4 + channel] = static_cast<std::uint8_t>(rgba[channel]);
            }
        }
    }
    return pixels;
}

struct Errors {
    /// The mean squared error of a colour channel, and of alpha.
    double colour = 0;
    double alpha = 0;
};

Errors Compare(const Pixels& source, const std::array<std::uint8_t, 64>& decoded) {
    Errors errors;
    for (int pixel = 0; pixel < 16; ++pixel) {
        for (int channel = 0; channel < 4; ++channel) {
            const double difference = source[pixel * 4 + channel] - decoded[pixel * 4 + channel];
            (channel == 3 ? errors.alpha : errors.colour) += difference * difference;
        }
    }
    errors.colour /= 48;
    errors.alpha /= 16;
    return errors;
}

struct BlockCase {
    const char* what;
    Paint paint;
    ColourMode mode;
    /// The most mean squared error a channel may have.
    double colourError;
    double alphaError;
};

TEST(Etc2Encoder, EachKindOfBlockTakesTheModeMadeForItAndDecodesClose) {
    const std::vector<BlockCase> cases = {
        {"a reddish left half and a bluish right half, each in two shades, of one alpha",
         [](int x, int y) {
             const int shade = (x + y) % 2 == 0 ? 8 : -8;
             return x < 2 ? std::array{204 + shade, 68 + shade, 68 + shade, 200}
                          : std::array{68 + shade, 68 + shade, 204 + shade, 200};
         },
         ColourMode::Individual, 0, 0},
        {"two close greys, in two shades each",
         [](int x, int y) {
             const int shade = (x + y) % 2 == 0 ? 8 : -8;
             return x < 2 ? std::array{99 + shade, 99 + shade, 99 + shade, 255}
                          : std::array{107 + shade, 107 + shade, 107 + shade, 255};
         },
         ColourMode::Differential, 0, 0},
        {"a slope in both directions",
         [](int x, int y) {
             return std::array{40 + 30 * x, 200 - 20 * y, 10 + 12 * x + 12 * y, 255};
         },
         ColourMode::Planar, 3, 0},
        {"scattered red among three greys, half transparent",
         [](int x, int y) {
             const int grey[3] = {64, 96, 128};
             return (x + y) % 4 == 0 ? std::array{255, 0, 0, 128}
                                     : std::array{grey[x % 3], grey[x % 3], grey[x % 3], 128};
         },
         ColourMode::T, 30, 0},
        // The alpha ramp has sixteen levels, and a block holds eight.
        {"two shades each of red and blue, in a checker, with an alpha ramp",
         [](int x, int y) {
             const int shade = (x / 2) % 2 == 0 ? 30 : -30;
             return (x + y) % 2 == 0 ? std::array{180 + shade, 40 + shade, 40 + shade, 16 * x + 60 * y}
                                     : std::array{40 + shade, 40 + shade, 180 + shade, 16 * x + 60 * y};
         },
         ColourMode::H, 50, 80},
    };
    for (const BlockCase& block : cases) {
        SCOPED_TRACE(block.what);
        const Pixels source = Painted(block.paint);
        const Etc2Block encoded = EncodeEtc2Block(source);
        const Decoder::DecodedBlock decoded = DecodeEtc2Block(encoded);
        EXPECT_EQ(decoded.mode, block.mode);
        const Errors errors = Compare(source, decoded.pixels);
        EXPECT_LE(errors.colour, block.colourError);
        EXPECT_LE(errors.alpha, block.alphaError);
    }
}

double Psnr(double meanSquaredError) {
    return meanSquaredError == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / meanSquaredError);
}

TEST(Etc2Encoder, EveryModeOccursAndEachDecodesFaithfully) {
    std::mt19937 random(23);
    std::map<ColourMode, std::pair<double, int>> byMode;
    double alphaError = 0;
    constexpr int kBlocks = 4000;
    for (int block = 0; block < kBlocks; ++block) {
        const Pixels source = RandomBlock(random);
        const Decoder::DecodedBlock decoded = DecodeEtc2Block(EncodeEtc2Block(source));
        const Errors errors = Compare(source, decoded.pixels);
        byMode[decoded.mode].first += errors.colour;
        ++byMode[decoded.mode].second;
        alphaError += errors.alpha;
    }
    for (ColourMode mode :
         {ColourMode::Individual, ColourMode::Differential, ColourMode::T, ColourMode::H, ColourMode::Planar}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ASSERT_GT(byMode[mode].second, 20);
        // A mode whose bits were packed or read wrong would be far below this.
        EXPECT_GT(Psnr(byMode[mode].first / byMode[mode].second), 30);
    }
    EXPECT_GT(Psnr(alphaError / kBlocks), 35);
}

TEST(Etc2Encoder, APictureIsCutIntoBlocksFromItsBottomRowAndItsEdgesRepeat) {
    // 6 x 5: four blocks, three of them partial. Each quarter has a colour of its own.
    Engine::Image image(6, 5);
    const Engine::Color colours[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.5f}, {1, 1, 1, 0}};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            image.Set(x, y, colours[(y >= 4 ? 2 : 0) + (x >= 4 ? 1 : 0)]);
        }
    }
    const std::vector<Etc2Block> blocks = EncodeEtc2(image);
    ASSERT_EQ(blocks.size(), 4u);
    for (int block = 0; block < 4; ++block) {
        SCOPED_TRACE(block);
        const Decoder::DecodedBlock decoded = DecodeEtc2Block(blocks[block]);
        const Engine::Color expected = colours[block];
        for (int pixel = 0; pixel < 16; ++pixel) {
            const std::uint8_t* rgba = &decoded.pixels[pixel * 4];
            EXPECT_THAT((std::array<int, 4>{rgba[0], rgba[1], rgba[2], rgba[3]}),
                        testing::ElementsAre(Engine::ToByte(expected.r), Engine::ToByte(expected.g),
                                             Engine::ToByte(expected.b), Engine::ToByte(expected.a)));
        }
    }
    EXPECT_EQ(BlockBytes(blocks).size(), 64u);
    EXPECT_TRUE(std::equal(blocks[1].begin(), blocks[1].end(), BlockBytes(blocks).begin() + 16));
}

}  // namespace
}  // namespace Torvik::Experimental::RTC
