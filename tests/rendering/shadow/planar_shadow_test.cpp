/*
 * Tests planar shadows, from the bookkeeping of materials and pawns to the pixels drawn. A pawn on
 * a character's root adds its shadow material as an extra slot to the skinned renderers beneath
 * it, and the commander keeps a registry of pawns by identifier. The first two tests compare
 * material lists and registry entries as shadows are created, switched, destroyed and cleared. The
 * last two render a pole from above and read the picture, once for the shadow's side and darkness
 * and once for a UI mask drawn over it. The commander's state is static and shared, so each test
 * relies on finding it fresh.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/importers.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/image.h"
#include "rendering/rendering_types.h"
#include "rendering/shadow/shadow_commander.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics::Shadow {
namespace {

using namespace Engine;
using Materials = Renderer::Materials;

// Makes a new material on each call, so two of the same colour still count as different when
// material lists are compared.
Handle<Material> Paint(Color color) {
    const auto material = Create<Material>(Shader::Find(Shaders::kUnlit));
    material->SetColor("_Color", color);
    return material;
}

/// A pole two units high on the origin, with one sub-mesh for each of `subMeshes`.
MeshData Pole(int subMeshes) {
    MeshData data;
    // Twelve triangles over eight corners, 0 to 3 at the bottom and 4 to 7 above them in the same
    // order. The side over the edge from 0 to 1, for instance, is 0, 1, 5 and 0, 5, 4. The loop
    // below must therefore keep height outside and corners inside.
    const std::vector<std::uint32_t> faces = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                              3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    for (const float y : {0.0f, 2.0f}) {
        for (const Vector2 corner : {Vector2(-0.1f, -0.1f), {-0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, -0.1f}}) {
            data.positions.emplace_back(corner.x, y, corner.y);
        }
    }
    // The sub-meshes all draw the same faces. Their number matters only for how many material
    // slots the renderer can use.
    data.subMeshes.assign(static_cast<std::size_t>(subMeshes), faces);
    // Every vertex follows joint 0 with its full weight, the one joint that has a bind pose.
    data.joints.assign(data.positions.size(), {0, 0, 0, 0});
    data.weights.assign(data.positions.size(), {1, 0, 0, 0});
    data.bindPoses = {Matrix4(1.0f)};
    return data;
}

// Identifiers are expected to count from 1 within a test, so the commander's static counter must
// not carry over from the test before.
class PlanarShadow : public testing::Test {
protected:
    // Runs after the member initialisers, so `first` and `second` have already looked up their
    // shader when the importers are added.
    PlanarShadow() { AddGraphicsImporters(); }

    /// A character under `root` whose skinned renderer has that many sub-meshes and those materials.
    Handle<SkinnedRenderer> Body(int subMeshes, Materials materials, std::string name = "Body") {
        const auto object = Create<SceneObject>(std::move(name));
        object->GetTransform()->SetParent(root->GetTransform(), false);
        const auto renderer = object->AddComponent<SkinnedRenderer>();
        renderer->mesh = Create<Mesh>(Pole(subMeshes));
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    /// A red pole with its planar shadow, on a white ground 4 units square, under an orthographic camera that looks
    /// down on two units each side of it.
    Handle<Camera> ShadowedPole() {
        const auto camera = Create<SceneObject>()->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 10, 0});
        camera->GetTransform()->SetEulerAngles({90, 0, 0});
        camera->orthographic = true;
        // Half of the height in view. Four units fill the picture, which on a 64 pixel screen
        // makes 16 pixels to a unit, and the ground reaches exactly to the edges.
        camera->orthographicSize = 2.0f;
        const auto ground = Create<SceneObject>()->AddComponent<MeshRenderer>();
        ground->mesh = Mesh::Quad();
        // Turned the same way as the camera, so the quad lies flat with its visible side up. It
        // stays outside `root` and so gets no shadow material.
        ground->GetTransform()->SetEulerAngles({90, 0, 0});
        ground->GetTransform()->SetLocalScale(Vector3(4.0f));
        ground->SetSharedMaterial(Paint(kWhite));
        // Two sub-meshes with one material leave the last slot free for the shadow. The red lets a
        // test tell the pole from the grey of its shadow.
        Body(2, {Paint(Testing::kRed)});
        ShadowUtil::SetPlanerShadowCreateOnTarget(root);
        return camera;
    }

    Testing::LogCapture log;
    Handle<SceneObject> root = Create<SceneObject>("Hero");
    Handle<Material> first = Paint(kWhite);
    Handle<Material> second = Paint(kWhite);
};

TEST_F(PlanarShadow, TakesOnlyTheFreeOrShadowedLastSlotAndShowsTheBlobWhileOff) {
    // Three sub-meshes and two materials leave exactly slot 2 free, and that is where the shadow
    // goes. With two and two there is no free slot, so the list must stay as it is.
    const auto shadowed = Body(3, {first, second});
    const auto full = Body(2, {first, second});
    // Two sub-meshes more than materials: neither slot free nor shadowed, and no slot to read past the end.
    const auto short_ = Body(4, {first, second});
    // The pawn picks this renderer as its circleRenderer. It is hidden while the planar shadow
    // shows and comes back when that is switched off.
    const auto blob = Body(1, {first}, "Blob_shadow")->Owner();

    ShadowUtil::SetPlanerShadowCreateOnTarget(root);
    const Handle<ShadowPawn> pawn = root->GetComponent<ShadowPawn>();
    // Asserted because the lines below read through the pawn.
    ASSERT_TRUE(pawn && ShadowPawn::IsShadow(pawn->shadowMaterial));
    EXPECT_EQ(shadowed->SharedMaterials(), (Materials{first, second, pawn->shadowMaterial}));
    EXPECT_EQ(full->SharedMaterials(), (Materials{first, second}));
    EXPECT_EQ(short_->SharedMaterials(), (Materials{first, second}));
    EXPECT_FALSE(blob->IsActiveSelf());
    EXPECT_EQ(pawn->circleRenderer, blob->GetComponent<Renderer>());

    // Checking again with the shadow already in the last slot must leave one shadow there, not add
    // a second.
    pawn->CheckEnable();
    EXPECT_EQ(shadowed->SharedMaterials(), (Materials{first, second, pawn->shadowMaterial}));

    ShadowUtil::SetPlanerShadowEnable(false);
    EXPECT_EQ(shadowed->SharedMaterials(), (Materials{first, second}));
    EXPECT_TRUE(blob->IsActiveSelf());
    ShadowUtil::SetPlanerShadowEnable(true);
    EXPECT_EQ(shadowed->SharedMaterials(), (Materials{first, second, pawn->shadowMaterial}));
    EXPECT_FALSE(blob->IsActiveSelf());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Scripts ask the same of a material or of its shader.
    Testing::Lua lua{&RegisterRenderingTypes};
    lua.Set("shadow", pawn->shadowMaterial);
    lua.Set("plain", first);
    // The five answers are joined in the order asked: the shadow material, its shader, the plain
    // material, its shader, and nil, which must give false and not an error.
    EXPECT_EQ(lua.Run<std::string>(R"(
        local Pawn = Torvik.Graphics.Shadow.ShadowPawn
        return tostring(Pawn.IsShadow(shadow)) .. tostring(Pawn.IsShadow(shadow.shader))
            .. tostring(Pawn.IsShadow(plain)) .. tostring(Pawn.IsShadow(plain.shader)) .. tostring(Pawn.IsShadow(nil))
    )"),
              "truetruefalsefalsefalse");
}

TEST_F(PlanarShadow, IdentifiersAreFreshOnEachCreationAndADestroyedPawnLeavesTheRegistry) {
    const auto body = Body(2, {first});
    ShadowCommander::CreateOnTarget(root);
    const Handle<ShadowPawn> pawn = root->GetComponent<ShadowPawn>();
    // Takes the pawn out of the registry and its material off the body, but only disables the
    // component. That is why the next creation returns the same pawn.
    ShadowUtil::SetPlanerShadowDestroyOnTarget(root);
    EXPECT_FALSE(pawn->IsEnabled());
    EXPECT_TRUE(ShadowCommander::ShadowPawnDict().empty());
    EXPECT_EQ(body->SharedMaterials(), (Materials{first}));

    EXPECT_EQ(ShadowCommander::CreateOnTarget(root), pawn);
    EXPECT_TRUE(pawn->IsEnabled());
    // The first creation took 1, and enabling the old pawn again counts as a new one.
    EXPECT_EQ(pawn->ID, 2);
    EXPECT_THAT(ShadowCommander::ShadowPawnDict(), testing::ElementsAre(testing::Pair(2, pawn)));
    const Handle<Material> material = pawn->shadowMaterial;
    EXPECT_EQ(body->SharedMaterials(), (Materials{first, material}));

    const auto other = Create<SceneObject>();
    // Takes identifier 3. Destroying its object must remove that entry and leave the one of `root`
    // alone.
    ShadowCommander::CreateOnTarget(other);
    DestroyNow(other);
    EXPECT_THAT(ShadowCommander::ShadowPawnDict(), testing::ElementsAre(testing::Pair(2, pawn)));
    // Switching must still work with the destroyed pawn gone, without an error in the log.
    ShadowCommander::SetEnable(false);
    ShadowCommander::SetEnable(true);

    // Goes further than destroying on a target: the pawn itself is destroyed, so handles to it and
    // to its material turn false.
    ShadowCommander::ClearAll();
    EXPECT_FALSE(pawn);
    EXPECT_FALSE(material) << "the pawn's own material goes with it";
    EXPECT_EQ(body->SharedMaterials(), (Materials{first}));
    // Clearing does not restart the count: 1 and 2 went to `root` and 3 to `other`.
    EXPECT_EQ(ShadowCommander::CreateOnTarget(root)->ID, 4);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(PlanarShadow, FallsOnTheGroundAwayFromTheLight) {
    Testing::TestScreen screen(64, 64);
    ShadowedPole();
    const auto light = Create<SceneObject>()->AddComponent<Light>();
    const auto setting = light->Owner()->AddComponent<ShadowSetting>();
    setting->Intensity = 0.5f;

    // Grey, and where: right of the pole, left of it, and the darkest.
    const auto shade = [&] {
        const Image picture = screen.Frame();
        int right = 0;
        int left = 0;
        float darkest = 1.0f;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const Color color = picture.At(x, y);
                // Green below 0.95 leaves out the white ground, and equal red and green leave out
                // the red pole. What remains is shadow, split at the middle column where the pole
                // stands.
                if (color.g < 0.95f && color.r == color.g) {
                    (x < 32 ? left : right) += 1;
                    darkest = std::min(darkest, color.g);
                }
            }
        }
        return std::tuple(right, left, darkest);
    };
    // The light heads down and to the right at 45 degrees, so a pole 2 units high throws a shadow
    // about 2 units long: 32 pixels by some 3 wide. The limit of 40 leaves room for the part that
    // fades out.
    light->GetTransform()->SetEulerAngles({45, 90, 0});
    const auto [right, left, darkest] = shade();
    EXPECT_GT(right, 40);
    EXPECT_EQ(left, 0);
    // With an intensity of 0.5 the limit is 1 - 0.35 - 0.01 = 0.64.
    EXPECT_GT(darkest, 1.0f - 0.7f * 0.5f - 0.01f) << "no darker than the fade and the setting allow";

    light->GetTransform()->SetEulerAngles({45, -90, 0});
    const auto [rightAfter, leftAfter, darkestAfter] = shade();
    EXPECT_EQ(rightAfter, 0);
    // The mirrored light should give a mirrored shadow. A quarter of the count is allowed for
    // pixels at the edges.
    EXPECT_NEAR(leftAfter, right, right / 4);
    setting->Intensity = 1.0f;
    EXPECT_LT(std::get<2>(shade()), darkestAfter - 0.2f);

    ShadowUtil::SetPlanerShadowEnable(false);
    // Only the left is asked, since the light still throws the shadow to that side.
    EXPECT_EQ(std::get<1>(shade()), 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A mask among what a camera draws used to open where the stencil was clear only, so a shadow's stencil turned its clip
// inside out.
TEST_F(PlanarShadow, AMaskOfACanvasInTheSceneClipsOverTheShadowToo) {
    Testing::TestScreen screen(64, 64);
    const Handle<Camera> camera = ShadowedPole();
    const auto light = Create<SceneObject>()->AddComponent<Light>();
    light->GetTransform()->SetEulerAngles({45, 90, 0});
    light->Owner()->AddComponent<ShadowSetting>()->Intensity = 1.0f;

    // Between the camera and the ground, a pixel of the screen to a unit of the canvas; the mask is the left half.
    const auto canvas = Create<SceneObject>("Canvas")->AddComponent<Ui::Canvas>();
    canvas->SetCamera(camera);
    const auto block = [&](Rect rect, Handle<Component> parent) {
        const auto object = Create<SceneObject>("Block");
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        const auto placed = object->AddComponent<RectTransform>();
        // Pinned to the parent's lower corner, so the offsets are plain canvas units counted from
        // there.
        placed->Pin({0, 0});
        placed->SetOffsets(rect.Min(), rect.Max());
        const auto image = object->AddComponent<Ui::Image>();
        image->SetColor(Testing::kGreen);
        return image;
    };
    const auto mask = block({0, 0, 32, 64}, canvas);
    // With its own green drawn, the left half would be green even if the child inside were clipped
    // wrongly.
    mask->Owner()->AddComponent<Ui::Mask>()->SetShowMaskGraphic(false);
    // Twice as wide as the mask, so green in the right half, where the shadow lies, would show
    // that the clip failed.
    block({0, 0, 64, 64}, mask);

    for (const auto space : {Ui::CanvasSpace::World, Ui::CanvasSpace::Camera}) {
        canvas->SetSpace(space);
        canvas->SetDistance(5.0f);
        // At 1/16 the 64 canvas units span 4 units of the world, the width the camera sees, so the
        // same rectangle is expected in both spaces.
        canvas->GetTransform()->SetLocalPlacement({0, 5, 0}, FromEuler({90, 0, 0}), Vector3(1.0f / 16));
        const Image picture = screen.Frame();
        Testing::KeepPicture(picture, "mask_over_planar_shadow");
        EXPECT_EQ(Testing::AreaOf(picture, Testing::kGreen), (Rect{0, 0, 32, 64})) << static_cast<int>(space);
    }
    // The shadow is there, right of the pole, under where the mask clips.
    canvas->Owner()->SetActive(false);
    const Image bare = screen.Frame();
    // Eight pixels right of the middle is half a unit from the pole, well inside the shadow.
    // Without this the test could pass with no shadow under the mask.
    EXPECT_LT(bare.At(40, 32).g, 0.9f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Torvik::Graphics::Shadow
