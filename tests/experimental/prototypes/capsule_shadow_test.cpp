/*
 * Renders a flat ground from above and checks what a SimpleCapsuleShadow does to the ground's
 * material. The component reaches that material through its mat field, so one frame is drawn with
 * the field empty and a second with it set. The second is judged by the vectors written to the
 * material and by the brightness of pixels at known distances from the capsule.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "experimental/experimental_test.h"
#include "experimental/prototypes/capsule_shadow.h"
#include "support/log_capture.h"

namespace Torvik::Experimental {
namespace {

using namespace Engine;

using CapsuleShadow = ExperimentalTest;

TEST_F(CapsuleShadow, DarkensTheGroundUnderTheCapsuleAndWritesNothingWithoutAMaterial) {
    Testing::LogCapture log;
    // A white ground 4 units square at y = 0, seen from above.
    const auto camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 10, 0});
    camera->GetTransform()->SetEulerAngles({90, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 2.0f;
    const auto ground = Create<SceneObject>("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = Mesh::Quad();
    ground->GetTransform()->SetEulerAngles({90, 0, 0});
    ground->GetTransform()->SetLocalScale(Vector3(4.0f));
    const auto material = Create<Material>(Shader::Find("Experimental/CapsuleShadow"));
    ground->SetSharedMaterial(material);

    const auto shadow = Create<SceneObject>("Shadow")->AddComponent<SimpleCapsuleShadow>();
    shadow->GetTransform()->SetPosition({0, 0.5f, 0});
    // The ends are not offsets from the object at y = 0.5: _CapsuleP0 must read y = 0.3 below, not
    // 0.8.
    shadow->pos1 = {-1, 0.3f, 0};
    shadow->pos2 = {-1, 1.3f, 0};
    shadow->radius = 0.25f;
    screen.Frame();
    // Has to be checked before mat is set, as the material keeps what is written to it.
    EXPECT_FALSE(material->Find("_CapsuleP0")) << "no material, nothing written";

    shadow->mat = material;
    const Image picture = screen.Frame();
    Testing::KeepPicture(picture, "capsule_shadow");
    EXPECT_EQ(material->GetVector("_PlanePos"), Vector4(0, 0.5f, 0, 0));
    EXPECT_EQ(material->GetVector("_PlaneNormal"), Vector4(0, 1, 0, 0));
    // The radius travels in w of both ends.
    EXPECT_EQ(material->GetVector("_CapsuleP0"), Vector4(-1, 0.3f, 0, 0.25f));
    EXPECT_EQ(material->GetVector("_CapsuleP1"), Vector4(-1, 1.3f, 0, 0.25f));
    // Under the capsule, 16 pixels a unit left of the middle: as dark as the strength allows; far from it, white.
    EXPECT_THAT(picture.At(16, 32), Testing::IsColor({0.3f, 0.3f, 0.3f, 1.0f}));
    // Pixel 24 is x = -0.5 and pixel 40 is x = 0.5, so they lie 0.5 and 1.5 units from the
    // capsule.
    EXPECT_LT(picture.At(24, 32).r, picture.At(40, 32).r) << "fading with the distance";
    EXPECT_GT(picture.At(60, 32).r, 0.95f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Torvik::Experimental
