#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "engine/ui/events.h"
#include "engine/ui/widgets/button.h"
#include "ui/input/optional_event.h"

namespace UI {

/// What an `EventPenetrate` tells its own listeners.
using PenetrateEvent = Base::Event<>;
using PenetrateDragEvent = Base::Event<Engine::Ui::Pointer&>;

/// Sits on a UI element that must not swallow the pointer: it reports down, up, click and drag to its own listeners,
/// and passes each pointer event on to the first object beneath it that handles that kind, or to `target`. The object
/// beneath gets a click only if it is tagged "event_penetrate" and is still the one beneath at the release; the click
/// goes to it with the up. Main thread, inside the event dispatch.
///
/// Stacked pass-through elements hand an event down the stack; one that is passing this event on already is not
/// handed it again.
class EventPenetrate final : public Engine::Component, public Engine::Ui::Listener {
public:
    /// The tag that lets an object beneath be clicked through.
    static constexpr std::string_view kClickTag = "event_penetrate";

    // Each makes `call` the only listener, or leaves none for an empty one.
    void AddClick(Base::Action<> call) { ReplaceListeners(m_onButtonClick, std::move(call)); }
    void AddDown(Base::Action<> call) { ReplaceListeners(m_onButtonDown, std::move(call)); }
    void AddUp(Base::Action<> call) { ReplaceListeners(m_onButtonUp, std::move(call)); }
    void AddDrag(Base::Action<Engine::Ui::Pointer&> call) { ReplaceListeners(m_onDrag, std::move(call)); }

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override;
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;

    /// Is handing an event to what lies beneath it.
    [[nodiscard]] bool IsForwardingNow() const noexcept { return m_forwarding; }

    /// Gets every event in place of what lies beneath; then nothing is searched for.
    Engine::Handle<Engine::SceneObject> target;
    /// Hit objects where the search never starts; it may still reach them as the parent of another hit.
    std::vector<Engine::Handle<Engine::SceneObject>> ignores;

private:
    void OnDisable() override;

    [[nodiscard]] Engine::Handle<Engine::SceneObject> PassTarget(const Engine::Ui::Pointer& pointer,
                                                                 Engine::Ui::EventKind kind) const;
    void Forward(Engine::Handle<Engine::SceneObject> object, Engine::Ui::Pointer& pointer, Engine::Ui::EventKind kind);
    void Release(Engine::Ui::Pointer& pointer);

    Engine::Handle<Engine::SceneObject> m_pressing;
    Engine::Handle<Engine::SceneObject> m_draging;
    std::optional<PenetrateEvent> m_onButtonDown;
    std::optional<PenetrateEvent> m_onButtonUp;
    std::optional<PenetrateEvent> m_onButtonClick;
    std::optional<PenetrateDragEvent> m_onDrag;
    /// While it hands an event on.
    bool m_forwarding = false;
};

}  // namespace UI

/// A button that, after its own click, clicks the button right beneath it too, if that one is usable. Only the first
/// other object under the pointer is looked at.
class TransimButton final : public Engine::Ui::Button {
public:
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;
};
