/*
 * Drives a material controller, mostly from Lua, and reads the results from rendered pixels,
 * material slots and the error log. The fixture hangs a red cube and a blue sphere under one root,
 * and the controller added to that root works on copies of their materials. When a part is
 * attached matters: the controller caches what it finds when it is added, and later parts count as
 * other renderers until materials are cached again. Indices given to its methods are renderer
 * first, then slot, both from 0, while lists read in Lua start at 1.
 */
#include "rendering/material/material_controller.h"

#include "engine/graphics/skinned_renderer.h"
#include "engine/graphics/stage.h"
#include "engine/particles/effect_renderers.h"
#include "engine/particles/particle_emitter.h"
#include "rendering/rendering_types.h"
#include "support/lua_fixture.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// A material whose shader has that name and no properties, and draws nothing.
Handle<Material> Blank(std::string_view shaderName) {
    // Each vertex lands on the same point outside the clip volume, so no triangle survives.
    // Doubled braces are how fmt writes a single one. The single source serves both stages, and
    // without VERTEX main() is empty.
    return Create<Material>(Create<Shader>(fmt::format(
        "#pragma shader {}\nvoid main() {{\n#ifdef VERTEX\ngl_Position = vec4(2.0, 2.0, 2.0, 1.0);\n#endif\n}}",
        shaderName)));
}

/// A red body in the middle, and a blue sphere to its right.
struct Model : Stage {
    // The member initialisers below have run by now, so root and body exist. The cube is attached
    // first, which makes it renderer 0 and the sphere renderer 1.
    Model() {
        Attach(body);
        Attach(Show(Mesh::Sphere(), Paint(kBlue), {1.2f, 0.0f, 0.0f}));
    }

    template <class T>
    Handle<T> Attach(Handle<T> part) {
        part->GetTransform()->SetParent(root->GetTransform());
        return part;
    }

    Handle<MaterialController> Control() {
        const auto controller = root->AddComponent<MaterialController>();
        lua.Set("model", controller);
        return controller;
    }

    Color After(std::string_view script) {
        lua.Run(script);
        return Middle();
    }

    // Members are initialised in this order, and body is painted with red, so red has to stay
    // above it.
    Lua lua{&RegisterRenderingTypes};
    Handle<SceneObject> root = Create<SceneObject>("Hero");
    Handle<Material> red = Paint(kRed);
    Handle<MeshRenderer> body = Show(Mesh::Cube(), red);
};

TEST_F(Model, ClearBringsBackTheVerySamePixels) {
    red->SetTexture("_MainTex", Create<Texture>(FourColors()));
    const auto glow = Attach(Show(Mesh::Cube(), Blank("Torvik/SFX/Glow")));
    const std::string before = screen.Frame().EncodePng();
    Control();
    // Attached after the controller, so it is not among the cached renderers. It shows in the
    // armed picture, which is what Clear() must bring back below.
    Attach(Show(Mesh::Cube(), Paint(kGreen), {-1.2f, 0.0f, 0.0f}));
    lua.Run("model:CacheOtherRenderers()");
    const std::string armed = screen.Frame().EncodePng();
    ASSERT_NE(armed, before);

    for (const char* change : {"model:SetBlockColor(1, 0, '_Color', '#ffffff')", "model:AddHue('#808000')",
                               "model:SetAllMaterialTexture('_MainTex', nil)",
                               "model:SetMaterialFloat(1, 0, Torvik.Graphics.ShaderPropertyIDs.Standard.CUT_OFF, 2)",
                               "model:ReplaceShader(Engine.Shader.Find('Torvik/Lit'))",
                               "model:ReplaceShader(function(old) return Engine.Shader.Find('Torvik/Lit') end)",
                               "model:SetActiveAllNotCachedRenderers(false)"}) {
        lua.Run(change);
        EXPECT_TRUE(screen.Frame().EncodePng() != armed) << change;
        lua.Run("model:Clear()");
        EXPECT_TRUE(screen.Frame().EncodePng() == armed) << change;
    }
    glow->SetName("Glow");
    // The names listed are spared from hiding. The green cube goes and the glow, which draws
    // nothing, stays, so the picture is the one from before the cube was added.
    lua.Run("model:SetActiveAllNotCachedRenderers(false, {'Glow'})");
    EXPECT_TRUE(glow->IsRunning());
    EXPECT_TRUE(screen.Frame().EncodePng() == before);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Model, TheNewestHueShowsAndTheSharedMaterialIsSpared) {
    Control();
    EXPECT_THAT(After("assert(model:AddHue('#00ff00') == 1 and model:AddHue('#0000ff') == 2)"), IsColor(kBlue));
    // The tint went to the controller's copy; the material shared with other users keeps its
    // colour.
    EXPECT_THAT(red->GetColor("_Color"), IsColor(kRed));
    EXPECT_THAT(After("model:DeleteHue(2); assert(model:GetCurActiveHueNode().id == 1)"), IsColor(kGreen));
    EXPECT_TRUE(lua.Run<bool>("return Torvik.Graphics.MaterialHue(7, '#00ff00').id == 7"));
    // Restoring the properties does not drop the hues, and deleting an id that does not exist
    // changes nothing.
    EXPECT_THAT(After("model:RestoreCachedProperties(); model:DeleteHue(9)"), IsColor(kGreen));
    EXPECT_THAT(After("model:ClearHues()"), IsColor(kRed));
}

TEST_F(Model, BlocksForAllSlotsCountOnlyInsideTheirBracket) {
    Control();
    lua.Run("function Tint() model:SetAllBlockColor('_Color', '#00ff00') end");
    EXPECT_THAT(After("Tint()"), IsColor(kRed));
    // Values set inside the bracket stay invisible until it is closed.
    EXPECT_THAT(After("model:BeginSetAllBlockProperties(); Tint()"), IsColor(kRed));
    EXPECT_THAT(After("model:EndSetAllBlockProperties()"), IsColor(kGreen));
    EXPECT_THAT(After("model:ClearAllBlockProperties(); Tint(); assert(not model:GetPropertyBlock(0, 0) and not "
                      "model.cachedBlocks)"),
                IsColor(kRed));
    EXPECT_THAT(After("model:BeginSetAllBlockProperties(); Tint(); model:EndSetAllBlockProperties()"), IsColor(kGreen));
    // Tint() ran twice outside a bracket, yet only one error is expected.
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Call BeginSetAllBlockProperties() first.")));
}

TEST_F(Model, CachingAnewDestroysReplacedCopiesAndCopesWithMoreSlots) {
    const auto model = Control();
    const Handle<Material> first = model->GetMaterial(0, 0);
    const auto block = model->GetPropertyBlock(0, 0);
    model->CacheMaterials(true);
    // With the slots unchanged, caching again keeps the existing copies, even when asked to
    // destroy replaced ones.
    EXPECT_EQ(model->GetMaterial(0, 0), first);
    EXPECT_TRUE(first);

    // The cube goes from one slot to three behind the controller's back. Replacing then destroys
    // the controller's own copy but not red, which it did not create, and the block of slot 0
    // stays the same object.
    body->SetSharedMaterials({first, red, red});
    model->ReplaceMaterial(Paint(kGreen), true);
    EXPECT_FALSE(first);
    EXPECT_TRUE(red);
    EXPECT_EQ(model->GetPropertyBlock(0, 0), block);
    // Slot 2 of renderer 0 is new; the other three pairs lie outside the range, as only renderers
    // 0 and 1 exist. None of them may log an error, and Clear() goes back to the green
    // replacement, not to the original red.
    EXPECT_THAT(After(R"(
        for _, slot in ipairs({{0, 2}, {0, -1}, {-1, 0}, {2, 0}}) do
            model:SetBlockColor(slot[1], slot[2], "_Color", "#0000ff")
        end
        model:BeginSetAllBlockProperties()
        model:EndSetAllBlockProperties()
        model:Clear()
    )"),
                IsColor(kGreen));

    const Handle<Material> last = model->GetMaterial(1, 0);
    DestroyNow(body);
    model->CacheMaterials(true);
    DestroyNow(model);
    // The sphere's copy is gone once the controller is, even though the cube was destroyed and the
    // renderers were cached again in between.
    EXPECT_FALSE(last);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Model, ShadowsAndEmptySlotsAreLeftAloneAndMissingPropertiesGetTheirDefaults) {
    body->SetSharedMaterials({Blank("Game/Plain"), nullptr, Blank("Game/PlanarShadow")});
    const auto model = Control();
    // Of the cube's three slots the planar shadow is not cached, while the empty one keeps its
    // place, which makes two. The plain shader has no _Cutoff, so setting it to 3 reaches just the
    // sphere. Clear() does write the default 255 for a property that the shader lacks.
    lua.Run(R"(
        assert(#model.cachedBlocks[1] == 2 and model.cachedStandardProperties[1][1].stencilComp == 8)
        assert(not model:HasProperty(0, 0, "_Color") and not model:HasProperty(0, 1, "_Color"))
        assert(model:Lock() and not model:Lock())
        model:SetAllMaterialFloat("_Cutoff", 3)
        assert(model:GetMaterial(0, 0):GetFloat("_Cutoff") == 0 and model:GetMaterial(1, 0):GetFloat("_Cutoff") == 3)
        model:Clear()
        assert(model:GetMaterial(0, 0):GetFloat("_StencilReadMask") == 255)
    )");
    model->ReplaceMaterial(red, false);
    // The empty slot is filled as well, and the shadow stays at the end.
    EXPECT_THAT(body->SharedMaterials(), ElementsAre(red, red, testing::Truly(IsPlanarShadow)));
    model->RestoreCachedMaterial();
    EXPECT_THAT(body->SharedMaterials(), ElementsAre(model->GetMaterial(0, 0), Handle<Material>()));
}

TEST_F(Model, WithoutRenderersOfItsOwnThereIsNothingToCache) {
    const auto idle = Create<SceneObject>()->AddComponent<MaterialController>();
    // Control() and After() work on root, so the particle object has to take its place first.
    root = Create<SceneObject>("Sparks");
    root->AddComponent<ParticleRenderer>()->SetSharedMaterial(red);
    const auto model = Control();
    After("model:AddHue('#00ff00')");
    After("model:ClearHues()");
    // A controller that finds no renderers at all does not survive. The one on the particle object
    // does, with an empty cache, and logs a single error for the two calls.
    EXPECT_FALSE(idle);
    EXPECT_THAT(model->cachedRenderers, IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("cachedMaterials: is null,gameObject name: Sparks")));
}

TEST_F(Model, ParticlesLeaveTheSkinWithTheMostVertices) {
    std::vector<Handle<SkinnedRenderer>> skins;
    for (const Handle<Mesh> mesh : {Handle<Mesh>(), Mesh::Cube(), Mesh::Sphere(), Mesh::Sphere()}) {
        skins.push_back(Attach(Place<SkinnedRenderer>()));
        skins.back()->mesh = mesh;
        skins.back()->SetSharedMaterial(red);
    }
    const auto model = Control();
    const auto emitter = Place<ParticleEmitter>();
    model->SetParticleSystemSkinnedMeshRendererShape(emitter);
    // The emitter is left alone until its shape is Surface.
    EXPECT_FALSE(emitter->surface);
    emitter->shape = EmitterShape::Surface;
    model->SetParticleSystemSkinnedMeshRendererShape(emitter);
    // Index 0 has no mesh and index 1 is a cube. Indices 2 and 3 tie as spheres, and the first of
    // them wins.
    EXPECT_EQ(emitter->surface.Get(), skins[2].Get());
    // A mesh whose data cannot be read back keeps the shape as it was.
    skins[2]->mesh = Create<Mesh>(Mesh::Sphere()->Data());
    skins[2]->mesh->readable = false;
    skins[2]->mesh->SetName("Body");
    model->GetMostComplexSkinnedMeshRenderer();
    emitter->surface = nullptr;
    emitter->SetName("Sparks");
    model->SetParticleSystemSkinnedMeshRendererShape(emitter);
    EXPECT_FALSE(emitter->surface);
    // The message names "Body", so the unreadable mesh is still picked over the readable sphere of
    // the same size and is refused only afterwards.
    EXPECT_EQ(log.Count("Because the mesh is not readable. ParticleSystem: Sparks. Mesh: Body."), 1);
}

TEST_F(Model, ItsLevelOfDetailFallsWithItsSizeUntilItIsNotDrawn) {
    const auto model = Control();
    model->InitLODGroup();
    // A second call must not change the levels or the number of draws checked below.
    model->InitLODGroup();
    camera->onPostRender += [&](Handle<Camera>) { model->CheckLOD(); };
    for (const auto& [seen, level] : {std::pair(7.0f, 0), {8.0f, 1}, {200.0f, 1}, {250.0f, 2}}) {
        camera->orthographicSize = seen;
        // The counter is a running total, so the difference is taken around one frame: one draw
        // each for cube and sphere, and none at level 2.
        const std::int64_t draws = Painter::DrawCount();
        screen.Frame();
        EXPECT_EQ(model->LastLOD(), level) << seen;
        EXPECT_EQ(Painter::DrawCount() - draws, level < 2 ? 2 : 0) << seen;
    }
}

}  // namespace
}  // namespace Torvik::Graphics
