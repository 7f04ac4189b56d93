/*
 * Renders a fine black and white checker through the subsurface scattering effect and measures
 * where it turns grey. The left half of the view is skin, which the effect may blur, and the right
 * half is a plain wall that has to stay identical. Each test renders a picture without the effect
 * or looks at the untouched half, then adds the component to the camera and compares. The cases
 * cover a camera drawing into a texture, one with a separate depth buffer, and one drawing to the
 * screen, where the effect reports an error and does nothing.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "experimental/subsurface/subsurface_scatter.h"
#include "support/log_capture.h"

namespace Torvik::Experimental::SSS {
namespace {

using namespace Engine;

/// Pixels that are neither black nor white: what a blur of a black and white checker leaves.
int Greys(const Image& picture, int fromX, int toX) {
    // Columns run from fromX up to but not including toX, over all rows. Green alone is enough
    // because the checker has no colour of its own.
    int greys = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            const float g = picture.At(x, y).g;
            greys += g > 0.1f && g < 0.9f ? 1 : 0;
        }
    }
    return greys;
}

// Compares exactly, without tolerance, over a half-open range of columns. The rows are those of a,
// so b has to be at least as high.
bool SameHalf(const Image& a, const Image& b, int fromX, int toX) {
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return false;
            }
        }
    }
    return true;
}

class SubsurfaceScatter : public ExperimentalTest {
protected:
    SubsurfaceScatter() {
        // Point filtering keeps each texel purely black or white. Smooth filtering would make
        // greys by itself, and Greys could not tell them from the blur.
        checker->filter = TextureFilter::Point;
        checker->wrap = TextureWrap::Repeat;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                checker->SetPixel(x, y, (x + y) % 2 == 0 ? kWhite : kBlack);
            }
        }
        const auto eye = Create<SceneObject>("Eye");
        eye->GetTransform()->SetPosition({0, 0, -5});
        camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        // Half a height of 1 makes the view 2 units, so the 64 pixel target has 32 pixels to the
        // unit. The wall spreads 32 texels over 64 pixels and the skin over 32, hence the two
        // sizes of check.
        camera->orthographicSize = 1.0f;
        camera->target = target;
        Create<SceneObject>("Light")->AddComponent<Light>();
        // The whole view in plain checks of two pixels, and its left half in skin, in checks of one pixel across.
        Quad("Wall", {0, 0, 1}, {2, 2}, Create<Material>(Shader::Find(Shaders::kUnlit)));
        // Covers x from -1 to 0, columns 0 to 31, and stands nearer the camera than the wall, so
        // it hides the wall's left half.
        Quad("Skin", {-0.5f, 0, 0.5f}, {1, 2}, Create<Material>(Shader::Find("Experimental/Skin/StencilSkin")));
    }

    void Quad(std::string name, Vector3 position, Vector2 size, Handle<Material> material) {
        const auto renderer = Create<SceneObject>(std::move(name))->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Quad();
        renderer->GetTransform()->SetPosition(position);
        renderer->GetTransform()->SetLocalScale({size, 1});
        material->SetColor("_Color", kWhite);
        material->SetTexture("_MainTex", checker);
        material->SetFloat("_Glossiness", 0.0f);
        renderer->SetSharedMaterial(material);
    }

    Image Picture() {
        // The frame is rendered for its effect on the target. The camera draws there, so the
        // picture is read from it and not from the returned image.
        screen.Frame();
        return target->Read();
    }

    Testing::LogCapture log;
    Handle<Texture> checker = Create<Texture>(32, 32);
    Handle<RenderTexture> target = Create<RenderTexture>(64, 64, 24);
    Handle<Camera> camera;
};

TEST_F(SubsurfaceScatter, OnlyTheStencilledSkinBlurs) {
    const Image plain = Picture();
    Testing::KeepPicture(plain, "scatter_off");
    ASSERT_EQ(Greys(plain, 0, 64), 0) << "crisp checks to begin with";

    const auto effect = camera->Owner()->AddComponent<SubsurfaceScatterPostProcess>();
    effect->Scaler = 0.5f;
    effect->MainColor = kWhite;
    effect->Falloff = kWhite;
    const Image scattered = Picture();
    Testing::KeepPicture(scattered, "scatter_on");
    // White's strength, normalised to unit length, is 0.577 a channel: the rest of each pixel stays as it was.
    EXPECT_GT(Greys(scattered, 2, 30), 28 * 64 * 3 / 4) << "the skin is blurred";
    // Pixels 10 and 11 are neighbouring checks, one white and one black. Each keeps 0.423 of
    // itself and takes 0.577 of a blur near 0.5, giving about 0.71 and 0.29: the sum stays 1 and
    // the difference falls to 0.423.
    EXPECT_NEAR(scattered.At(10, 20).g + scattered.At(11, 20).g, 1.0f, 0.05f);
    EXPECT_NEAR(std::abs(scattered.At(10, 20).g - scattered.At(11, 20).g), 1.0f - 0.577f, 0.1f);
    EXPECT_TRUE(SameHalf(scattered, plain, 33, 64)) << "the rest is untouched";
    EXPECT_EQ(effect->KernelArray.size(), 25U);

    // No strength: the kernel is the centre alone, and the picture is what it was.
    effect->MainColor = kBlack;
    EXPECT_TRUE(SameHalf(Picture(), plain, 0, 64));

    effect->MainColor = kWhite;
    effect->SetEnabled(false);
    EXPECT_FALSE(effect->m_buffer) << "the list is detached and dropped";
    EXPECT_FALSE(effect->m_material);
    EXPECT_TRUE(SameHalf(Picture(), plain, 0, 64));
    effect->SetEnabled(true);
    EXPECT_GT(Greys(Picture(), 2, 30), 28 * 64 * 3 / 4) << "and it comes back";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SubsurfaceScatter, ACameraWithASeparateDepthBufferBlursOnlyTheSkinAndLetsGoOfItsListWhenDestroyed) {
    const auto color = Create<RenderTexture>(64, 64, 0);
    // The colour texture has no depth of its own, so depth and stencil come from the second one.
    // Picture() reads the fixture's target, which is why this test reads the colour texture
    // directly.
    camera->SetTargetBuffers(color, Create<RenderTexture>(64, 64, 24));
    screen.Frame();
    const Image plain = color->Read();
    const auto effect = camera->Owner()->AddComponent<SubsurfaceScatterPostProcess>();
    effect->Scaler = 0.5f;
    effect->MainColor = kWhite;
    effect->Falloff = kWhite;
    screen.Frame();
    const Image scattered = color->Read();
    EXPECT_GT(Greys(scattered, 2, 30), 28 * 64 * 3 / 4);
    EXPECT_TRUE(SameHalf(scattered, plain, 33, 64)) << "both passes test the stencil of the camera's depth buffer";

    // A weak pointer watches the list without keeping it alive. It has to be taken before the
    // effect is destroyed, and expires only if the camera has dropped its share as well.
    const std::weak_ptr<CommandList> list = effect->m_buffer;
    DestroyNow(effect);
    EXPECT_TRUE(list.expired()) << "the camera holds the list no more";
    screen.Frame();
    EXPECT_TRUE(SameHalf(color->Read(), plain, 0, 64));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SubsurfaceScatter, ACameraOnTheScreenRendersWithoutTheEffectAndSaysWhyOnce) {
    camera->target = nullptr;
    lua.Run(R"(
        local eye = Engine.SceneObject.Find("Eye")
        local effect = eye:AddComponent(Torvik.Experimental.SSS.SubsurfaceScatterPostProcess)
        assert(effect.m_renderCamera == eye:GetComponent(Engine.Camera))
        assert(effect.m_renderCamera.depthTexture and effect.m_renderCamera.clearStencilAfterLighting)
    )");
    const Image first = screen.Frame();
    // The second frame is there for the log: ElementsAre with one matcher accepts exactly one
    // error, so a report on each frame would fail.
    screen.Frame();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("does not draw into a texture with a stencil")));
    EXPECT_EQ(Greys(first, 33, 64), 0);
    EXPECT_GT(Testing::CountPixels(first, kWhite, 0.1f), 0) << "the frame still renders";
}

}  // namespace
}  // namespace Torvik::Experimental::SSS
