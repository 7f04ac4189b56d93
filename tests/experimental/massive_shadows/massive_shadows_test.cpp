/*
 * Runs the shadow manager, its casters, the tile atlas and the quad mesh together, then checks the
 * tiles, pixels and log messages they leave. A test calls MShadowManager::Init first and then adds
 * boxes through the fixture. A caster takes its tile and is drawn as its component is added, so
 * the order of the Caster calls decides the tile numbers. The manager's state is static and is
 * read directly: the caster list, the atlas with its queue of free tiles, and the mesh.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "experimental/massive_shadows/atlas_tiles.h"
#include "experimental/massive_shadows/mega_texture.h"
#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "experimental/massive_shadows/shadow_mesh.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Normalising and ray casting leave rounding in the last digits, so vectors match within an
// absolute distance of 1e-4.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

Handle<Material> Paint(Color color) {
    const auto material = Create<Material>(Shader::Find(Shaders::kUnlit));
    material->SetColor("_Color", color);
    return material;
}

/// The pixels of `area` that are darker than mid grey, as a rectangle; all zero when there are none.
Rect DarkArea(const Image& image, Rect area) {
    // The bounds start beyond the opposite ends, so the first dark pixel sets all four, and right
    // stays -1 if there is none. Both edges are inclusive, hence the + 1 below: dark columns 60 to
    // 69 give a width of 10.
    int left = kMaxImageSize, bottom = kMaxImageSize, right = -1, top = -1;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            if (image.At(x, y).r < 0.5f) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
        }
    }
    return right < 0 ? Rect() : Rect(left, bottom, right - left + 1, top - bottom + 1);
}

// A multiset keeps repeated numbers, so its size also counts a tile that was handed back twice.
std::multiset<int> Queue(const TileAtlas& atlas) {
    return {atlas.FreeTileQueue.begin(), atlas.FreeTileQueue.end()};
}

// The log capture is a member, so it already listens when a test body calls Init. The 128 by 128
// screen is the frame that the picture test samples.
class MassiveShadows : public ExperimentalTest {
protected:
    MassiveShadows() : ExperimentalTest(128, 128) {}

    /// A red box of that size centred at `centre`, casting.
    Handle<MShadowCaster> Caster(Vector3 centre, Vector3 size = Vector3(1.0f)) {
        const auto object = Create<SceneObject>("Box");
        object->GetTransform()->SetPosition(centre);
        object->GetTransform()->SetLocalScale(size);
        const auto renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Cube();
        renderer->SetSharedMaterial(red);
        // The caster comes last because adding it enables it at once: it looks for renderers,
        // takes a tile and draws, so the transform, mesh and material must be in place by then.
        return object->AddComponent<MShadowCaster>();
    }

    // Looked up anew on each call, since Release and a second Init replace the atlas and a stored
    // handle would go stale.
    [[nodiscard]] static Handle<MShadowMegaTexture> Atlas() { return MShadowManager::megaTexture; }

    Testing::LogCapture log;
    Handle<Material> red = Paint(Testing::kRed);
};

TEST_F(MassiveShadows, TheDefaultLightPlacesTheCameraAgainstItAndTheQuadUnderTheCaster) {
    MShadowManager::Init(false);
    const auto caster = Caster({0, 0, 0});
    // This equals (3, -2, 0) divided by its length, 3.60555. The camera stands ten units back
    // along it, at x = -8.3205 and y = 5.547, plus the 0.02 by which the quad is raised off the
    // ground.
    EXPECT_THAT(MShadowCaster::lightDirection, Near(Vector3(0.83205f, -0.5547f, 0)));
    EXPECT_THAT(caster->GetRenderCameraPos(true), Near(Vector3(-8.3205f, 5.547f + 0.02f, 0)));
    EXPECT_THAT(Atlas()->CameraTrans->Position(), Near(caster->GetRenderCameraPos(true)));
    EXPECT_EQ(Atlas()->VCam->orthographicSize, 2.0f);

    ASSERT_TRUE(caster->isGoodPlaneIntersect);
    // From a height of 5.567 the ray falls 0.5547 per unit, so it reaches 0.02 after ten units,
    // where x is -8.3205 + 8.3205 = 0.
    Vector3 middle(0.0f);
    for (const Vector3 corner : caster->m_corners) {
        EXPECT_NEAR(corner.y, 0.02f, 1e-5f);
        middle += corner / 4.0f;
    }
    // The square's middle is the camera's line through the caster, which meets the ground under it.
    EXPECT_THAT(middle, Near(Vector3(0, 0.02f, 0)));
    EXPECT_EQ(caster->tileInfo->ID, 0);
    EXPECT_THAT(log.Messages(),
                testing::Contains(testing::HasSubstr("MShadowMegaTexture Init Succeed,Render Texture Format:" +
                                                     FormatName(MShadowMegaTexture::GetRTFormat()))));

    // A light straight down still turns the camera, and the square lands right under the caster.
    MShadowCaster::SetLightDirection(0, -5, 0);
    caster->CalculateShadowGeometry();
    EXPECT_TRUE(caster->isGoodPlaneIntersect);
    // An orthographic size of 2 spans 4 units each way, and vertical light does not stretch the
    // square, so its diagonal is 4 * sqrt(2), about 5.657.
    EXPECT_NEAR(glm::distance(caster->m_corners[0], caster->m_corners[2]), 4.0f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(MassiveShadows, TheSixtyFifthCasterWaitsWithoutATileAndAFreedTileGoesToTheBackOfTheQueue) {
    MShadowManager::Init(false);
    std::vector<Handle<MShadowCaster>> casters;
    // Rows of 8 boxes, 3 units apart. An atlas of 1024 pixels holds 8 x 8 = 64 tiles of 128
    // pixels, so index 64 is the first to find none left.
    for (int i = 0; i < 65; ++i) {
        casters.push_back(Caster({static_cast<float>(i % 8) * 3.0f, 1, static_cast<float>(i / 8) * 3.0f}));
    }
    EXPECT_EQ(MShadowManager::casterList().size(), 65U);
    EXPECT_FALSE(casters[64]->tileInfo);
    EXPECT_EQ(casters[63]->tileInfo->ID, 63);
    EXPECT_EQ(log.Count("Two Many Shadows,Massive Shadow ignore Render Tile"), 1);
    MShadowManager::shadowMesh->RecreateStaticGeometry();
    EXPECT_EQ(MShadowManager::shadowMesh->getNumShadows(), 64);
    // The 64 quads need 256 vertices. The list is sized in blocks of 64 and is one block longer
    // here, which gives 320.
    EXPECT_EQ(MShadowManager::shadowMesh->GetFilterMesh()->VertexCount(), 320);

    casters[5]->SetEnabled(false);
    EXPECT_FALSE(casters[5]->tileInfo) << "a returned tile is the caster's no more";
    EXPECT_FALSE(casters[5]->CamObject);
    // Every tile had been handed out, so the queue holds just the returned one. The waiting caster
    // 64 does not pick it up by itself, which is why caster 5 gets the same number back.
    EXPECT_THAT(Atlas()->FreeTileQueue, ElementsAre(5));
    casters[5]->SetEnabled(true);
    EXPECT_EQ(casters[5]->tileInfo->ID, 5);

    // Clearing frees every tile once; a caster disabled afterwards has none to give back a second time.
    MShadowManager::ClearAllCaster();
    casters[7]->SetEnabled(false);
    EXPECT_EQ(Queue(*Atlas()).size(), 64U);
    // The multiset above fixes the number of entries and this set shows that they all differ, so
    // no tile returned twice can hide one that was lost.
    EXPECT_EQ(std::set(Atlas()->FreeTileQueue.begin(), Atlas()->FreeTileQueue.end()).size(), 64U);
    EXPECT_TRUE(MShadowManager::casterList().empty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(MassiveShadows, ReleasingKeepsTheListButNotTheTilesWhichTheNextAtlasHandsOutAfresh) {
    MShadowManager::Init(false);
    const auto first = Caster({0, 1, 0});
    const auto second = Caster({5, 1, 0});
    const auto third = Caster({-5, 1, 0});

    MShadowManager::Release();
    EXPECT_FALSE(MShadowManager::isInit);
    EXPECT_FALSE(SceneObject::Find("/MassiveShadow"));
    EXPECT_FALSE(first->tileInfo);
    // Removed while released: unlisted at once, so that re-creation cannot bring it back.
    DestroyNow(third->Owner());
    EXPECT_THAT(MShadowManager::casterList(), ElementsAre(first, second));
    // There is no root object to move at this point, and the value must not carry over: the next
    // Init starts at height 0.
    MShadowManager::SetYOffset(3);

    MShadowManager::Init(false);
    EXPECT_EQ(MShadowManager::MassiveShadow->GetTransform()->Position().y, 0.0f);
    // Init alone gives the casters still listed no tiles, so this one has nothing to hand back.
    second->SetEnabled(false);
    EXPECT_EQ(Atlas()->FreeTileQueue.size(), 64U) << "no old tile goes into the new, full queue";
    EXPECT_THAT(MShadowManager::casterList(), ElementsAre(first));

    second->SetEnabled(true);
    EXPECT_EQ(second->tileInfo->ID, 0);
    // Tile 0 goes back behind the tiles already queued, and casters are served in list order from
    // the front, so the first gets 1 and the second 2.
    MShadowManager::ReCreateAllCaster();
    EXPECT_THAT(MShadowManager::casterList(), ElementsAre(first, second));
    EXPECT_EQ(first->tileInfo->ID, 1);
    EXPECT_EQ(second->tileInfo->ID, 2);

    MShadowManager::SetYOffset(0.5f);
    EXPECT_EQ(MShadowManager::MassiveShadow->GetTransform()->Position().y, 0.5f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(MassiveShadows, CastersThatCannotBeDrawnCostNoTileAndThoseThatMissTheGroundAreNotListed) {
    MShadowManager::Init(false);
    // Being listed and holding a tile are separate: a caster with nothing to draw stays on the
    // list while tile 0 remains at the front for the next one.
    const auto empty = Create<SceneObject>("Empty")->AddComponent<MShadowCaster>();
    EXPECT_EQ(log.Count("caster renderers is null,Massive Shadow ignore Render Tile"), 1);
    EXPECT_THAT(MShadowManager::casterList(), ElementsAre(empty));
    EXPECT_EQ(Atlas()->FreeTileQueue.front(), 0) << "the tile was not taken";

    const auto gone = Caster({3, 1, 0});
    const auto missing = Caster({0, 1, 3});
    // Disabled while a renderer that is about to be destroyed joins its list, so that enabling it
    // again meets a dead handle. The caster is then left off the list altogether, although the box
    // still has its own renderer.
    missing->SetEnabled(false);
    missing->renderers.push_back(gone->Owner()->GetComponent<Renderer>());
    DestroyNow(gone->Owner());
    missing->SetEnabled(true);
    EXPECT_EQ(log.Count("ShadowCast Missing Renderer:Box"), 1);
    EXPECT_THAT(MShadowManager::casterList(), ElementsAre(empty));

    // A zero vector cannot be normalised, so it must stay exactly zero and not become NaN. No ray
    // along it meets the ground, which keeps the next caster off the list.
    MShadowCaster::SetLightDirection(0, 0, 0);
    EXPECT_EQ(MShadowCaster::lightDirection, Vector3(0.0f));
    const auto unlit = Caster({0, 1, -3});
    EXPECT_FALSE(unlit->isGoodPlaneIntersect);
    EXPECT_THAT(MShadowManager::casterList(), ElementsAre(empty));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(MassiveShadows, TheAtlasHoldsEachCastersSilhouetteAndTheGroundShowsItUnderItsOwner) {
    const auto camera = Create<SceneObject>("Eye")->AddComponent<Camera>();
    // The view is 16 units high and the ground 20 units wide, so samples beside a shadow see white
    // ground and not the background.
    camera->GetTransform()->SetPosition({0, 20, 0});
    camera->GetTransform()->SetEulerAngles({90, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 8.0f;
    const auto ground = Create<SceneObject>("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = Mesh::Quad();
    ground->GetTransform()->SetEulerAngles({90, 0, 0});
    ground->GetTransform()->SetLocalScale(Vector3(20.0f));
    ground->SetSharedMaterial(Paint(kWhite));

    MShadowManager::Init(false);
    // In this order the three take tiles 0, 1 and 2 of the top row. A tile maps 4 units to 128
    // pixels, 32 per unit, and the slanted light foreshortens height and depth. The pole comes out
    // about 10 pixels wide and 85 high, the slab 96 by 61 and the box 32 by 44, which leaves the
    // comparisons below a wide margin.
    const auto pole = Caster({0, 1.5f, -4}, {0.3f, 3, 0.3f});
    const auto slab = Caster({0, 2, 0}, {3, 0.3f, 3});
    const auto box = Caster({0, 1, 4});
    const Image atlas = Atlas()->megaTexture->Read();
    Testing::KeepPicture(atlas, "massive_shadows_atlas");

    const Rect poleArea = DarkArea(atlas, TileTargetPixels(0, 0));
    const Rect slabArea = DarkArea(atlas, TileTargetPixels(1, 0));
    const Rect boxArea = DarkArea(atlas, TileTargetPixels(2, 0));
    EXPECT_GT(poleArea.height, 3 * poleArea.width) << testing::PrintToString(poleArea);
    EXPECT_GT(slabArea.width, slabArea.height) << testing::PrintToString(slabArea);
    EXPECT_GT(boxArea.width, poleArea.width * 2);
    EXPECT_LT(boxArea.width, slabArea.width);
    // Each silhouette stands in the middle of its own tile, and the other tiles stay white.
    EXPECT_LT(atlas.At(64, 1024 - 64).r, 0.5f);
    EXPECT_LT(atlas.At(128 + 64, 1024 - 64).r, 0.5f);
    // Three tiles end at 3 * 128 = 384 and the top row starts at 1024 - 128 = 896, so these two
    // areas cover the rest of the atlas.
    EXPECT_EQ(DarkArea(atlas, {384, 0, 640, 1024}), Rect());
    EXPECT_EQ(DarkArea(atlas, {0, 0, 384, 896}), Rect());

    const auto shadowAt = [&](const Image& frame, Vector3 world) {
        const Vector3 point = camera->WorldToScreen(world);
        return frame.At(static_cast<int>(point.x), static_cast<int>(point.y)).r;
    };
    // Each caster's middle casts along the light to the middle of its quad.
    const auto middle = [](const MShadowCaster& caster) {
        // The light shifts a shadow by 1.5 units in x for each unit of the caster's height. The
        // box at (0, 1, 4) gives (1.5, 0, 4), which lies beside the box, so the camera overhead
        // sees the ground there and not the caster.
        Vector3 sum(0.0f);
        for (const Vector3 corner : caster.m_corners) {
            sum += corner / 4.0f;
        }
        return Vector3(sum.x, 0, sum.z);
    };
    Image frame = screen.Frame();
    Testing::KeepPicture(frame, "massive_shadows_ground");
    for (const auto& caster : {pole, slab, box}) {
        EXPECT_LT(shadowAt(frame, middle(*caster)), 0.8f) << caster->GetTransform()->Position().z;
    }
    // The pole's shadow is narrow and the slab's wide: each quad shows its own caster's tile.
    EXPECT_GT(shadowAt(frame, middle(*pole) + Vector3(0, 0, 1)), 0.95f);
    // One unit along z is well inside the slab's half width of 1.5 but far outside the pole's
    // 0.15.
    EXPECT_LT(shadowAt(frame, middle(*slab) + Vector3(0, 0, 1)), 0.8f);
    // Between the two shadows: the slab's ends at z = -1.5 and the pole's begins at about -3.85.
    EXPECT_GT(shadowAt(frame, {3, 0, -2}), 0.95f);

    // A moved caster keeps its shadow until it is created again; then silhouette and quad move together.
    const Vector3 before = middle(*box);
    box->GetTransform()->SetPosition({2, 1, 5});
    // The height is unchanged, so the shadow's middle moves by the box's own step, from (1.5, 0,
    // 4) to (3.5, 0, 5).
    MShadowManager::ReCreateAllCaster();
    frame = screen.Frame();
    EXPECT_THAT(middle(*box), Near(before + Vector3(2, 0, 1)));
    EXPECT_LT(shadowAt(frame, middle(*box)), 0.8f);
    EXPECT_GT(shadowAt(frame, before + Vector3(0, 0, -0.8f)), 0.95f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(MassiveShadows, AlphaClippingCastsOnlyWhereTheMainTextureIsOpaque) {
    MShadowManager::Init(true);
    const auto clear = Caster({0, 1, 0});
    const auto seeThrough = Paint(Testing::kRed);
    seeThrough->SetTexture(MainTextureId(), Texture::Plain(kTransparent));
    // The box was already drawn in opaque red when it was created, so the new material shows only
    // after a re-creation. That moves the caster from tile 0 to tile 1, and the solid box then
    // takes tile 2.
    clear->renderers.front()->SetSharedMaterial(seeThrough);
    MShadowManager::ReCreateAllCaster();
    const auto solid = Caster({3, 1, 0});

    const Image atlas = Atlas()->megaTexture->Read();
    EXPECT_EQ(clear->tileInfo->ID, 1);
    EXPECT_EQ(DarkArea(atlas, TileTargetPixels(1, 0)), Rect());
    EXPECT_NE(DarkArea(atlas, TileTargetPixels(2, 0)), Rect());
    EXPECT_EQ(solid->tileInfo->ID, 2);
    EXPECT_TRUE(Atlas()->AlphaClipMat.empty()) << "the copies go once the tile is drawn";
}

TEST_F(MassiveShadows, TooManyQuadsLeaveTheMeshEmptyWithAnError) {
    MShadowManager::Init(false);
    const auto caster = Caster({0, 1, 0});
    const Handle<MShadowMesh> mesh = MShadowManager::shadowMesh;
    mesh->RecreateStaticGeometry();
    ASSERT_TRUE(mesh->GetFilterMesh());
    // With 64 tiles the limit is out of reach for casters added normally, so the list is filled
    // directly with one handle repeated. The mesh was built once before this, so its absence
    // afterwards shows that the old one does not stay in place.
    mesh->m_shadows.assign(kMaxShadows, caster);
    mesh->RecreateStaticGeometry();
    EXPECT_FALSE(mesh->GetFilterMesh());
    EXPECT_EQ(log.Count("Too many shadows. limit is 16250"), 1);
}

}  // namespace
}  // namespace Torvik::Experimental
