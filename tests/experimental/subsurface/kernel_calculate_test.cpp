#include <gmock/gmock.h>

#include <cmath>

#include "experimental/subsurface/kernel_calculate.h"

namespace Torvik::Experimental::SSS {
namespace {

using Engine::Vector3;
using Engine::Vector4;

TEST(SubsurfaceKernel, TheCentreComesFirstThenTheNegativeAndThePositiveOffsetsInOrder) {
    std::vector<Vector4> kernel(3, Vector4(9.0f));
    KernelCalculate::CalculateKernel(kernel, 25, Vector3(1.0f), Vector3(1.0f));
    ASSERT_EQ(kernel.size(), 25U);
    EXPECT_EQ(kernel[0].w, 0.0f);
    EXPECT_EQ(kernel[1].w, -3.0f);
    EXPECT_EQ(kernel[24].w, 3.0f);
    for (std::size_t i = 2; i < 25; ++i) {
        EXPECT_LT(kernel[i - 1].w, kernel[i].w) << i;
        EXPECT_EQ(kernel[i].w < 0.0f, i <= 12) << i;
    }
    // Offsets crowd towards the centre: o = -3 + i / 4, w = o x |o| / 3.
    EXPECT_FLOAT_EQ(kernel[12].w, -0.25f * 0.25f / 3.0f);

    // A full strength leaves every channel's weights summing to 1, the same on either side of the centre.
    for (int channel = 0; channel < 3; ++channel) {
        float sum = 0.0f;
        for (const Vector4& entry : kernel) {
            sum += entry[channel];
        }
        for (std::size_t i = 1; i <= 12; ++i) {
            EXPECT_FLOAT_EQ(kernel[i][channel], kernel[25 - i][channel]) << i;
        }
        EXPECT_NEAR(sum, 1.0f, 1e-5f) << channel;
    }
    // Twenty samples or fewer span two units.
    KernelCalculate::CalculateKernel(kernel, 5, Vector3(1.0f), Vector3(1.0f));
    EXPECT_EQ(kernel[1].w, -2.0f);
    EXPECT_EQ(kernel[4].w, 2.0f);
}

TEST(SubsurfaceKernel, StrengthMovesWeightToTheCentreAndNoneLeavesOnlyTheCentre) {
    std::vector<Vector4> full;
    KernelCalculate::CalculateKernel(full, 25, Vector3(1.0f), Vector3(1.0f, 0.5f, 0.25f));
    std::vector<Vector4> none;
    KernelCalculate::CalculateKernel(none, 25, Vector3(0.0f), Vector3(1.0f, 0.5f, 0.25f));
    EXPECT_EQ(Vector3(none[0]), Vector3(1.0f));
    for (std::size_t i = 1; i < none.size(); ++i) {
        EXPECT_EQ(Vector3(none[i]), Vector3(0.0f)) << i;
    }
    std::vector<Vector4> half;
    KernelCalculate::CalculateKernel(half, 25, Vector3(0.5f), Vector3(1.0f, 0.5f, 0.25f));
    EXPECT_NEAR(half[0].x, 0.5f + 0.5f * full[0].x, 1e-6f);
    EXPECT_NEAR(half[3].y, 0.5f * full[3].y, 1e-7f);
    // A narrower falloff keeps more of its weight near the middle, and less at the ends.
    EXPECT_GT(full[12].z, full[12].x);
    EXPECT_LT(full[1].z, full[1].x);
    // The profile follows the last call's falloff.
    EXPECT_GT(KernelCalculate::profile(1.0f).x, KernelCalculate::profile(1.0f).z);
    EXPECT_FLOAT_EQ(KernelCalculate::gaussian(1.0f, 0.0f).x, 1.0f / 6.28f);
}

TEST(SubsurfaceKernel, FewerThanTwoSamplesAreRefused) {
    std::vector<Vector4> kernel(2, Vector4(1.0f));
    for (const int samples : {1, 0, -4}) {
        EXPECT_THAT([&] { KernelCalculate::CalculateKernel(kernel, samples, Vector3(1.0f), Vector3(1.0f)); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("at least 2 samples")));
    }
    EXPECT_EQ(kernel.size(), 2U) << "a refused call changes nothing";
}

}  // namespace
}  // namespace Torvik::Experimental::SSS
