/*
 * Checks the table of lights behind the tiled culling: which lights enter it, at which entries and
 * how many find no room, and also the sum that turns a screen size into a grid of tiles. Lights
 * are numbered by their x, so Source() can tell from an entry alone which light it holds.
 * FillLightTable gets its lights as a list, so the tests render no frames.
 */
#include "experimental/forward_plus/light_table.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "experimental/experimental_test.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using Engine::Handle;
using Graphics::RealtimeLight;
using Graphics::RealtimeLightGroup;

/// Point lights at x = 0, 1, 2, ..., each with a range and colour that tell it apart.
RealtimeLightGroup::LightList PointLights(int count) {
    RealtimeLightGroup::LightList lights;
    for (int i = 0; i < count; ++i) {
        const Handle<RealtimeLight> light = RealtimeLight::CreatePointLight();
        light->GetTransform()->SetPosition({static_cast<float>(i), 2.0f, 0.0f});
        light->lightComp->color = {0.5f, 0.25f, 1.0f, 1.0f};
        light->lightComp->intensity = 2.0f;
        light->lightComp->range = 1.0f + static_cast<float>(i);
        lights.push_back(light);
    }
    return lights;
}

/// Which point light an entry holds, by its place; -1 for an empty entry.
int Source(const LightData& entry) {
    // `enabled` is tested first, since an empty entry's position is 0 as well, the same x as light
    // 0.
    return entry.enabled == 0.0f ? -1 : static_cast<int>(entry.worldSpacePosition.x);
}

using LightTableTest = ExperimentalTest;

TEST_F(LightTableTest, TakesThePointLightsThatTheFourPublishedSlotsLeave) {
    struct Case {
        std::size_t directional;
        int points;
        std::vector<int> sources;
    };
    for (const Case& test : {
             // Directional lights take the four slots first. With 2 of them, points 0 and 1 fill
             // the other two slots and light 2 goes to the table. With 6, no slot is left for
             // points; the count is unsigned, so a plain 4 - 6 would wrap round.
             Case{0, 6, {4, 5}},
             Case{2, 3, {2}},
             Case{1, 3, {}},
             Case{4, 3, {0, 1, 2}},
             Case{6, 2, {0, 1}},
         }) {
        LightTable table;
        // Junk in the whole table beforehand: an entry that the fill failed to clear would be read
        // as light 9.
        table.fill({{9.0f, 9.0f, 9.0f}, 1.0f, {1.0f, 1.0f, 1.0f}, 9.0f});
        EXPECT_EQ(FillLightTable(table, test.directional, PointLights(test.points)), 0);
        std::vector<int> sources;
        for (const LightData& entry : table) {
            if (Source(entry) >= 0) {
                sources.push_back(Source(entry));
            }
        }
        EXPECT_EQ(sources, test.sources) << test.directional << " directional, " << test.points << " point";
        for (std::size_t k = test.sources.size(); k < table.size(); ++k) {
            const LightData& entry = table[k];
            ASSERT_TRUE(entry.enabled == 0.0f && entry.range == 0.0f && entry.worldSpacePosition == Engine::Vector3{} &&
                        entry.color == Engine::Vector3{})
                << "entry " << k << " is not empty";
        }
    }

    LightTable table;
    // Light 4 is the first past the four slots: x = 4, range 1 + 4 = 5, colour (0.5, 0.25, 1) x 2
    // = (1, 0.5, 2).
    FillLightTable(table, 0, PointLights(5));
    EXPECT_EQ(table[0].worldSpacePosition, Engine::Vector3(4.0f, 2.0f, 0.0f));
    EXPECT_EQ(table[0].color, Engine::Vector3(1.0f, 0.5f, 2.0f)) << "the colour times the intensity";
    EXPECT_EQ(table[0].range, 5.0f);
}

TEST_F(LightTableTest, KeepsTheFirst256AndLeavesTheEntryOfAGoneOrDarkLightEmpty) {
    // Four published, 256 entries and 3 over make 263 lights. Entry n holds light n + 4, so the
    // lights spoiled below belong to entries 10, 20 and 30.
    RealtimeLightGroup::LightList lights = PointLights(4 + kLightTableSize + 3);
    Engine::DestroyNow(lights[4 + 10]->Owner());
    Engine::DestroyNow(lights[4 + 20]->lightComp);
    lights[4 + 30]->lightComp->intensity = std::numeric_limits<float>::quiet_NaN();

    const Testing::LogCapture log;
    LightTable table;
    EXPECT_EQ(FillLightTable(table, 0, lights), 3) << "three lights find no room";
    EXPECT_EQ(Source(table[30]), -1) << "the group leaves a light that is not finite dark, and so does the table";
    EXPECT_EQ(table[30].color, Engine::Vector3{});
    EXPECT_EQ(log.Errors().size(), 1U);
    EXPECT_EQ(Source(table[9]), 13);
    EXPECT_EQ(Source(table[10]), -1) << "a light that is gone leaves its place empty";
    // Later lights do not move up into the gap: entry 11 still holds light 11 + 4 = 15.
    EXPECT_EQ(Source(table[11]), 15);
    EXPECT_EQ(Source(table[20]), -1) << "so does one whose light is gone";
    EXPECT_EQ(Source(table[kLightTableSize - 1]), 4 + kLightTableSize - 1);
}

TEST(LightTiles, CoverEveryPixel) {
    struct Case {
        int width, height, x, y;
    };
    // Sides are divided by 16 and rounded up: 1080 / 16 = 67.5 gives 68, 720 / 16 = 45 stays, and
    // a single pixel still needs a tile.
    for (const Case& test : {Case{1920, 1080, 120, 68}, Case{1280, 720, 80, 45}, Case{1, 1, 1, 1}, Case{17, 16, 2, 1},
                             Case{64, 33, 4, 3}}) {
        const TileGrid tiles = TilesOver(test.width, test.height);
        EXPECT_EQ(tiles.x, test.x) << test.width << " x " << test.height;
        EXPECT_EQ(tiles.y, test.y) << test.width << " x " << test.height;
    }
}

}  // namespace
}  // namespace Torvik::Experimental
