/*
 * Plays tweens that are described in templates: a template is written as a resource, loaded,
 * cloned and then stepped frame by frame. The fixture registers the engine's types and writes both
 * templates before a test loads them. The tests reach the cloned tweens through Tween::Find, by id
 * and by the object they act on, and compare positions, scales and text with what the elapsed time
 * should give.
 */
#include "engine/tweens/authored_tween.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets/built_in.h"
#include "engine/engine_types.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

/// A panel that pops open as it appears and slides away when asked, and a hint that types itself once asked.
constexpr std::string_view kPanel = R"({"children": [
    {"name": "Panel", "components": [
        {"class": "Engine.RectTransform"},
        {"class": "Engine.AuthoredTween", "id": "open", "useFrom": true, "from": [0, 0, 1], "to": [1, 1, 1],
         "duration": 0.5, "ease": "Linear"},
        {"class": "Engine.AuthoredTween", "id": "close", "kind": "AnchoredPosition", "to": [0, -100, 0],
         "duration": 0.5, "delay": 0.25, "ease": "Linear", "autoPlay": false}]},
    {"name": "Hint", "components": [{"class": "Engine.RectTransform"}, {"class": "Engine.Ui.Text"}]},
    {"name": "Typist", "components": [
        {"class": "Engine.AuthoredTween", "id": "hint", "kind": "Text", "target": "#Hint", "text": "abcd",
         "duration": 1, "autoPlay": false}]}]})";

// The host is a member with its own initializer, so it is installed before the constructor's body
// writes into its data folder. Part and Position read screen, which a test has to set first.
class AuthoredTweens : public testing::Test {
protected:
    AuthoredTweens() {
        RegisterEngineTypes(Base::Types());
        Base::WriteBytes(host.folders.data + "/Resources/panel.prefab", kPanel);
        Base::WriteBytes(host.folders.data + "/Resources/broken.prefab",
                         R"({"components": [{"class": "Engine.AuthoredTween", "id": "slide",
                             "kind": "AnchoredPosition"},
                             {"class": "Engine.AuthoredTween", "id": "grow", "duration": -1}]})");
    }
    ~AuthoredTweens() override { Application::Shutdown(); }

    [[nodiscard]] Handle<Transform> Part(std::string_view path) const { return screen->GetTransform()->Find(path); }
    [[nodiscard]] Vector2 Position() const {
        return Part("Panel")->Owner()->GetComponent<RectTransform>()->AnchoredPosition();
    }

    Testing::TestHost& host = Testing::TestHost::Install();
    Handle<SceneObject> screen;
};

TEST_F(AuthoredTweens, ATemplatesTweensAreFoundByIdAndTargetAndRestartWithTheirDelay) {
    screen = Clone(*BuiltIn::Load<SceneObject>("panel"));
    const Handle<SceneObject> panel = Part("Panel")->Owner();
    // Half of the 0.5 seconds from 0 to 1 gives 0.5.
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, 0.5f);

    ASSERT_THAT(Tween::Find("close", panel), SizeIs(1));
    const std::shared_ptr<Tween> close = Tween::Find("close", panel)[0];
    EXPECT_FLOAT_EQ(close->Duration(), 0.5f);
    // In these two steps open finishes, while close stays where it is: its autoPlay is false and
    // nothing has started it yet.
    StepFrame(0.25f);
    StepFrame(0.25f);
    EXPECT_EQ(Position(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, 1.0f);

    // The delay of 0.25 uses up the first step, the second covers half of the way, the third
    // completes it and the fourth changes nothing.
    close->Restart();
    StepFrame(0.25f);
    EXPECT_EQ(Position(), Vector2(0, 0));
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Position().y, -50.0f);
    StepFrame(0.25f);
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Position().y, -100.0f);
    // Kept after it completed, and again from where it first started.
    ASSERT_THAT(Tween::Find("close", panel), SizeIs(1));
    // Without the delay, a single step already covers half of the way. Had the tween started from
    // where it ended, it would stay at -100.
    close->Restart(false);
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Position().y, -50.0f);

    const Handle<SceneObject> hint = Part("Hint")->Owner();
    // The tween sits on Typist but is found through its target, Hint. After 0.5 of its 1 second,
    // two of the four letters are there.
    Tween::Find("hint", hint).at(0)->Restart();
    StepFrame(0.25f);
    StepFrame(0.25f);
    EXPECT_EQ(hint->GetComponent<Ui::Text>()->GetText(), "ab");

    DestroyNow(screen);
    StepFrame(0.1f);
    EXPECT_THAT(Tween::Find("open"), testing::IsEmpty());
    EXPECT_THAT(Tween::Find("hint"), testing::IsEmpty());
}

TEST_F(AuthoredTweens, ATweenWhoseTargetCannotMoveThatWayIsAnErrorThatNamesIt) {
    const Testing::LogCapture log;
    // Clone does not throw. Each tween logs its own error, in the order of the components, and the
    // failure of the first does not hide the second.
    Clone(*BuiltIn::Load<SceneObject>("broken"));
    StepFrame(0.1f);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("the tween 'slide' needs Engine.RectTransform"),
                                                   HasSubstr("the tween 'grow' on 'broken")));
    EXPECT_THAT(log.Errors().at(1), HasSubstr("cannot last -1 seconds"));
    EXPECT_THAT(Tween::Find("slide"), testing::IsEmpty());
    EXPECT_THAT(Tween::Find("grow"), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
