/*
 * Checks toggles alone, in groups and as clones, by tapping and setting them and comparing the
 * changes they report. AddToggle() wires each toggle to the fixture's list, and Heard() hands that
 * list over and empties it, so each comparison covers what happened since the last one. The
 * checkmark's enabled flag is checked as the visible side of the state.
 */
#include "engine/ui/widgets/toggle.h"
#include "engine/engine_types.h"
#include "engine/scene/cloning.h"
#include "engine/ui/replay.h"
#include "engine/ui/widgets/image.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "ui_fixture.h"

namespace Engine::Ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toggles : public UiTest {
protected:
    /// A box at `rect` whose checkmark is a smaller image inside it; its changes are heard as "name on|off".
    Handle<Toggle> AddToggle(std::string name, Rect rect, Handle<ToggleGroup> group = nullptr) {
        // The toggle sits on the same object as its box image, and the checkmark is a child, inset
        // by 4 on each side.
        const auto toggle = Add<Image>(rect, nullptr, name)->Owner()->AddComponent<Toggle>();
        toggle->SetCheckmark(Add<Image>({4, 4, rect.width - 8, rect.height - 8}, toggle, "Check"));
        toggle->SetGroup(group);
        // Connected after the group is set, so nothing that joining might change is heard. The
        // name is captured by value because the handler outlives this call.
        toggle->onValueChanged += [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); };
        return toggle;
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;
    std::vector<std::string> heard;
};

TEST_F(Toggles, ATapOrEnterSwitchesAUsableToggleAndItsCheckmark) {
    const auto toggle = AddToggle("Sound", {0, 0, 40, 40});
    EXPECT_FALSE(toggle->Checkmark()->IsEnabled());

    Tap({20, 20});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->Checkmark()->IsEnabled());
    // Press and release are both queued before Settle(), which steps on until no input is pending.
    Input::InjectKey(Key::Enter, true);
    Input::InjectKey(Key::Enter, false);
    Settle();
    EXPECT_FALSE(toggle->IsOn());

    // None of these four calls may be heard: the tap meets a disabled toggle, the quiet setter
    // does not notify, and the last one sets a state that already holds. The checkmark still has
    // to follow the quiet change.
    toggle->SetInteractable(false);
    Tap({20, 20});
    toggle->SetInteractable(true);
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->Checkmark()->IsEnabled());
    EXPECT_THAT(Heard(), ElementsAre("Sound on", "Sound off"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Toggles, AGroupKeepsOneOnAndLetsAClickSwitchOffOnlyWhenAllowed) {
    const auto group = Create<SceneObject>("Group")->AddComponent<ToggleGroup>();
    const auto a = AddToggle("A", {0, 0, 40, 40}, group);
    const auto b = AddToggle("B", {50, 0, 40, 40}, group);
    const auto c = AddToggle("C", {100, 0, 40, 40}, group);

    Tap({20, 20});
    Tap({70, 20});
    Tap({70, 20});
    // The toggle that gives way is heard before the one that takes over. The second tap on B
    // leaves no entry, as it would have left the group with none on.
    EXPECT_THAT(Heard(), ElementsAre("A on", "A off", "B on"));
    EXPECT_THAT(group->OnToggles(), ElementsAre(b));

    group->allowSwitchOff = true;
    Tap({70, 20});
    EXPECT_FALSE(group->AnyOn());
    c->SetIsOn(true);
    // C is destroyed while on. It reports no "C off", and the group must forget it before A is
    // switched on.
    DestroyNow(c->Owner());
    a->SetIsOn(true);
    // Once out of the group, B can be on together with A, and neither OnToggles() nor SetAllOff()
    // reaches it any more.
    b->SetGroup(nullptr);
    b->SetIsOn(true);
    EXPECT_THAT(Heard(), ElementsAre("B off", "C on", "A on", "B on"));
    EXPECT_THAT(group->OnToggles(), ElementsAre(a));
    group->SetAllOff();
    EXPECT_THAT(Heard(), ElementsAre("A off"));
}

TEST_F(Toggles, AClonedToggleJoinsTheGroupWithACheckmarkOfItsOwn) {
    RegisterEngineTypes(Base::Types());
    const auto group = Create<SceneObject>("Group")->AddComponent<ToggleGroup>();
    const auto original = AddToggle("Dot", {0, 0, 40, 40}, group);
    original->SetIsOn(true);

    // The copy brings its on state into a group that keeps one toggle on, so the original has to
    // go off.
    const auto copy = Clone(*original->Owner(), canvas->GetTransform())->GetComponent<Toggle>();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsOn());
    EXPECT_FALSE(original->IsOn());
    // The reference must lead to the cloned child. Had it kept pointing at the original's
    // checkmark, the two toggles would switch the same image.
    EXPECT_NE(copy->Checkmark(), original->Checkmark());
    EXPECT_EQ(copy->Checkmark()->Owner()->GetTransform()->Parent(), copy->GetTransform());
    EXPECT_TRUE(copy->Checkmark()->IsEnabled());
    EXPECT_FALSE(original->Checkmark()->IsEnabled());
    // Switching the original back on turns the copy off, which shows that the copy is a member of
    // the group and did not merely take its state.
    original->SetIsOn(true);
    EXPECT_FALSE(copy->IsOn());
}

}  // namespace
}  // namespace Engine::Ui
