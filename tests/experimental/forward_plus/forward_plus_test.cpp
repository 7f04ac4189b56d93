/*
 * Tests tiled light culling by comparing rendered pictures and by reading back the light list of
 * each screen tile. The light group publishes four lights directly; others go into a table, whose
 * entries are listed per tile for the lit shader. A test places its lamps, adds the culling to the
 * camera and renders a frame before it reads the table or the lists. Pictures are held against one
 * that walks the whole table or one without culling. Further tests cover the limits, teardown,
 * unusable display modes, the static helper and a device without compute.
 */
#include "experimental/forward_plus/forward_plus_man.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/properties.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "experimental/experimental_test.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using Engine::Handle;
using Engine::Vector3;
using Graphics::RealtimeLight;
using Graphics::RealtimeLightGroup;

// Ten by six tiles of 16 pixels, with none cut off at the edge.
constexpr int kWidth = 160;
constexpr int kHeight = 96;

/// A floor under a camera that looks down on it at a slant, lit by the light group's point lights and, through the
/// tiles, by those that it leaves unpublished.
class TiledLights : public ExperimentalTest {
protected:
    TiledLights() : ExperimentalTest(kWidth, kHeight) {
        group = RealtimeLightGroup::Create();
        material = Engine::Create<Engine::Material>(Engine::Shader::Find("Torvik/ForwardPlus/Lit"));
        material->SetColor("_Color", {0.8f, 0.8f, 0.8f, 1.0f});
        const auto floor = Engine::Create<Engine::SceneObject>("Floor");
        floor->GetTransform()->SetLocalScale({40.0f, 1.0f, 40.0f});
        const auto drawn = floor->AddComponent<Engine::MeshRenderer>();
        drawn->mesh = FloorMesh();
        drawn->SetSharedMaterial(material);
        const auto eye = Engine::Create<Engine::SceneObject>("Eye");
        eye->GetTransform()->SetPosition({0.0f, 9.0f, -8.0f});
        eye->GetTransform()->SetEulerAngles({50.0f, 0.0f, 0.0f});
        camera = eye->AddComponent<Engine::Camera>();
        camera->backgroundColor = Engine::kBlack;
    }

    // A unit square in the XZ plane, as two triangles that share the diagonal 0-2. The scale of 40
    // on its object stretches it to 20 units each way, and its height stays 0, which Reaching()
    // counts on.
    static Handle<Engine::Mesh> FloorMesh() {
        Engine::MeshData data;
        data.positions = {{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}};
        data.normals.assign(4, {0.0f, 1.0f, 0.0f});
        data.subMeshes = {{0, 1, 2, 0, 2, 3}};
        return Engine::Create<Engine::Mesh>(std::move(data));
    }

    /// At `place`, of `range`, in a colour of its own.
    Handle<RealtimeLight> Lamp(Vector3 place, float range) {
        const auto lamp = RealtimeLight::CreatePointLight();
        lamp->GetTransform()->SetPosition(place);
        // The number of lamps so far picks the hue: 0 for the first, 0.37 for the second.
        // Different colours make a lost or swapped light change the picture, and 0.5 + 0.5 x
        // cosine keeps each channel within 0 to 1.
        const float hue = static_cast<float>(lamps.size()) * 0.37f;
        lamp->lightComp->color = {0.5f + 0.5f * std::cos(hue), 0.5f + 0.5f * std::cos(hue + 2.1f),
                                  0.5f + 0.5f * std::cos(hue + 4.2f), 1.0f};
        lamp->lightComp->intensity = 1.5f;
        lamp->lightComp->range = range;
        lamps.push_back(lamp);
        return lamp;
    }

    /// The four that the group publishes, then a grid of `columns` x `rows` just over the floor.
    void Lamps(int columns, int rows, float range) {
        // Order matters: with no directional light the group takes the first four point lights, so
        // these have to be made before the grid. They stand at x = -6, -2, 2 and 6.
        for (int i = 0; i < 4; ++i) {
            Lamp({-6.0f + 4.0f * static_cast<float>(i), 2.0f, 6.0f}, 3.0f);
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // The grid is centred on the origin: with 8 columns, x runs from (0 - 3.5) x 1.4 =
                // -4.9 to 4.9.
                Lamp({(static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * 1.4f, 0.3f,
                      (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * 1.4f},
                     range);
            }
        }
    }

    Handle<ForwardPlusMan> Culling() { return camera->Owner()->AddComponent<ForwardPlusMan>(); }

    /// What the camera shows, with the lit shader walking the tiles or the whole table.
    Engine::Image Picture(bool everyLight) {
        // The keyword stays on the material until the next call, so a frame drawn later without
        // Picture() uses the last choice.
        material->SetKeyword("FORWARD_PLUS_ALL_LIGHTS", everyLight);
        return screen.Frame();
    }

    /// The lights of the table that reach the floor seen through some pixel of each tile.
    std::vector<std::set<int>> Reaching(const std::vector<LightData>& table) const {
        // Works the answer out on the CPU from the geometry, apart from the culling itself. It
        // tests the floor point under each pixel's centre, so a set is the least that its tile
        // must hold; the culling may list more.
        const TileGrid tiles = TilesOver(kWidth, kHeight);
        std::vector<std::set<int>> reached(static_cast<std::size_t>(tiles.Count()));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Engine::Ray ray = camera->ScreenRay({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                // The ray meets y = 0 where origin.y + t x direction.y = 0: from height 9 with
                // direction.y = -0.9, t is 10. This needs rays that are not level.
                const Vector3 floor = ray.PointAt(-ray.origin.y / ray.direction.y);
                for (int i = 0; i < static_cast<int>(table.size()); ++i) {
                    if (table[i].enabled != 0.0f &&
                        glm::distance(floor, table[i].worldSpacePosition) < table[i].range) {
                        // Tiles are numbered row by row: pixel (35, 20) lies in column 2 of row 1,
                        // so its tile is 1 x 10 + 2 = 12.
                        reached[(y / kLightTileSize) * tiles.x + x / kLightTileSize].insert(i);
                    }
                }
            }
        }
        return reached;
    }

    Handle<RealtimeLightGroup> group;
    Handle<Engine::Material> material;
    Handle<Engine::Camera> camera;
    std::vector<Handle<RealtimeLight>> lamps;
};

// The largest gap in one colour channel of one pixel, so a single wrong tile is not averaged away.
// `b` is read at the places of `a`, so both must have the same size; alpha is left out.
float LargestDifference(const Engine::Image& a, const Engine::Image& b) {
    float largest = 0.0f;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Engine::Color p = a.At(x, y);
            const Engine::Color q = b.At(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

TEST_F(TiledLights, MatchEveryLightOfTheTableAndListEachLightThatReachesATile) {
    // 68 lamps: the four published ones and 64 for the table.
    Lamps(8, 8, 1.3f);
    const auto culling = Culling();
    static_cast<void>(screen.Frame());
    const std::vector<LightData> table = culling->LightTable();
    ASSERT_EQ(std::count_if(table.begin(), table.end(), [](const LightData& entry) { return entry.enabled != 0.0f; }),
              64);

    const Engine::Image tiled = Picture(false);
    const Engine::Image everyLight = Picture(true);
    Testing::KeepPicture(tiled, "tiled_lights");
    EXPECT_LT(LargestDifference(tiled, everyLight), 0.01f);
    // These two checks keep the comparison from passing on a picture that is lit all over or dark
    // all over.
    EXPECT_GT(Testing::CountPixels(tiled, Engine::kBlack, 0.05f), 0) << "the floor between the lamps is dark";
    EXPECT_LT(Testing::CountPixels(tiled, Engine::kBlack, 0.05f), kWidth * kHeight / 2) << "the lamps light it";

    static_cast<void>(Picture(false));
    const std::vector<std::vector<int>> lists = culling->ReadLightLists();
    const std::vector<std::set<int>> reached = Reaching(table);
    ASSERT_EQ(lists.size(), reached.size());
    std::size_t found = 0;
    for (std::size_t tile = 0; tile < lists.size(); ++tile) {
        const std::set<int> held(lists[tile].begin(), lists[tile].end());
        EXPECT_TRUE(std::ranges::includes(held, reached[tile])) << "tile " << tile;
        EXPECT_LE(held.size(), lists[tile].size()) << "no light twice";
        found += reached[tile].size();
    }
    // An empty set is included in any list, so the loop would pass with nothing reached. More than
    // 64 pairs of tile and light show that it had work to do.
    EXPECT_GT(found, 64U);

    // The debug view darkens each tile's edges and tints it by its count: a deep blue where it holds none.
    culling->DebugView = true;
    const Engine::Image debug = Picture(false);
    Testing::KeepPicture(debug, "tiled_lights_debug");
    const auto brightness = [](Engine::Color c) { return c.r + c.g + c.b; };
    // The number of the fullest tile. Below, the remainder by tiles.x gives its column and the
    // quotient its row, each times the tile size for the pixel at its corner.
    const int lit = std::ranges::max_element(lists, {}, &std::vector<int>::size) - lists.begin();
    const TileGrid tiles = TilesOver(kWidth, kHeight);
    const int x = (lit % tiles.x) * kLightTileSize;
    const int y = (lit / tiles.x) * kLightTileSize;
    // Pixel x is the tile's first column, its edge, and x + 8 its middle, both in the same row.
    EXPECT_LT(brightness(debug.At(x, y + 8)), 0.8f * brightness(debug.At(x + 8, y + 8))) << "a tile's edge";
    const int empty = std::ranges::find_if(lists, &std::vector<int>::empty) - lists.begin();
    // If no tile were empty, find_if would give the end, index 60, and the pixel read below would
    // lie outside the picture.
    ASSERT_LT(empty, tiles.Count());
    const Engine::Color none = debug.At((empty % tiles.x) * kLightTileSize + 8, (empty / tiles.x) * kLightTileSize + 8);
    EXPECT_GT(none.b, none.r + 0.04f) << "a tile without lights";
    culling->DebugView = false;

    // Without the tiles the floor has only the four published lights.
    culling->SetEnabled(false);
    const Engine::Image published = Picture(false);
    EXPECT_GT(LargestDifference(tiled, published), 0.2f);
}

TEST_F(TiledLights, ATileListsAtMost64LightsThoseFirstInTheTable) {
    // The lamps share one place and range, so a tile that one of the table's 70 reaches is reached
    // by all 70, more than a list can hold.
    for (int i = 0; i < 4 + 70; ++i) {
        Lamp({0.0f, 0.3f, 0.0f}, 2.0f);
    }
    const auto culling = Culling();
    static_cast<void>(screen.Frame());
    static_cast<void>(screen.Frame());
    const std::vector<std::vector<int>> lists = culling->ReadLightLists();
    const auto fullest = std::ranges::max_element(lists, {}, &std::vector<int>::size);
    ASSERT_EQ(fullest->size(), 64U);
    std::vector<int> first(64);
    std::iota(first.begin(), first.end(), 0);
    // Equality with 0 to 63 checks both which lights are kept and their order in the list.
    EXPECT_EQ(*fullest, first);
}

TEST_F(TiledLights, Over256LightsLightTheFirst256AndSayItOncePerEnable) {
    // 20 x 13 = 260 lamps beyond the published four, 4 more than the table's 256 entries.
    Lamps(20, 13, 0.5f);
    const Testing::LogCapture log;
    const auto culling = Culling();
    for (int frame = 0; frame < 3; ++frame) {
        static_cast<void>(screen.Frame());
    }
    const std::vector<LightData> table = culling->LightTable();
    // The last entry, 255, holds lamp 4 + 255 = 259, as the four published lamps come first.
    EXPECT_EQ(table.back().worldSpacePosition, lamps[4 + 255]->GetTransform()->Position());
    EXPECT_EQ(log.Count("the last 4 are not lit"), 1);
    // Switching off and on arms the message again; the two frames that follow add one more, not
    // two.
    culling->SetEnabled(false);
    culling->SetEnabled(true);
    static_cast<void>(screen.Frame());
    static_cast<void>(screen.Frame());
    EXPECT_EQ(log.Count("the last 4 are not lit"), 2);
}

TEST_F(TiledLights, ADisabledOrDestroyedCullingLeavesNoCommandsAndNoGlobals) {
    Lamps(4, 4, 1.3f);
    // Taken before there is any culling, as the picture that a removed culling must bring back
    // exactly.
    const Engine::Image without = Picture(false);
    const Testing::LogCapture log;
    // Whether each of the three globals that lit shaders read is bound.
    const auto bound = [] {
        return std::vector<bool>{static_cast<bool>(Engine::ShaderGlobals::Instance().GetTexture("g_lightsGrid")),
                                 static_cast<bool>(Engine::ComputeBuffer::Global("g_lightsIndexBuffer")),
                                 static_cast<bool>(Engine::ComputeBuffer::Global("g_lights"))};
    };
    // The round that disables also destroys its component at the end, so the next round starts
    // with a new one and the camera has one at a time.
    for (const bool destroy : {false, true}) {
        const auto culling = Culling();
        static_cast<void>(screen.Frame());
        const Engine::Image tiled = Picture(false);
        // Shows that the culling did change the picture; without that, the equality at the end of
        // the round would mean nothing.
        ASSERT_GT(LargestDifference(tiled, without), 0.1f);
        EXPECT_THAT(bound(), testing::Each(true));
        if (destroy) {
            // After this the handle is dead, so the component's own state is asked for only in the
            // other branch.
            Engine::DestroyNow(culling);
        } else {
            culling->SetEnabled(false);
            EXPECT_FALSE(culling->CommandBuffer());
            EXPECT_TRUE(culling->LightTable().empty());
        }
        EXPECT_THAT(bound(), testing::Each(false)) << (destroy ? "destroyed" : "disabled");
        EXPECT_EQ(LargestDifference(Picture(false), without), 0.0f) << (destroy ? "destroyed" : "disabled");
        if (!destroy) {
            Engine::DestroyNow(culling);
        }
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TiledLights, ADisplayModeWithoutTilesIsLoggedAndTheFrameRendersWithoutCulling) {
    Lamps(4, 4, 1.3f);
    const Engine::Image without = Picture(false);
    // One side of zero is enough to leave no tiles, so each side is tried alone as well as both
    // together.
    for (const glm::ivec2 mode : {glm::ivec2(0, 0), glm::ivec2(0, kHeight), glm::ivec2(kWidth, 0)}) {
        // Set before the culling is added, because the message is expected as soon as AddComponent
        // returns.
        Engine::Screen::SetDisplayMode(mode);
        const Testing::LogCapture log;
        const auto culling = Culling();
        EXPECT_EQ(log.Count("which has no tiles, so nothing is culled"), 1) << mode.x << " x " << mode.y;
        EXPECT_FALSE(culling->CommandBuffer());
        EXPECT_FALSE(Engine::ComputeBuffer::Global("g_lights"));
        EXPECT_EQ(LargestDifference(Picture(false), without), 0.0f) << mode.x << " x " << mode.y;
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        Engine::DestroyNow(culling);
    }
    // The mode is set through a static call and not held by the fixture, so the test clears it
    // itself.
    Engine::Screen::SetDisplayMode(std::nullopt);
}

TEST_F(TiledLights, FindingEveryLightTakesThePointLightsOfActiveObjects) {
    Lamps(3, 2, 1.3f);
    const auto hidden = Lamp({5.0f, 0.3f, 5.0f}, 1.0f);
    hidden->Owner()->SetActive(false);
    const auto sun = Engine::Create<Engine::SceneObject>("Sun")->AddComponent<Engine::Light>();
    sun->kind = Engine::LightKind::Directional;
    const auto culling = Culling();
    culling->DebugFindAllLight = true;
    static_cast<void>(screen.Frame());

    std::vector<LightData> uploaded(kLightTableSize);
    // Reads the global buffer that the shaders see and not LightTable(), so the upload is checked
    // too.
    Engine::ComputeBuffer::Global("g_lights")->GetData(std::span(uploaded));
    std::set<std::tuple<float, float, float>> found;
    for (const LightData& entry : uploaded) {
        if (entry.enabled != 0.0f) {
            found.emplace(entry.worldSpacePosition.x, entry.worldSpacePosition.y, entry.worldSpacePosition.z);
        }
    }
    std::set<std::tuple<float, float, float>> active;
    for (const Handle<RealtimeLight>& lamp : lamps) {
        // Lamp() put the hidden lamp into `lamps` as well, so it is left out here. Positions
        // identify the lamps, as no two share a place, and comparing sets makes the order in the
        // table irrelevant.
        if (lamp != hidden) {
            const Vector3 at = lamp->GetTransform()->Position();
            active.emplace(at.x, at.y, at.z);
        }
    }
    EXPECT_EQ(found, active) << "all ten active point lights, the published ones too; no hidden or directional one";
}

TEST_F(TiledLights, TheUtilityKeepsOneCullingAndItsSwitch) {
    const Testing::LogCapture log;
    EXPECT_FALSE(ForwardPlusUtil::AddForwardPlus(nullptr));
    EXPECT_EQ(log.Count("Failed to Add ForwardPlus:Cam is Null"), 1);

    // The switch is static and remembered: set while there is no culling, it applies to the one
    // added next. Turning it on again below also leaves it on after the test.
    ForwardPlusUtil::SetEnable(false);
    const auto first = ForwardPlusUtil::AddForwardPlus(camera);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsEnabled()) << "switched off before it came";
    ForwardPlusUtil::SetEnable(true);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_EQ(ForwardPlusUtil::AddForwardPlus(camera), first) << "the same camera keeps its culling";
    EXPECT_EQ(camera->Owner()->GetComponents<ForwardPlusMan>().size(), 1U);

    const auto other = Engine::Create<Engine::SceneObject>("Other")->AddComponent<Engine::Camera>();
    const auto second = ForwardPlusUtil::AddForwardPlus(other);
    EXPECT_EQ(ForwardPlusUtil::current(), second);
    // The first culling is looked for only after a frame; by then its handle must be dead.
    static_cast<void>(screen.Frame());
    EXPECT_FALSE(first) << "a second camera's culling takes the place of the first";
    EXPECT_TRUE(second->IsEnabled());

    // Without a camera on its object the component logs one message that names the object, and
    // reading its lists gives an empty result.
    const auto bare = Engine::Create<Engine::SceneObject>("Bare")->AddComponent<ForwardPlusMan>();
    EXPECT_EQ(log.Count("\"Bare\": the object has no camera"), 1);
    EXPECT_TRUE(bare->ReadLightLists().empty());
    static_cast<void>(screen.Frame());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A plain TEST and not a TiledLights one, so the test makes no TestScreen; the assertion confirms
// that compute is unavailable before the rest relies on it.
TEST(TiledLightsWithoutCompute, DoNothing) {
    const Testing::Lua lua{&Graphics::RegisterRenderingTypes, &RegisterExperimentalTypes};
    ASSERT_FALSE(ForwardPlusMan::IsSupport());
    const auto group = RealtimeLightGroup::Create();
    const auto eye = Engine::Create<Engine::SceneObject>("Eye");
    eye->AddComponent<Engine::Camera>();
    const Testing::LogCapture log;
    const auto culling = eye->AddComponent<ForwardPlusMan>();
    EXPECT_EQ(log.Count("this device runs no compute kernels"), 1);
    RealtimeLight::CreatePointLight();
    // The test runs no frames, so it refreshes the group by hand.
    group->RefreshShaderParams();
    EXPECT_TRUE(culling->LightTable().empty());
    EXPECT_FALSE(culling->CommandBuffer());
    EXPECT_FALSE(Engine::ComputeBuffer::Global("g_lights"));
}

}  // namespace
}  // namespace Torvik::Experimental
