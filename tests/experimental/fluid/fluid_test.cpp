/*
 * Exercises a liquid container, whose fill level sets the surface height handed to its shader, and
 * an hourglass that moves the levels of two such containers according to its tilt. The first tests
 * look at numbers: clamping, the sway after a move and the tilt limits. The later ones put
 * containers under a turning root and check levels, particle stream and rendered rows. Tests step
 * time with screen.Frame(seconds), and Frame(0.0f) renders without moving the clock. The script
 * test repeats the level sums through Lua.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "experimental/fluid/hour_glass.h"
#include "support/log_capture.h"

namespace Torvik::Experimental::Fluid {
namespace {

using namespace Engine;

// The colour expected of the liquid in the pictures. LiquidRows relies on its blue of 0.9 lying
// above the 0.5 that it tests for.
constexpr Color kLiquid{0.2f, 0.5f, 0.9f, 1.0f};

class FluidTest : public ExperimentalTest {
protected:
    FluidTest() : ExperimentalTest(64, 64) {}

    /// A unit cube of liquid at `position`, under `parent` when given, with a material of its own.
    Handle<LiquidContainer> Vessel(Vector3 position, Handle<SceneObject> parent = nullptr) {
        const auto object = Create<SceneObject>("Bulb");
        if (parent) {
            object->GetTransform()->SetParent(parent->GetTransform(), false);
        }
        // Set after parenting and as a local position, so it is measured from the root and the
        // bulb turns with it.
        object->GetTransform()->SetLocalPosition(position);
        const auto renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Cube();
        renderer->SetSharedMaterial(Create<Material>(Shader::Find("Experimental/Fluid/Liquid")));
        const auto container = object->AddComponent<LiquidContainer>();
        container->liquidRender = renderer;
        return container;
    }

    /// Looks along +Z at the five units about the origin: 12.8 pixels a unit.
    void SideCamera() {
        const auto camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->orthographic = true;
        camera->orthographicSize = 2.5f;
    }

    Testing::LogCapture log;
};

/// The rows of liquid in the column through the middle of the picture, in the lower and the upper half.
std::pair<int, int> LiquidRows(const Image& picture) {
    int lower = 0;
    int upper = 0;
    // Row 0 is the bottom of the picture. With a height of 64, rows 0 to 31 count as lower and 32
    // to 63 as upper.
    for (int y = 0; y < picture.Height(); ++y) {
        if (picture.At(picture.Width() / 2, y).b > 0.5f) {
            (y < picture.Height() / 2 ? lower : upper) += 1;
        }
    }
    return {lower, upper};
}

TEST_F(FluidTest, LevelsAreClampedAndAVolumeOrInertnessOfZeroStoresNoNaN) {
    const Handle<LiquidContainer> vessel = Vessel({0, 0, 0});
    vessel->SetVolume(2.0f);
    // 3 of a volume of 2 would be a share of 1.5; it is held at 1, and FillAmount() gives it back
    // as 1 x 2 = 2.
    vessel->SetFillAmount(3.0f);
    EXPECT_EQ(vessel->fillAmountPercent, 1.0f);
    EXPECT_EQ(vessel->FillAmount(), 2.0f);

    vessel->SetVolume(0.0f);
    // With no volume, amount / volume would be 0 / 0 = NaN or an infinity; all three amounts must
    // store an empty level instead.
    for (const float amount : {0.0f, 1.0f, -1.0f}) {
        vessel->SetFillAmount(amount);
        EXPECT_EQ(vessel->fillAmountPercent, 0.0f) << amount;
    }

    vessel->SetFillAmountPercent(-1.0f);
    EXPECT_EQ(vessel->fillAmountPercent, 0.0f);
    EXPECT_FALSE(vessel->liquidRender->IsEnabled()) << "an empty vessel shows no liquid";
    vessel->SetFillAmountPercent(0.5f);
    EXPECT_TRUE(vessel->liquidRender->IsEnabled());
    // m = 0.1 + 0.5 x 0.89 of the unit box from -0.5.
    EXPECT_NEAR(vessel->surfaceLevel.y, -0.5f + 0.545f, 1e-6f);
    EXPECT_EQ(vessel->MaterialInstance()->GetVector("_SurfaceLevel"), Vector4(vessel->surfaceLevel, 0.0f));

    // Shaken hard, then held still with no inertness at all: level, and no number that is not one.
    vessel->inertness = 0.0f;
    // A jump of 3 in one frame would sway a vessel with inertness. Exact equality with (0, -1, 0)
    // also rules out NaN, which equals nothing.
    vessel->GetTransform()->SetPosition({3, 0, 0});
    screen.Frame();
    EXPECT_EQ(vessel->gravityDirection, Vector3(0, -1, 0));
    EXPECT_EQ(vessel->MaterialInstance()->GetVector("_GravityDirection"), Vector4(0, -1, 0, 0));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(FluidTest, AShakenVesselSloshesAndSettlesBackToLevel) {
    const Handle<LiquidContainer> vessel = Vessel({0, 0, 0});
    vessel->inertness = 1.0f;
    screen.Frame(0.25f);  // a quarter of a second in, the sway's sine is at its peak
    vessel->GetTransform()->SetPosition({0.1f, 0, 0});
    // No time passes here, so the sine stays at its peak while the component sees the move.
    screen.Frame(0.0f);
    EXPECT_GT(std::abs(vessel->gravityDirection.x), 0.05f) << "the move sways the surface";
    EXPECT_EQ(vessel->gravityDirection.y, -1.0f);
    const float swayed = glm::length(vessel->waveAcm);
    // The sway decays by frames, even when no time passes. To fall to a millionth in 2000 frames
    // it must shrink by about 0.7 % a frame on average: 0.9931 to the power 2000 is about 1e-6.
    for (int frame = 0; frame < 2000; ++frame) {
        screen.Frame(0.0f);
    }
    EXPECT_LT(glm::length(vessel->waveAcm), swayed * 1e-6f);
    EXPECT_NEAR(vessel->gravityDirection.x, 0.0f, 1e-5f);

    // Too full to slosh.
    vessel->fillAmountPercent = 1.0f;
    // A bigger move than before, 0.4 against 0.1, so a still surface comes from the level and not
    // from a small push.
    vessel->GetTransform()->SetPosition({0.5f, 0, 0});
    screen.Frame(0.0f);
    EXPECT_EQ(vessel->gravityDirection, Vector3(0, -1, 0));
}

TEST_F(FluidTest, TheHourglassMovesItsBulbsOnlyNearUprightAndStreamsOnlyNearerStill) {
    struct Case {
        float upright;
        bool moves;
        bool streams;
    };
    // `upright` is 1 when the glass stands and -1 when it is turned over. The cases put the limit
    // for moving between 0.5 and 0.75 and the one for streaming between 0.75 and 0.85, whichever
    // way up the glass is.
    for (const Case& c : {Case{1.0f, true, true}, Case{-0.85f, true, true}, Case{0.75f, true, false},
                          Case{-0.75f, true, false}, Case{0.5f, false, false}}) {
        SCOPED_TRACE(c.upright);
        // The arguments are the top's lowest and highest level, then the bottom's. Upright, the
        // top runs to its lowest, 0.2, and the bottom to its highest, 0.3; turned over, they run
        // to 0.4 and 0.1.
        const HourGlassTargets targets = HourGlassTargetsFor(c.upright, 0.2f, 0.4f, 0.1f, 0.3f);
        EXPECT_EQ(targets.moves, c.moves);
        if (c.moves) {
            EXPECT_EQ(targets.top, c.upright > 0 ? 0.2f : 0.4f);
            EXPECT_EQ(targets.bottom, c.upright > 0 ? 0.3f : 0.1f);
        }
        EXPECT_EQ(HourGlassStreams(c.upright), c.streams);
    }
    EXPECT_EQ(MoveFill(0.0f, 1.0f, 0.5f), 0.25f);
    EXPECT_EQ(MoveFill(0.0f, 1.0f, 5.0f), 1.0f) << "a long frame goes no further than the target";

    const auto root = Create<SceneObject>("HourGlass");
    const auto dropper = Create<SceneObject>("Dropper")->AddComponent<ParticleEmitter>();
    // The emitter must not start by itself, or IsEmitting() would not show that the hourglass
    // started it.
    dropper->playOnEnable = false;
    const auto glass = root->AddComponent<HourGlass>();
    glass->Container_Top = Vessel({0, 1, 0}, root);
    glass->Container_Bottom = Vessel({0, -1, 0}, root);
    glass->Middle_WaterDropper = dropper;
    EXPECT_EQ(glass->CacheTrans, root->GetTransform());
    screen.Frame();
    EXPECT_TRUE(dropper->IsEmitting());
    EXPECT_LT(glass->Container_Top->fillAmountPercent, 0.5f);

    // Leant to |u| = 0.75: the stream stops, the sand still runs.
    root->GetTransform()->SetEulerAngles({0, 0, std::acos(0.75f) * kRadiansToDegrees});
    const float before = glass->Container_Top->fillAmountPercent;
    screen.Frame();
    EXPECT_FALSE(dropper->IsEmitting());
    // The live particles are gone in the same frame, not just the supply of new ones.
    EXPECT_EQ(dropper->Count(), 0);
    EXPECT_LT(glass->Container_Top->fillAmountPercent, before);

    // The cosine of 60 degrees is 0.5, under the limit for moving, so the level must stay exactly
    // as it was.
    root->GetTransform()->SetEulerAngles({0, 0, 60});
    const float lying = glass->Container_Top->fillAmountPercent;
    screen.Frame();
    EXPECT_EQ(glass->Container_Top->fillAmountPercent, lying);
    // Checked before the bulb is taken away, because that step logs an error on purpose.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Without a bulb the sand stands still, and it says so once; the stream still follows the tilt.
    glass->Container_Bottom = nullptr;
    root->GetTransform()->SetEulerAngles({0, 0, 180});
    screen.Frame();
    screen.Frame();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no bottom container")));
    EXPECT_TRUE(dropper->IsEmitting());
}

TEST_F(FluidTest, AFlippedHourglassDrainsBack) {
    SideCamera();
    const auto root = Create<SceneObject>("HourGlass");
    const auto glass = root->AddComponent<HourGlass>();
    glass->Container_Top = Vessel({0, 1, 0}, root);
    glass->Container_Bottom = Vessel({0, -1, 0}, root);
    for (float* fill : {&glass->Container_TopFill_Min, &glass->Container_BottomFill_Min}) {
        *fill = 0.05f;
    }
    for (float* fill : {&glass->Container_TopFill_Max, &glass->Container_BottomFill_Max}) {
        *fill = 0.95f;
    }
    // The levels are written straight to the fields before the first frame, top at its highest and
    // bottom at its lowest, as in an hourglass just turned.
    glass->Container_Top->fillAmountPercent = 0.95f;
    glass->Container_Bottom->fillAmountPercent = 0.05f;

    // Thirty frames of one second let the levels reach their targets; the closing frame of zero
    // seconds gives the picture without moving them further.
    const auto settle = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            screen.Frame(1.0f);
        }
        return screen.Frame(0.0f);
    };
    const Image upright = settle();
    Testing::KeepPicture(upright, "hourglass_upright");
    // The lower bulb's centre, one unit down, lies near row 32 - 12.8 = 19.2, so row 20 is well
    // inside it.
    EXPECT_THAT(upright.At(32, 32 - 12), Testing::IsColor(kLiquid, 0.26f)) << "the lower bulb is full";
    const auto [lowerUpright, upperUpright] = LiquidRows(upright);
    // A bulb is 12.8 pixels high; nearly full is 95 % of 89 % past the 10 % that an empty one keeps.
    EXPECT_NEAR(lowerUpright, 12, 1);
    // A level of 0.05 leaves 0.1 + 0.05 x 0.89 = 0.1445 of the cube, about 1.8 rows.
    EXPECT_LE(upperUpright, 2);

    root->GetTransform()->SetEulerAngles({0, 0, 180});
    // With zero seconds the turn shows before any sand has run.
    const Image flipped = screen.Frame(0.0f);
    Testing::KeepPicture(flipped, "hourglass_flipped");
    EXPECT_NEAR(LiquidRows(flipped).second, 12, 1) << "the full bulb is on top now";

    const Image drained = settle();
    Testing::KeepPicture(drained, "hourglass_drained");
    const auto [lowerDrained, upperDrained] = LiquidRows(drained);
    EXPECT_NEAR(lowerDrained, 12, 1);
    EXPECT_LE(upperDrained, 2);
    // Turned over, the top container runs to Container_TopFill_Max, 0.95, while the bottom one
    // empties to 0.05.
    EXPECT_EQ(glass->Container_Top->fillAmountPercent > 0.9f, true) << "the top container is below now";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(FluidTest, ScriptsAddContainersByClassNameAndDriveTheirLevels) {
    // 1 of a volume of 4 is 0.25, which a float holds exactly, so == works. The surface height
    // 0.045 has no exact float, hence the 1e-6 margin. With the cup at the origin, the plane's
    // distance along its upward normal is the same 0.045.
    lua.Run(R"(
        local object = Engine.SceneObject.New("Cup")
        local renderer = object:AddComponent(Engine.MeshRenderer)
        renderer.mesh = Engine.Mesh.cube
        renderer.sharedMaterial = Engine.Material.New(Engine.Shader.Find("Experimental/Fluid/Liquid"))
        local cup = object:AddComponent(Torvik.Experimental.Fluid.LiquidContainer)
        cup.liquidRender = renderer
        cup.Volume = 4
        cup.FillAmount = 1
        assert(cup.fillAmountPercent == 0.25, cup.fillAmountPercent)
        cup.FillAmountPercent = 0.5
        assert(math.abs(cup.SurfaceLevel.y - 0.045) < 1e-6, cup.SurfaceLevel.y)
        assert(cup.LiquidMesh == renderer.mesh)
        local plane = cup:GenerateSurfacePlane()
        assert(plane.normal.y == 1 and math.abs(plane.distance - 0.045) < 1e-6)
        assert(cup.MaterialInstance:GetVector("_SurfaceLevel").y == cup.SurfaceLevel.y)
    )");
}

}  // namespace
}  // namespace Torvik::Experimental::Fluid
