/*
 * Creates float and typing tweens for scripts, and replays the ones that a panel already carries.
 * Replaying finds tweens by id and target; closing does so at once, while opening hands over to a
 * task that resumes at the end of the frame.
 */
#include "ui/widgets/tween_helpers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/task.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"

namespace UI {
namespace {

using Engine::Handle;
using Engine::Tween;

void RestartAll(std::string_view id, Handle<Engine::SceneObject> target) {
    // A null target would match every panel's tweens.
    if (!target) {
        return;
    }
    for (const auto& tween : Tween::Find(id, target)) {
        tween->Restart(true);
    }
}

// Takes a handle and tests it after the wait, because the panel may be destroyed in between. The
// target is also read then, so one assigned later in the same frame still counts.
Engine::Task OpenAtEndOfFrame(Handle<TweenPanelHelper> helper) {
    co_await Engine::EndOfFrame{};
    if (helper) {
        RestartAll("open", helper->tweenerTarget);
    }
}

}  // namespace

std::shared_ptr<Tween> TweenEx::To(Base::Delegate<float()> getter, Base::Action<float> setter, float endValue,
                                   float duration) {
    return Tween::To<float>(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Tween> TweenEx::TypeText(Handle<Engine::Ui::Text> text, std::string endValue, float duration,
                                         bool richEnable, Engine::Ui::TextScramble mode) {
    if (!text) {
        throw std::invalid_argument("TweenEx.TypeText needs a text to type into");
    }
    return text->Type(std::move(endValue), duration, richEnable, mode);
}

void TweenPanelHelper::Start() {
    for (const auto& tween : Tween::Find("close")) {
        // A longer time set beforehand is kept: 0.3 with tweens of 0.2 and 0.5 becomes 0.5, but
        // 0.8 stays.
        durationClose = std::max(durationClose, tween->Duration());
    }
}

void TweenPanelHelper::PopPanel(bool value) {
    if (value) {
        StartTask(OpenAtEndOfFrame(this));
    } else {
        RestartAll("close", tweenerTarget);
    }
}

}  // namespace UI
