#pragma once

#include "engine/ui/events.h"

/// Tells a click from a long press, and passes drags on. It counts scaled time, and reports a release in its next
/// update or at the next press, whichever comes first.
class CUIEventTrigger final : public Engine::Component, public Engine::Ui::Listener {
public:
    using Target = Engine::Handle<Engine::SceneObject>;

    static constexpr float kLongPressSeconds = 0.2f;

    /// The object's trigger, added if it has none.
    static Engine::Handle<CUIEventTrigger> Get(Engine::SceneObject& object);

    /// At the release of a short press, or of any press while `OnEventPressed` is not set.
    Base::Action<Target> OnEventClick;
    /// With true once a press has become a long one, and with false at its release.
    Base::Action<bool, Target> OnEventPressed;
    Base::Action<Engine::Ui::Pointer&> OnEventDrag;

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override;
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;

private:
    struct Press {
        float pressedTime = 0.0f;
        bool isPressedDown = true;
        bool isCalledPressed = false;
    };

    void Update() override;
    void ReportRelease();

    /// From the pointer going down until its release has been reported, however little time that takes.
    std::optional<Press> m_press;
};
