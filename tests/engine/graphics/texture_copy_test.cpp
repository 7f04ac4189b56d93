/*
 * Copies texels between textures, render textures and their mip levels, and checks both the pixels
 * and where the result ends up. Where the device copies on the GPU the destination may lose its
 * pixels in memory; otherwise the copy goes through memory and they stay readable. The block tests
 * rely on a texel of RgbaUInt and a 4 x 4 block of ETC2 RGBA both taking 16 bytes, so one can be
 * copied as the other. Each test opens a TestScreen first, because the device's abilities are
 * there only while it is open.
 */
#include "engine/graphics/texture_copy.h"

#include "engine/graphics/device.h"
#include "engine/graphics/painter.h"
#include "support/test_screen.h"

namespace Engine {
namespace {

using namespace Testing;

/// One block of ETC2 RGBA: opaque alpha, then a colour block in its individual mode of base (255, 0, 0) with the
/// smallest table, which every pixel offsets by +2.
constexpr std::uint32_t kRedBlock[4] = {0x000000ffu, 0u, 0x000000ffu, 0u};

TEST(TextureCopy, BlocksWrittenByTheGpuCopyIntoACompressedTextureThatTheDriverDecodes) {
    const TestScreen screen;
    ASSERT_TRUE(Device::SupportsTextureCopy());
    // Two texels of 16 bytes stand for two blocks of 4 x 4 pixels, hence the 8 x 4 compressed
    // texture further down.
    const auto blocks = Create<RenderTexture>(2, 1, 0, PixelFormat::RgbaUInt);
    blocks->enableRandomWrite = true;
    blocks->Create();
    const auto upload = Create<Texture>(2, 1, PixelFormat::RgbaUInt);
    std::vector<std::uint8_t> bytes(32);
    // The first 16 bytes stay zero and the second 16 become the red block, so the order of the two
    // blocks can be checked as well.
    std::memcpy(bytes.data() + 16, kRedBlock, 16);
    upload->Write(std::span<const std::uint8_t>(bytes));
    Graphics::CopyTexture(upload, blocks);
    EXPECT_EQ(blocks->ReadBytes(), bytes) << "a texture into a render texture";

    const auto compressed = Create<Texture>(8, 4, PixelFormat::Etc2Rgba8);
    Graphics::CopyTexture(blocks, compressed);
    EXPECT_FALSE(compressed->IsReadable()) << "its content came from the GPU";
    const Image decoded = compressed->Read();
    EXPECT_THAT(decoded.At(1, 1), IsColor(kTransparent, 0.01f)) << "the zero block is transparent black";
    // Pixel (6, 2) lies in the second block, which covers x from 4 to 7. Adding 2 leaves red at
    // its limit of 255 and lifts green and blue from 0 to 2.
    EXPECT_THAT(decoded.At(6, 2), IsColor(Color(1.0f, 2.0f / 255.0f, 2.0f / 255.0f, 1.0f), 0.002f));

    // Blocks in memory copy in memory, and are decoded by the driver as they are.
    const auto written = Create<Texture>(8, 4, PixelFormat::Etc2Rgba8);
    written->Write(4, 0, 4, 4, std::span(reinterpret_cast<const std::uint8_t*>(kRedBlock), 16));
    const auto copy = Create<Texture>(4, 4, PixelFormat::Etc2Rgba8);
    // After each texture come the slice and the mip level, then the position; the source also
    // gives the width and height. This takes the block at (4, 0), the only one written above.
    Graphics::CopyTexture(written, 0, 0, 4, 0, 4, 4, copy, 0, 0, 0, 0);
    EXPECT_TRUE(copy->IsReadable());
    EXPECT_THAT(copy->Pixel(3, 3), IsColor(Color(1.0f, 2.0f / 255.0f, 2.0f / 255.0f, 1.0f), 0.002f));
}

TEST(TextureCopy, RegionsCopyBetweenRenderTexturesAndMipLevels) {
    const TestScreen screen;
    const auto source = Create<RenderTexture>(8, 8, 0);
    Painter(source).Clear(kRed);
    const auto destination = Create<RenderTexture>(4, 4, 0);
    destination->mipmaps = true;
    // Levels made automatically would be filled from level 0, and the copy into level 1 below
    // could not be told apart from them.
    destination->autoGenerateMips = false;
    Painter(destination).Clear(kBlue);
    // Two pixels in one row land at (1, 3) and (2, 3), so the count is 2 and the last of them is
    // at (2, 3).
    Graphics::CopyTexture(source, 0, 0, 2, 2, 2, 1, destination, 0, 0, 1, 3);
    const Image level = destination->Read();
    EXPECT_EQ(CountPixels(level, kRed), 2);
    EXPECT_THAT(level.At(2, 3), IsColor(kRed));
    // Level 1 of a 4 x 4 texture is 2 x 2, so this region fills it whole.
    Graphics::CopyTexture(source, 0, 0, 0, 0, 2, 2, destination, 0, 1, 0, 0);
    EXPECT_EQ(CountPixels(destination->ReadMip(1), kRed), 4);

    const auto plain = Create<Texture>(8, 8);
    Graphics::CopyTexture(source, plain);
    // Either outcome is right, depending on the device. The pixel check below holds for both,
    // since Pixel() can also fetch from the GPU.
    EXPECT_EQ(plain->IsReadable(), !Device::SupportsTextureCopy()) << "a GPU copy leaves its pixels on the GPU alone";
    EXPECT_THAT(plain->Pixel(7, 7), IsColor(kRed)) << "read through the GPU";
}

// Run with a driver told to hide its image copy (see this folder's CMakeLists.txt), as devices without it are.
TEST(TextureCopyThroughMemory, RenderTexturesAreReadBackAndUploadedAndGpuOnlySourcesRefused) {
    const TestScreen screen;
    if (Device::SupportsTextureCopy()) {
        // Without the driver setting the GPU path would run instead, and the expectations about
        // readable results would fail.
        GTEST_SKIP() << "this device copies on the GPU";
    }
    const auto source = Create<RenderTexture>(8, 8, 0);
    Painter(source).Clear(kRed);
    const auto plain = Create<Texture>(8, 8);
    // Four by two pixels starting at (1, 3) end at (5, 5), well inside the texture, so all 8
    // arrive.
    Graphics::CopyTexture(source, 0, 0, 2, 2, 4, 2, plain, 0, 0, 1, 3);
    EXPECT_TRUE(plain->IsReadable()) << "uploaded from memory";
    EXPECT_EQ(CountPixels(plain->Read(), kRed), 8);
    EXPECT_THAT(plain->Pixel(1, 3), IsColor(kRed));

    // Into a level of a render texture that nothing has drawn into yet: the first draw keeps it.
    const auto levels = Create<RenderTexture>(4, 4, 0);
    levels->mipmaps = true;
    levels->autoGenerateMips = false;
    // The copy comes before the texture has been drawn into or created by hand, so it has to make
    // the texture itself.
    Graphics::CopyTexture(source, 0, 0, 0, 0, 2, 2, levels, 0, 1, 0, 0);
    Painter corner(levels);
    // Limits the clear to a single pixel. It is enough to bring about the first draw, and the
    // count of 1 shows that the rest of level 0 was left alone.
    corner.SetViewport({0.0f, 0.0f, 1.0f, 1.0f});
    corner.Clear(kBlue);
    EXPECT_EQ(CountPixels(levels->ReadMip(1), kRed), 4);
    EXPECT_EQ(CountPixels(levels->Read(), kBlue), 1);

    // Blocks that a render texture holds become a compressed texture that the driver decodes.
    const auto blocks = Create<RenderTexture>(2, 1, 0, PixelFormat::RgbaUInt);
    const auto upload = Create<Texture>(2, 1, PixelFormat::RgbaUInt);
    std::vector<std::uint8_t> bytes(32);
    std::memcpy(bytes.data() + 16, kRedBlock, 16);
    upload->Write(std::span<const std::uint8_t>(bytes));
    Graphics::CopyTexture(upload, blocks);
    EXPECT_EQ(blocks->ReadBytes(), bytes);
    const auto compressed = Create<Texture>(8, 4, PixelFormat::Etc2Rgba8);
    Graphics::CopyTexture(blocks, compressed);
    EXPECT_THAT(compressed->Pixel(6, 2), IsColor(Color(1.0f, 2.0f / 255.0f, 2.0f / 255.0f, 1.0f), 0.002f));
    EXPECT_THAT(compressed->Pixel(1, 1), IsColor(kTransparent, 0.01f));
    // The opposite of the GPU path, where the same copy leaves the compressed texture unreadable.
    EXPECT_TRUE(compressed->IsReadable()) << "its blocks were written in memory";

    const auto gpuOnly = Create<Texture>(Image(2, 2, kRed));
    static_cast<void>(gpuOnly->GpuTexture());
    gpuOnly->KeepOnGpuOnly();
    // The arguments fit each other, so this is a Device::Error about what the device can do, not
    // the std::invalid_argument that mismatched textures give.
    EXPECT_THROW(Graphics::CopyTexture(gpuOnly, Create<Texture>(2, 2)), Device::Error)
        << "a texture that the GPU holds alone cannot be read back";
}

TEST(TextureCopy, WrongCopiesSayWhatIsWrong) {
    const TestScreen screen;
    const auto rgba = Create<Texture>(4, 4);
    const auto floats = Create<Texture>(4, 4, PixelFormat::RgbaFloat);
    const auto compressed = Create<Texture>(8, 8, PixelFormat::Etc2Rgba8);
    const auto blocks = Create<Texture>(2, 2, PixelFormat::RgbaUInt);
    // A copy moves raw bytes without converting them, so both formats must use the same number of
    // bytes per texel or block.
    EXPECT_THROW(Graphics::CopyTexture(rgba, floats), std::invalid_argument) << "texels of 4 and 16 bytes";
    EXPECT_THROW(Graphics::CopyTexture(rgba, Create<Texture>(2, 2)), std::invalid_argument) << "another size";
    EXPECT_THROW(Graphics::CopyTexture(nullptr, rgba), std::invalid_argument);
    // The region would end at 3 + 2 = 5 in a texture 4 wide.
    EXPECT_THROW(Graphics::CopyTexture(rgba, 0, 0, 3, 3, 2, 2, rgba, 0, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(Graphics::CopyTexture(rgba, 0, 1, 0, 0, 1, 1, rgba, 0, 0, 0, 0), std::out_of_range) << "no mips";
    EXPECT_THROW(Graphics::CopyTexture(rgba, 1, 0, 0, 0, 1, 1, rgba, 0, 0, 0, 0), std::out_of_range) << "flat";
    // A position in a compressed texture must be a multiple of its block size of 4, since part of
    // a block cannot be replaced; x = 2 falls inside the first one.
    EXPECT_THROW(Graphics::CopyTexture(blocks, 0, 0, 0, 0, 1, 1, compressed, 0, 0, 2, 0), std::invalid_argument)
        << "between two blocks";
    // A copy that fits: 2 x 2 texels of 16 bytes fill the 2 x 2 blocks of the 8 x 8 texture.
    EXPECT_NO_THROW(Graphics::CopyTexture(blocks, compressed));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(Capabilities, TheOpenDeviceOffersComputeDepthTexturesEffectsAndCopiesAndTheClosedOneNothing) {
    {
        // Lives only to the end of this block. Its destruction closes the device, and the queries
        // after it must then answer no instead of repeating what they found before.
        const Testing::TestScreen screen;
        EXPECT_TRUE(Device::SupportsComputeShaders());
        EXPECT_EQ(Device::GraphicsShaderLevel(), 50);
        EXPECT_TRUE(Device::SupportsImageEffects());
        EXPECT_TRUE(Device::SupportsDepthTextures());
        EXPECT_TRUE(Device::SupportsTextureCopy());
    }
    EXPECT_FALSE(Device::SupportsComputeShaders());
    EXPECT_EQ(Device::GraphicsShaderLevel(), 0);
    EXPECT_FALSE(Device::SupportsTextureCopy());
    EXPECT_FALSE(RenderTexture::SupportsRandomWrite(PixelFormat::RgbaFloat));
}

}  // namespace
}  // namespace Engine
