/*
 * Runs compute kernels on the GPU and reads back what they wrote, to pin down how programs are
 * parsed, how values and resources reach them, and how their results meet ordinary drawing. The
 * usual path is to build a program from its text, set values by name, bind textures and buffers to
 * a kernel index, dispatch groups and copy the result back. Several buffers start out filled with
 * -1, so that a cell no thread wrote shows up. Later tests also read buffers from a drawn material
 * and replay kernel calls from a command list.
 */
#include "engine/graphics/compute.h"

#include <gmock/gmock.h>

#include <cstring>
#include <numeric>

#include "base/text.h"
#include "engine/graphics/command_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/render_texture.h"
#include "stage.h"
#include "support/test_screen.h"

namespace Engine {
namespace {

/// Each thread writes its global index times "Scale" plus the red of its texel of "Source" (0 or 1) into "Output".
constexpr std::string_view kIndices = R"(#pragma compute Test/Indices
#pragma kernel Write 4 2
#pragma kernel Other 1 1
uniform int Scale;
uniform highp sampler2D Source;
layout(std430, binding = 0) buffer Output {
    int values[];
};
void Write() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
    int index = at.y * 8 + at.x;
    values[index] = index * Scale + int(texelFetch(Source, at, 0).r);
}
void Other() {
}
)";

TEST(Compute, AKernelWritesABufferThatReadsBack) {
    const Testing::TestScreen screen;
    ASSERT_TRUE(ComputeShader::IsSupported());
    ComputeShader kernels(kIndices);
    EXPECT_EQ(kernels.Name(), "Test/Indices");
    EXPECT_EQ(kernels.KernelCount(), 2);
    const int write = kernels.FindKernel("Write");

    const auto source = Create<Texture>(Image(8, 4, kWhite));
    const auto output = Create<ComputeBuffer>(32, 4);
    // The kernel writes no negative number here, so a cell still at -1 was missed.
    output->SetData(std::span<const int>(std::vector<int>(32, -1)));
    kernels.SetInt("Scale", 3);
    kernels.SetTexture(write, "Source", source);
    kernels.SetBuffer(write, "Output", output);
    // Two by two groups of 4 by 2 threads make 8 by 4 threads, one for each of the 32 cells. The
    // thread at (1, 1) has index 8 + 1 = 9 and writes 9 * 3 + 1 = 28, where the last 1 is the red
    // of the white source.
    kernels.Dispatch(write, 2, 2);

    std::vector<int> values(32);
    output->GetData(std::span<int>(values));
    for (int index = 0; index < 32; ++index) {
        EXPECT_EQ(values[index], index * 3 + 1) << index;
    }

    // The buffer is still bound to the kernel when it is released, so the dispatch has to look at
    // the buffer's state and not just at whether something was bound.
    output->Release();
    EXPECT_FALSE(output->IsAllocated());
    EXPECT_THROW(kernels.Dispatch(write, 2, 2), std::logic_error) << "a released buffer is no buffer for a kernel";
    EXPECT_THROW(output->GetData(std::span<int>(values)), std::logic_error);
}

TEST(Compute, AKernelSamplesOneTextureWhileItWritesAnotherWhateverTheirNames) {
    const Testing::TestScreen screen;
    // The image comes after the sampler by name, and after it in binding.
    ComputeShader kernels(R"(#pragma compute Test/Copy
#pragma kernel Copy 4 4
uniform highp sampler2D A;
layout(rgba32f, binding = 0) uniform writeonly image2D B;
void Copy() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
    imageStore(B, at, texelFetch(A, at, 0) + vec4(1.0));
}
)");
    // A float target keeps values above one. The kernel adds 1 to the white it samples, so the sum
    // of 2 survives; an 8-bit format would clamp it to 1.
    const auto target = Create<RenderTexture>(4, 4, 0, PixelFormat::RgbaFloat);
    target->enableRandomWrite = true;
    kernels.SetTexture(0, "A", Create<Texture>(Image(4, 4, kWhite)));
    kernels.SetTexture(0, "B", target);
    kernels.Dispatch(0, 1, 1);
    const std::vector<std::uint8_t> bytes = target->ReadBytes();
    std::vector<float> texels(bytes.size() / sizeof(float));
    std::memcpy(texels.data(), bytes.data(), bytes.size());
    EXPECT_THAT(texels, testing::Each(2.0f)) << "the sampler reads its own texture, not the image";
}

TEST(Compute, WhatAKernelWroteOutlivesCreateAndTheFirstDrawIntoTheTexture) {
    const Testing::TestScreen screen;
    ComputeShader kernels(R"(#pragma compute Test/Fill
#pragma kernel Fill 4 4
layout(rgba8, binding = 0) uniform writeonly highp image2D Target;
void Fill() {
    imageStore(Target, ivec2(gl_GlobalInvocationID.xy), vec4(0.0, 1.0, 0.0, 1.0));
}
)");
    const auto target = Create<RenderTexture>(4, 4, 24);
    target->enableRandomWrite = true;
    kernels.SetTexture(0, "Target", target);
    // Nothing has called Create on the target yet, so the texture has to be allocated on the way
    // to this dispatch. The Create that follows must then find it made and leave its 16 green
    // texels alone.
    kernels.Dispatch(0, 1, 1);
    target->Create();
    EXPECT_EQ(Testing::CountPixels(target->Read(), Testing::kGreen), 16) << "Create keeps what is there";

    const auto other = Create<RenderTexture>(4, 4, 24);
    other->enableRandomWrite = true;
    kernels.SetTexture(0, "Target", other);
    kernels.Dispatch(0, 1, 1);
    // Here the first use after the kernel is a draw. The viewport covers two of the four columns,
    // so red takes 2 * 4 = 8 pixels and the other 8 must still hold the kernel's green.
    Painter painter(other);
    painter.SetViewport({0.0f, 0.0f, 2.0f, 4.0f});
    painter.Blit(Texture::Plain(Testing::kRed));
    const Image drawn = other->Read();
    EXPECT_EQ(Testing::CountPixels(drawn, Testing::kRed), 8);
    EXPECT_EQ(Testing::CountPixels(drawn, Testing::kGreen), 8) << "the first draw does not clear the kernel's work";
}

TEST(Compute, WrongProgramsAndWrongCallsSayWhatIsWrong) {
    struct Case {
        std::string_view text;
        std::string_view message;
    };
    for (const Case& test : {
             Case{"#pragma kernel Main 1 1\nvoid Main() {}\n", "has no \"#pragma compute NAME\""},
             Case{"#pragma compute Test/Empty\nvoid Main() {}\n", "declares no kernel"},
             Case{"#pragma compute Test/Bad\n#pragma kernel Main 1\n", "line 2"},
             Case{"#pragma compute Test/Bad\n#pragma kernel Main 0 1\n", "\"0\" is no size of a work group"},
         }) {
        try {
            ComputeShader kernels(test.text);
            // Reached when the constructor accepted the text.
            ADD_FAILURE() << test.text;
        } catch (const Base::FormatError& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(test.message)) << test.text;
        }
    }

    const Testing::TestScreen screen;
    ComputeShader kernels(kIndices);
    // The program's two kernels have the indices 0 and 1, so 5 is out of range. A negative group
    // count is an error, but zero is a valid count, even though no texture or buffer is bound
    // here.
    EXPECT_THROW(static_cast<void>(kernels.FindKernel("Missing")), std::out_of_range);
    EXPECT_THROW(kernels.Dispatch(5, 1, 1), std::out_of_range);
    EXPECT_THROW(kernels.Dispatch(0, -1, 1), std::out_of_range);
    EXPECT_NO_THROW(kernels.Dispatch(0, 0, 1)) << "nothing runs for no group";

    ComputeShader broken("#pragma compute Test/Broken\n#pragma kernel Main 1 1\nvoid Main() { undeclared = 1; }\n");
    EXPECT_THROW(broken.Dispatch(0, 1, 1), Base::FormatError) << "the compiler's message";

    EXPECT_THROW(ComputeBuffer(0, 4), std::invalid_argument);
    // Two elements of four bytes hold 8 bytes. Three ints need 12, which must be refused rather
    // than written past the end.
    ComputeBuffer small(2, 4);
    EXPECT_THROW(small.SetData(std::span<const int>(std::vector<int>(3))), std::length_error);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

/// Copies each kind of value into "Seen", in the order of the declarations.
constexpr std::string_view kValues = R"(#pragma compute Test/Values
#pragma kernel Copy 1 1
uniform vec4 data;
uniform vec2 windDir;
uniform float InverseProjection[16];
uniform mat4 Model;
uniform int Counts[3];
uniform uint Unsigned;
uniform bool Flag;
uniform float FromInt;
uniform int Unset;
layout(std430, binding = 0) buffer Seen { float seen[]; };
void Copy() {
    int at = 0;
    for (int i = 0; i < 4; ++i) seen[at++] = data[i];
    seen[at++] = windDir.x;
    seen[at++] = windDir.y;
    for (int i = 0; i < 16; ++i) seen[at++] = InverseProjection[i];
    seen[at++] = Model[3][0];
    seen[at++] = Model[0][1];
    for (int i = 0; i < 3; ++i) seen[at++] = float(Counts[i]);
    seen[at++] = float(Unsigned);
    seen[at++] = Flag ? 1.0 : 0.0;
    seen[at++] = FromInt;
    seen[at++] = float(Unset);
}
)";

TEST(Compute, ValuesOfEachKindReachTheUniformsThatDeclareThem) {
    const Testing::TestScreen screen;
    ComputeShader kernels(kValues);
    kernels.SetVector("data", {1.0f, 2.0f, 3.0f, 4.0f});
    kernels.SetFloats("windDir", {0.5f, -0.5f});
    std::vector<float> sixteen(16);
    std::iota(sixteen.begin(), sixteen.end(), 10.0f);
    kernels.SetFloats("InverseProjection", sixteen);
    // The matrix is indexed by column, then row. Both entries lie off the diagonal and their
    // mirror entries stay 0, so a transposed upload would read back as 0 and 0 instead of 7 and
    // -2.
    Matrix4 model(1.0f);
    model[3][0] = 7.0f;
    model[0][1] = -2.0f;
    kernels.SetMatrix("Model", model);
    kernels.SetInts("Counts", {5, 6});
    // Setter and uniform differ in type: a float goes into a uint here, and an int into a float
    // below. The value has to be converted, since copying its bits would give another number.
    kernels.SetFloat("Unsigned", 9.0f);
    kernels.SetBool("Flag", true);
    kernels.SetInt("FromInt", 3);
    // A name that the program does not declare is passed over without an error.
    kernels.SetFloat("NotDeclared", 1.0f);
    // The kernel writes 4 + 2 + 16 + 2 + 3 + 4 = 31 floats, so the last of the 32 cells must keep
    // its -1.
    const auto seen = Create<ComputeBuffer>(32, 4);
    seen->SetData(std::span<const float>(std::vector<float>(32, -1.0f)));
    kernels.SetBuffer(0, "Seen", seen);
    kernels.Dispatch(0, 1, 1);

    std::vector<float> values(32);
    seen->GetData(std::span(values));
    std::vector<float> expected = {1, 2, 3, 4, 0.5f, -0.5f};
    expected.insert(expected.end(), sixteen.begin(), sixteen.end());
    expected.insert(expected.end(), {7, -2, 5, 6, 0, 9, 1, 3, 0, -1});
    EXPECT_EQ(values, expected) << "a short array ends in zeros, and what is never set is zero";
}

/// Shows the colour at "_Index" of the global buffer "Palette", and counts its fragments into random-write target 3.
constexpr std::string_view kReadsBuffers = R"(#pragma shader Test/ReadsBuffers
#pragma property _Index float 0
uniform float _Index;
#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
layout(std430, binding = 2) readonly buffer Palette { vec4 colors[]; };
layout(std430, binding = 3) buffer Counted { uint fragments; };
void main() {
    oColor = colors[int(_Index)];
    atomicAdd(fragments, 1u);
}
#endif
)";

class ShaderBuffers : public Stage {};

TEST_F(ShaderBuffers, DrawsReadGlobalBuffersByNameAndWriteTheRandomWriteTargetAtTheirBinding) {
    const auto material = Create<Material>(Create<Shader>(kReadsBuffers));
    material->SetFloat("_Index", 1.0f);
    Show(Mesh::Quad(), material);
    // An element of 16 bytes is one Color of four floats, the same layout as a vec4 in the
    // shader's block. "_Index" 1 picks the second one, red.
    const auto palette = Create<ComputeBuffer>(2, 16);
    const std::vector<Color> colors = {Testing::kBlue, Testing::kRed};
    palette->SetData(std::span(colors));
    const auto counted = Create<ComputeBuffer>(1, 4);
    counted->SetData(std::span<const std::uint32_t>(std::vector<std::uint32_t>{0}));

    ComputeBuffer::SetGlobal("Palette", palette);
    ComputeBuffer::SetRandomWriteTarget(3, counted);
    // The quad covers 16 by 16 pixels and its fragment shader runs once for each, so the counter
    // goes from 0 to 256.
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), Testing::kRed), 16 * 16);
    std::uint32_t fragments = 0;
    counted->GetData(std::span(&fragments, 1));
    EXPECT_EQ(fragments, 16u * 16u);

    ComputeBuffer::SetGlobal("Palette", nullptr);
    // The same buffer now comes in by number instead of by name: 2 is the binding that the
    // "Palette" block declares. Target 3 stays set, so this frame adds another 256 to the count.
    ComputeBuffer::SetRandomWriteTarget(2, palette);
    material->SetFloat("_Index", 0.0f);
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), Testing::kBlue), 16 * 16) << "the target at the block's binding";

    ComputeBuffer::ClearRandomWriteTargets();
    EXPECT_FALSE(ComputeBuffer::RandomWriteTarget(3));
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), Testing::kBlue), 0) << "an unbound block reads zeros";
    counted->GetData(std::span(&fragments, 1));
    EXPECT_EQ(fragments, 2u * 16u * 16u) << "nothing counts once the target is cleared";
    EXPECT_THROW(ComputeBuffer::SetRandomWriteTarget(-1, counted), std::out_of_range);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

/// Writes "Scale" times "Offset" plus the red of "Source" at its first texel into every cell of "Cells".
constexpr std::string_view kScaled = R"(#pragma compute Test/Scaled
#pragma kernel Fill 4 1
uniform int Scale;
uniform vec4 Offset;
layout(rgba32f, binding = 0) uniform readonly image2D Source;
layout(std430, binding = 1) buffer Cells { float cells[]; };
void Fill() {
    cells[gl_GlobalInvocationID.x] = float(Scale) * Offset.y + imageLoad(Source, ivec2(0)).r;
}
)";

TEST(Compute, ACommandListDispatchesWithTheValuesAndBindingsItRecorded) {
    const Testing::TestScreen screen;
    const auto kernels = Create<ComputeShader>(kScaled);
    const auto cells = Create<ComputeBuffer>(8, 4);
    cells->SetData(std::span<const float>(std::vector<float>(8, -1.0f)));
    const auto source = Create<RenderTexture>(1, 1, 0, PixelFormat::RgbaFloat);
    source->enableRandomWrite = true;
    // Gives the source its one texel, whose red of 0.5 is what the kernel adds to the product.
    Painter(source).Clear(Color(0.5f, 0.0f, 0.0f, 1.0f));

    CommandList list;
    list.SetKernelInt(kernels, "Scale", 3);
    list.SetKernelVector(kernels, "Offset", {0.0f, 2.0f, 0.0f, 0.0f});
    list.SetKernelBuffer(kernels, 0, "Cells", cells);
    list.SetKernelTexture(kernels, 0, "Source", RenderTargetId::Of(source));
    // Two groups of four threads fill the eight cells, each with 3 * 2 + 0.5 = 6.5. If the list
    // looked up "Scale" when it plays, the 100 set below would make that 200.5.
    list.Dispatch(kernels, 0, 2, 1);
    kernels->SetInt("Scale", 100);
    list.Execute();

    std::vector<float> values(8);
    cells->GetData(std::span(values));
    EXPECT_EQ(values, std::vector<float>(8, 6.5f)) << "the list's values, not those set on the program since";

    // The list can be played again after its first run, and it does not keep the program alive, so
    // it has to check the handle at each play.
    DestroyNow(kernels);
    EXPECT_NO_THROW(list.Execute()) << "a program that is gone is skipped";
}

}  // namespace
}  // namespace Engine
