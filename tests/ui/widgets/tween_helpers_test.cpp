/*
 * Checks the helper that plays a panel's opening and closing tweens, and the tween functions that
 * scripts call. The panel test registers kept tweens under the ids "open" and "close", and the
 * helper finds them by id and target when PopPanel is called. Opening restarts them at the end of
 * the next frame and closing at once, so the frame in which each scale is read matters. The script
 * test keeps its state in Lua globals between runs while frames advance the tweens.
 */
#include "ui/widgets/tween_helpers.h"

#include <gmock/gmock.h>

#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "ui/ui_types.h"

namespace UI {
namespace {

using Engine::Create;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Tween;
using Engine::Vector3;

/// A panel's kept tween: its scale from 0 to `end` over `seconds`, linear.
std::shared_ptr<Tween> Pop(Handle<SceneObject> panel, std::string id, float end, float seconds) {
    const auto set = [transform = panel->GetTransform()](Vector3 scale) { transform->SetLocalScale(scale); };
    // The transform is also given as the tween's target, which is what lets Find and the helper
    // tell one panel's tweens from another's.
    auto tween = Tween::FromTo<Vector3>(set, {}, {end, end, end}, seconds, panel->GetTransform());
    tween->id = std::move(id);
    tween->ease = Engine::Ease::Linear;
    // A kept tween outlives its end, so PopPanel can play it again.
    tween->keep = true;
    return tween;
}

float Scale(Handle<SceneObject> object) {
    return object->GetTransform()->LocalScale().x;
}

TEST(TweenPanelHelper, ClosingLastsAsLongAsTheLongestCloseTweenAndOpeningWaitsForTheEndOfTheFrame) {
    const auto panel = Create<SceneObject>("Panel");
    const auto other = Create<SceneObject>("Other");
    Pop(panel, "open", 1.0f, 0.5f);
    Pop(panel, "close", 0.5f, 0.25f)->Pause();
    const auto others = Pop(other, "close", 0.5f, 0.75f);
    // Three loops would last 2.25 seconds in all, yet the helper is to take a single loop of 0.75.
    // The value of 0.1 set below is replaced in the first frame.
    others->loops = 3;
    others->Pause();
    const auto helper = Create<SceneObject>("Helper")->AddComponent<TweenPanelHelper>();
    helper->tweenerTarget = panel;
    helper->durationClose = 0.1f;
    Engine::StepFrame(0.25f);
    EXPECT_FLOAT_EQ(helper->durationClose, 0.75f) << "one loop of the longest, this panel's or not";
    Engine::StepFrame(0.25f);
    Engine::StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f);

    helper->PopPanel(true);
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f) << "not yet";
    // Restarted after this frame's tweens have moved, so the frame shows the first value.
    Engine::StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Scale(panel), 0.0f);
    Engine::StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Scale(panel), 0.5f);
    Engine::StepFrame(0.25f);

    // Closing starts without waiting for the end of a frame. The next step of 0.25 uses up the
    // delay, and 0.125 more is half of the tween, so the scale is half of 0.5.
    Tween::Find("close", panel).at(0)->delay = 0.25f;
    helper->PopPanel(false);
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f) << "still in its delay";
    Engine::StepFrame(0.25f);
    Engine::StepFrame(0.125f);
    EXPECT_FLOAT_EQ(Scale(panel), 0.25f);
    EXPECT_FLOAT_EQ(Scale(other), 1.0f) << "another panel's close tweens stay";

    // The running close tween has 0.125 seconds left and ends at 0.5. Had it been restarted, this
    // step would only have used up its delay.
    helper->tweenerTarget = nullptr;
    helper->PopPanel(false);
    Engine::StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Scale(panel), 0.5f) << "no target is no panel, not every panel";
}

TEST(TweenEx, ScriptsTweenTheirOwnValuesAndTypeText) {
    const Testing::LogCapture log;
    Testing::Lua lua{&RegisterUiTypes};
    // The score and the label are globals because later chunks read them. After 0.25 seconds the
    // score is halfway from 10 to 30, and one of the four letters is typed while the other three
    // are random lowercase. The opening tag appears whole and the closing one only at the end.
    lua.Run(R"(
        score = 10
        local counting = TweenEx.To(function() return score end, function(value) score = value end, 30, 0.5)
        counting.ease = "Linear"
        label = Engine.SceneObject.New("Label"):AddComponent(Engine.Ui.Text)
        TweenEx.TypeText(label, "<b>done</b>", 1, true, "Lowercase")
    )");
    Engine::StepFrame(0.25f);
    lua.Run(R"(
        assert(score == 20, score)
        assert(label.text:match("^<b>d[a-z][a-z][a-z]$"), label.text)
    )");
    for (int frame = 0; frame < 3; ++frame) {
        Engine::StepFrame(0.25f);
    }
    lua.Run(R"(assert(score == 30 and label.text == "<b>done</b>", label.text))");
    EXPECT_THAT(lua.ErrorOf("TweenEx.TypeText(nil, 'x', 1, true, 'None')"), testing::HasSubstr("needs a text"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace UI
