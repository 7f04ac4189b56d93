/*
 * Checks the accounting of texture memory and the box that displays it. Measure returns running
 * totals for all live textures, so the first test takes a baseline and compares differences as a
 * texture, a render target and a volume are created, drawn and freed. The second test formats
 * fixed figures, then looks for the box in the pixels of a real frame.
 */
#include "ui/devtools/texture_streaming_summary.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture_3d.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/test_screen.h"

namespace UI {
namespace {

using namespace Engine;

TEST(TextureStreamingSummary, CountsWhatTexturesTakeInMemoryAndOnceDrawnOnTheGpu) {
    Testing::TestScreen screen(64, 64);
    Testing::LogCapture log;
    // It has to come before the baseline, or those textures would show up in the differences
    // below.
    screen.Frame();  // what a frame itself keeps
    const TextureMemory before = TextureMemory::Measure();
    const auto texture = Create<Texture>(16, 16);
    const auto target = Create<RenderTexture>(32, 32, 24);
    const auto camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
    camera->target = target;
    camera->orthographic = true;
    const auto quad = Create<SceneObject>("Quad")->AddComponent<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    quad->GetTransform()->SetPosition({0, 0, 5});
    quad->SetSharedMaterial(Create<Material>(Shader::Find(Shaders::kUnlit)));
    quad->SharedMaterial()->SetTexture("_MainTex", texture);

    // The render target is counted by itself and adds nothing to textures or memoryBytes, which
    // grow only by the plain texture's 1024 bytes.
    TextureMemory added = TextureMemory::Measure();
    EXPECT_EQ(added.textures - before.textures, 1);
    EXPECT_EQ(added.memoryBytes - before.memoryBytes, 16 * 16 * 4);
    EXPECT_EQ(added.gpuBytes, before.gpuBytes) << "nothing is on the GPU before it is drawn";
    EXPECT_EQ(added.renderTextures - before.renderTextures, 1);

    screen.Frame();
    const TextureMemory drawn = TextureMemory::Measure();
    EXPECT_EQ(texture->GpuBytes(), 16U * 16 * 4);
    EXPECT_EQ(target->GpuBytes(), 32U * 32 * 4 + 32 * 32 * 4) << "colour, and 24 bits of depth with 8 of stencil";
    EXPECT_EQ(drawn.renderTextureBytes - before.renderTextureBytes, 32 * 32 * 8);

    // A volume counts all of its slices.
    const auto volume = Create<Texture3D>(8, 8, 8);
    EXPECT_EQ(TextureMemory::Measure().memoryBytes - drawn.memoryBytes, 8 * 8 * 8 * 4);
    // Binding is enough to upload the volume. No frame is drawn, so the difference is its 2048
    // bytes alone.
    volume->Bind();
    EXPECT_EQ(TextureMemory::Measure().gpuBytes - drawn.gpuBytes, 8 * 8 * 8 * 4);

    DestroyNow(volume);
    DestroyNow(texture);
    // Release frees the GPU memory but leaves the object alive, so the bytes are compared and not
    // the number of render textures.
    target->Release();
    const TextureMemory gone = TextureMemory::Measure();
    EXPECT_EQ(gone.textures, before.textures);
    EXPECT_EQ(gone.renderTextureBytes, before.renderTextureBytes) << "a released target holds no GPU memory";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(TextureStreamingSummary, TheBoxShowsTheFiguresInMegabytes) {
    // The fields are the texture count, its bytes in memory and on the GPU, then the render
    // texture count and its bytes. The last line of the text adds only the GPU figures, 1.0 + 5.0,
    // and leaves out the 1.5 MB in memory.
    const TextureMemory memory{3, 3 * 1024 * 1024 / 2, 1024 * 1024, 2, 5 * 1024 * 1024};
    EXPECT_EQ(ShowTextureStreamingSummary::Summary(memory), "Textures: 3, 1.5 MB in memory, 1.0 MB on the GPU\n"
                                                            "Render textures: 2, 5.0 MB on the GPU\n"
                                                            "All on the GPU: 6.0 MB");

    Testing::TestScreen screen(480, 160);
    const Image empty = screen.Frame();
    const auto summary = Create<SceneObject>("Summary")->AddComponent<ShowTextureStreamingSummary>();
    const Image shown = screen.Frame();
    Testing::KeepPicture(shown, "texture_streaming_summary");
    EXPECT_THAT(summary->text, testing::StartsWith("Textures: "));
    // The box is 10 pixels in and 70 down; its backdrop darkens it, and its text lightens some pixels.
    const Rect box{10, 160 - 70 - 80, 420, 80};
    int lit = 0;
    // The scan stays 2 pixels inside the box, so its edges cannot count as text.
    for (int y = static_cast<int>(box.y) + 2; y < static_cast<int>(box.y + box.height) - 2; ++y) {
        for (int x = 12; x < 428; ++x) {
            lit += shown.At(x, y).g > 0.6f ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 200) << "the lines of text";
    // Before the summary exists, all 420 x 80 = 33600 pixels of the box are black. The shown box
    // must have over 200 fewer, which proves that the box itself changed them.
    EXPECT_EQ(Testing::CountPixelsIn(empty, kBlack, box), static_cast<int>(box.width * box.height));
    EXPECT_LT(Testing::CountPixelsIn(shown, kBlack, box), static_cast<int>(box.width * box.height) - 200);
}

}  // namespace
}  // namespace UI
