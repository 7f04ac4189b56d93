/*
 * Checks two helper cameras in a rendered scene: one that a TrajectoryRender makes as its child to
 * draw the box above it into a texture, and one that reports its own place to a water material.
 * The tests build objects, step them with screen.Frame() and then read fields, pixels or material
 * properties as that frame left them. The last test drives the same classes from Lua.
 */
#include <gmock/gmock.h>

#include "engine/graphics/render_texture.h"
#include "engine/scene/scene_object.h"
#include "experimental/area_cameras/area_cameras.h"
#include "experimental/experimental_test.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using namespace Engine;

class AreaCameras : public ExperimentalTest {
protected:
    // The cube is scaled to half a unit, so it reaches 0.25 to each side of `position`: a block at
    // height 3 spans 2.75 to 3.25. The material is unlit, so pixels can be counted by colour.
    Handle<MeshRenderer> Block(Vector3 position, Color color) {
        const auto renderer = Create<SceneObject>("Block")->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Cube();
        renderer->GetTransform()->SetPosition(position);
        renderer->GetTransform()->SetLocalScale(Vector3(0.5f));
        const auto material = Create<Material>(Shader::Find(Shaders::kUnlit));
        material->SetColor("_Color", color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Counts by child name and not through m_Cam, so a camera left behind by switching off and on
    // would show up as 2.
    int TrajectoryCameras(const SceneObject& owner) const {
        int count = 0;
        for (const Transform* child : owner.GetTransform()->Children()) {
            count += child->Owner()->Name() == "TrajectoryCamera" ? 1 : 0;
        }
        return count;
    }

    Testing::LogCapture log;
};

TEST_F(AreaCameras, ATrajectoryViewKeepsOneCameraThatSeesItsBoxFromBelow) {
    const auto owner = Create<SceneObject>("Trail");
    // The object is inactive while the component is added, so Size is in place before the
    // component first runs.
    owner->SetActive(false);
    const auto trail = owner->AddComponent<TrajectoryRender>();
    trail->Size = {8.0f, 4.0f};
    owner->SetActive(true);
    owner->SetActive(false);
    EXPECT_FALSE(trail->m_Cam);
    owner->SetActive(true);
    EXPECT_EQ(TrajectoryCameras(*owner), 1);

    const Handle<TrajectoryCamera> camera = trail->m_Cam;
    ASSERT_TRUE(camera && camera->isInit);
    // Half of each side of Size: 8 / 2 = 4 for the orthographic size and 4 / 2 = 2 for the far
    // plane.
    EXPECT_EQ(camera->m_DrawCam->orthographicSize, 4.0f);
    EXPECT_EQ(camera->m_DrawCam->farPlane, 2.0f);
    EXPECT_EQ(camera->m_DrawCam->clearMode, ClearMode::Depth);
    EXPECT_TRUE(camera->m_DrawCam->depthTexture);
    EXPECT_TRUE(Approximately(camera->GetTransform()->Forward(), kUp)) << "it looks along the owner's up axis";
    ASSERT_EQ(camera->m_DrawCam->target, camera->m_CamRT);
    EXPECT_EQ(camera->m_CamRT->Size(), Vector2(512, 512));
    EXPECT_EQ(camera->m_CamRT->DepthBits(), 0);

    // Red inside the box, 1 up and on the left as seen from below; green beyond its far plane, 3 up.
    Block({-2, 1, 0}, Testing::kRed);
    Block({2, 3, 0}, Testing::kGreen);
    screen.Frame();
    const Image seen = camera->m_CamRT->Read();
    Testing::KeepPicture(seen, "trajectory");
    EXPECT_GT(Testing::CountPixels(seen, Testing::kRed), 0);
    EXPECT_EQ(Testing::CountPixels(seen, Testing::kGreen), 0);

    // The far plane moves out to 8 / 2 = 4, past the green block's underside at 2.75, so the next
    // frame shows it.
    camera->Tick({16.0f, 8.0f});
    EXPECT_EQ(camera->m_DrawCam->orthographicSize, 8.0f);
    screen.Frame();
    EXPECT_GT(Testing::CountPixels(camera->m_CamRT->Read(), Testing::kGreen), 0);

    trail->GetTransform()->SetEulerAngles({10, 20, 30});
    trail->FixRotate();
    EXPECT_TRUE(Approximately(trail->GetTransform()->Rotation(), kIdentityRotation));

    // The handle is taken while the camera lives and turns false once the texture is destroyed, so
    // the release can still be seen when m_Cam is gone.
    const Handle<RenderTexture> texture = camera->m_CamRT;
    trail->SetEnabled(false);
    EXPECT_EQ(TrajectoryCameras(*owner), 0);
    EXPECT_FALSE(texture) << "the texture goes with the camera";

    // Destroyed while enabled, its camera and texture go with it.
    trail->SetEnabled(true);
    const Handle<RenderTexture> again = trail->m_Cam->m_CamRT;
    DestroyNow(owner);
    screen.Frame();
    EXPECT_FALSE(again);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(AreaCameras, TheRippleCameraLooksDownAndTellsTheWaterWhereItIs) {
    const Handle<MeshRenderer> water = Block({0, 0, 0}, kWhite);
    const auto object = Create<SceneObject>("Ripples");
    object->GetTransform()->SetPosition({1, 5, 2});
    // The Camera comes first because `cam` must hold it as soon as AddComponent returns; without
    // one it is nil, as the script test shows.
    const auto camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 3.0f;
    const auto ripples = object->AddComponent<WaterRippleCamera>();
    EXPECT_EQ(ripples->cam, camera);
    screen.Frame();
    EXPECT_TRUE(Approximately(object->GetTransform()->Forward(), -kUp));
    EXPECT_FALSE(water->SharedMaterial()->Find("_CamPosition")) << "no water plane yet";

    ripples->waterPlane = water;
    screen.Frame();
    EXPECT_EQ(water->SharedMaterial()->GetVector("_CamPosition"), Vector4(1, 5, 2, 0));
    EXPECT_EQ(water->SharedMaterial()->GetFloat("_OrthographicCamSize"), 3.0f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(AreaCameras, ScriptsReachTheCamerasByClassName) {
    // The new object is active, so m_Cam exists right after AddComponent. Tick with (6, 2) gives 6
    // / 2 = 3 and 2 / 2 = 1, the same halving as above.
    lua.Run(R"(
        local trail = Engine.SceneObject.New("Trail"):AddComponent(Torvik.Experimental.TrajectoryRender)
        assert(trail.m_Cam.m_Size.x == 1)
        trail.m_Cam:Tick(Engine.Vector2.New(6, 2))
        assert(trail.m_Cam.m_DrawCam.orthographicSize == 3 and trail.m_Cam.m_DrawCam.farPlane == 1)
        local ripples = Engine.SceneObject.New("Ripples"):AddComponent(Torvik.Experimental.WaterRippleCamera)
        assert(ripples.cam == nil)
    )");
}

}  // namespace
}  // namespace Torvik::Experimental
