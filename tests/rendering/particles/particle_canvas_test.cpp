/*
 * Puts particle emitters under a UI canvas and checks that the UI draws them in place of their own
 * renderers. A typical test builds emitters below the fixture's canvas and attaches a
 * UIParitcleEffect, whose set-up collects the emitters with an enabled renderer and gives them a
 * child canvas. A call of screen.Frame() then runs a frame, after which pixels, static counters
 * and captured log messages are compared. What has to be in place at set-up, such as a
 * switched-off renderer, must therefore come before the effect is added.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/image.h"
#include "rendering/particles/particle_canvas.h"
#include "rendering/rendering_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using Testing::AreaOf;
using Testing::kRed;

constexpr std::string_view kUiParticle = "Torvik/UIParticle";

/// A canvas over a screen of 64 x 64 pixels, and a main camera to turn particles to.
class ParticlesInCanvas : public testing::Test {
protected:
    // The particle canvases find their camera through this tag. The last test takes the tag away
    // to show that nothing is drawn without it.
    ParticlesInCanvas() { camera->Owner()->SetTag("MainCamera"); }

    /// An object at `rect` of its parent's rectangle, or of the canvas.
    Handle<Transform> Add(Rect rect, Handle<Transform> parent = nullptr, std::string name = "Widget") {
        const auto object = Create<SceneObject>(std::move(name));
        object->GetTransform()->SetParent(parent ? parent : canvas->GetTransform(), false);
        const auto placed = object->AddComponent<RectTransform>();
        // With the pin at the parent's corner, the offsets count pixels from there. A rectangle at
        // 16, 16 inside one at 8, 8 therefore starts at 24, 24 of the canvas.
        placed->Pin({0, 0});
        placed->SetOffsets(rect.Min(), rect.Max());
        return object->GetTransform();
    }

    /// A mask over `rect` whose own shape is not seen.
    Handle<Transform> AddMask(Rect rect, Handle<Transform> parent = nullptr) {
        const auto transform = Add(rect, parent, "Mask");
        // The image gives the mask its shape, so it is needed even though it is not shown.
        transform->Owner()->AddComponent<Ui::Image>();
        transform->Owner()->AddComponent<Ui::Mask>()->SetShowMaskGraphic(false);
        return transform;
    }

    /// One still particle of `size` pixels in `color`, at the world's `position`.
    static Handle<ParticleEmitter> Emitter(Handle<Transform> parent, Vector3 position, float size, Color color,
                                           std::string name = "Sparks") {
        const auto object = Create<SceneObject>(std::move(name));
        object->GetTransform()->SetParent(parent, false);
        object->GetTransform()->SetPosition(position);
        const auto emitter = object->AddComponent<ParticleEmitter>();
        // No steady emission and a single burst of one at time zero give exactly one particle.
        // Without speed it stays where it is, and a lifetime of 100 outlasts the few frames of a
        // test, so its square can be worked out from position and size.
        emitter->rate = 0.0f;
        emitter->speed = {};
        emitter->lifetime = {100.0f, 100.0f};
        emitter->size = {size, size};
        emitter->bursts = {{0.0f, 1}};
        const auto material = Create<Material>(Shader::Find(kUiParticle));
        material->SetColor("_Color", color);
        // No softness, because the tests look for pixels of the plain colour.
        material->SetFloat("_Softness", 0.0f);
        object->AddComponent<ParticleRenderer>()->SetSharedMaterial(material);
        return emitter;
    }

    // Members are built in this order and destroyed in reverse, so the log also hears what the
    // screen, camera and canvas report while they come and go.
    Testing::LogCapture log;
    Testing::TestScreen screen;
    Handle<Camera> camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
    Handle<Ui::Canvas> canvas = Create<SceneObject>("Canvas")->AddComponent<Ui::Canvas>();
};

// The outer mask covers 8 to 48 on both axes, and the inner one, placed relative to it, 24 to 64,
// which leaves 24 to 48 in common. The particle reaches from 2 to 62, so it is the masks that cut
// the visible square and not the particle's own size.
TEST_F(ParticlesInCanvas, DrawInsideTwoNestedMasksWithTheStencilOfBoth) {
    const auto outer = AddMask({8, 8, 40, 40});
    const auto inner = AddMask({16, 16, 40, 40}, outer);
    const auto emitter = Emitter(inner, {32.0f, 32.0f, 0.0f}, 60.0f, kRed);
    const auto effect = emitter->Owner()->AddComponent<UIParitcleEffect>();
    const Image image = screen.Frame();
    Testing::KeepPicture(image, "particles_in_two_masks");

    EXPECT_EQ(AreaOf(image, kRed), (Rect{24, 24, 24, 24})) << "the two masks' common shape";
    // The drawing canvas sits on a child object named after the emitter with "_EC_" in front,
    // hence the search through the children.
    const auto drawer = emitter->Owner()->GetComponent<ParticleCanvas>(SceneObject::Search::AllChildren);
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->Owner()->Name(), "_EC_Sparks");
    EXPECT_FALSE(emitter->Owner()->GetComponent<ParticleRenderer>()->IsEnabled());
    EXPECT_EQ(drawer->StencilDepth(), 2);
    const Handle<Material> material = drawer->GetParticleMaterial();
    // Nested masks take one stencil bit each: 1 for the outer and 2 for the inner, so a depth of 2
    // gives 1 + 2 = 3 for both the reference and the read mask. Testing one bit alone would let
    // the particle show outside the other mask.
    EXPECT_EQ(material->GetFloat("_Stencil"), 3.0f);
    EXPECT_EQ(material->GetFloat("_StencilReadMask"), 3.0f);
    EXPECT_EQ(material->GetFloat("_StencilComp"), 3.0f);
    EXPECT_EQ(ParticleCanvas::BackMeshCount, 4);
    EXPECT_EQ(ParticleCanvas::ActiveParticleCount, 1);

    // Switching the effect off undoes its set-up: the emitter's own renderer comes back on and the
    // canvas goes off, so the particle is not drawn twice.
    effect->SetEnabled(false);
    const Image plain = screen.Frame();
    EXPECT_TRUE(emitter->Owner()->GetComponent<ParticleRenderer>()->IsEnabled()) << "back to drawing as usual";
    EXPECT_FALSE(drawer->IsEnabled());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ParticlesInCanvas, EachShownEmitterGetsACanvasOnceAndTrailsAChildOfTheirOwn) {
    const auto root = Add({0, 0, 64, 64}, nullptr, "Effect");
    const auto first = Emitter(root, {16.0f, 16.0f, 0.0f}, 4.0f, kRed, "One");
    const auto hidden = Emitter(root, {16.0f, 16.0f, 0.0f}, 4.0f, kRed, "Two");
    // Collection looks at the renderer's state when the effect is added, so it has to be off
    // before that for this emitter to be passed over.
    hidden->Owner()->GetComponent<ParticleRenderer>()->SetEnabled(false);
    const auto third = Emitter(root, {16.0f, 16.0f, 0.0f}, 4.0f, kRed, "Three");
    // A trail time above zero makes the set-up create a second canvas, for the trail, besides the
    // one for the particles.
    third->trailTime = 0.5f;
    const auto effect = root->Owner()->AddComponent<UIParitcleEffect>();
    EXPECT_EQ(effect->Controller()->Active().size(), 2u);
    // The root had only a RectTransform until now, so this canvas comes with the effect.
    EXPECT_EQ(root->Owner()->GetComponent<Ui::Canvas>()->shaderChannels, 31);
    const auto canvases = root->Owner()->GetComponents<ParticleCanvas>(SceneObject::Search::AllChildren);
    ASSERT_EQ(canvases.size(), 3u) << "two, and a trail";
    EXPECT_EQ(first->GetTransform()->Child(0)->Owner()->Name(), "_EC_One");

    const auto trail = third->Owner()->GetComponent<ParticleCanvas>(SceneObject::Search::AllChildren)->TrailCanvas();
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->Owner()->Name(), "[ParticleCanvas] Trail");
    EXPECT_TRUE(trail->IsTrail() && trail->IsEnabled());
    // The trail canvas follows this switch when a frame is drawn, which is why one is run before
    // the check.
    third->trails = false;
    screen.Frame();
    EXPECT_FALSE(trail->IsEnabled());

    root->Owner()->AddComponent<UIParitcleEffect>();
    EXPECT_EQ(root->Owner()->GetComponents<ParticleCanvas>(SceneObject::Search::AllChildren).size(), 3u)
        << "a second set-up takes the canvases that are there";
    // This emitter was never in the active list, so taking it out must leave the count at 2.
    effect->DisableParticle(hidden);
    EXPECT_EQ(effect->Controller()->Active().size(), 2u) << "an emitter that was not collected";
    effect->DisableParticle(first);
    EXPECT_EQ(effect->Controller()->Active().size(), 1u);
    // Enabling twice must list the emitter once. A duplicate entry would make the count 3.
    effect->EnableParticle(first);
    effect->EnableParticle(first);
    EXPECT_EQ(effect->Controller()->Active().size(), 2u);
}

TEST_F(ParticlesInCanvas, AMeshThatIsMissingOrUnreadableStopsTheCanvasWithAMessageForTheArtists) {
    const auto emitter = Emitter(canvas->GetTransform(), {32.0f, 32.0f, 0.0f}, 8.0f, kRed);
    const auto renderer = emitter->Owner()->GetComponent<ParticleRenderer>();
    renderer->renderMode = ParticleRenderMode::Mesh;
    const auto effect = emitter->Owner()->AddComponent<UIParitcleEffect>();
    const auto drawer = emitter->Owner()->GetComponent<ParticleCanvas>(SceneObject::Search::AllChildren);
    // The missing mesh is noticed while a frame is drawn, and the canvas then marks itself
    // invalid.
    screen.Frame();
    EXPECT_FALSE(drawer->IsValid());
    EXPECT_EQ(log.Count("----粒子发射模型，但是模型丢失,请特效同学检测并自测：Sparks"), 1);

    // A new mesh is built from the quad's data so that the name and the readable flag are set on
    // this one and not on the shared quad.
    const auto mesh = Create<Mesh>(Mesh::Quad()->Data());
    mesh->SetName("Leaf");
    mesh->readable = false;
    renderer->mesh = mesh;
    // Off and on again makes the stopped canvas check its mesh afresh.
    drawer->SetEnabled(false);
    drawer->SetEnabled(true);
    screen.Frame();
    screen.Frame();
    // Two frames were drawn and one message is expected, so a stopped canvas does not repeat
    // itself every frame.
    EXPECT_EQ(log.Count("粒子发射模型，模型未开启读写模式,请特效同学检测并自测：Sparks  MeshName:Leaf"), 1);

    mesh->readable = true;
    drawer->SetEnabled(false);
    drawer->SetEnabled(true);
    // An 8 pixel quad centred on 32 starts at 32 - 4 = 28.
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{28, 28, 8, 8}));
    static_cast<void>(effect);
}

TEST_F(ParticlesInCanvas, AMaterialWithoutAShaderDrawsNothingAndSaysWhose) {
    const auto emitter = Emitter(canvas->GetTransform(), {32.0f, 32.0f, 0.0f}, 8.0f, kRed);
    const auto shaderless = Create<Material>();
    shaderless->SetName("Lost");
    emitter->Owner()->GetComponent<ParticleRenderer>()->SetSharedMaterial(shaderless);
    const auto effect = emitter->Owner()->AddComponent<UIParitcleEffect>();
    const Image image = screen.Frame();
    // A further frame shows that the message below is logged once and not per frame.
    screen.Frame();
    EXPECT_EQ(Testing::CountPixels(image, kRed), 0);
    EXPECT_EQ(Testing::CountPixels(image, Testing::kMagenta), 0) << "nor in the shader of errors";
    EXPECT_EQ(log.Count("The material Lost of _EC_Sparks has no shader, so its particles are not drawn in the UI"), 1);
    EXPECT_EQ(ParticleCanvas::BackMeshCount, 0);
    static_cast<void>(effect);
}

TEST_F(ParticlesInCanvas, ScriptsPutAnEffectInTheUiAndThinIt) {
    const auto outer = AddMask({8, 8, 40, 40});
    const auto inner = AddMask({16, 16, 40, 40}, outer);
    const auto root = Add({0, 0, 64, 64}, inner, "Effect");
    Emitter(root, {32.0f, 32.0f, 0.0f}, 60.0f, kRed, "One");
    Emitter(root, {32.0f, 32.0f, 0.0f}, 60.0f, kRed, "Two");
    // Registers the rendering types with Lua, without which the script could not name them.
    Testing::Lua lua{&RegisterRenderingTypes};
    // Zero for scale and step in the last update means the stored settings, here 0.5 and 2. Every
    // second emitter is switched off, so "Two" leaves the effect and "One" remains.
    lua.Run(R"(
        local root = Engine.SceneObject.Find("Effect")
        effect = root:AddComponent(UIParitcleEffect)
        assert(effect.m_ec.activeCount == 2)
        Torvik.Graphics.ParticleSystemQualityUtils.SetParticleQuality(1, 0.5, 2)
        assert(Torvik.Graphics.ParticleSystemQualityUtils.IsLowQuality)
        Torvik.Graphics.ParticleSystemQualityUtils.UpdateParticleSystemQuality(root, 0, 0)
        assert(effect.m_ec.activeCount == 1)
        canvas = root.transform:Find("One/_EC_One"):GetComponent(Torvik.Graphics.ParticleCanvas)
        assert(canvas.system.owner.name == "One" and not canvas.isTrail)
    )");
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{24, 24, 24, 24}));
    // Disabling the controller gives "One" its renderer back, so the next collection finds it.
    // "Two" was switched off by the quality step and stays off, which makes the count 1.
    lua.Run(R"(
        assert(canvas.material:GetFloat("_Stencil") == 3)
        assert(Torvik.Graphics.ParticleCanvas.ActiveParticleCount == 1)
        -- It takes only emitters whose renderers are on: none, now that one is off and the other draws in the UI.
        local controller = Torvik.Graphics.UIParticleEffectController.New(Engine.SceneObject.Find("Effect"))
        assert(controller.activeCount == 0)
        effect:DisableController()
        controller:InitRootEffect(Engine.SceneObject.Find("Effect"))
        assert(controller.activeCount == 1)
    )");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ParticlesInCanvas, WithoutACameraOrParticlesNothingIsBakedAndNothingStaysOnScreen) {
    camera->Owner()->SetTag("Untagged");
    const auto emitter = Emitter(canvas->GetTransform(), {32.0f, 32.0f, 0.0f}, 8.0f, kRed);
    emitter->Owner()->AddComponent<UIParitcleEffect>();
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), kRed), 0);

    camera->Owner()->SetTag("MainCamera");
    EXPECT_GT(Testing::CountPixels(screen.Frame(), kRed), 0);
    camera->Owner()->SetTag("Untagged");
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), kRed), 0) << "the camera went away";
    // The baked mesh is dropped with the camera while the emitter lives on: nothing baked, yet one
    // particle still counted. Keeping the old mesh would leave a frozen picture on screen.
    EXPECT_EQ(std::pair(ParticleCanvas::BackMeshCount, ParticleCanvas::ActiveParticleCount), std::pair(0, 1));

    camera->Owner()->SetTag("MainCamera");
    EXPECT_GT(Testing::CountPixels(screen.Frame(), kRed), 0);
    emitter->Stop();
    // The particle would live for 100 seconds, so ending the emission is not enough and it has to
    // be cleared.
    emitter->Clear();
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), kRed), 0) << "the particles went away";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Torvik::Graphics
