/*
 * Checks that rectangles keep the anchors, offsets and sizes they were given when the screen,
 * their transform, their parent or their owner changes. Each test builds a small tree under the
 * fixture's canvas and compares positions worked out by hand. No frame is stepped, so the results
 * must be right as soon as they are read.
 */
#include "engine/engine_types.h"
#include "engine/graphics/screen.h"
#include "engine/scene/cloning.h"
#include "ui_fixture.h"

namespace Engine::Ui {
namespace {

using RectTransforms = UiTest;

// Corner 0 is the bottom left and corner 2 the top right, which together fix an upright rectangle.
std::pair<Vector2, Vector2> OnScreen(Handle<RectTransform> rect) {
    return {rect->WorldCorners()[0], rect->WorldCorners()[2]};
}

TEST_F(RectTransforms, FollowTheScreenThroughStretchedAndPinnedParentsEvenWhileInactive) {
    const auto panel = Add<RectTransform>({});
    panel->Stretch({10, 20});
    const auto badge = Add<RectTransform>({}, panel);
    badge->Pin({1, 1});
    badge->SetSize({40, 30});
    badge->SetAnchoredPosition({-5, -5});
    panel->Owner()->SetActive(false);

    // The scale is the smaller of 1000 / 400 and 600 / 300, so 2, and the canvas measures 500 ×
    // 300 units. The stretched panel keeps 480 × 260 of it, with its top-right corner at (490,
    // 280). The badge ends 5 units inside that, at (485, 275), or (970, 550) on the screen.
    canvas->SetReferenceSize({400, 300});
    Screen::SetResolution(1000, 600);
    EXPECT_EQ(panel->Size(), Vector2(480, 260));
    EXPECT_EQ(OnScreen(badge), std::pair(Vector2(890, 490), Vector2(970, 550)));

    // Sizes that are not numbers must not linger in the panel or its child once valid offsets are
    // set again.
    panel->SetSizeDelta({NAN, NAN});
    panel->Stretch({10, 20});
    EXPECT_EQ(OnScreen(badge), std::pair(Vector2(890, 490), Vector2(970, 550)));
}

TEST_F(RectTransforms, MovingTheTransformOrReparentingKeepsWhatWasAskedFor) {
    const auto left = Add<RectTransform>({0, 0, 100, 100});
    const auto right = Add<RectTransform>({300, 0, 200, 100});
    const auto item = Add<RectTransform>({10, 10, 20, 20}, left);
    item->Pin({1, 0});
    // The item is pinned to the parent's bottom-right corner at x = 100, so moving it to x = 70
    // reads back as 70 - 100 = -30.
    item->GetTransform()->SetPosition({70, 40, 0});
    EXPECT_EQ(item->AnchoredPosition(), Vector2(-30, 40));

    item->GetTransform()->SetParent(right->GetTransform(), false);
    item->SetAnchoredPosition({-30, 40});
    item->GetTransform()->SetParent(left->GetTransform(), false);
    EXPECT_EQ(item->GetTransform()->Position(), Vector3(70, 40, 0));

    // Keeping the world position means a new anchored one: the right parent's corner is at x =
    // 500, and 70 - 500 = -430.
    item->GetTransform()->SetParent(right->GetTransform(), true);
    EXPECT_EQ(item->GetTransform()->Position(), Vector3(70, 40, 0));
    EXPECT_EQ(item->AnchoredPosition(), Vector2(-430, 40));
}

TEST_F(RectTransforms, ACloneIsLaidOutInItsNewParent) {
    RegisterEngineTypes(Base::Types());
    const auto original = Add<RectTransform>({});
    original->Stretch({10, 10});
    Add<RectTransform>({}, original)->Stretch({5, 5});

    // The new parent spans (100, 100) to (300, 200). Insets of 10 and then 5 on each side leave
    // (115, 115) to (285, 185).
    const auto copy = Clone(*original->Owner(), Add<RectTransform>({100, 100, 200, 100})->GetTransform());
    const auto inner = copy->GetTransform()->Child(0)->Owner()->GetComponent<RectTransform>();
    EXPECT_EQ(OnScreen(inner), std::pair(Vector2(115, 115), Vector2(285, 185)));
}

}  // namespace
}  // namespace Engine::Ui
