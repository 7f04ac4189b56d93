/*
 * Checks how materials and shaders turn into pixels, state and error messages, and how screen
 * coordinates match the picture. Most tests show a mesh on the shared stage, render a frame and
 * look at its middle or at the area of one colour. Malformed directives throw as the shader is
 * created, whereas a shader that fails to compile is logged and drawn in magenta.
 */
#include "base/text.h"
#include "engine/graphics/screen.h"
#include "stage.h"
#include "support/test_host.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;
using Shading = Stage;

TEST_F(Shading, AShaderThatDoesNotCompileIsLoggedOnceAndDrawsMagenta) {
    const auto shader = Create<Shader>("#pragma shader Test/Broken\n#pragma pass\n\nvoid main() { nonsense; }");
    Show(Mesh::Quad(), Create<Material>(shader));
    EXPECT_THAT(Middle(), IsColor(kMagenta));
    // The second frame is there for the log check: a shader that failed once must not be reported
    // again.
    EXPECT_THAT(Middle(), IsColor(kMagenta));
    EXPECT_FALSE(shader->IsSupported());
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(AllOf(HasSubstr("Test/Broken"), HasSubstr("nonsense"), HasSubstr(":4"))));
}

TEST_F(Shading, PassesRunInOrderWithTheirOwnStateAndKeywords) {
    const auto material = Create<Material>(Create<Shader>(R"(
        #pragma shader Test/Passes
        #pragma keywords BLUE
        #ifdef VERTEX
        void main() { gl_Position = ClipPosition(); }
        #endif
        #pragma pass
        #ifdef FRAGMENT
        void main() { oColor = vec4(1, 0, 0, 1); }
        #endif
        #pragma pass
        #pragma blend One One
        #if defined(FRAGMENT) && defined(BLUE)
        void main() { oColor = vec4(0, 0, 1, 1); }
        #elif defined(FRAGMENT)
        void main() { oColor = vec4(0, 1, 0, 1); }
        #endif)"));
    Show(Mesh::Quad(), material);
    // The first pass paints red and the second adds green on top, which makes yellow. With BLUE
    // set, the second adds blue and the sum is magenta.
    EXPECT_THAT(Middle(), IsColor({1, 1, 0}));
    material->SetKeyword("BLUE", true);
    EXPECT_THAT(Middle(), IsColor({1, 0, 1}));

    const auto target = Create<RenderTexture>(2, 2);
    // Runs pass 1 alone: had pass 0 run as well, red would be added and the pixel would not be
    // pure blue.
    Painter(target).Blit(nullptr, material, 1);
    EXPECT_THAT(target->Pixel(1, 1), IsColor(kBlue));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Shading, PropertiesDriveTheStencilAndTheColourMask) {
    const auto mask = Paint(kRed, Shaders::kUi);
    mask->SetFloat("_Stencil", 1);
    mask->SetFloat("_StencilOp", static_cast<float>(StencilAction::Replace));
    // No colour channel is written, so the mask leaves its mark in the stencil alone.
    mask->SetFloat("_ColorMask", 0);
    const auto masked = Paint(kGreen, Shaders::kUi);
    masked->SetFloat("_Stencil", 1);
    masked->SetFloat("_StencilComp", static_cast<float>(Comparison::Equal));
    // The mask has to be drawn before the quad that it masks, and its z of 1 puts it farther from
    // the camera. It covers pixels 32 to 48 and the other quad 24 to 40, so they share 32 to 40.
    const auto window = Show(Mesh::Quad(), mask, {0.5f, 0.5f, 1.0f});
    Show(Mesh::Quad(), masked);

    const Image picture = screen.Frame();
    EXPECT_EQ(AreaOf(picture, kGreen), (Rect{32, 32, 8, 8}));
    EXPECT_EQ(CountPixels(picture, kRed), 0);
    // Without the mask no stencil value equals 1 and nothing is drawn. This also needs the stencil
    // to be cleared between frames.
    window->SetEnabled(false);
    EXPECT_EQ(CountPixels(screen.Frame(), kBlack), 64 * 64);
}

TEST(ShaderFile, AMalformedDirectiveNamesItsLine) {
    for (const char* directive :
         {"cull Sideways", "blend One", "property _A color 1", "property _A text x", "queue x"}) {
        EXPECT_THAT([&] { Create<Shader>(fmt::format("#pragma shader A\n#pragma {}", directive)); },
                    testing::ThrowsMessage<Base::FormatError>(HasSubstr("line 2")));
    }
    EXPECT_THROW(Create<Shader>("void main() {}"), Base::FormatError);
}

TEST(Materials, ValuesSurviveAShaderSwapAndOwnCopiesGoWithTheirRenderer) {
    const auto shared = Paint(kRed, Shaders::kLit);
    shared->SetFloat("_Glossiness", 0.5f);
    const auto renderer = Show(Mesh::Cube(), shared);
    // The renderer gets a copy of its own, so the blue set below stays out of the shared material.
    // Asking again returns the same copy.
    const Handle<Material> own = renderer->OwnMaterial();
    EXPECT_EQ(renderer->OwnMaterials().front(), own);
    own->SetColor("_Color", kBlue);
    EXPECT_EQ(shared->GetColor("_Color"), kRed);

    own->shader = Shader::Find(Shaders::kUi);
    // The new shader has no such property, yet the material keeps the value 0.5 and shows it again
    // once the shader is back. The read mask was never set, so 255 is the shader's default.
    EXPECT_FALSE(own->HasProperty("_Glossiness"));
    EXPECT_EQ(own->GetFloat("_StencilReadMask"), 255.0f);
    own->shader = shared->shader;
    EXPECT_EQ(own->GetFloat("_Glossiness"), 0.5f);

    DestroyNow(renderer);
    // The renderer owns the copy and takes it along; the shared material outlives it.
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
}

TEST_F(Shading, ScreenPointsAndRaysAgreeWithWhatIsDrawn) {
    Screen::SetResolution(96, 48);
    camera->GetTransform()->SetEulerAngles({3.0f, -4.0f, 20.0f});
    // The camera draws into x 24 to 96 of the 96 pixels, so screen points must include that
    // offset. The tilted view keeps swapped or dropped axes from passing by chance.
    camera->viewport = {0.25f, 0.0f, 0.75f, 1.0f};
    const Vector3 place(0.5f, 0.5f, 0.0f);
    Show(Mesh::Sphere(), Paint(kRed), place);

    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector3 point = camera->WorldToScreen(place);
        EXPECT_LT(glm::distance(AreaOf(screen.Frame(), kRed).Center(), Vector2(point)), 1.0f);
        // The point carries its depth in z, without which the way back to the world would not be
        // defined.
        EXPECT_LT(glm::distance(camera->ScreenToWorld(point), place), 0.01f);
        EXPECT_TRUE((Bounds{place, Vector3(0.01f)}).Hit(camera->ScreenRay(point)));
    }
}

TEST(ScreenSize, TheSafeAreaScalesWithAStretchedResolution) {
    TestHost& host = TestHost::Install();
    Screen::SetResolution(2000, 1000);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2000, 1000}));
    // The host gives its safe area for 2000 x 1000. The stretched resolution is half of that, so
    // 100 becomes 50 and 1900 becomes 950.
    host.safeArea = SafeArea{100, 0, 1900, 1000};
    Screen::SetResolution(1000, 500, true);
    EXPECT_EQ(Screen::SafeArea(), (Rect{50, 0, 950, 500}));
}

}  // namespace
}  // namespace Engine
