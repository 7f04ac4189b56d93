#include "engine/graphics/compute.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/graphics/image.h"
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
    output->SetData(std::span<const int>(std::vector<int>(32, -1)));
    kernels.SetInt("Scale", 3);
    kernels.SetTexture(write, "Source", source);
    kernels.SetBuffer(write, "Output", output);
    kernels.Dispatch(write, 2, 2);

    std::vector<int> values(32);
    output->GetData(std::span<int>(values));
    for (int index = 0; index < 32; ++index) {
        EXPECT_EQ(values[index], index * 3 + 1) << index;
    }

    output->Release();
    EXPECT_FALSE(output->IsAllocated());
    EXPECT_THROW(kernels.Dispatch(write, 2, 2), std::logic_error) << "a released buffer is no buffer for a kernel";
    EXPECT_THROW(output->GetData(std::span<int>(values)), std::logic_error);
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
            ADD_FAILURE() << test.text;
        } catch (const Base::FormatError& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(test.message)) << test.text;
        }
    }

    const Testing::TestScreen screen;
    ComputeShader kernels(kIndices);
    EXPECT_THROW(static_cast<void>(kernels.FindKernel("Missing")), std::out_of_range);
    EXPECT_THROW(kernels.Dispatch(5, 1, 1), std::out_of_range);
    EXPECT_THROW(kernels.Dispatch(0, -1, 1), std::out_of_range);
    EXPECT_NO_THROW(kernels.Dispatch(0, 0, 1)) << "nothing runs for no group";

    ComputeShader broken("#pragma compute Test/Broken\n#pragma kernel Main 1 1\nvoid Main() { undeclared = 1; }\n");
    EXPECT_THROW(broken.Dispatch(0, 1, 1), Base::FormatError) << "the compiler's message";

    EXPECT_THROW(ComputeBuffer(0, 4), std::invalid_argument);
    ComputeBuffer small(2, 4);
    EXPECT_THROW(small.SetData(std::span<const int>(std::vector<int>(3))), std::length_error);
}

}  // namespace
}  // namespace Engine
