/*
 * Checks that one dispatch can sample a texture and write an integer image, so that the texture's
 * colours come back as whole numbers from 0 to 255.
 */
#include <gmock/gmock.h>

#include "engine/graphics/compute.h"
#include "engine/graphics/render_texture.h"
#include "support/test_screen.h"

namespace Engine {
namespace {

/// "Picture" is bound to its sampler before "Result" to its image: names are bound in order.
constexpr std::string_view kCopy = R"(#pragma compute Test/CopyIntoImage
#pragma kernel Copy 4 4
uniform highp sampler2D Picture;
layout(rgba32ui, binding = 0) writeonly uniform highp uimage2D Result;
void Copy() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
    imageStore(Result, at, uvec4(round(texelFetch(Picture, at, 0) * 255.0)));
}
)";

TEST(ComputeImages, AKernelReadsItsSamplerWhileItWritesAnImage) {
    const Testing::TestScreen screen;
    ComputeShader kernels(kCopy);
    const auto picture = Create<Texture>(Image(4, 4, Color{1.0f, 0.0f, 0.2f, 1.0f}));
    const auto result = Create<RenderTexture>(4, 4, 0, PixelFormat::RgbaUInt);
    result->enableRandomWrite = true;
    result->Create();
    kernels.SetTexture(0, "Picture", picture);
    kernels.SetTexture(0, "Result", result);
    kernels.Dispatch(0, 1, 1);

    // One group of 4 by 4 threads covers the image, and four 32-bit channels make 16 bytes a
    // texel.
    const std::vector<std::uint8_t> bytes = result->ReadBytes();
    ASSERT_EQ(bytes.size(), 4u * 4u * 16u);
    std::uint32_t first[4];
    std::memcpy(first, bytes.data(), sizeof(first));
    // The kernel scales by 255 itself, so the fifth of blue arrives as 0.2 * 255 = 51.
    EXPECT_THAT(first, testing::ElementsAre(255u, 0u, 51u, 255u));
}

}  // namespace
}  // namespace Engine
