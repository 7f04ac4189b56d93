/*
 * Sends fingers, mouse, keys and text to the widgets, directly or through a replay script, and
 * checks who hears of them and in which order. Handlers append to heard, which Heard returns and
 * empties. Injected mouse and text input is handled when the frame is settled, while Play steps
 * frames until its script is done. Replays depend on the host's clock as well as the game's, so
 * Play advances both by the same amount.
 */
#include "base/text.h"
#include "engine/host/host.h"
#include "engine/loop/application.h"
#include "engine/ui/replay.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "ui_fixture.h"

namespace Engine::Ui {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Events : public UiTest {
protected:
    Handle<Button> AddButton(std::string name, Rect rect, Handle<Component> parent = nullptr) {
        const auto button = Add<Image>(rect, parent, name)->Owner()->AddComponent<Button>();
        button->onClick += [this, name] { heard.push_back(name); };
        return button;
    }

    void Listen(Handle<Component> component, std::map<EventKind, std::string> names) {
        // Repeated calls for the same object share one relay. The name is copied into the handler,
        // because the map ends with this call.
        for (const auto& entry : names) {
            component->Owner()->GetOrAddComponent<EventRelay>()->Add(
                entry.first, [this, name = entry.second](Pointer&) { heard.push_back(name); });
        }
    }

    Handle<InputField> AddField() {
        const auto field = Add<Image>({0, 0, 100, 40}, nullptr, "Field")->Owner()->AddComponent<InputField>();
        field->SetLabel(Add<Text>({0, 0, 100, 40}, field));
        field->onEndEdit += [this](std::string text) { heard.push_back("end " + text); };
        return field;
    }

    void Play(std::string_view script) {
        const auto run = Replay(script, "script");
        // The limit makes a script that does not end fail the expectation below instead of hanging
        // the test.
        for (int frame = 0; frame < 1000 && !run->IsDone(); ++frame) {
            host.Advance(0.1);
            StepFrame(0.1f);
        }
        EXPECT_TRUE(run->IsDone());
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;
    std::vector<std::string> heard;
};

TEST_F(Events, AReplayedTapReachesTheTopButtonOnly) {
    const auto under = AddButton("Under", {0, 0, 200, 200});
    AddButton("Over", {50, 50, 100, 100});
    Play("tap 100 100  # both are here\n\ntap 10 10\ntap Canvas/Over");
    EXPECT_THAT(Heard(), ElementsAre("Over", "Under", "Over"));

    // Under now comes after Over among its siblings, and so lies on top.
    under->GetTransform()->SetSiblingIndex(1);
    Tap({100, 100});
    EXPECT_THAT(Heard(), ElementsAre("Under"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Events, GroupsAndInnerCanvasesDecideWhoIsReached) {
    AddButton("Under", {0, 0, 100, 100});
    const auto group = Add<Group>({});
    const auto over = AddButton("Over", {0, 0, 100, 100}, group);

    // A group that is not interactable still catches the tap, so Under does not get it either.
    group->SetInteractable(false);
    Tap({50, 50});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(over->State(), ControlState::Disabled);

    group->SetInteractable(true);
    // Of the next three taps, the first passes through the group to Under and the second reaches
    // Over. The third reaches Under again, because the inner canvas, with its order of -1, lies
    // behind the outer one.
    group->SetCatchesPointer(false);
    Tap({50, 50});
    group->SetCatchesPointer(true);
    Tap({50, 50});
    const auto inner = group->Owner()->AddComponent<Canvas>();
    inner->SetOwnsOrder(true);
    inner->sortingOrder = -1;
    Tap({50, 50});
    EXPECT_THAT(Heard(), ElementsAre("Under", "Over", "Under"));
}

TEST_F(Events, ARayCasterSwitchedOffLetsPointersThroughToWhatIsBehind) {
    AddButton("Under", {0, 0, 100, 100});
    const auto holder = Add<RectTransform>({});
    AddButton("Over", {0, 0, 100, 100}, holder);
    // The caster decides for everything below the holder: switched off, it takes Over out of the
    // search, and the tap goes on to Under.
    const auto caster = holder->Owner()->AddComponent<RayCaster>();
    Tap({50, 50});
    caster->SetEnabled(false);
    Tap({50, 50});
    EXPECT_THAT(ObjectsAt({50, 50}), ElementsAre(canvas->Owner()->GetTransform()->Find("Under")->Owner()));
    caster->SetEnabled(true);
    Tap({50, 50});
    EXPECT_THAT(Heard(), ElementsAre("Over", "Under", "Over"));
}

TEST_F(Events, BubbleUpAndEndWithUpClickEndDrag) {
    using enum EventKind;
    const auto parent = Add<RectTransform>({});
    Add<Image>({0, 0, 100, 100}, parent);
    Listen(parent, {{Enter, "enter"},
                    {Exit, "exit"},
                    {Down, "down"},
                    {Up, "up"},
                    {Click, "click"},
                    {BeginDrag, "begin"},
                    {Drag, "drag"},
                    {EndDrag, "end"}});
    Finger(Began, {10, 10});
    // Five pixels do not start a drag; the move to 50 brings begin and drag together. The click
    // still comes, as the parent is both what was pressed and what was dragged.
    Finger(Moved, {15, 10});
    Finger(Moved, {50, 10});
    Finger(Ended, {50, 10});
    EXPECT_THAT(Heard(), ElementsAre("enter", "down", "begin", "drag", "up", "click", "end", "exit"));
    // The finger's last place still counts after it is lifted, until the tap elsewhere.
    EXPECT_TRUE(IsPointerOverUi(0));
    Tap({500, 500});
    EXPECT_FALSE(IsPointerOverUi(0));
}

TEST_F(Events, NoClickComesOfAPressThatLeavesIsCancelledOrScrollsTheList) {
    const auto list = Add<RectTransform>({});
    const auto button = AddButton("Item", {0, 0, 100, 100}, list);
    Finger(Began, {10, 10});
    EXPECT_EQ(button->State(), ControlState::Pressed);
    Finger(Ended, {300, 10});
    Finger(Began, {10, 10});
    Finger(Cancelled, {10, 10});
    Listen(list, {{EventKind::EndDrag, "scrolled"}, {EventKind::Drag, "drag"}});
    Finger(Began, {10, 10});
    // The finger ends 50 pixels away with no move in between. The list still gets its drag and the
    // end of it, and the button gets no click.
    Finger(Ended, {60, 10});
    EXPECT_THAT(Heard(), ElementsAre("drag", "scrolled"));
    EXPECT_EQ(button->State(), ControlState::Selected);
}

TEST_F(Events, AMouseClickCountsOnceAndMayDestroyTheCanvas) {
    const auto button = AddButton("Close", {0, 0, 100, 100});
    button->onClick += [this] { DestroyNow(canvas->Owner()); };
    Input::InjectMouseMove({50, 50});
    Settle();
    EXPECT_EQ(button->State(), ControlState::Highlighted);
    Input::InjectMouseButton(MouseButton::Left, true);
    // Pressed and released within one frame, the button must still be clicked. The second Settle
    // shows that the click does not come again.
    Input::InjectMouseButton(MouseButton::Left, false);
    Settle();
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("Close"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Events, ASliderFollowsADragWithinItsRange) {
    const auto slider = Add<Image>({100, 0, 200, 20}, nullptr, "Slider")->Owner()->AddComponent<Slider>();
    const auto fill = Add<RectTransform>({}, slider);
    slider->SetFill(fill);
    slider->SetMax(10);
    slider->SetWholeNumbers(true);
    Play("drag 110 10 900 300");
    EXPECT_EQ(slider->Value(), 10);

    slider->onValueChanged += [this](float value) { heard.push_back(Base::FormatNumber(value)); };
    // The press in the slider's middle gives 5. At 203 the value is 5.15, which rounds to 5 again
    // and is not reported; at 158 it is 2.9 and becomes 3, which fills 60 of the 200 pixels.
    Play("press Slider\nmove 203 10\nmove 158 10\nrelease");
    EXPECT_THAT(Heard(), ElementsAre("5", "3"));
    EXPECT_FLOAT_EQ(fill->Size().x, 60);
}

TEST_F(Events, AnInputFieldEditsByCharacterAndEndsOnce) {
    const auto field = AddField();
    field->maxLength = 5;
    CurrentHost().SetClipboard("x\nyz");
    // Editing around the caret turns "a你好" into "ab 好", and Home with Delete leaves "b 好". The
    // paste loses its line break and is cut to the two characters that maxLength still allows,
    // which gives "xyb 好". Enter ends the edit, so the later typing and the tap outside report
    // nothing more.
    Play(R"(type ignored
            tap Field
            type "a你好"
            key Left
            key Backspace
            type "b "
            key Home
            key Delete
            key-down Control
            key V
            key-up Control
            key Enter
            type ignored
            tap 500 500)");
    EXPECT_THAT(Heard(), ElementsAre("end xyb 好"));
}

TEST_F(Events, AnInputFieldThatAHandlerClosesTakesNoMoreOfTheFramesKeys) {
    const auto field = AddField();
    field->onValueChanged += [field](const std::string&) { field->Owner()->SetActive(false); };
    Tap({10, 10});
    Input::InjectText("a");
    // Comes in the same frame as the first letter, whose handler has already switched the field
    // off and so ended the edit.
    Input::InjectText("b");
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("end a"));
    EXPECT_EQ(field->GetText(), "a");
}

TEST_F(Events, TheWheelBubblesOnceFromWhatIsUnderTheMouse) {
    const auto list = Add<Image>({0, 0, 100, 100});
    AddButton("Row", {0, 0, 100, 20}, list);
    std::vector<Vector2> turns;
    list->Owner()->AddComponent<EventRelay>()->Add(EventKind::Scroll, [&](Pointer& at) { turns.push_back(at.scroll); });
    for (const Vector2 position : {Vector2(10, 10), Vector2(300, 300)}) {
        Input::InjectMouseMove(position);
        Input::InjectWheel({0, 1});
        // Both turns of the frame arrive as one, (0, 3). The row does not handle it, so it goes up
        // to the list, and the second Settle must not repeat it.
        Input::InjectWheel({0, 2});
        Settle();
        Settle();
    }
    EXPECT_THAT(turns, ElementsAre(Vector2(0, 3)));
}

TEST_F(Events, AnInputFieldScrollsToItsCaretAndHidesASecret) {
    const auto field = AddField();
    Play("tap Field\ntype <b>一二三四五六");
    // The label holds the end of the text that fits the field, where the caret is. The tag is kept
    // as ordinary text.
    EXPECT_EQ(field->Label()->GetText(), "三四五六");
    // The tap falls just after 三, the first character visible. The caret must also count the
    // hidden ones before it, so the plus sign lands at index 6 of the whole text.
    Play("tap 26 10\ntype +\ntap 500 500");
    EXPECT_THAT(Heard(), ElementsAre("end <b>一二三+四五六"));
    field->SetText("abc");
    field->SetSecret(true);
    EXPECT_EQ(field->Label()->GetText(), "•••");
}

TEST_F(Events, AReplayWaitsForWhatItNeeds) {
    AddButton("Go", {0, 0, 100, 100})->onClick += [] { Base::LogInfo("went"); };
    Destroy(Add<Image>({0, 0, 200, 200}, nullptr, "Curtain")->Owner(), 2.0f);
    Add<Text>({}, nullptr, "Score")->SetText("12 points");
    // The tap waits about 2 seconds, until nothing covers Go. By then the log line is already
    // written, and await-log still accepts it. The tap after quit is not played, so Go is heard
    // once.
    Play(
        "await Curtain\ntap Go\nawait-gone Curtain\nawait-log went\nawait-text Score \"12 p\"\nwait 1\nquit 7\ntap Go");
    EXPECT_THAT(Heard(), ElementsAre("Go"));
    EXPECT_EQ(Application::ExitCode(), 7);
}

TEST_F(Events, AReplayThatCannotGoOnSaysWhyAndFailsTheRun) {
    AddButton("Go", {0, 0, 100, 100});
    Add<Image>({0, 0, 200, 200}, nullptr, "Curtain");
    // The curtain stays, so the tap gives up after 2 seconds. The exit code 1 comes from that
    // failure, as quit is not reached.
    Play("timeout 2\ntap Go\nquit");
    EXPECT_THAT(log.Errors(), ElementsAre("script:2: tap Go: after 2 seconds, 'Canvas/Curtain' covers 'Canvas/Go'"));
    EXPECT_EQ(Application::ExitCode(), 1);
}

TEST_F(Events, AReplayOnABusyMachineGivesUpOnlyOnceTheGamesClockHasPassedItsTimeoutToo) {
    Destroy(Add<Image>({0, 0, 200, 200}, nullptr, "Curtain")->Owner(), 2.0f);
    const auto run = Replay("timeout 5\nawait-gone Curtain\nawait Curtain", "script");
    int frames = 0;
    for (; frames < 1000 && !run->IsDone(); ++frames) {
        // Frames of a tenth of a second on the game's clock, each of which takes a second of the host's.
        host.Advance(1.0);
        StepFrame(0.1f);
    }
    EXPECT_THAT(log.Errors(), ElementsAre("script:3: await Curtain: after 5 seconds, it is not there"));
    // The curtain goes after 2 seconds of the game, or 20 frames, when the host's clock is already
    // far past 5. Waiting for it to return then takes 5 seconds of the game, another 50 frames.
    EXPECT_NEAR(frames, 70, 2);
}

TEST_F(Events, AMalformedReplayIsRefusedWithItsLine) {
    for (const std::string line : {"jump", "tap", "tap 1 x", "key Any", "wait nan", "type \"open", "release now",
                                   "resize 0 10", "resize 10 -1"}) {
        EXPECT_THAT([&] { Replay("frames 1\n" + line, "script"); },
                    testing::ThrowsMessage<Base::FormatError>(HasSubstr("script:2: " + line)));
    }
}

}  // namespace
}  // namespace Engine::Ui
