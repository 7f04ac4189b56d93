/*
 * Measures overdraw on a small screen where the number of layers over each pixel is known, then
 * compares the figures of the dealer on each measured camera with that number. SetShowState
 * attaches or disables a dealer, a frame or a direct CaculateFillRate brings its figures up to
 * date, and GetTotalFillRate adds the cameras together. The counts per block live in a static
 * dictionary keyed by a dealer's mIndex, so they outlast the disabling of a dealer but not its
 * destruction. The grid tests need no screen, as they check the arithmetic alone. The last test
 * takes float blending away from the driver and so needs a separate process.
 */
#include "ui/devtools/fill_rate.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/assets/built_in.h"
#include "engine/engine_types.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/image.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/own_process.h"
#include "support/test_screen.h"
#include "ui/devtools/over_draw_tools.h"
#include "ui/ui_types.h"

namespace Ilvo::Tools {
namespace {

using Engine::Create;
using Engine::Handle;
using Engine::Vector3;

/// 160 x 96 pixels: five blocks across and three up.
class FillRate : public testing::Test {
protected:
    // The camera already exists here, because members are built before this body runs. An
    // orthographicSize of 2 gives a view 4 units high, so 96 pixels make 24 to the unit and the
    // view is about 6.7 units wide. OverDrawNum belongs to a shared instance and not to the
    // fixture, so it is set again for every test.
    FillRate() {
        Testing::DeclareOnce(&Engine::RegisterEngineTypes);
        Testing::DeclareOnce(&UI::RegisterUiTypes);
        camera->orthographic = true;
        camera->orthographicSize = 2.0f;
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        Engine::ShaderGlobals::Instance().SetFloat("OverDrawNum", 0.1f);
    }

    // Tests that render to get a measurement ask this first and skip if it is false: layers add up
    // in a float target by blending, and without that a dealer reports 0, as the last test here
    // shows.
    [[nodiscard]] static bool CanMeasure() {
        return Engine::RenderTexture::SupportsBlending(Engine::PixelFormat::RedFloat);
    }

    /// Quads that each cover the whole view.
    void Cover(int layers) {
        // One material serves all the layers. They stand at z 0, 1, 2 and so on, in front of the
        // camera at z -10, and a quad 20 units wide reaches past every edge of the view. Each
        // layer therefore adds exactly one fragment to each pixel.
        const auto material = Create<Engine::Material>(Engine::Shader::Find(Engine::Shaders::kUnlit));
        for (int layer = 0; layer < layers; ++layer) {
            const auto object = Create<Engine::SceneObject>("Layer");
            object->GetTransform()->SetPosition({0.0f, 0.0f, static_cast<float>(layer)});
            object->GetTransform()->SetLocalScale({20.0f, 20.0f, 1.0f});
            const auto renderer = object->AddComponent<Engine::MeshRenderer>();
            renderer->mesh = Engine::Mesh::Quad();
            renderer->SetSharedMaterial(material);
        }
    }

    Handle<FillRateDealer> Measure(Handle<Engine::Camera> measured) {
        // The dealer is on the camera's object as soon as SetShowState returns, but its figures
        // come from a rendered frame, so one has to pass before a test reads them. Dealers started
        // by earlier calls are measured again in the same frame.
        shows.SetShowState(true, measured, Engine::BuiltIn::Load<Engine::Shader>("shaders/overdraw_count"),
                           Engine::BuiltIn::Load<Engine::ComputeShader>("shaders/overdraw_sum"));
        static_cast<void>(screen.Frame());
        return measured->Owner()->GetComponent<FillRateDealer>();
    }

    // Members are built in this order and destroyed in reverse, so the log is capturing before the
    // screen is made and until after it is gone.
    Testing::LogCapture log;
    Testing::TestScreen screen{160, 96};
    Handle<Engine::Camera> camera = Create<Engine::SceneObject>("Camera")->AddComponent<Engine::Camera>();
    ShowFillRates shows;
};

TEST_F(FillRate, EachFullScreenLayerAddsOneFragmentPerPixel) {
    if (!CanMeasure()) {
        GTEST_SKIP() << "this device cannot blend into float targets";
    }
    Cover(3);
    const Handle<FillRateDealer> dealer = Measure(camera);
    ASSERT_TRUE(dealer);
    EXPECT_FLOAT_EQ(dealer->OverdrawRatio, 3.0f);
    // A block is 32 pixels square and a fragment counts as 10 units, which makes 10240 units for a
    // block covered once. Here 5 x 3 blocks under 3 layers give 460800, and dividing by the 15
    // blocks' 153600 units gives the ratio of 3.
    EXPECT_EQ(dealer->fragmentsCount, 5 * 3 * FillRateDealer::kUnitsPerBlock * 3);
    // Cells are stored row by row with a fixed stride of DataDimension, whatever the size of the
    // camera. The block at column 4 of row 2, the last one in use, is therefore at 2 *
    // DataDimension + 4, and the rows past the camera's own stay 0.
    const std::vector<int>& cells = *FillRateDealer::S_GroupInfoDic().at(dealer->mIndex);
    EXPECT_EQ(cells[0], 3 * FillRateDealer::kUnitsPerBlock);
    EXPECT_EQ(cells[2 * FillRateDealer::DataDimension + 4], 3 * FillRateDealer::kUnitsPerBlock);
    EXPECT_EQ(cells[3 * FillRateDealer::DataDimension], 0) << "no fourth row of blocks";
    EXPECT_FLOAT_EQ(ShowFillRates::GetTotalFillRate(), 3.0f);
    EXPECT_TRUE(camera->IsEnabled()) << "the camera is given back as it was";
    EXPECT_FALSE(camera->target);
}

TEST_F(FillRate, TheReplacementRenderCountsACanvasThatTheCameraDraws) {
    if (!CanMeasure()) {
        GTEST_SKIP() << "this device cannot blend into float targets";
    }
    const auto canvas = Create<Engine::SceneObject>("Canvas")->AddComponent<Engine::Ui::Canvas>();
    canvas->SetSpace(Engine::Ui::CanvasSpace::Camera);
    canvas->SetCamera(camera);
    // No quads are laid in this test, so the two stretched images are all there is to count, and
    // the ratio of 2 can come only from the canvas.
    for (int layer = 0; layer < 2; ++layer) {
        const auto image = Create<Engine::SceneObject>("Image");
        image->GetTransform()->SetParent(canvas->GetTransform(), false);
        image->AddComponent<Engine::RectTransform>()->Stretch();
        image->AddComponent<Engine::Ui::Image>();
    }
    static_cast<void>(screen.Frame());
    const Handle<FillRateDealer> dealer = Measure(camera);
    static_cast<void>(screen.Frame());
    EXPECT_FLOAT_EQ(dealer->OverdrawRatio, 2.0f);
}

TEST_F(FillRate, TwoCamerasAddUpAndADisabledDealerCountsNothing) {
    if (!CanMeasure()) {
        GTEST_SKIP() << "this device cannot blend into float targets";
    }
    Cover(1);
    const auto second = Create<Engine::SceneObject>("Second")->AddComponent<Engine::Camera>();
    // The position is set separately because it belongs to the transform of the other object, not
    // to the camera component. With it both cameras see the same single layer, and the total is 1
    // + 1.
    second->CopyFrom(*camera);
    second->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    const Handle<FillRateDealer> first = Measure(camera);
    const Handle<FillRateDealer> other = Measure(second);
    EXPECT_FLOAT_EQ(ShowFillRates::GetTotalFillRate(), 2.0f);

    // Hiding needs no shaders and only disables the component. A calculation on the disabled
    // dealer then sets all its cells to 0, which is why the total falls from 2 to 1 while its
    // dictionary entry stays.
    shows.SetShowState(false, second, nullptr, nullptr);
    EXPECT_FALSE(other->IsEnabled());
    other->CaculateFillRate();
    EXPECT_FLOAT_EQ(ShowFillRates::GetTotalFillRate(), 1.0f);
    EXPECT_EQ(std::ranges::count(*FillRateDealer::S_GroupInfoDic().at(other->mIndex), 0), FillRateDealer::DataSize);

    // The index is copied first because the handle cannot be read once its dealer is destroyed.
    const int firstIndex = first->mIndex;
    Engine::DestroyNow(first);
    EXPECT_FLOAT_EQ(ShowFillRates::GetTotalFillRate(), 0.0f);
    EXPECT_FALSE(FillRateDealer::S_GroupInfoDic().contains(firstIndex)) << "its cells go with it";
    EXPECT_TRUE(FillRateDealer::S_GroupInfoDic().contains(other->mIndex)) << "a disabled dealer keeps its cells";
}

TEST_F(FillRate, ACameraSmallerThanABlockMeasuresZero) {
    if (!CanMeasure()) {
        GTEST_SKIP() << "this device cannot blend into float targets";
    }
    Cover(2);
    // 0.15 of 160 x 96 pixels is 24 wide and about 14 high, less than a block of 32 either way.
    // There are no groups to dispatch, and the ratio has to be 0 without an error in the log.
    camera->viewport = {0.0f, 0.0f, 0.15f, 0.15f};
    const Handle<FillRateDealer> dealer = Measure(camera);
    EXPECT_EQ(dealer->overdrawTexture->Width(), 24);
    EXPECT_EQ(dealer->OverdrawRatio, 0.0f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(FillRate, RowsAboveTheLastWholeBlockAreNotCounted) {
    if (!CanMeasure()) {
        GTEST_SKIP() << "this device cannot blend into float targets";
    }
    // 160 x 80 pixels of the screen: two rows of blocks from the bottom, and sixteen rows above them that no block
    // holds.
    camera->viewport = {0.0f, 0.0f, 1.0f, 80.0f / 96.0f};
    Cover(1);
    const Handle<Engine::Transform> layer = Engine::SceneObject::Find("Layer")->GetTransform();
    // The view is 8 units wide and 4 high, 20 pixels to the unit. A strip of its top 12 pixels:
    layer->SetLocalScale({20.0f, 0.6f, 1.0f});
    // The strip is 0.6 units or 12 pixels high. Centred at 1.7 it covers pixel rows 68 to 79, and
    // whole blocks end at row 63, so nothing is counted.
    layer->SetPosition({0.0f, 2.0f - 0.3f, 0.0f});
    const Handle<FillRateDealer> dealer = Measure(camera);
    ASSERT_EQ(dealer->overdrawTexture->Height(), 80);
    EXPECT_EQ(dealer->fragmentsCount, 0) << "the top rows";

    layer->SetPosition({0.0f, -2.0f + 0.3f, 0.0f});
    static_cast<void>(screen.Frame());
    // The same strip at the bottom lies wholly inside the first row of blocks: 160 x 12 pixels at
    // 10 units each is 19200.
    EXPECT_EQ(dealer->fragmentsCount, 160 * 12 * 10) << "the bottom rows, and the view fills the texture";
    EXPECT_EQ(camera->viewport.height, 80.0f / 96.0f) << "the camera keeps its part of the screen";
}

TEST_F(FillRate, MissingPiecesAreLoggedAndMeasureNothing) {
    shows.SetShowState(true, nullptr, nullptr, nullptr);
    EXPECT_EQ(log.Count("无效的相机"), 1);

    // A valid camera gets its dealer even without shaders. No frame runs in this test, so the one
    // logged line comes from the direct call below.
    shows.SetShowState(true, camera, nullptr, nullptr);
    const Handle<FillRateDealer> dealer = camera->Owner()->GetComponent<FillRateDealer>();
    dealer->CaculateFillRate();
    EXPECT_EQ(log.Count("ComputerShader不存在"), 1);
    EXPECT_EQ(dealer->OverdrawRatio, 0.0f);
}

TEST(FillRateGrid, GroupsStopAtTheGridAndTheRatioNeedsABlock) {
    struct Case {
        int pixels;
        int groups;
    };
    // The count is the pixels divided by 32 and rounded down, held between 0 and 128: 1080 / 32 is
    // 33.75 and gives 33, while 5000 / 32 would be 156 and stops at 128. A negative size gives 0.
    for (const Case& test : {Case{0, 0}, Case{31, 0}, Case{32, 1}, Case{1080, 33}, Case{1920, 60}, Case{4096, 128},
                             Case{5000, 128}, Case{-64, 0}}) {
        EXPECT_EQ(FillRateDealer::GroupsAlong(test.pixels), test.groups) << test.pixels;
    }
    // Without a whole block in one direction the ratio is 0 instead of a division by zero.
    EXPECT_EQ(FillRateDealer::RatioOf(1000, 0, 33), 0.0f);
    EXPECT_FLOAT_EQ(FillRateDealer::RatioOf(60 * 33 * 10240, 60, 33), 1.0f);
}

TEST(FillRateGrid, BlockNumbersRoundHalfUpAndStayOnTheScreen) {
    // The reference points into a vector that the dictionary's entry owns, so it must not be used
    // after the Shutdown below.
    auto& cells = *FillRateDealer::S_GroupInfoDic()
                       .emplace(0, std::make_shared<std::vector<int>>(FillRateDealer::DataSize, 0))
                       .first->second;
    cells[0] = 10240;
    cells[1] = 10240 * 3 / 2;
    cells[FillRateDealer::DataDimension] = 5119;
    cells[FillRateDealer::DataDimension + 1] = 5120;
    // The result is indexed by column first and row second, the other way round from the cells.
    // Column 0 takes cells[0] and the cell one stride on: 10240 is 1 and 5119 is just under a
    // half, so 0. Column 1 turns 15360, or 1.5, into 2 and 5120, exactly a half, into 1.
    const auto counts = ShowFillRates::FullScreenCounts(64, 64);
    ASSERT_EQ(counts.size(), 2U);
    EXPECT_EQ(counts[0], (std::vector<int>{1, 0}));
    EXPECT_EQ(counts[1], (std::vector<int>{2, 1}));
    const auto huge = ShowFillRates::FullScreenCounts(8000, 5000);
    EXPECT_EQ(huge.size(), 128U);
    EXPECT_EQ(huge[0].size(), 128U);
    Engine::Application::Shutdown();
    EXPECT_THAT(ShowFillRates::FullScreenCounts(64, 64), testing::IsEmpty()) << "a new run starts with no dealers";
}

// Mesa's drivers take an extension away from every device that a process opens after the variable is set. So a
// machine that can blend into float targets shows what one that cannot does, in a process of its own.
TEST(FillRateWithoutFloatBlending, OneWarningSaysSoAndEveryDealerMeasuresZero) {
    // Everything below runs only where this call returns true. The changed variable then stays
    // within that process and cannot reach the other tests.
    if (!Testing::InAProcessOfItsOwn()) {
        return;
    }
    // The last argument replaces a value that is already set. The call has to come before the
    // TestScreen, which opens the device.
    ASSERT_EQ(setenv("MESA_EXTENSION_OVERRIDE", "-GL_EXT_float_blend", 1), 0);
    Testing::DeclareOnce(&Engine::RegisterEngineTypes);
    Testing::DeclareOnce(&UI::RegisterUiTypes);
    const Testing::LogCapture log;
    Testing::TestScreen screen{160, 96};
    if (Engine::RenderTexture::SupportsBlending(Engine::PixelFormat::RedFloat)) {
        GTEST_SKIP() << "this driver keeps its extensions";
    }
    // With the format itself still there, the zeros below can be put down to blending alone.
    ASSERT_TRUE(Engine::RenderTexture::SupportsFormat(Engine::PixelFormat::RedFloat)) << "only blending is gone";

    const auto canvasObject = Create<Engine::SceneObject>("Bench");
    canvasObject->AddComponent<Engine::Ui::Canvas>();
    const auto panel = canvasObject->AddComponent<OverDrawShowTools>();
    const auto first = Create<Engine::SceneObject>("First")->AddComponent<Engine::Camera>();
    const auto second = Create<Engine::SceneObject>("Second")->AddComponent<Engine::Camera>();
    const auto material = Create<Engine::Material>(Engine::Shader::Find(Engine::Shaders::kUnlit));
    const auto quad = Create<Engine::SceneObject>("Quad");
    quad->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
    quad->GetTransform()->SetLocalScale({100.0f, 100.0f, 1.0f});
    quad->AddComponent<Engine::MeshRenderer>()->mesh = Engine::Mesh::Quad();
    quad->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    for (int frame = 0; frame < 4; ++frame) {
        static_cast<void>(screen.Frame());
    }
    // Off and on again: starting a second time must not log the warning a second time.
    panel->ToggleFillRate();
    panel->ToggleFillRate();
    static_cast<void>(screen.Frame());

    EXPECT_EQ(log.Count("cannot blend into float targets"), 1) << "one line for the panel's whole life";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    for (const Handle<Engine::Camera>& camera : {first, second}) {
        // The lookup throws for a camera that the panel did not record, so it also proves that the
        // panel found both by itself.
        const Handle<FillRateDealer> dealer = panel->showFillRates->recordCamDic.at(camera).FillRateDealer;
        ASSERT_TRUE(dealer && dealer->IsEnabled());
        EXPECT_EQ(dealer->OverdrawRatio, 0.0f);
        EXPECT_FALSE(dealer->overdrawTexture) << "nothing was drawn to measure";
        EXPECT_TRUE(camera->IsEnabled());
        EXPECT_FALSE(camera->target);
    }
    EXPECT_EQ(ShowFillRates::GetTotalFillRate(), 0.0f);
    EXPECT_THAT(screen.Frame().At(80, 48), Testing::IsColor(Engine::kWhite)) << "the cameras still draw the view";
}

}  // namespace
}  // namespace Ilvo::Tools
