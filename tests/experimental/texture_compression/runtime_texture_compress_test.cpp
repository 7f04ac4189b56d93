#include "experimental/texture_compression/runtime_texture_compress.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <set>

#include "base/errors.h"
#include "engine/graphics/painter.h"
#include "experimental/experimental_test.h"
#include "experimental/texture_compression/etc2_decoder.h"
#include "experimental/texture_compression/etc2_encoder.h"
#include "experimental/texture_compression/etc2_test_blocks.h"
#include "support/log_capture.h"

namespace Torvik::Experimental::RTC {
namespace {

using Engine::Color;
using Engine::Handle;
using Engine::Image;

/// Ramps with a disc, a checker and a see-through band over them.
Image Picture(int side) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float u = static_cast<float>(x) / side;
            const float v = static_cast<float>(y) / side;
            Color colour{0.15f + 0.7f * u, 0.25f + 0.6f * v, 0.9f - 0.6f * u * v, 1.0f};
            if ((x - side / 3) * (x - side / 3) + (y - side / 2) * (y - side / 2) < side * side / 25) {
                colour = {0.95f, 0.35f, 0.2f, 0.6f};
            }
            if (x > side / 2 && y < side / 3 && (x / 8 + y / 8) % 2 == 0) {
                colour = {0.1f, 0.1f, 0.12f, 1.0f};
            }
            image.Set(x, y, colour);
        }
    }
    return image;
}

/// What the driver makes of a texture, drawn into a render texture and read back.
Image Decoded(Handle<Engine::Texture> texture) {
    const auto target = Engine::Create<Engine::RenderTexture>(texture->Width(), texture->Height(), 0);
    Engine::Painter painter(target);
    painter.Blit(texture);
    return target->Read();
}

/// Our own decoding of the blocks, laid out as a picture.
Image Reference(std::span<const std::uint8_t> bytes, int side) {
    Image image(side, side);
    const int across = side / 4;
    for (int block = 0; block < across * across; ++block) {
        const auto decoded = Decoder::DecodeEtc2Block(std::span<const std::uint8_t, 16>(bytes.data() + 16 * block, 16));
        for (int pixel = 0; pixel < 16; ++pixel) {
            const std::uint8_t* rgba = &decoded.pixels[pixel * 4];
            image.Set(block % across * 4 + pixel % 4, block / across * 4 + pixel / 4,
                      Color{rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f});
        }
    }
    return image;
}

double Psnr(const Image& x, const Image& y) {
    double sum = 0;
    for (std::size_t at = 0; at < x.Bytes().size(); ++at) {
        const double difference = x.Bytes()[at] - y.Bytes()[at];
        sum += difference * difference;
    }
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(x.Bytes().size()) / sum);
}

class Compress : public ExperimentalTest {
protected:
    Testing::LogCapture log;
};

TEST_F(Compress, BeforeInitItWarnsAndGivesNothing) {
    EXPECT_FALSE(RuntimeTextureCompress::IsInit());
    EXPECT_EQ(RuntimeTextureCompress::Size(), 256);
    EXPECT_FALSE(RuntimeTextureCompress::CompressTexture(Engine::Create<Engine::Texture>(Picture(16))));
    EXPECT_THAT(log.Messages(), testing::ElementsAre("TextureCompress UnSupport on Current platform"));
}

TEST_F(Compress, TheKernelWritesTheCpuFormsBlocksAndTheDriverDecodesThem) {
    ASSERT_TRUE(RuntimeTextureCompress::IsSupported());
    // 256 is the default: 64 x 64 blocks, 8 x 8 groups. 36 gives 9 x 9 blocks, so a second group each way is partly
    // idle.
    for (const int side : {256, 36}) {
        SCOPED_TRACE(side);
        const Image picture = Picture(side);
        RuntimeTextureCompress::Init(side);
        const Handle<Engine::RenderTexture> blocks = RuntimeTextureCompress::CompressTextureTarget();
        EXPECT_EQ(blocks->Width(), side / 4);
        EXPECT_EQ(blocks->Height(), side / 4);
        EXPECT_EQ(blocks->Format(), Engine::PixelFormat::RgbaUInt);
        EXPECT_TRUE(blocks->enableRandomWrite);

        const Handle<Engine::Texture> result =
            RuntimeTextureCompress::CompressTexture(Engine::Create<Engine::Texture>(picture));
        ASSERT_TRUE(result);
        EXPECT_EQ(result, RuntimeTextureCompress::DecodeTexture());
        EXPECT_EQ(result->Format(), Engine::PixelFormat::Etc2Rgba8);
        EXPECT_EQ(result->Width(), side);

        const std::vector<std::uint8_t> written = blocks->ReadBytes();
        const std::vector<Etc2Block> expected = EncodeEtc2(picture);
        const std::span<const std::uint8_t> expectedBytes = BlockBytes(expected);
        ASSERT_EQ(written.size(), expectedBytes.size());
        EXPECT_TRUE(std::equal(written.begin(), written.end(), expectedBytes.begin()));

        const Image decoded = Decoded(result);
        Testing::KeepPicture(decoded, "etc2_decoded_" + std::to_string(side));
        EXPECT_EQ(Psnr(decoded, Reference(expectedBytes, side)), INFINITY) << "the driver reads our blocks as we do";
        const double error = Psnr(decoded, picture);
        RecordProperty("psnr_" + std::to_string(side), std::to_string(error));
        EXPECT_GT(error, 32);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Compress, OnBlocksOfEveryModeTheKernelMatchesTheCpuFormAndTheDriverDecodesAsWeDo) {
    // A smooth picture rarely needs the T, H or individual modes; random blocks of every kind bring out each of them,
    // so that a difference between the two forms, or a mode packed wrong in both encoder and decoder, shows.
    constexpr int kSide = 256;
    std::mt19937 random(41);
    Image picture(kSide, kSide);
    for (int block = 0; block < (kSide / 4) * (kSide / 4); ++block) {
        const TestBlocks::Pixels pixels = TestBlocks::RandomBlock(random);
        for (int pixel = 0; pixel < 16; ++pixel) {
            const int x = block % (kSide / 4) * 4 + pixel % 4;
            const int y = block / (kSide / 4) * 4 + pixel / 4;
            std::copy_n(&pixels[pixel * 4], 4, &picture.Bytes()[(static_cast<std::size_t>(y) * kSide + x) * 4]);
        }
    }
    RuntimeTextureCompress::Init(kSide);
    const Handle<Engine::Texture> result =
        RuntimeTextureCompress::CompressTexture(Engine::Create<Engine::Texture>(picture));
    ASSERT_TRUE(result);

    const std::vector<std::uint8_t> written = RuntimeTextureCompress::CompressTextureTarget()->ReadBytes();
    const std::vector<Etc2Block> expected = EncodeEtc2(picture);
    const std::span<const std::uint8_t> expectedBytes = BlockBytes(expected);
    ASSERT_EQ(written.size(), expectedBytes.size());
    std::size_t differing = 0;
    for (std::size_t block = 0; block < expected.size(); ++block) {
        differing += std::equal(expected[block].begin(), expected[block].end(), written.begin() + 16 * block) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0u) << "blocks that the kernel encodes otherwise than the CPU form";

    std::set<Decoder::ColourMode> modes;
    for (const Etc2Block& block : expected) {
        modes.insert(Decoder::DecodeEtc2Block(block).mode);
    }
    EXPECT_EQ(modes.size(), 5u) << "the picture should hold blocks of every colour mode";
    EXPECT_EQ(Psnr(Decoded(result), Reference(expectedBytes, kSide)), INFINITY)
        << "the driver reads our blocks as we do";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Compress, ASecondInitReleasesTheFirstTexturesAndASizeBelowFourIsFour) {
    RuntimeTextureCompress::Init(256);
    const Handle<Engine::RenderTexture> blocks = RuntimeTextureCompress::CompressTextureTarget();
    const Handle<Engine::Texture> result = RuntimeTextureCompress::DecodeTexture();
    RuntimeTextureCompress::Init(2);
    EXPECT_FALSE(blocks);
    EXPECT_FALSE(result);
    EXPECT_EQ(RuntimeTextureCompress::Size(), 4);
    EXPECT_EQ(RuntimeTextureCompress::QuadSize(), 1);
    const Image picture = Picture(4);
    const Handle<Engine::Texture> compressed =
        RuntimeTextureCompress::CompressTexture(Engine::Create<Engine::Texture>(picture));
    ASSERT_TRUE(compressed);
    EXPECT_EQ(Psnr(Decoded(compressed), Reference(BlockBytes(EncodeEtc2(picture)), 4)), INFINITY);
}

TEST_F(Compress, ANullOrTooSmallSourceThrowsAndTheNextCallStillWorks) {
    RuntimeTextureCompress::Init(64);
    EXPECT_THROW(static_cast<void>(RuntimeTextureCompress::CompressTexture(nullptr)), Base::NullError);
    const auto small = Engine::Create<Engine::Texture>(Picture(32));
    small->SetName("Thumbnail");
    EXPECT_THAT([&] { static_cast<void>(RuntimeTextureCompress::CompressTexture(small)); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::HasSubstr("\"Thumbnail\" is 32 x 32, smaller than the 64 x 64")));
    const Image picture = Picture(64);
    const Handle<Engine::Texture> compressed =
        RuntimeTextureCompress::CompressTexture(Engine::Create<Engine::Texture>(picture));
    ASSERT_TRUE(compressed);
    EXPECT_EQ(Psnr(Decoded(compressed), Reference(BlockBytes(EncodeEtc2(picture)), 64)), INFINITY);
}

TEST_F(Compress, ScriptsCompressAndReadTheState) {
    lua.Run(R"(
        local RTC = Torvik.Experimental.RTC.RuntimeTextureCompress
        assert(not RTC.IsInit and RTC.m_Size == 256)
        RTC.Init(64)
        assert(RTC.IsInit and RTC.m_QuadSize == 16 and RTC.m_CompressTexture.width == 16)
        assert(RTC.m_DscFormat == Engine.PixelFormat.Etc2Rgba8 and RTC.m_DecodeTexture.format == RTC.m_DscFormat)
        local source = Engine.Texture(64, 64)
        for y = 0, 63 do for x = 0, 63 do source:SetPixel(x, y, {x / 63, y / 63, 0.5, 1}) end end
        local result = RTC.CompressTexture(source)
        assert(result == RTC.m_DecodeTexture and result.width == 64)
        assert(type(RTC.SupportsCopyTextureBetweenRTAndTexture) == "boolean")
    )");
}

}  // namespace
}  // namespace Torvik::Experimental::RTC
