/*
 * Checks the two lookup tables of the ocean, the twiddle factors of the transform and the Fresnel
 * curve, first as computed numbers and then as stored in textures.
 */
#include "experimental/ocean/fft_util.h"

#include <gmock/gmock.h>

namespace Torvik::Experimental {
namespace {

using Engine::Vector2;

TEST(FFTUtil, TheTwiddlesOfFourPointsPairEachFactorWithItsNegative) {
    // Two stages of four entries each. The first repeats 1 and -1; the second steps through 1, -i,
    // -1, i, so entries two apart are negatives of each other.
    const std::vector<Vector2> expected = {{1, 0}, {-1, 0}, {1, 0}, {-1, 0}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const std::vector<Vector2> table = ButterflyTable(4);
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_NEAR(table[i].x, expected[i].x, 1e-7f) << i;
        EXPECT_NEAR(table[i].y, expected[i].y, 1e-7f) << i;
    }
}

TEST(FFTUtil, TheTwiddleTextureHoldsTheTableInHalfFloats) {
    const auto texture = FFTUtil::GetButterflyTexture(64);
    ASSERT_EQ(texture->Width(), 64);
    ASSERT_EQ(texture->Height(), 6) << "a row for each stage";
    EXPECT_FALSE(texture->mipmaps);
    const std::vector<Vector2> table = ButterflyTable(64);
    for (int stage = 0; stage < 6; ++stage) {
        for (int x = 0; x < 64; ++x) {
            const Engine::Color stored = texture->Pixel(x, stage);
            // The table is one flat list, stage after stage: entry 3 of stage 2 is at 2 * 64 + 3 =
            // 131.
            const Vector2 weight = table[stage * 64 + x];
            // Half floats keep 11 significant bits.
            EXPECT_NEAR(stored.r, weight.x, 1e-3f) << x << ", " << stage;
            EXPECT_NEAR(stored.g, weight.y, 1e-3f) << x << ", " << stage;
        }
    }
}

TEST(FFTUtil, TablesRefuseSizesThatAreNoPowerOfTwo) {
    // 1 is refused too: although it is 2 to the power 0, it would leave a table without a stage.
    for (const int N : {-4, 0, 1, 6, 100}) {
        EXPECT_THROW(static_cast<void>(ButterflyTable(N)), std::invalid_argument) << N;
        EXPECT_THROW(static_cast<void>(FFTUtil::GetButterflyTexture(N)), std::invalid_argument) << N;
    }
}

TEST(FFTUtil, TheFresnelTableGoesFromGrazingToHeadOn) {
    EXPECT_FLOAT_EQ(FFTUtil::Schilick(1.0f), 0.020373184f) << "head on";
    EXPECT_FLOAT_EQ(FFTUtil::Schilick(0.0f), 0.020373184f + 0.97962683f) << "grazing";
    // The second term is scaled by (1 - cosine)^5, and 0.5^5 = 0.03125.
    EXPECT_FLOAT_EQ(FFTUtil::Schilick(0.5f), 0.020373184f + 0.97962683f * 0.03125f);

    const auto table = FFTUtil::GetFresnelLUT();
    ASSERT_EQ(table->Width(), 512);
    ASSERT_EQ(table->Height(), 1);
    EXPECT_EQ(table->Format(), Engine::PixelFormat::RedFloat);
    // Dividing by 511 and not 512 makes the last texel land exactly on 0, grazing, while texel 0
    // is head on. Full floats are stored, so the values can be compared exactly.
    for (const int i : {0, 1, 200, 510, 511}) {
        EXPECT_EQ(table->Pixel(i, 0).r, FFTUtil::Schilick(1.0f - static_cast<float>(i) / 511.0f)) << i;
    }
}

}  // namespace
}  // namespace Torvik::Experimental
