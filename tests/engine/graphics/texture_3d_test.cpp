/*
 * Fills a 2 x 2 x 2 volume voxel by voxel and reads it back in three ways: directly, through a
 * fragment shader that shows one slice, and through a compute kernel that copies the red channel
 * into a buffer. The two slices differ in red, so each way can tell which one it reached. A flat
 * texture in the volume's place draws neither red nor white but makes the kernel throw.
 */
#include "engine/graphics/texture_3d.h"

#include "engine/graphics/compute.h"
#include "engine/graphics/texture_copy.h"
#include "stage.h"

namespace Engine {
namespace {

using namespace Testing;

/// Shows the slice of "_Volume" at depth "_Depth".
constexpr std::string_view kSlice = R"(#pragma shader Test/Slice
#pragma property _Depth float 0
uniform highp sampler3D _Volume;
uniform float _Depth;
VARYING vec2 vUv;
#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = texture(_Volume, vec3(vUv, _Depth));
}
#endif
)";

/// Copies the red of each voxel of "Volume" into "Reds".
constexpr std::string_view kFetch = R"(#pragma compute Test/Fetch
#pragma kernel Fetch 2 2 2
uniform sampler3D Volume;
layout(std430, binding = 0) buffer Reds { float reds[]; };
void Fetch() {
    ivec3 at = ivec3(gl_GlobalInvocationID);
    reds[at.z * 4 + at.y * 2 + at.x] = texelFetch(Volume, at, 0).r;
}
)";

using Volumes = Stage;

TEST_F(Volumes, ShadersAndKernelsSampleEachSliceAndAFlatTextureIsNoVolume) {
    const auto volume = Create<Texture3D>(2, 2, 2, PixelFormat::RgbaFloat);
    volume->filter = TextureFilter::Point;
    for (int z = 0; z < 2; ++z) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                // Slice 1 carries a different alpha in each voxel, 1 + x + 2 * y, so a mix-up of x
                // and y would show. Voxel (1, 1, 1) holds 1 + 1 + 2 = 4.
                volume->SetVoxel(x, y, z, z == 0 ? kRed : Color(0.0f, 0.0f, 1.0f, static_cast<float>(1 + x + 2 * y)));
            }
        }
    }
    EXPECT_THAT(volume->Voxel(1, 1, 1), IsColor(Color(0.0f, 0.0f, 1.0f, 4.0f)));
    const auto material = Create<Material>(Create<Shader>(kSlice));
    material->SetTexture("_Volume", volume);
    // Two slices have their centres at depths 0.25 and 0.75, so this samples the second and the
    // later 0.25 the first.
    material->SetFloat("_Depth", 0.75f);
    Show(Mesh::Quad(), material);
    EXPECT_EQ(CountPixels(screen.Frame(), kBlue), 16 * 16);
    material->SetFloat("_Depth", 0.25f);
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), 16 * 16);
    material->SetTexture("_Volume", Texture::White());
    const Image flat = screen.Frame();
    EXPECT_EQ(CountPixels(flat, kRed) + CountPixels(flat, kWhite), 0) << "a flat texture samples as nothing";

    ComputeShader kernels(kFetch);
    const auto reds = Create<ComputeBuffer>(8, 4);
    // Filled with -1, which the kernel cannot write from these voxels, so an entry that it skipped
    // would stand out.
    reds->SetData(std::span<const float>(std::vector<float>(8, -1.0f)));
    kernels.SetTexture(0, "Volume", volume);
    kernels.SetBuffer(0, "Reds", reds);
    // One group of 2 x 2 x 2 invocations visits the eight voxels. Index z * 4 + y * 2 + x puts the
    // red slice into entries 0 to 3 and the blue one, whose red is 0, into 4 to 7.
    kernels.Dispatch(0, 1, 1);
    std::vector<float> values(8);
    reds->GetData(std::span(values));
    EXPECT_EQ(values, (std::vector<float>{1, 1, 1, 1, 0, 0, 0, 0}));

    kernels.SetTexture(0, "Volume", Texture::White());
    EXPECT_THROW(kernels.Dispatch(0, 1, 1), std::logic_error) << "a kernel says so";
    EXPECT_THROW(static_cast<void>(volume->Voxel(0, 0, 2)), std::out_of_range);
    EXPECT_THROW(Texture3D(2, 2, 0), std::invalid_argument);
    EXPECT_THROW(Graphics::CopyTexture(volume, volume), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
