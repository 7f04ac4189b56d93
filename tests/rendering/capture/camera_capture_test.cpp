/*
 * Takes screenshots of a two-coloured test screen and decodes the files that were written to check
 * size, colours, orientation and names. A capture is requested, completes over the following
 * frames and reports through two events, which the fixture collects in order. Tests therefore call
 * `Finish` between requesting a capture and looking at its results. The later tests disturb this
 * sequence with a new screen size, a clear, a folder that cannot be made and a missing shader.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "rendering/capture/camera_capture_tool.h"
#include "resources/content.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using namespace Testing;

// The material is made anew for each quad, so a test can recolour one without touching the others.
Handle<MeshRenderer> Show(Color color, Vector3 position, Vector3 scale) {
    const auto object = Create<SceneObject>();
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->SetSharedMaterial(Create<Material>(Shader::Find(Shaders::kUnlit)));
    renderer->SharedMaterial()->SetColor("_Color", color);
    return renderer;
}

/// A screen of 96 x 64, red on the left half and blue on the right, and a capture tool on its camera.
class Capture : public DeviceTest {
protected:
    void SetUp() override {
        Files files;
        if (withShader) {
            // The shader is handed over as one of the launch files; leaving it out is how a test
            // gets a tool without a shader.
            const std::string path(CameraCaptureTool::kShaderPath);
            files[path] = Base::ReadBytes(SAMPLE_FOLDER "/" + path);
        }
        Launch(files);
        screen.emplace(96, 64);
        camera->orthographic = true;
        // A half height of 2 shows 4 units from top to bottom, and at 96:64 that makes 6 across.
        // The two quads of 3 x 4 fill this exactly, so no background shows in the pictures.
        camera->orthographicSize = 2.0f;
        camera->GetTransform()->SetPosition({0, 0, -10});
        left = Show(kRed, {-1.5f, 0, 0}, {3, 4, 1});
        Show(kBlue, {1.5f, 0, 0}, {3, 4, 1});
        tool->onSavedToPersist += [this] { events.push_back("saved"); };
        tool->onCaptured += [this] { events.push_back("captured"); };
    }

    /// Steps frames until the capture is done; the number of frames it took.
    int Finish() {
        for (int frames = 1; frames <= 5; ++frames) {
            screen->Frame();
            if (!tool->IsCapturing()) {
                return frames;
            }
        }
        return 0;
    }

    [[nodiscard]] Image Saved() const { return Image::Decode(Base::ReadBytes(tool->outputPersistPath.value())); }

    bool withShader = true;
    std::optional<TestScreen> screen;
    Handle<Camera> camera = Create<SceneObject>("Main")->AddComponent<Camera>();
    Handle<CameraCaptureTool> tool = camera->Owner()->AddComponent<CameraCaptureTool>();
    Handle<MeshRenderer> left;
    std::vector<std::string> events;
};

TEST_F(Capture, TheScaledScreenIsSavedAsAnRgbPngTheFrameAfterTheCopy) {
    // The band covers y from 1.5 to 2, the top eighth of the view, and lies nearer to the camera
    // than the two halves. It is what tells an upright picture from a flipped one.
    Show(kGreen, {0, 1.75f, -1}, {6, 0.5f, 1});
    tool->Capture();
    EXPECT_EQ(Finish(), 2);
    EXPECT_THAT(events, testing::ElementsAre("saved", "captured"));
    ASSERT_TRUE(tool->outputPersistPath);
    // The fourteen digits give the name a resolution of one second.
    EXPECT_THAT(*tool->outputPersistPath, testing::MatchesRegex(".*/ScreenShots/ScreenShot[0-9]{14}\\.png"));
    EXPECT_EQ(Base::FileName(*tool->outputPersistPath), tool->fileName);
    const std::string png = Base::ReadBytes(*tool->outputPersistPath);
    // In a PNG the signature, the chunk header, width and height and the bit depth take up bytes 0
    // to 24, so byte 25 is the colour type.
    EXPECT_EQ(png[25], 2) << "RGB without alpha";
    const Image saved = Saved();
    // 64 x 2 / 3 = 42.7 gives 43 rows; 96 / 64 x 43 = 64.5 goes to the even 64.
    ASSERT_EQ(saved.Width(), 64);
    ASSERT_EQ(saved.Height(), 43);
    KeepPicture(saved, "capture");
    EXPECT_THAT(saved.At(10, 20), IsColor(kRed));
    EXPECT_THAT(saved.At(54, 20), IsColor(kBlue));
    // Rows count from the bottom, so the top band is found near `Height() - 2` and not near row 1.
    EXPECT_THAT(saved.At(32, saved.Height() - 2), IsColor(kGreen)) << "upright: the band along the top stays there";
    EXPECT_THAT(saved.At(32, 1), testing::Not(IsColor(kGreen)));

    const auto column = Create<Texture>(1, 2);
    column->SetPixel(0, 0, kRed);
    column->SetPixel(0, 1, kGreen);
    CameraCaptureTool::Flip(*column);
    EXPECT_THAT(column->Pixel(0, 0), IsColor(kGreen));
    EXPECT_THAT(column->Pixel(0, 1), IsColor(kRed));
}

// Both captures get the same name. The left half is recoloured in between, so a file or buffer
// left over from the first would show up as red.
TEST_F(Capture, ASecondCaptureInTheSameSecondReplacesTheFileWithTheNewPicture) {
    tool->Capture();
    ASSERT_EQ(Finish(), 2);
    const std::string first = *tool->outputPersistPath;
    left->SharedMaterial()->SetColor("_Color", kGreen);
    tool->Capture();
    ASSERT_EQ(Finish(), 2);
    EXPECT_EQ(*tool->outputPersistPath, first);
    EXPECT_THAT(Saved().At(10, 20), IsColor(kGreen)) << "not the first picture again";
    EXPECT_EQ(Base::ListFiles(Base::ParentPath(first)).size(), 1u);
}

TEST_F(Capture, AScreenSizeChangeBetweenCapturesRemakesTheBuffers) {
    tool->Capture();
    ASSERT_EQ(Finish(), 2);
    Screen::SetResolution(60, 90);
    tool->Capture();
    ASSERT_EQ(Finish(), 2);
    // 90 x 2 / 3 = 60 rows, and 60 / 90 x 60 = 40 columns.
    EXPECT_EQ(tool->outputBuffer->Size(), Vector2(40, 60));
    const Image saved = Saved();
    EXPECT_EQ(saved.Width(), 40);
    EXPECT_EQ(saved.Height(), 60);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    Screen::SetResolution(96, 64);
    tool->Capture();
    // The size that counts is the one at the time of the copy, not at the request: 32 x 2 / 3 =
    // 21.3 gives 21 rows, and 48 / 32 x 21 = 31.5 goes to the even 32.
    Screen::SetResolution(48, 32);
    ASSERT_EQ(Finish(), 2) << "changed while the capture was pending";
    EXPECT_EQ(Saved().Width(), 32);
}

TEST_F(Capture, ClearAbandonsAPendingCaptureAndFreesTheBuffer) {
    tool->Capture();
    ASSERT_EQ(Finish(), 2);
    // A second handle to the buffer, which turns false only if the texture is destroyed and not
    // just let go by the tool.
    const Handle<Texture> buffer = tool->outputBuffer;
    tool->Capture();
    tool->Clear();
    EXPECT_EQ(Finish(), 1);
    EXPECT_FALSE(buffer);
    EXPECT_FALSE(tool->outputBuffer);
    EXPECT_FALSE(tool->outputPersistPath);
    EXPECT_EQ(events.size(), 2u) << "only the first capture's";
    // With no buffer left, saving does nothing and raises no event.
    tool->SaveToPersist();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Capture, AFolderThatCannotBeWrittenIsAWarningAndTheCaptureStillEnds) {
    // A plain file takes the folder's name, so the folder cannot be created. "captured" must still
    // come, or a caller waiting for it would hang; "saved" must not.
    Base::WriteBytes(host.folders.persistent + "/ScreenShots", "a file in the way");
    tool->Capture();
    ASSERT_EQ(Finish(), 2);
    EXPECT_THAT(events, testing::ElementsAre("captured"));
    EXPECT_EQ(log.Count("was not saved"), 1);
    EXPECT_FALSE(tool->outputPersistPath);
}

class CaptureWithoutShader : public Capture {
protected:
    // Set in the constructor because `SetUp`, which runs after it, reads the flag to choose the
    // launch files.
    CaptureWithoutShader() { withShader = false; }
};

// Two requests give a single error. The tool is not left capturing, and the screen shows the scene
// as usual.
TEST_F(CaptureWithoutShader, IsLoggedWithTheShadersPathAndTheFrameStillDraws) {
    tool->Capture();
    tool->Capture();
    EXPECT_EQ(Finish(), 1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(std::string(CameraCaptureTool::kShaderPath))));
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(Screen::Capture().At(10, 32), IsColor(kRed));
}

}  // namespace
}  // namespace Torvik::Graphics
