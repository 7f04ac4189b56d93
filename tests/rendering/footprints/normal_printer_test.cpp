/*
 * Follows footprints from being added, through ageing and fading, to the print texture and the lit
 * ground that reads it. The list of footprints belongs to the manager class as a whole, so tests
 * add and tick through static calls, while the fixture supplies the enabled manager that these
 * need. Ageing is checked first on a bare footprint and then in rendered frames, where steps of
 * 0.25 s make up the age. Pictures are reduced to one number each, the greatest deviation found,
 * and compared with tolerances.
 */
#include "rendering/footprints/normal_printer.h"

#include <gmock/gmock.h>

#include "engine/graphics/importers.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "rendering/rendering_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using Manager = NormalPrinterManager;

/// How far the print strays from the upward normal at its most: what a footprint at full strength leaves.
float Dent(const Image& print) {
    float most = 0.0f;
    for (int y = 0; y < print.Height(); ++y) {
        for (int x = 0; x < print.Width(); ++x) {
            const Color color = print.At(x, y);
            // An upward normal has red and blue at 0.5, so these two channels carry the tilt;
            // green is left out.
            most = std::max({most, std::abs(color.r - 0.5f), std::abs(color.b - 0.5f)});
        }
    }
    return most;
}

/// The most that a channel of one picture differs from the other's.
float Difference(const Image& a, const Image& b) {
    float most = 0.0f;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Vector4 apart = glm::abs(ToVector(a.At(x, y)) - ToVector(b.At(x, y)));
            most = std::max({most, apart.r, apart.g, apart.b});
        }
    }
    return most;
}

/// A print camera two units above the origin, looking down on a 2 x 2 square.
class Footprints : public testing::Test {
protected:
    Footprints() {
        // The quad's file is read through the engine's declared types.
        Testing::DeclareOnce(&RegisterEngineTypes);
        AddGraphicsImporters();
        printer->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
        // Turned by 90 degrees about x, the camera looks straight down, and its half height of 1
        // gives the square of 2 units.
        printer->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
        const auto camera = printer->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->depth = -1.0f;
        print = printer->AddComponent<NormalPrinterCamera>();
        print->width = 64;
        print->height = 64;
        manager = printer->AddComponent<Manager>();
    }

    Testing::LogCapture log;
    Testing::TestScreen screen{64, 64};
    Handle<SceneObject> printer = Create<SceneObject>("Printer");
    Handle<NormalPrinterCamera> print;
    Handle<Manager> manager;
};

TEST(FootprintAgeing, FullForThreeSecondsThenFadingOutOverTwo) {
    Manager::FootPrinter footprint;
    struct Step {
        float at;
        float alpha;
        bool kept;
    };
    float clock = 0.0f;
    // After 3 s the alpha falls by 0.5 per second: at 3.25 s it is 1 - 0.125 = 0.875. A footprint
    // at exactly 0 is still kept and goes once it is below. Quarter seconds are exact in binary,
    // which is why the values can be compared for equality.
    for (const Step step : {Step{1.0f, 1.0f, true},
                            {3.0f, 1.0f, true},
                            {3.25f, 0.875f, true},
                            {4.0f, 0.5f, true},
                            {5.0f, 0.0f, true},
                            {5.25f, -0.125f, false}}) {
        bool kept = true;
        // The clock carries on from one row to the next, so `kept` is the answer of the last step
        // before the row's time.
        for (; clock < step.at; clock += 0.25f) {
            kept = AgeFootPrinter(footprint, 0.25f);
        }
        EXPECT_EQ(footprint.alpha, step.alpha) << "at " << step.at << " s";
        EXPECT_EQ(kept, step.kept) << "at " << step.at << " s";
    }
}

TEST_F(Footprints, EveryFootprintAgesInAFrameInWhichOthersFadeOut) {
    Manager::AddFootPrinter({0, 0, 0}, kIdentityRotation, Vector3(1.0f));
    Manager::AddFootPrinter({1, 0, 0}, kIdentityRotation, Vector3(1.0f));
    Manager::Tick(2.5f);
    Manager::AddFootPrinter({2, 0, 0}, kIdentityRotation, Vector3(1.0f));
    // The first two footprints had 0.5 s of full strength left. The tick that uses it up counts in
    // full towards the fading: 1 - 0.75 / 2 = 0.625. The next takes 1.5 / 2 = 0.75 more, giving
    // -0.125, and both go.
    Manager::Tick(0.75f);
    Manager::Tick(1.5f);
    ASSERT_EQ(Manager::footPrinterList().size(), 1u) << "both that faded out in one frame are gone";
    EXPECT_EQ(Manager::footPrinterList()[0].m_pos, Vector3(2, 0, 0));
    // `alphaStartTime` is the time left at full strength, not the age: 3 - 0.75 - 1.5 = 0.75. Had
    // the removal of the two before it skipped this footprint, it would read 2.25.
    EXPECT_EQ(Manager::footPrinterList()[0].alphaStartTime, 0.75f) << "and the one after them aged too";

    Manager::Remove(Manager::footPrinterList()[0]);
    EXPECT_TRUE(Manager::footPrinterList().empty());
}

TEST_F(Footprints, OnlyAnEnabledManagerKeepsFootprintsAndItDrawsAtMostOneBatch) {
    // Five more than fit into one batch; the surplus is left out of the matrices without an error.
    for (int i = 0; i < kMaxInstances + 5; ++i) {
        Manager::AddFootPrinter({0, 0, 0}, kIdentityRotation, Vector3(0.1f));
    }
    Manager::RenderAll();
    EXPECT_EQ(Manager::MatrixList().size(), static_cast<std::size_t>(kMaxInstances));

    // Disabling empties the list and gives up the instance, so footprints from before do not come
    // back when the manager is enabled again.
    manager->SetEnabled(false);
    EXPECT_TRUE(Manager::footPrinterList().empty());
    EXPECT_FALSE(Manager::Instance());
    Manager::AddFootPrinter({0, 0, 0}, kIdentityRotation, Vector3(1.0f));
    EXPECT_TRUE(Manager::footPrinterList().empty()) << "dropped while no manager is enabled";
    manager->SetEnabled(true);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Footprints, APrintFadesBetweenThreeAndFiveSecondsAndTheGroundShowsIt) {
    const auto ground = Create<SceneObject>("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = Manager::CreatMesh(1.0f);
    ground->SetSharedMaterial(Create<Material>(Shader::Find("Torvik/FootprintGround")));
    const auto eye = Create<SceneObject>("Eye");
    eye->GetTransform()->SetPosition({0.0f, 3.0f, 0.0f});
    eye->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    const auto camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1.0f;
    const auto light = Create<SceneObject>("Sun")->AddComponent<Light>();
    // The light falls at a slant, so a normal tilted by the print changes the brightness of the
    // ground.
    light->GetTransform()->SetEulerAngles({50.0f, 90.0f, 0.0f});

    // Taken before any footprint exists, as the picture that the printed ground is compared with.
    const Image flat = screen.Frame(0.25f);
    Manager::AddFootPrinter({0, 0, 0}, kIdentityRotation, Vector3(1.0f));
    screen.Frame(0.25f);
    // Read at an age of 0.25 s, while the print is at full strength; the later readings are
    // measured against this one.
    const float full = Dent(print->Texture()->Read());
    const Image printed = screen.Frame(0.25f);
    Testing::KeepPicture(printed, "footprint");
    EXPECT_GT(full, 0.3f);
    EXPECT_GT(Difference(printed, flat), 0.2f) << "the ground is lit along the dent";

    // The footprint has already aged 2 x 0.25 s, and ten more frames bring it to 3 s, the last
    // moment at full strength.
    for (int frame = 0; frame < 10; ++frame) {
        screen.Frame(0.25f);  // 3 s of age
    }
    EXPECT_NEAR(Dent(print->Texture()->Read()), full, 0.02f);
    for (int frame = 0; frame < 4; ++frame) {
        screen.Frame(0.25f);  // 4 s
    }
    EXPECT_NEAR(Dent(print->Texture()->Read()), full * 0.5f, 0.03f);
    // Five frames and not four, since at exactly 5 s the alpha is 0 and the footprint is still in
    // the list.
    for (int frame = 0; frame < 5; ++frame) {
        screen.Frame(0.25f);  // 5.25 s
    }
    EXPECT_TRUE(Manager::footPrinterList().empty());
    EXPECT_LT(Dent(print->Texture()->Read()), 0.01f);

    // The texture is remade in the next frame, and the camera's target has to move to the new one,
    // or it would go on drawing into the old.
    print->width = 32;
    screen.Frame();
    EXPECT_EQ(print->Texture()->Width(), 32);
    EXPECT_EQ(printer->GetComponent<Camera>()->target, print->Texture());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The script passes plain tables as vectors. Ticks of 3 s and 0.5 s leave an alpha of 1 - 0.25 =
// 0.75. The list is fetched again after the removal, so the count does not come from the earlier
// `list`.
TEST_F(Footprints, ScriptsAddFootprintsAndReadThem) {
    Testing::Lua lua({&RegisterRenderingTypes});
    lua.Run(R"(
        local Manager = Torvik.Graphics.NormalPrinterManager
        Manager.AddFootPrinter({1, 0, 2}, Engine.Quaternion.identity, {0.3, 1, 0.5})
        Manager.Tick(3)
        Manager.Tick(0.5)
        local list = Manager.footPrinterList
        assert(#list == 1 and list[1].alpha == 0.75, tostring(list[1].alpha))
        Manager.Remove(list[1])
        assert(#Manager.footPrinterList == 0)
        assert(Manager.CreatMesh(0.5).vertexCount == 4))");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Torvik::Graphics
