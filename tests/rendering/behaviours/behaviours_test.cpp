/*
 * Places components on scene objects, steps frames of a fixed length and compares what ends up in
 * property blocks, materials, pixels and reference counts. The timer tests depend on a lag of one
 * frame between advancing a clock and publishing it, so they step one frame more than the time
 * they check. Expected values are worked out by hand from the curve, the tile grid or the product
 * of alphas. The last test drives the same components from Lua and then checks the handles from
 * C++.
 */
#include "engine/graphics/stage.h"
#include "engine/loop/frame_loop.h"
#include "engine/ui/canvas.h"
#include "rendering/behaviours/behaviour_types.h"
#include "rendering/behaviours/particle_behaviours.h"
#include "rendering/behaviours/renderer_behaviours.h"
#include "rendering/behaviours/shader_timers.h"
#include "rendering/behaviours/sprite_renderer_shield.h"
#include "support/lua_fixture.h"

namespace Engine {
namespace {

// The raw time is the y component of the vector. The check on `_EnableCustomTime` makes sure that
// the block really came from a timer.
float ClockOf(const Renderer& renderer) {
    PropertySet block;
    renderer.GetBlock(block);
    EXPECT_EQ(block.GetFloat("_EnableCustomTime"), 1.0f);
    return block.GetVector("_CustomTime").y;
}

TEST(ShaderTimers, WaitLoopAndFollowTheirCurve) {
    struct Case {
        float start;
        float speed;
        float duration;
        bool useSystemTime;
        float afterTwoAndAHalfSeconds;
    };
    // The curve rises by 2 per unit. Without a duration it is read at the time itself: 2.5 s less
    // a start of 0.5 gives 2, hence 4. With a duration it is read at the fraction of the lap: 2.5
    // s in laps of 2 leaves 0.5, a quarter, hence 0.5. A lap that ends exactly, 2 x 1.25 s, reads
    // as its end, 2, and not as 0. System time ignores the speed of 9, and an infinite speed still
    // gives the finite end value.
    const Case cases[] = {
        {0.5f, 1, 0, false, 4},
        {3, 1, 0, false, 0},
        {0, 1, 2, false, 0.5f},
        {0, 1, 1.25f, false, 2},
        {0, -1, 0, false, 0},
        {0, 9, 2, true, 0.5f},
        {0, std::numeric_limits<float>::infinity(), 1e-30f, false, 2},
    };
    std::vector<Handle<Renderer>> renderers;
    for (const Case& test : cases) {
        renderers.push_back(Place<ParticleRenderer>());
        const auto timer = renderers.back()->Owner()->AddComponent<UIParticleTimer>();
        // The timer is switched off while its fields are set, so that it starts with the values of
        // the case and not with its defaults.
        timer->SetEnabled(false);
        timer->start = test.start;
        timer->speed = test.speed;
        timer->duration = test.duration;
        timer->useSystemTime = test.useSystemTime;
        timer->animation_curve = Curve::Line(0, 0, 10, 20);
        timer->SetEnabled(true);
    }
    const auto plain = Place<ParticleRenderer>();
    plain->Owner()->AddComponent<Torvik::Graphics::MaterialCustomTimer>()->SetSpeed(2.0f);

    // A frame publishes the clock as the frame before left it.
    for (int frame = 0; frame <= 10; ++frame) {
        // Eleven frames are run; the last one publishes the 10 x 0.25 = 2.5 s that the ones before
        // it added up.
        StepFrame(0.25f);
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        EXPECT_NEAR(ClockOf(*renderers[i]), cases[i].afterTwoAndAHalfSeconds, 1e-4f) << i;
    }
    // No curve and no laps here: 2.5 s at speed 2 gives 5.
    EXPECT_EQ(ClockOf(*plain), 5.0f);
}

TEST(ShaderTimers, AnImagesClockMovesToItsNewMaterial) {
    const auto image = Place<Ui::Image>();
    image->Owner()->AddComponent<UIImageTimer>();
    StepFrame(0.25f);
    image->SetMaterial(Paint(kWhite));
    StepFrame(0.25f);
    EXPECT_EQ(image->GetMaterial()->GetFloat("_EnableCustomTime"), 1.0f);
    // The vector holds t/20, t, 2t and 3t. With t = 0.25 that shows the clock went on from the
    // first frame and did not start again with the new material.
    EXPECT_TRUE(Approximately(image->GetMaterial()->GetVector("_CustomTime"), Vector4(0.0125f, 0.25f, 0.5f, 0.75f)));
}

TEST(Behaviours, TilesCountFromTheTopLeft) {
    const Handle<Material> shared = Paint(kWhite);
    const auto tiles = Place<UVTileAdjuster>();
    tiles->Renderer = Show(Mesh::Quad(), shared);
    // The sheet has 10 columns and 3 rows, and the offset counts from the bottom. Index 12 is
    // column 2 of row 1 from the top: x = 0.2 and y = 2/3 - 1/3 = 1/3. The out-of-range 30 and -1
    // come after 29 and still show its tile.
    for (const auto& [index, x, y] :
         {std::tuple(0, 0.0f, 2.0f / 3), {12, 0.2f, 1.0f / 3}, {29, 0.9f, 0.0f}, {30, 0.9f, 0.0f}, {-1, 0.9f, 0.0f}}) {
        tiles->SetIndex(index);
        EXPECT_TRUE(Approximately(tiles->mat->GetTiling("_MainTex"), Vector4(0.1f, 1.0f / 3, x, y))) << index;
    }
    // The tiling goes to the adjuster's own `mat`, so other users of the shared material see no
    // change.
    EXPECT_EQ(shared->GetTiling("_MainTex"), kNoTiling);
}

TEST(Behaviours, ADelayHoldsBackEvenAnEmitterThatIsEnabledAfterIt) {
    const auto delay = Place<ParticelDelay>();
    delay->particle = delay->Owner()->AddComponent<ParticleEmitter>();
    // The emitter is added after the delay, so it could begin by itself in the first frame. It has
    // to stay idle for two frames of 0.05 s and be busy in the third.
    for (const bool emitting : {false, false, true}) {
        StepFrame(0.05f);
        EXPECT_EQ(delay->particle->IsBusy(), emitting);
    }
    // Switching the delay off also stops the emitter it drives, without a further frame.
    delay->SetEnabled(false);
    EXPECT_FALSE(delay->particle->IsBusy());
}

using ParticlesInUi = Stage;

TEST_F(ParticlesInUi, FadeWithTheGroupsAboveThem) {
    const auto outer = Place<Ui::Group>();
    const auto inner = Place<Ui::Group>();
    inner->GetTransform()->SetParent(outer->GetTransform());
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.4f);
    const auto emitter = inner->Owner()->AddComponent<ParticleEmitter>();
    emitter->bursts = {{0.0f, 1}};
    inner->Owner()->AddComponent<ParticleRenderer>()->OwnMaterial()->SetFloat("_Softness", 0.0f);
    inner->Owner()->AddComponent<AlphaEffectHandler>();
    // The alphas of nested groups multiply, 0.5 x 0.4 = 0.2, which is the grey found in the
    // middle.
    EXPECT_THAT(Middle(), Testing::IsColor({0.2f, 0.2f, 0.2f, 1.0f}));
}

// Setting the same sprite twice counts once, a change gives the old one back, and destruction
// gives back the last. A count that drifted up would keep a sprite held, and one that drifted down
// would let it go while still shown.
TEST(Behaviours, AShieldCountsAsOneHolderOfItsSprite) {
    const auto first = std::make_shared<Torvik::Lua::SpriteInfo>();
    const auto second = std::make_shared<Torvik::Lua::SpriteInfo>();
    second->sprite = Create<Sprite>();
    const auto object = Create<SceneObject>();
    // Made inactive before the shield is added, so the counting has to work for a shield that has
    // never been on an active object.
    object->SetActive(false);
    const auto shield = object->AddComponent<EngineEngine::TorvikSpriteRendererShield>();
    shield->SetSprite(first);
    shield->SetSprite(first);
    EXPECT_EQ(first->reference, 1);
    shield->SetSprite(second);
    EXPECT_EQ(std::pair(first->reference, second->reference), std::pair(0, 1));
    EXPECT_EQ(object->GetComponent<SpriteRenderer>()->sprite, second->sprite);
    DestroyNow(object);
    EXPECT_EQ(second->reference, 0);
}

// `_Glow` is written to the clone and read back through the renderer's shared material, which
// shows that caching put the clone on the renderer. `_Other` is in the same block, yet reads 0 on
// the clone.
TEST(Behaviours, ScriptsLinkLightAndCarryPropertiesOver) {
    Testing::Lua lua{&Torvik::Graphics::RegisterBehaviourTypes};
    lua.Set("source", Place<MeshRenderer>());
    lua.Set("object", Place<ParticleRenderer>()->Owner());
    lua.Run(R"(
        renderer = object:GetComponent(Engine.ParticleRenderer)
        source.lightmapIndex = 3
        object:AddComponent(Torvik.Graphics.LightmapLinker).linkedRenderer = source

        cache = object:AddComponent(ParticleCacheMaterial)
        cache:CacheMaterial()
        material = cache.m_clone_mat
        local block = Engine.PropertyBlock.New()
        block:SetFloat("_Glow", 0.5)
        block:SetFloat("_Other", 0.5)
        for _, name in ipairs {"_Glow", "_Other"} do
            ParticleEffectMatModify.Modify.CopyBlockToMat({Name = name, PropertyType = "Float"}, block, material)
        end
        assert(renderer.sharedMaterial:GetFloat("_Glow") == 0.5 and material:GetFloat("_Other") == 0))");
    // The handle is kept past `Destroy` to show that the clone itself is destroyed and not merely
    // dropped by the cache.
    const auto material = lua.Run<Handle<Material>>("cache:Destroy(); return material");
    const auto idle = Place<Torvik::Graphics::LightmapLinker>();
    // This frame copies lightmap index 3 from the linked renderer and removes `idle`, the linker
    // that was given no renderer to follow.
    StepFrame(0.1f);
    EXPECT_EQ(lua.Run<int>("return renderer.lightmapIndex"), 3);
    EXPECT_FALSE(material || idle);
}

}  // namespace
}  // namespace Engine
