#pragma once

#include <memory>
#include <string>

#include "base/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/text.h"

namespace Engine {
class Tween;
}

namespace UI {

/// Tweens made from what scripts have at hand: two plain functions, or a text.
class TweenEx {
public:
    /// A float tween from what `getter` gives when it begins to `endValue`.
    static std::shared_ptr<Engine::Tween> To(Base::Delegate<float()> getter, Base::Action<float> setter, float endValue,
                                             float duration);
    /// Types `endValue` into `text`; see `Engine::Ui::Text::Type`.
    static std::shared_ptr<Engine::Tween> TypeText(Engine::Handle<Engine::Ui::Text> text, std::string endValue,
                                                   float duration, bool richEnable, Engine::Ui::TextScramble mode);
};

/// Opens and closes a panel by replaying the tweens that its template carries: those with the id "open" or "close"
/// whose target is `tweenerTarget` or a part of it. Main thread only.
class TweenPanelHelper final : public Engine::Component {
public:
    /// True restarts the "open" tweens, with their delays, at the end of this frame, once the panel has been laid out
    /// and drawn; false restarts the "close" tweens at once. Without a `tweenerTarget` nothing moves.
    void PopPanel(bool value);

    /// The object whose tweens play.
    Engine::Handle<Engine::SceneObject> tweenerTarget;
    /// Seconds that closing takes, for scripts to wait on: at start, raised to the longest loop of any "close" tween
    /// there is, this panel's or another's.
    float durationClose = 0.0f;

private:
    void Start() override;
};

}  // namespace UI
