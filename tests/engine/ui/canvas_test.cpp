/*
 * Draws canvases on a test screen and measures the colours in the picture, and checks that
 * pointers reach what is seen there. A test builds widgets through the fixture, changes them and
 * calls screen.Frame(), which shows the changes so far. Positions count from the bottom-left
 * corner, except in the immediate GUI, which counts from the top. An error logged during a test
 * fails it when the fixture is destroyed.
 */
#include "base/files.h"
#include "engine/assets/built_in.h"
#include "engine/engine_types.h"
#include "engine/graphics/screen.h"
#include "engine/loop/application.h"
#include "engine/scene/cloning.h"
#include "engine/ui/gui.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "support/test_screen.h"
#include "ui_fixture.h"

namespace Engine::Ui {
namespace {

using Testing::AreaOf;
using Testing::IsColor;
using Testing::kBlue;
using Testing::kGreen;
using Testing::kRed;

class Canvases : public UiTest {
protected:
    ~Canvases() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    // An image without a sprite is drawn as a plain rectangle of its colour. The offsets of nested
    // blocks add up, as each rectangle counts from its parent's.
    Handle<Image> AddBlock(Rect rect, Color color, Handle<Component> parent = nullptr) {
        const auto image = Add<Image>(rect, parent);
        image->SetColor(color);
        return image;
    }

    /// Six pixels across, with a border of two.
    static Handle<Sprite> Framed(Color border, Color middle) {
        // Engine::Image holds pixels, unlike the widget Image of this namespace. The loop sets (2,
        // 2), (3, 2), (2, 3) and (3, 3), the four pixels inside the border.
        Engine::Image pixels(6, 6, border);
        for (const int i : {0, 1, 2, 3}) {
            pixels.Set(2 + i % 2, 2 + i / 2, middle);
        }
        const auto sprite = Create<Sprite>(Create<Texture>(pixels));
        // Without blending between texels, a stretched sprite keeps the two exact colours that the
        // tests look for.
        sprite->texture->filter = TextureFilter::Point;
        sprite->border = Vector4(2.0f);
        return sprite;
    }

    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;
    Testing::TestScreen screen{100, 100};
};

TEST_F(Canvases, AScreenFromATemplateIsRightAtTwoResolutions) {
    RegisterEngineTypes(Base::Types());
    Base::WriteBytes(host.folders.data + "/Resources/menu.prefab", Base::ReadBytes(TESTS_FOLDER "/ui/menu.prefab"));
    Clone(*BuiltIn::Load<SceneObject>("menu"));

    for (const Vector2 size : {Vector2(640, 360), Vector2(1280, 960)}) {
        Screen::SetResolution(size.x, size.y);
        // The scale follows the width alone: 1 at 640 by 360, and 2 at 1280 by 960, although the
        // height grows by more. The offset (-200, -130) from the centre is thus (120, 50) on the
        // first screen and (240, 220) on the second.
        const float scale = size.x / 640;
        const auto at = [&](float x, float y) { return size / 2.0f + Vector2(x, y) * scale; };
        const Engine::Image picture = screen.Frame();
        Testing::KeepPicture(picture, fmt::format("menu_{}", size.x));

        EXPECT_EQ(AreaOf(picture, kBlue).Min(), at(-200, -130));
        EXPECT_EQ(AreaOf(picture, kBlue).Max(), at(-10, -82));
        EXPECT_THAT(picture.At(at(-200, -130).x, at(-200, -130).y), IsColor(*ParseColor("#202838")));
        EXPECT_NEAR(AreaOf(picture, kGreen).Max().x, at(-110, 0).x, 2 * scale);
        EXPECT_EQ(Testing::CountPixels(picture, Testing::kMagenta), 50 * 50 * 0.75f * scale * scale);
        const Rect chinese = AreaOf(picture, {1, 1, 0, 1});
        EXPECT_NEAR(chinese.width, 60 * scale, 4 * scale);
        EXPECT_NEAR(chinese.Center().y, at(0, 120).y, 2 * scale);

        // The press falls inside the blue area and must change its colour. It is released again so
        // that the next resolution starts with nothing held.
        Finger(TouchPhase::Began, at(-100, -100));
        EXPECT_EQ(Testing::CountPixels(screen.Frame(), kBlue), 0);
        Finger(TouchPhase::Ended, at(-100, -100));
    }
}

TEST_F(Canvases, TextIsRedrawnForItsScaleAndIsSharpBetweenPixels) {
    const auto text = Add<Text>({10.3f, 10.4f, 20, 20});
    text->SetStyle({.size = 20, .align = Align::Center});
    text->SetText("H");
    // The text grows from its lower-left corner, so its centre comes to 10.3 + 20 * 4 / 2 = 50.3
    // across and 50.4 up.
    text->GetTransform()->SetLocalScale(Vector3(4.0f));
    const Engine::Image picture = screen.Frame();

    // A magnified glyph would be blurred over four pixels.
    const Rect solid = AreaOf(picture, kWhite);
    // The wide tolerance also counts pixels that the letter barely touches. At most one more row
    // and two more columns than the solid ones means that the edges are not smeared.
    const Rect touched = AreaOf(picture, kWhite, 0.98f);
    EXPECT_NEAR(solid.height, 57, 1);
    EXPECT_LE(touched.height, solid.height + 1);
    EXPECT_LE(touched.width, solid.width + 2);
    EXPECT_NEAR(solid.Center().x, 50.3f, 1);
    EXPECT_NEAR(solid.Center().y, 50.4f, 2);
}

TEST_F(Canvases, TextSurvivesTheAtlasFillingUp) {
    Add<Text>({0, 0, 100, 100})->SetText("Still 在");
    const int ink = Testing::CountPixels(screen.Frame(), kWhite);
    const unsigned generation = GlyphAtlas::Instance().Generation();

    const auto other = Add<Canvas>({});
    other->SetOwnsOrder(true);
    // At x = 500 this lies off a screen 100 wide and adds no ink, but its 24 different characters
    // at size 256 need room in the atlas.
    const auto flood = Add<Text>({500, 0, 100, 100}, other);
    flood->SetStyle({.size = 256});
    flood->SetText("天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏");
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), kWhite), ink);
    // Keeps two blank pictures from passing as equal.
    EXPECT_GT(ink, 0);
    EXPECT_GT(GlyphAtlas::Instance().Generation(), generation);
}

TEST_F(Canvases, ImagesAreSlicedFilledAndSwapped) {
    const auto image = Add<Image>({10, 10, 80, 40});
    image->SetSprite(Framed(kRed, kGreen));
    image->SetMode(ImageMode::Sliced);
    // The border of 2 keeps its size while the middle stretches to 80 - 4 by 40 - 4.
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{12, 12, 76, 36}));

    image->SetMode(ImageMode::Filled);
    image->SetKeepsAspect(true);
    image->SetFillDirection(FillDirection::Left);
    // Keeping its aspect, the square sprite takes 40 by 40 pixels, from x = 30 to 70. A quarter of
    // it filled leftwards is the strip from 60 to 70, which the green middle does not reach.
    image->SetFill(0.25f);
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{60, 10, 10, 40}));
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), kGreen), 0);

    const auto button = image->Owner()->AddComponent<Button>();
    button->SetTransition(Transition::SpriteSwap);
    button->SetSprites({.disabled = Framed(kBlue, kBlue)});
    button->SetInteractable(false);
    // This point lies in the strip from 60 to 70 that the fill leaves visible.
    EXPECT_THAT(screen.Frame().At(65, 30), IsColor(kBlue));
    button->SetInteractable(true);
    EXPECT_THAT(screen.Frame().At(65, 30), IsColor(kRed));
}

TEST_F(Canvases, AMaskClipsWhatIsBelowItAndMasksInsideMasksClipToBoth) {
    const auto outer = AddBlock({10, 10, 50, 50}, kBlue);
    const auto mask = outer->Owner()->AddComponent<Mask>();
    const auto inner = AddBlock({20, 20, 50, 50}, kRed, outer);
    inner->Owner()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // On the screen, outer covers (10, 10) to (60, 60), inner (30, 30) to (80, 80) and deepest
    // everything. Both masks together leave (30, 30) to (60, 60) of it.
    const auto deepest = AddBlock({-30, -30, 200, 200}, kGreen, inner);
    const auto after = AddBlock({0, 80, 20, 20}, kRed);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{30, 30, 30, 30}));
    EXPECT_EQ(AreaOf(screen.Frame(), kBlue), (Rect{10, 10, 50, 50}));
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{0, 80, 20, 20})) << "the hidden mask and what follows the masks";
    // The depth counts the masks above a graphic, without a mask on its own object: inner has 1
    // and deepest 2, while after, which stands beside them, has 0.
    EXPECT_EQ(
        (std::vector{outer->StencilDepth(), inner->StencilDepth(), deepest->StencilDepth(), after->StencilDepth()}),
        (std::vector{0, 1, 2, 0}));

    mask->SetShowMaskGraphic(false);
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), kBlue), 0);
    // A mask with a hidden graphic went on clipping; a disabled one does not, and what is below it
    // drops by one level.
    mask->SetEnabled(false);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{30, 30, 50, 50})) << "clipped by the inner mask alone";
    EXPECT_EQ(deepest->StencilDepth(), 1);
}

TEST_F(Canvases, ACanvasOfItsOwnOrderBelowAMaskIsDrawnWhole) {
    const auto outer = AddBlock({10, 10, 50, 50}, kBlue);
    outer->Owner()->AddComponent<Mask>();
    const auto layer = AddBlock({0, 0, 10, 10}, kRed, outer);
    // The layer covers (10, 10) to (20, 20), within the mask's area. All of it must show, although
    // the mask belongs to the outer canvas and the layer is now drawn by its own.
    layer->Owner()->AddComponent<Canvas>()->SetOwnsOrder(true);
    layer->SetColor(kGreen);
    EXPECT_EQ(AreaOf(screen.Frame(), kGreen), (Rect{10, 10, 10, 10}));
}

TEST_F(Canvases, PointersReachWhatAMaskClipsOnlyInsideTheMask) {
    const auto outer = AddBlock({10, 10, 50, 50}, kBlue);
    outer->Owner()->AddComponent<Mask>();
    const auto inner = AddBlock({20, 20, 50, 50}, kRed, outer);
    inner->Owner()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    const auto deepest = AddBlock({-30, -30, 200, 200}, kGreen, inner);
    const auto after = AddBlock({0, 0, 100, 100}, kRed);
    // The picture is not needed; drawing it brings the canvas up to date before the points are
    // looked up.
    static_cast<void>(screen.Frame());
    const auto at = [](float x, float y) { return ObjectsAt({x, y}); };
    // The topmost object comes first. The inner mask is reached too, although its graphic is not
    // shown.
    EXPECT_THAT(at(40, 40), testing::ElementsAre(after->Owner(), deepest->Owner(), inner->Owner(), outer->Owner()));
    EXPECT_THAT(at(15, 15), testing::ElementsAre(after->Owner(), outer->Owner())) << "outside the inner mask";
    EXPECT_THAT(at(65, 65), testing::ElementsAre(after->Owner())) << "outside both, though inside the inner one";
    EXPECT_THAT(at(5, 5), testing::ElementsAre(after->Owner()));
}

TEST_F(Canvases, EveryKindOfChangeShowsInTheNextFrame) {
    const auto group = Add<Group>({});
    const auto red = AddBlock({0, 0, 50, 50}, kRed, group);
    const auto blue = AddBlock({0, 0, 50, 50}, kBlue, group);
    // Stands outside the canvas, so what moves below it disappears until plain itself joins the
    // canvas.
    const auto plain = Create<SceneObject>()->GetTransform();
    // The changes build on each other, so their order matters: each colour is what (25, 25) shows
    // after all the changes up to that one. At an alpha of 0.5, for example, half of the blue
    // shows over black because red was disabled two changes earlier.
    const std::pair<std::function<void()>, Color> changes[] = {
        {[] {}, kBlue},
        {[&] { blue->GetTransform()->SetSiblingIndex(0); }, kRed},
        {[&] { red->SetEnabled(false); }, kBlue},
        {[&] { group->SetAlpha(0.0f); }, kBlack},
        {[&] { group->SetAlpha(0.5f); }, {0, 0, 0.5f, 1}},
        {[&] { group->SetEnabled(false); }, kBlue},
        {[&] {
             group->GetTransform()->SetPosition({40, 0, 0});
         },
         kBlack},
        {[&] {
             group->GetTransform()->SetPosition({0, 0, 0});
         },
         kBlue},
        {[&] {
             // At 5 by 5, blue no longer reaches (25, 25), and red is still disabled.
             blue->GetRect()->SetSize({5, 5});
         },
         kBlack},
        {[&] { red->SetEnabled(true); }, kRed},
        {[&] { canvas->SetEnabled(false); }, kBlack},
        {[&] { canvas->SetEnabled(true); }, kRed},
        {[&] { red->GetTransform()->SetParent(plain); }, kBlack},
        {[&] { plain->SetParent(canvas->GetTransform()); }, kRed},
        {[&] {
             AddBlock({0, 0, 50, 50}, kGreen)->GetTransform()->SetParent(plain);
         },
         kGreen},
        {[&] { red->GetTransform()->SetSiblingIndex(1); }, kRed},
        {[&] { DestroyNow(red->Owner()); }, kGreen},
    };
    for (int i = 0; const auto& [change, expected] : changes) {
        change();
        EXPECT_THAT(screen.Frame().At(25, 25), IsColor(expected)) << "change " << i++;
    }
}

TEST_F(Canvases, AGraphicHiddenAndShownCostsNoAllocationAndShowsWhatChangedMeanwhile) {
    const auto block = AddBlock({0, 0, 50, 50}, kRed);
    // Once in each frame, as a list that recycles its items does.
    const auto toggle = [&] {
        const Testing::AllocationCounter allocations;
        block->Owner()->SetActive(false);
        block->Owner()->SetActive(true);
        // Read before Settle, so that the frame's own work is not counted.
        const std::size_t count = allocations.Count();
        Settle();
        return count;
    };
    // Warm, the engine's lists have room for a component that leaves and comes back within a frame.
    for (int warm = 0; warm < 3; ++warm) {
        static_cast<void>(toggle());
    }
    std::size_t allocated = 0;
    for (int round = 0; round < 10; ++round) {
        allocated += toggle();
    }
    EXPECT_EQ(allocated, 0);
    EXPECT_THAT(screen.Frame().At(25, 25), IsColor(kRed));
    block->Owner()->SetActive(false);
    // Changed while hidden, the block must come back at its new size, which no longer reaches (25,
    // 25).
    block->GetRect()->SetSize({5, 5});
    block->Owner()->SetActive(true);
    EXPECT_THAT(screen.Frame().At(25, 25), IsColor(kBlack));

    // A graphic that goes stops hearing its rectangle, which stays.
    const Handle<RectTransform> rect = block->GetRect();
    DestroyNow(block);
    EXPECT_EQ(rect->onResized.Count(), 0);
    rect->SetSize({50, 50});
    EXPECT_THAT(screen.Frame().At(25, 25), IsColor(kBlack));
}

TEST_F(Canvases, OnlyAnotherTextureOrMaterialCostsADraw) {
    const auto sprite = Framed(kRed, kRed);
    for (int i = 0; i < 20; ++i) {
        Add<Image>({0, 0, 20, 20})->SetSprite(sprite);
        Add<Text>({50, 50, 50, 50})->SetText("a");
        AddBlock({20, 0, 20, 20}, kGreen);
    }
    Add<RawImage>({0, 20, 20, 20})->SetTexture(Framed(kBlue, kBlue)->texture);
    const auto material = Create<Material>(Shader::Find(Shaders::kUi));
    material->SetColor("_Color", Testing::kMagenta);
    AddBlock({20, 20, 20, 20}, kWhite)->SetMaterial(material);

    const std::int64_t before = Painter::DrawCount();
    const Engine::Image picture = screen.Frame();
    // The sixty graphics of the loop share one draw although sprites, text and plain colours
    // alternate. The raw image's texture and the separate material cost one more each.
    EXPECT_EQ(Painter::DrawCount() - before, 3);
    for (const Color color : {kRed, kGreen, kBlue, Testing::kMagenta}) {
        EXPECT_EQ(Testing::CountPixels(picture, color), 400);
    }
}

TEST_F(Canvases, ACameraDrawsThemAndPointersLookThroughIt) {
    const auto camera = Create<SceneObject>()->AddComponent<Camera>();
    camera->fieldOfView = 90;
    camera->GetTransform()->SetPosition({0, 0, -100});
    canvas->SetCamera(camera);
    canvas->SetSpace(CanvasSpace::Camera);
    const auto block = AddBlock({10, 20, 30, 40}, kRed);
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{10, 20, 30, 40}));

    // At a distance of 100, a view of 90 degrees shows 200 units on 100 pixels, half a pixel for
    // each unit. The canvas is centred on the origin, so the block's left edge, 10, lies at -40
    // and shows at 50 - 20 = 30, and its 30 by 40 units become 15 by 20 pixels.
    canvas->SetSpace(CanvasSpace::World);
    canvas->GetTransform()->SetLocalPlacement({}, kIdentityRotation, Vector3(1.0f));
    EXPECT_EQ(AreaOf(screen.Frame(), kRed), (Rect{30, 35, 15, 20}));
    EXPECT_THAT(ObjectsAt({44, 54}), testing::ElementsAre(block->Owner()));
    EXPECT_THAT(ObjectsAt({29, 40}), testing::IsEmpty());

    camera->cullingMask = 0;
    EXPECT_EQ(Testing::CountPixels(screen.Frame(), kRed), 0);
}

TEST_F(Canvases, TheImmediateGuiCountsFromTheTopAndIsDrawnLast) {
    struct Tools final : Component {
        void OnGui() override {
            Gui::Label({0, 0, 100, 30}, "FPS 60", {.fontSize = 26, .bold = true, .color = kRed});
            clicks += Gui::Button({0, 30, 100, 30}, "Clear");
            Gui::Box({0, 60, 100, 40}, "Error");
        }
        int clicks = 0;
    };
    const auto tools = Create<SceneObject>()->AddComponent<Tools>();
    AddBlock({0, 0, 100, 100}, kGreen);
    const Engine::Image picture = screen.Frame();
    Testing::KeepPicture(picture, "gui");
    EXPECT_GT(AreaOf(picture, kRed).y, 70);
    // The box darkens the green block to 0.4, so it is drawn over the canvas.
    EXPECT_THAT(picture.At(2, 2), IsColor({0, 0.4f, 0, 1}));

    // Counted from the bottom, the button covers 40 to 70. A press that begins on the box at 10
    // and ends on the button is no click; the tap is.
    Finger(TouchPhase::Began, {50, 10});
    Finger(TouchPhase::Ended, {50, 50});
    Tap({50, 50});
    Settle();
    EXPECT_EQ(tools->clicks, 1);
}

TEST_F(Canvases, AGuiWindowIsDraggedByItsIdAndTintedByTheGuiColour) {
    struct Tools final : Component {
        void OnGui() override {
            Gui::SetColor(tint);
            const auto content = [this](int id) {
                Gui::Label({0, 0, 40, 20}, "W", {.align = Align::Center});
                if (draggable) {
                    // Without an area, the whole window can be dragged. An area counts from the
                    // window's own corner.
                    Gui::DragWindow(area);
                }
                ids.push_back(id);
            };
            // Window returns the rectangle after any dragging, and the caller has to keep it for
            // the next frame.
            rect = Gui::Window(7, rect, content, "", Gui::CurrentSkin().label);
        }
        Color tint = kWhite;
        Rect rect{10, 10, 40, 20};
        bool draggable = true;
        std::optional<Rect> area;
        std::vector<int> ids;
    };
    const auto tools = Create<SceneObject>()->AddComponent<Tools>();
    const auto labelAt = [&] { return AreaOf(screen.Frame(), kWhite).Center(); };
    // On the screen, from the bottom-left corner: the label's centre at (30, 80).
    EXPECT_NEAR(labelAt().x, 30, 2);

    const auto drag = [&](Vector2 from, Vector2 to) {
        Finger(TouchPhase::Began, from);
        Finger(TouchPhase::Moved, (from + to) / 2.0f);
        Finger(TouchPhase::Moved, to);
        Finger(TouchPhase::Ended, to);
    };
    // The pointer goes 30 to the right and 30 down. The window's rectangle counts from the top,
    // where down adds to y, so (10, 10) becomes (40, 40).
    drag({20, 85}, {50, 55});
    EXPECT_EQ(tools->rect, (Rect{40, 40, 40, 20}));
    EXPECT_NEAR(labelAt().x, 60, 2);
    EXPECT_NEAR(labelAt().y, 50, 2);
    EXPECT_THAT(tools->ids, testing::Each(7));

    // A press outside the window, or outside its drag area, or on a window that does not ask to be dragged, moves
    // nothing.
    tools->area = Rect{0, 0, 10, 10};
    // From the bottom, the window now covers (40, 40) to (80, 60) and its drag area (40, 50) to
    // (50, 60). This press is inside the window but not the area; the next is in neither.
    drag({75, 45}, {95, 95});
    drag({5, 5}, {95, 95});
    tools->draggable = false;
    tools->area.reset();
    drag({45, 55}, {95, 95});
    EXPECT_EQ(tools->rect, (Rect{40, 40, 40, 20}));

    // Only the area inside the window counts, and the colour tints the text.
    tools->draggable = true;
    tools->area = Rect{-30, 0, 40, 20};
    // On the screen the area reaches from x = 10 to 50, so it holds this press, but the window
    // itself begins at 40.
    drag({35, 55}, {95, 95});
    EXPECT_EQ(tools->rect, (Rect{40, 40, 40, 20}));
    tools->tint = kRed;
    const Engine::Image tinted = screen.Frame();
    EXPECT_EQ(Testing::CountPixels(tinted, kWhite), 0);
    EXPECT_NEAR(AreaOf(tinted, kRed).Center().x, 60, 2);
}

TEST_F(Canvases, AWindowHeldAtShutdownIsLetGoForTheNextRun) {
    struct Tool final : Component {
        void OnGui() override {
            rect = Gui::Window(
                3, rect, [](int) { Gui::DragWindow(); }, "");
        }
        Rect rect{10, 10, 40, 20};
    };
    // From the bottom-left corner, the window covers (10, 70) to (50, 90).
    auto tool = Create<SceneObject>()->AddComponent<Tool>();
    // There is no release after this press, so the window is still held when the application shuts
    // down.
    Finger(TouchPhase::Began, {20, 80});
    Finger(TouchPhase::Moved, {30, 80});
    ASSERT_EQ(tool->rect, (Rect{20, 10, 40, 20}));

    Application::Shutdown();
    tool = Create<SceneObject>()->AddComponent<Tool>();
    // The new window has the same id, 3, and this press misses it. If it moved, it would still be
    // held from the run before.
    Finger(TouchPhase::Began, {70, 20});
    Finger(TouchPhase::Moved, {90, 40});
    Finger(TouchPhase::Ended, {90, 40});
    EXPECT_EQ(tool->rect, (Rect{10, 10, 40, 20}));
}

}  // namespace
}  // namespace Engine::Ui
