/*
 * Bakes small scenes into shadow textures and reads pixels back to see what lies in shadow. The
 * lightmapper tests initialise the static manager first and then add casters, which take tiles of
 * a shared atlas and point their renderers' materials at it. The single baker works with a texture
 * and a mesh of its own, and runs a frame before RenderAll to pick up its light direction. The
 * last test ties the massive shadows' static setup to a baker's life.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "experimental/massive_shadows/atlas_tiles.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "experimental/shadow_baking/lightmapper.h"
#include "experimental/shadow_baking/single_baker.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using namespace Engine;
using Manager = MShadowLightmapperShadowManager;

/// Two flat squares one above the other, facing up: the upper one laid out on the left half of the texture, the
/// lower one on the right half.
Handle<Mesh> Shelves() {
    MeshData data;
    data.subMeshes.emplace_back();
    for (const float y : {1.0f, 0.0f}) {
        const float u = y > 0.5f ? 0.0f : 0.5f;
        // Read before the vertices are appended: 0 for the upper square and 4 for the lower, whose
        // triangles become 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        data.positions.insert(data.positions.end(), {{-1, y, -1}, {-1, y, 1}, {1, y, 1}, {1, y, -1}});
        data.uvs[0].insert(data.uvs[0].end(), {{u, 0}, {u, 1}, {u + 0.5f, 1}, {u + 0.5f, 0}});
        data.subMeshes[0].insert(data.subMeshes[0].end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return Create<Mesh>(std::move(data));
}

class ShadowBaking : public ExperimentalTest {
protected:
    Handle<MeshRenderer> Body(Vector3 position, Handle<Mesh> mesh = Mesh::Cube()) {
        const auto object = Create<SceneObject>("Body");
        object->GetTransform()->SetPosition(position);
        const auto renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterial(Create<Material>(Shader::Find(Shaders::kUnlit)));
        return renderer;
    }

    Testing::LogCapture log;
};

TEST_F(ShadowBaking, ALightmappedCasterShowsItsTileAndTheSurfaceItselfHidesFromTheLight) {
    Manager::Init();
    // Set ahead of the casters, since their tiles are baked by the time the atlas is read below,
    // with no frame drawn in between.
    MShadowLightmapperCaster::SetLightDirection(0, -1, 0);
    const auto shelves = Body({0, 0, 0}, Shelves())->Owner()->AddComponent<MShadowLightmapperCaster>();
    // At y = -12 the cube is already under the ground, and light going straight down from there
    // does not meet it.
    const auto below = Body({4, -12, 0})->Owner()->AddComponent<MShadowLightmapperCaster>();
    const auto third = Body({-4, 1, 0});
    const auto caster = third->Owner()->AddComponent<MShadowLightmapperCaster>();

    EXPECT_FALSE(below->isGoodPlaneIntersect);
    EXPECT_EQ(below->tileInfo->ID, 1) << "a caster under the ground registers all the same";
    ASSERT_EQ(caster->tileInfo->ID, 2);
    const Handle<Material> own = third->SharedMaterial();
    EXPECT_EQ(own->GetTexture(MainTextureId()), Manager::megaTexture->megaTexture);
    // A scale of 0.125 makes an atlas of 8 by 8 tiles. Tile 2 starts at 2 * 0.125 = 0.25 across,
    // and 0.875 is 1 - 0.125, the last row in v.
    EXPECT_EQ(own->GetTiling(MainTextureId()), Vector4(0.125f, 0.125f, 0.25f, 0.875f));

    // The upper shelf sees the light and the lower one lies in its shadow.
    const Image atlas = Manager::megaTexture->megaTexture->Read();
    Testing::KeepPicture(atlas, "lightmapper_atlas");
    const Rect tile = TileTargetPixels(0, 0);
    // Each half of the tile is 64 pixels wide and is read 4 pixels in from its borders, which
    // leaves 56 by 120 and keeps clear of the edges.
    EXPECT_EQ(Testing::CountPixelsIn(atlas, kWhite, {tile.x + 4, tile.y + 4, 56, 120}), 56 * 120);
    EXPECT_EQ(Testing::CountPixelsIn(atlas, kBlack, {tile.x + 68, tile.y + 4, 56, 120}), 56 * 120);

    // Seen from above through its own material, the lit shelf is white, not tinted by the atlas's channels.
    const auto eye = Create<SceneObject>("Eye")->AddComponent<Camera>();
    eye->GetTransform()->SetPosition({0, 5, 0});
    eye->GetTransform()->SetEulerAngles({90, 0, 0});
    eye->orthographic = true;
    eye->orthographicSize = 0.5f;
    const Image seen = screen.Frame();
    Testing::KeepPicture(seen, "lightmapped_shelf");
    EXPECT_THAT(seen.At(seen.Width() / 2, seen.Height() / 2), Testing::IsColor(kWhite));
    DestroyNow(eye->Owner());

    Manager::ClearAllCaster();
    // Disabling a caster that has already been cleared must not hand its tile back twice: the
    // count stays at all 64.
    shelves->SetEnabled(false);
    EXPECT_EQ(Manager::megaTexture->FreeTileCount(), 64);
    Manager::Release();
    EXPECT_FALSE(caster->tileInfo);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ShadowBaking, AMissingRendererIsLeftOutOfTheTile) {
    Manager::Init();
    const auto kept = Body({0, 1, 0});
    const auto gone = Body({3, 1, 0});
    const auto caster = Create<SceneObject>("Caster")->AddComponent<MShadowLightmapperCaster>();
    // Enabling registers the caster, so it is off while the list is filled and one entry is
    // destroyed. The dead handle stands first, which shows that it is skipped and does not end the
    // walk.
    caster->SetEnabled(false);
    caster->renderers = {gone, kept};
    DestroyNow(gone->Owner());
    caster->SetEnabled(true);
    EXPECT_EQ(caster->tileInfo->ID, 0);
    EXPECT_EQ(kept->SharedMaterial()->GetTexture(MainTextureId()), Manager::megaTexture->megaTexture);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ShadowBaking, TheSingleBakerFollowsItsOwnAxisAndBakesOnlyWhatLandsOnTheGround) {
    const auto object = Create<SceneObject>("Baker");
    object->GetTransform()->SetPosition({0, 2, 0});
    object->GetTransform()->SetEulerAngles({0, 90, 0});
    const auto baker = object->AddComponent<MShadowSingleBaker>();
    baker->renderers = {Body({0, 2, 0})};
    // Both bakes have a frame ahead of them, in which lightDirection picks up the object's forward
    // axis. Turned 90 degrees about y, that axis is level; pitched by 60 degrees later, it drops
    // by sin 60, about 0.87 a unit, and reaches the ground.
    screen.Frame();
    EXPECT_EQ(MShadowSingleBaker::lightDirection, object->GetTransform()->Forward());
    baker->RenderAll();
    EXPECT_FALSE(baker->canBake) << "a light along the ground casts nowhere";
    EXPECT_EQ(baker->GetFilterMesh(), nullptr);

    object->GetTransform()->SetEulerAngles({60, 0, 0});
    screen.Frame();
    baker->RenderAll();
    ASSERT_TRUE(baker->canBake);
    const Handle<Mesh> quad = baker->GetFilterMesh();
    ASSERT_TRUE(quad);
    // The mesh has 64 vertices, yet its triangles use just the first four, so the texture
    // coordinates of those four are the ones compared.
    EXPECT_EQ(quad->VertexCount(), 64);
    EXPECT_THAT(std::vector(quad->Data().uvs[0].begin(), quad->Data().uvs[0].begin() + 4),
                testing::ElementsAre(Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)));
    EXPECT_THAT(quad->Data().subMeshes[0], testing::ElementsAre(0, 1, 2, 2, 3, 0));
    lua.Set("baker", baker);
    lua.Run(R"(
        local corners = baker.corners
        assert(#corners == 4)
        for i = 1, 4 do assert(math.abs(corners[i].y - baker.shadowHoverHeight) < 1e-5, "corner " .. i) end
    )");
    const Image baked = baker->ShadowTexture->Read();
    EXPECT_THAT(baked.At(64, 64), Testing::IsColor(kBlack));
    EXPECT_THAT(baked.At(2, 2), Testing::IsColor(kWhite));

    // A copy of the handle, like quad above: both going empty shows that the baker's texture and
    // mesh die with it.
    const Handle<RenderTexture> texture = baker->ShadowTexture;
    DestroyNow(object);
    EXPECT_FALSE(texture);
    EXPECT_FALSE(quad);
}

TEST_F(ShadowBaking, TheBakerHoldsTheMassiveShadowsInitialisedForItsLife) {
    const auto object = Create<SceneObject>("Baker");
    object->AddComponent<MShadowBaker>();
    EXPECT_TRUE(MShadowManager::isInit);
    DestroyNow(object);
    EXPECT_FALSE(MShadowManager::isInit);
    // The scene object has to go too, not just the flag.
    EXPECT_FALSE(SceneObject::Find("/MassiveShadow"));
}

}  // namespace
}  // namespace Torvik::Experimental
