/*
 * Checks planar reflections, first the maths on its own and then a mirror in a rendered scene. The
 * maths tests cover mip sizes, the mirrored eye and a projection that clips at the mirror's
 * surface. The scene tests place coloured boxes above and below a black mirror, draw frames, and
 * compare colours on both sides of the line where the tower meets it. They also read single mip
 * levels of the reflection texture, with and without the blur shader. The switch for the feature
 * is static, so the fixture turns it on before each test.
 */
#include "rendering/reflection/reflect_plane.h"

#include <gmock/gmock.h>

#include <glm/gtc/matrix_access.hpp>

#include "base/files.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "rendering/footprints/normal_printer.h"
#include "rendering/reflection/reflection_maths.h"
#include "resources/content.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using namespace Testing;
using namespace Reflection;

// A width is halved, rounding down, until it reaches 1: 500, 250, 125, 62, 31, 15, 7, 3, 1 makes 9
// levels. Widths of zero or below have none.
TEST(ReflectionMaths, MipChainsReachOnePixelAndBlurMoreFurtherDown) {
    struct Case {
        int width;
        int levels;
    };
    for (const Case c : {Case{1, 1}, {2, 2}, {128, 8}, {500, 9}, {512, 10}, {1024, 11}, {2048, 12}, {0, 0}, {-4, 0}}) {
        EXPECT_EQ(MipLevelCount(c.width), c.levels) << c.width;
    }
    EXPECT_EQ(MipSize(512, 9), 1);
    // 512 halved twelve times would be 0, which is no size for a texture level, so 1 is the floor.
    EXPECT_EQ(MipSize(512, 12), 1) << "never 0";
    EXPECT_EQ(MipSize(300, 2), 75);
    const MipBlur last = MipBlurFor(9, 10);
    EXPECT_EQ(last.blurSize, 9.0f);
    EXPECT_EQ(last.downsample, 1);
    // In a chain of ten, level 4 is still blurred without downsampling and level 5 is the first
    // with it.
    EXPECT_EQ(MipBlurFor(4, 10).downsample, 0);
    EXPECT_EQ(MipBlurFor(5, 10).downsample, 1);
}

TEST(ReflectionMaths, TheMirrorTakesTheEyeBelowAndTheProjectionClipsAtTheSurface) {
    const Matrix4 mirror = ReflectionMatrix(MirrorPlane(kUp, {0.0f, 1.0f, 0.0f}));
    // The mirror plane lies slightly above the surface at 1: a height of 3 goes to 2 x 1.05 - 3 =
    // -0.9, not to -1.
    EXPECT_TRUE(Approximately(MapPoint(mirror, {2.0f, 3.0f, 4.0f}), Vector3(2.0f, -0.9f, 4.0f)));
    // A direction has no position, so its y turns round and the height of the plane plays no part.
    EXPECT_TRUE(Approximately(MapVector(mirror, {0.0f, -1.0f, 1.0f}), Vector3(0.0f, 1.0f, 1.0f)));

    const Eye eye = ReflectedEye(mirror, {0.0f, 3.0f, -4.0f}, Normalized(Vector3(0.0f, -1.0f, 1.0f)), kUp);
    EXPECT_GT(glm::determinant(glm::mat3_cast(eye.rotation)), 0.0f) << "a rotation, not a mirror";
    EXPECT_TRUE(Approximately(eye.rotation * kForward, Normalized(Vector3(0.0f, 1.0f, 1.0f))));

    const Matrix4 view = ViewFrom(eye.position, eye.rotation);
    const Matrix4 projection = glm::perspectiveRH_NO(1.0f, 1.5f, 0.3f, 100.0f);
    // The surface takes the place of the near plane. In this projection the near plane has depth
    // -1, so points on the mirror land there, points above it lie deeper and points below fall
    // outside and are clipped.
    const Matrix4 oblique = ObliqueProjection(projection, CameraSpacePlane(view, {0.0f, 1.0f, 0.0f}, kUp));
    for (const Vector3 onSurface : {Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f, 1.0f, 2.0f), Vector3(-2.0f, 1.0f, 5.0f)}) {
        EXPECT_NEAR(ProjectPoint(oblique * view, onSurface).z, -1.0f, 1e-3f) << "on the near plane";
    }
    EXPECT_GT(ProjectPoint(oblique * view, {0.0f, 2.0f, 3.0f}).z, -1.0f) << "above: drawn";
    EXPECT_LT(ProjectPoint(oblique * view, {0.0f, 0.5f, 3.0f}).z, -1.0f) << "below: clipped";
    // The rows for x and w stay as they were, so points keep their horizontal place in the picture
    // and their perspective; the clipping works through depth.
    EXPECT_EQ(glm::row(oblique, 0), glm::row(projection, 0));
    EXPECT_EQ(glm::row(oblique, 3), glm::row(projection, 3));
    EXPECT_EQ(ObliqueProjection(projection, Vector4(0.0f)), projection) << "no plane: nothing infinite";
}

/// A black mirror on y = 0 under a tower (red below, green on top) to the left, with a blue box under the mirror, seen
/// from in front and above.
class Mirror : public DeviceTest {
protected:
    void SetUp() override {
        // The last test switches the feature off for all planes, so it is switched on again here,
        // before a plane is created.
        ReflectPlane::SetReflectPlaneEnabled(true);
        eye->GetTransform()->SetPosition({0.0f, 2.0f, -5.0f});
        eye->GetTransform()->SetRotation(LookRotation({0.0f, -1.5f, 5.0f}));
        // The boxes are one unit high: red fills heights 0 to 1 and green 1 to 2, so the tower
        // touches the mirror. Blue lies between -2 and -1 and would show only if the reflection
        // were not clipped at the surface.
        Box(kRed, {-1.0f, 0.5f, 1.0f});
        Box(kGreen, {-1.0f, 1.5f, 1.0f});
        Box(kBlue, {1.0f, -1.5f, 1.0f});
        const auto mirror = Create<SceneObject>("Mirror");
        const auto renderer = mirror->AddComponent<MeshRenderer>();
        renderer->mesh = NormalPrinterManager::CreatMesh(4.0f);
        const auto material = Create<Material>(Shader::Find("Torvik/ReflectPlane"));
        // Black, so that red or green seen in the mirror comes from the reflection.
        material->SetColor("_Color", kBlack);
        renderer->SetSharedMaterial(material);
        plane = mirror->AddComponent<ReflectPlane>();
    }

    void Box(Color color, Vector3 position) {
        const auto renderer = Create<SceneObject>()->AddComponent<MeshRenderer>();
        renderer->GetTransform()->SetPosition(position);
        renderer->mesh = Mesh::Cube();
        const auto material = Create<Material>(Shader::Find(Shaders::kUnlit));
        material->SetColor("_Color", color);
        renderer->SetSharedMaterial(material);
    }

    TestScreen screen{160, 120};
    Handle<Camera> eye = Create<SceneObject>("Eye")->AddComponent<Camera>();
    Handle<ReflectPlane> plane;
};

/// The part of the picture from row `begin` up to row `end`.
Rect Within(const Image& picture, Color color, int begin, int end) {
    // The rows are copied to their old places in a black picture of full size, so the rectangle
    // found can be compared with those of other parts. An empty range leaves it all black. The
    // bounds are clamped, since the line passed in comes from a projection.
    Image part(picture.Width(), picture.Height(), kBlack);
    for (int y = std::max(begin, 0); y < std::min(end, picture.Height()); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            part.Set(x, y, picture.At(x, y));
        }
    }
    // The tolerance lets colours count that come through the reflection slightly changed.
    return AreaOf(part, color, 0.1f);
}

TEST_F(Mirror, TheTowerStandsOnItsReflectionUpsideDownOnItsOwnSideWithNothingFromBelow) {
    const std::string folder = std::string(SAMPLE_FOLDER) + "/" + std::string(BlurOptimizedTool::kShaderPath);
    // Supplies the blur shader as content before the first frame. The next test leaves this out to
    // get the fallback.
    Launch({{std::string(BlurOptimizedTool::kShaderPath), Base::ReadBytes(folder)}});
    screen.Frame();
    const Image picture = screen.Frame();
    KeepPicture(picture, "reflection");
    const Handle<RenderTexture> texture = plane->rtRefl();
    ASSERT_TRUE(texture);
    KeepPicture(texture->ReadMip(0), "reflection-texture");

    // Where the tower's front meets the mirror: above is the tower, below its reflection.
    const int line = static_cast<int>(eye->WorldToScreen({-1.0f, 0.0f, 0.5f}).y);
    // Rows count upwards, so larger ones are higher in the scene. The contact row and the one
    // below it are left out of both parts, as tower and reflection may mix there.
    const Rect red = Within(picture, kRed, line + 1, picture.Height());
    const Rect green = Within(picture, kGreen, line + 1, picture.Height());
    ASSERT_GT(red.width, 0.0f);
    const Rect redBelow = Within(picture, kRed, 0, line - 1);
    const Rect greenBelow = Within(picture, kGreen, 0, line - 1);
    ASSERT_GT(redBelow.width, 0.0f) << "the red box shows in the mirror";
    ASSERT_GT(greenBelow.width, 0.0f);
    EXPECT_GT(green.y, red.y) << "green stands on red";
    // Upside down means the order is reversed: above the line green is higher than red, below it
    // green is lower.
    EXPECT_LT(greenBelow.y, redBelow.y) << "and hangs below it in the mirror";
    EXPECT_LT(redBelow.Max().x, picture.Width() / 2.0f) << "on the tower's own side";
    // Perspective may shift the reflection a little, so a quarter of the box's width is allowed.
    EXPECT_NEAR(redBelow.Center().x, red.Center().x, red.width / 4.0f);
    EXPECT_EQ(CountPixels(picture, kBlue, 0.3f), 0) << "nothing from below the mirror";
    EXPECT_EQ(CountPixels(texture->ReadMip(0), kBlue, 0.3f), 0);

    // Ten levels make level 9 the last, one pixel in size. If the chain were filled only in part,
    // that pixel would stay dark.
    ASSERT_EQ(texture->MipCount(), 10);
    const Image last = texture->ReadMip(9);
    EXPECT_EQ(last.Width(), 1);
    EXPECT_GT(last.At(0, 0).r + last.At(0, 0).g, 0.01f) << "the last level is filled too";
    KeepPicture(texture->ReadMip(4), "reflection-mip4");
    // The blur has mixed red with its dark surroundings, so no pixel is close to plain red any
    // more. The test without the shader expects the opposite at the same level.
    EXPECT_EQ(CountPixels(texture->ReadMip(6), kRed, 0.05f), 0) << "the red is smeared into the black";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// No content is launched here, so the blur shader cannot be found. Two frames are drawn and a
// single error is expected, so the message is not repeated.
TEST_F(Mirror, WithoutTheBlurShaderTheLevelsAreCopiedAndTheMissingShaderIsNamed) {
    screen.Frame();
    const Image picture = screen.Frame();
    const int line = static_cast<int>(eye->WorldToScreen({-1.0f, 0.0f, 0.5f}).y);
    EXPECT_GT(Within(picture, kRed, 0, line - 1).width, 0.0f) << "the reflection still shows";
    EXPECT_GT(CountPixels(plane->rtRefl()->ReadMip(6), kRed, 0.05f), 0) << "copied, not blurred";
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Missing shader in BlurOptimizedTool: " +
                                                                      std::string(BlurOptimizedTool::kShaderPath))));
}

TEST_F(Mirror, OnlyTheNearestPlaneRendersAndSwitchingOffClearsTheFactor) {
    const auto farther = Create<SceneObject>("Farther");
    // The eye stands at z = -5, the fixture's plane at 0 and this one at 10, so the fixture's is
    // nearer. Moved to -4, this one is a unit away and takes over.
    farther->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    const auto other = farther->AddComponent<ReflectPlane>();
    EXPECT_TRUE(plane->IsNearest(eye));
    EXPECT_FALSE(other->IsNearest(eye));
    farther->GetTransform()->SetPosition({0.0f, 0.0f, -4.0f});
    EXPECT_TRUE(other->IsNearest(eye)) << "a nearer plane takes over";
    EXPECT_FALSE(plane->IsNearest(eye));
    // Removed at once, so that the fixture's plane is the nearest again and renders in the frames
    // below.
    DestroyNow(farther);

    // A size of zero has no mip levels, so no texture may be made. At 64 the chain is 64, 32, 16,
    // 8, 4, 2, 1, which is 7 levels.
    plane->renderTextureSize = 0;
    screen.Frame();
    EXPECT_FALSE(plane->rtRefl());
    plane->renderTextureSize = 64;
    screen.Frame();
    ASSERT_TRUE(plane->rtRefl());
    EXPECT_EQ(plane->rtRefl()->MipCount(), 7);
    // Kept in a handle so that the factor can be read again after the plane is off.
    const Handle<Material> material = plane->Materials().at(0);
    EXPECT_EQ(material->GetFloat("_TorvikReflectPlaneFactor"), 1.0f);
    EXPECT_TRUE(plane->ReflectionCamera(eye));

    // Turning the feature off disables existing planes too. They set the factor to 0 and release
    // their texture and camera, so the material does not go on showing an old reflection.
    ReflectPlane::SetReflectPlaneEnabled(false);
    EXPECT_FALSE(plane->IsEnabled());
    EXPECT_EQ(material->GetFloat("_TorvikReflectPlaneFactor"), 0.0f);
    EXPECT_FALSE(plane->rtRefl());
    EXPECT_FALSE(plane->ReflectionCamera(eye));
    plane->SetEnabled(true);
    EXPECT_FALSE(plane->IsEnabled()) << "a plane stays off while the feature is";
}

}  // namespace
}  // namespace Torvik::Graphics
