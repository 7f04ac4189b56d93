/*
 * Checks that pixel values survive the way between CPU memory, drawn render targets and images
 * written by compute kernels, comparing decoded colours as well as raw bytes. One test writes a
 * pixel into a texture and blits it, another lets a kernel fill storage images and then samples a
 * mip chain, and the rest cover refused formats and rewritten shader declarations. The compute
 * tests share the kImages source, in which kernel 0 is Fill and kernel 1 is SampleMip. Writable
 * makes the targets that Fill can store into.
 */
#include <cstring>

#include "engine/graphics/compute.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/pixel_formats.h"
#include "stage.h"

namespace Engine {
namespace {

using namespace Testing;

// Reinterprets raw bytes as numbers by copying, so the alignment of the byte vector does not
// matter. The byte count has to be a multiple of sizeof(T): the element count rounds down, while
// memcpy copies every byte.
template <class T>
std::vector<T> As(const std::vector<std::uint8_t>& bytes) {
    std::vector<T> values(bytes.size() / sizeof(T));
    std::memcpy(values.data(), bytes.data(), bytes.size());
    return values;
}

TEST(Formats, EachFormatKeepsItsPixelsInMemoryAndDrawsWhereTheDeviceDrawsIt) {
    struct Case {
        PixelFormat format;
        Color written;
        Color read;
        bool drawn;
    };
    // One half has no exact value in 8, 6 or 5 bits: in the 6-bit green of Rgb565 the neighbours
    // are 31/63 = 0.492 and 32/63 = 0.508. That is why the colours are compared with a tolerance
    // of 0.02.
    const Color orange(1.0f, 0.5f, 0.0f, 1.0f);
    // Values above 1 and below 0 show that the half and float formats do not clamp.
    const Color big(2.5f, -1.0f, 0.25f, 1.0f);
    // Channels that a format lacks read back as 0 and a missing alpha as 1, whatever was written.
    // RgInt shows it with an alpha written as 0 and read as 1.
    const Case cases[] = {
        {PixelFormat::Rgba8, orange, orange, true},
        {PixelFormat::Red8, orange, Color(1.0f, 0.0f, 0.0f, 1.0f), true},
        {PixelFormat::Rg8, orange, Color(1.0f, 0.5f, 0.0f, 1.0f), true},
        {PixelFormat::Rgb565, orange, orange, true},
        {PixelFormat::RgbaHalf, big, big, true},
        {PixelFormat::RgHalf, big, Color(2.5f, -1.0f, 0.0f, 1.0f), true},
        {PixelFormat::RgbaFloat, big, big, true},
        {PixelFormat::RgFloat, big, Color(2.5f, -1.0f, 0.0f, 1.0f), true},
        {PixelFormat::RedFloat, big, Color(2.5f, 0.0f, 0.0f, 1.0f), true},
        {PixelFormat::RgInt, Color(7.0f, -3.0f, 0.0f, 0.0f), Color(7.0f, -3.0f, 0.0f, 1.0f), false},
        {PixelFormat::RgbaUInt, Color(1.0f, 2.0f, 3.0f, 4.0f), Color(1.0f, 2.0f, 3.0f, 4.0f), false},
    };
    const TestScreen screen;
    for (const Case& test : cases) {
        const char* name = PixelFormats::Of(test.format).name;
        const auto texture = Create<Texture>(4, 4, test.format);
        texture->SetPixel(1, 2, test.written);
        EXPECT_THAT(texture->Pixel(1, 2), IsColor(test.read, 0.02f)) << name;
        // The 4 x 4 texture has 16 pixels, and the exact size leaves no room for padding at the
        // end of a row.
        EXPECT_EQ(texture->RawData().size(), 16 * PixelFormats::Of(test.format).bytes) << name;

        ASSERT_TRUE(RenderTexture::SupportsFormat(test.format)) << name;
        // The integer formats must be accepted as targets too, but they are not blitted, so they
        // leave the loop after the support check.
        if (!test.drawn) {
            continue;
        }
        // A texture of the format drawn into a target of the same format.
        const auto target = Create<RenderTexture>(4, 4, 0, test.format);
        // With point filtering each target pixel takes one texel unmixed, which the byte
        // comparison below depends on.
        texture->filter = TextureFilter::Point;
        Painter(target).Blit(texture);
        EXPECT_THAT(target->Pixel(1, 2), IsColor(test.read, 0.02f)) << name;
        const std::vector<std::uint8_t> bytes = target->ReadBytes();
        ASSERT_EQ(bytes.size(), texture->RawData().size()) << name;
        // Pixel (1, 2) is number 2 * 4 + 1 = 9 in row order, so with the 4 bytes of Rgba8 it
        // starts at byte 36. Only this pixel was ever written, so only its bytes are compared.
        const std::size_t at = (2 * 4 + 1) * PixelFormats::Of(test.format).bytes;
        EXPECT_EQ(std::memcmp(&bytes[at], &texture->RawData()[at], PixelFormats::Of(test.format).bytes), 0) << name;
    }
    EXPECT_FALSE(RenderTexture::SupportsFormat(PixelFormat::Alpha8));
    EXPECT_FALSE(RenderTexture::SupportsFormat(PixelFormat::Etc2Rgba8));
    // An unsupported format is refused by the constructor already, before any call to Create().
    EXPECT_THROW(RenderTexture(4, 4, 0, PixelFormat::Etc2Rgba8), std::invalid_argument);
    // Being a possible target does not imply blending: RgInt passed SupportsFormat in the loop
    // above.
    EXPECT_FALSE(RenderTexture::SupportsBlending(PixelFormat::RgInt));
}

/// Writes the same numbers into each image, and the sampled second mip level of "Mipped" into "Sampled".
constexpr std::string_view kImages = R"(#pragma compute Test/Images
#pragma kernel Fill 4 4
#pragma kernel SampleMip 1 1
layout(rg32f, binding = 0) uniform writeonly image2D output;
layout(rg32i, binding = 1) uniform writeonly iimage2D grid;
layout(rgba32ui, binding = 2) uniform writeonly uimage2D blocks;
layout(rgba32f, binding = 3) uniform writeonly image2D mipped;
uniform sampler2D input;
layout(std430, binding = 0) buffer Sampled { vec4 sampled[]; };
void Fill() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
    imageStore(output, at, vec4(float(at.x) + 0.5, -float(at.y), 0.0, 0.0));
    imageStore(grid, at, ivec4(at.x - 2, at.y * 1000000, 0, 0));
    imageStore(blocks, at, uvec4(0xffffffffu, uint(at.x), uint(at.y), 0x80000001u));
    imageStore(mipped, at, vec4(at.x < 2 ? 1.0 : 0.0, 0.0, 0.0, 1.0));
}
void SampleMip() {
    sampled[0] = textureLod(input, vec2(0.25, 0.5), 1.0);
    sampled[1] = textureLod(input, vec2(0.75, 0.5), 1.0);
    sampled[2] = textureLod(input, vec2(0.5, 0.5), 2.0);
}
)";

// Returns a 4 x 4 target that kernels can store into. Both flags are set before the explicit
// Create(), because that call acts on them: it is where a format that cannot be written is
// refused.
Handle<RenderTexture> Writable(PixelFormat format, bool mipmaps = false) {
    const auto texture = Create<RenderTexture>(4, 4, 0, format);
    texture->enableRandomWrite = true;
    texture->mipmaps = mipmaps;
    texture->Create();
    return texture;
}

TEST(Formats, KernelsWriteStorageImagesOfTwoAndFourChannelsAndTheChainIsMadeAfterwards) {
    const TestScreen screen;
    ComputeShader kernels(kImages);
    const auto output = Writable(PixelFormat::RgFloat);
    const auto grid = Writable(PixelFormat::RgInt);
    const auto blocks = Writable(PixelFormat::RgbaUInt);
    const auto mipped = Writable(PixelFormat::RgbaFloat, true);
    // Level 1 is sampled at the centres of its two columns, so bilinear filtering still returns
    // unmixed values across x, and its two rows are equal.
    mipped->filter = TextureFilter::Bilinear;
    kernels.SetTexture(0, "output", output);
    kernels.SetTexture(0, "grid", grid);
    kernels.SetTexture(0, "blocks", blocks);
    kernels.SetTexture(0, "mipped", mipped);
    // Fill works on groups of 4 x 4, so a single group covers each image exactly.
    kernels.Dispatch(0, 1, 1);

    const auto floats = As<float>(output->ReadBytes());
    // 4 * 4 pixels of two floats make 32. The count holds even where the image is declared with
    // four channels, so ReadBytes has to drop the extra ones.
    ASSERT_EQ(floats.size(), 32u) << "two channels a pixel, however the device keeps them";
    // Pixel (2, 3) starts at float (4 * 3 + 2) * 2 = 28, and Fill stored 2 + 0.5 and -3 there.
    EXPECT_EQ(floats[(4 * 3 + 2) * 2], 2.5f);
    EXPECT_EQ(floats[(4 * 3 + 2) * 2 + 1], -3.0f);
    const auto ints = As<std::int32_t>(grid->ReadBytes());
    // Pixel (0, 3) holds 0 - 2 and 3 * 1000000, a negative and a large number that a detour
    // through a narrow or normalised format would lose.
    EXPECT_EQ(ints[(4 * 3 + 0) * 2], -2);
    EXPECT_EQ(ints[(4 * 3 + 0) * 2 + 1], 3000000);
    const auto words = As<std::uint32_t>(blocks->ReadBytes());
    // Pixel (3, 1) has four words. 0xffffffff and 0x80000001 cannot be held exactly by a 32-bit
    // float, so a conversion on the way would show.
    EXPECT_EQ(words[(4 * 1 + 3) * 4], 0xffffffffu) << "every bit of a 32-bit integer";
    EXPECT_EQ(words[(4 * 1 + 3) * 4 + 1], 3u);
    EXPECT_EQ(words[(4 * 1 + 3) * 4 + 3], 0x80000001u);
    // Pixel (1, 2) decoded to a colour: 1 - 2 = -1 and 2 * 1000000, with blue and alpha filled in
    // as 0 and 1.
    EXPECT_THAT(grid->Pixel(1, 2), IsColor(Color(-1.0f, 2000000.0f, 0.0f, 1.0f)));

    const auto sampled = Create<ComputeBuffer>(3, 16);
    // Twelve floats fill the three vec4 entries. The start value -1 is none of the expected
    // results, so an entry the kernel did not write fails.
    sampled->SetData(std::span<const float>(std::vector<float>(12, -1.0f)));
    kernels.SetTexture(1, "input", mipped);
    kernels.SetBuffer(1, "Sampled", sampled);
    // Fill stored only the 4 x 4 level, with 1 in columns 0 and 1 and 0 in the others. Levels 1
    // and 2 must therefore be made between the two dispatches: 2 x 2 with 1 on the left and 0 on
    // the right, then a single pixel of 0.5.
    kernels.Dispatch(1, 1, 1);
    std::vector<Vector4> mips(3);
    sampled->GetData(std::span(mips));
    EXPECT_EQ(mips[0].x, 1.0f) << "the left half of level 1";
    EXPECT_EQ(mips[1].x, 0.0f) << "the right half of level 1";
    EXPECT_FLOAT_EQ(mips[2].x, 0.5f) << "level 2 averages both";
}

TEST(Formats, WrongStorageImagesSayWhatIsWrong) {
    const TestScreen screen;
    EXPECT_TRUE(RenderTexture::SupportsRandomWrite(PixelFormat::RgFloat));
    EXPECT_FALSE(RenderTexture::SupportsRandomWrite(PixelFormat::Rgb8));
    EXPECT_FALSE(RenderTexture::SupportsRandomWrite(PixelFormat::Rgb565));
    const auto rgb = Create<RenderTexture>(4, 4, 0, PixelFormat::Rgb8);
    rgb->enableRandomWrite = true;
    // Setting the flag on an unsuitable format is accepted; the error comes when the texture is
    // created.
    EXPECT_THROW(rgb->Create(), std::invalid_argument);

    ComputeShader kernels(kImages);
    // The format fits the rg32f declaration of "output", which leaves the absent flag as the thing
    // to complain about.
    const auto unwritable = Create<RenderTexture>(4, 4, 0, PixelFormat::RgFloat);
    kernels.SetTexture(0, "output", unwritable);
    // A try block instead of EXPECT_THROW, because the message is checked as well: it has to name
    // the flag the caller forgot.
    try {
        kernels.Dispatch(0, 1, 1);
        ADD_FAILURE() << "a texture without enableRandomWrite";
    } catch (const std::logic_error& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("enableRandomWrite"));
    }
    // Replaces the binding of the same name with a plain texture of the same format, so the
    // refusal depends on the kind of texture.
    kernels.SetTexture(0, "output", Create<Texture>(4, 4, PixelFormat::RgFloat));
    EXPECT_THROW(kernels.Dispatch(0, 1, 1), std::logic_error) << "a texture that is not drawn into";
}

TEST(Formats, TwoChannelImagesAreWidenedInTheirDeclarationsWhereTheDeviceLacksThem) {
    // The second argument says whether the device has two-channel images. If it has none, rg
    // becomes rgba with the same component type, and four-channel formats stay as they are.
    EXPECT_STREQ(PixelFormats::StorageImageFormat(PixelFormat::RgFloat, true).glsl, "rg32f");
    EXPECT_STREQ(PixelFormats::StorageImageFormat(PixelFormat::RgFloat, false).glsl, "rgba32f");
    EXPECT_STREQ(PixelFormats::StorageImageFormat(PixelFormat::RgInt, false).glsl, "rgba32i");
    EXPECT_STREQ(PixelFormats::StorageImageFormat(PixelFormat::RgbaUInt, false).glsl, "rgba32ui");
    EXPECT_THROW(static_cast<void>(PixelFormats::StorageImageFormat(PixelFormat::Rgb565, true)), std::invalid_argument);
    // Only the format inside a layout list may change, wherever it stands in the list and with or
    // without a space before the parenthesis. The name rg32f_copy and the trailing comment contain
    // the same words and must survive, as must one- and four-channel formats.
    EXPECT_EQ(
        PixelFormats::WidenImageDeclarations("layout(rg32f, binding = 0) uniform image2D rg32f_copy;\n"
                                             "layout (binding=1, rg16f) uniform image2D b; // rg16f\n"
                                             "layout(r32f) uniform image2D c; layout(rgba32ui) uniform uimage2D d;"),
        "layout(rgba32f, binding = 0) uniform image2D rg32f_copy;\n"
        "layout (binding=1, rgba16f) uniform image2D b; // rg16f\n"
        "layout(r32f) uniform image2D c; layout(rgba32ui) uniform uimage2D d;");
}

}  // namespace
}  // namespace Engine
