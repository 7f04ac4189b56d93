#pragma once

#include <optional>
#include <vector>

#include "base/delegate.h"
#include "engine/ui/canvas.h"

/// Turns input into events for the objects of the UI, at the start of each frame. Main thread only.
///
/// An event bubbles: it goes to the nearest object, from the one that was hit upwards, with a component that accepts
/// its kind. `Enter` and `Exit` go to every object on that way. A release sends `Up`, `Click` and `EndDrag`, in that
/// order.
namespace Engine::Ui {

enum class EventKind {
    Enter,
    Exit,
    Down,
    Up,     ///< To the object that got `Down`, wherever the pointer is.
    Click,  ///< Released over the object that it was pressed on, and not taken away by another's drag.
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Focus,  ///< A press gives the focus to the object that accepts this, or takes it away.
    Blur,
    Typing,  ///< To the focused object, when `Input::Keystrokes` has any.
    Submit,  ///< To the focused object, for the Enter key.
};

/// How many pixels a press has to travel to become a drag.
inline constexpr float kDragThreshold = 10.0f;

/// A pointer, as the handlers of its events see it. There is one for each finger, kept up to date while it lasts.
class Pointer final : public Base::Object {
public:
    /// Where the pointer is on that rectangle's plane, in its own space.
    [[nodiscard]] std::optional<Vector2> PositionIn(const RectTransform& rect) const;

    /// `Input::kMouseFinger` for the mouse.
    int finger = 0;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scroll{};

    /// The frontmost object under it.
    Handle<SceneObject> hovered;
    /// Those that handle this press, its click and its drag.
    Handle<SceneObject> pressed;
    Handle<SceneObject> clickable;
    Handle<SceneObject> draggable;
    /// A handler may clear this to keep the release from being a click.
    bool mayClick = false;
    bool dragging = false;
};

/// For components that want events. They get them only while they are running.
class Listener {
public:
    [[nodiscard]] virtual bool Accepts(EventKind kind) const = 0;
    virtual void Receive(EventKind kind, Pointer& pointer) = 0;

protected:
    virtual ~Listener() = default;
};

/// The objects with a graphic that catches pointers at that point of the screen, front to back.
[[nodiscard]] std::vector<Handle<SceneObject>> ObjectsAt(Vector2 screenPoint);
/// Holds in the frame in which the finger lifts too.
[[nodiscard]] bool IsPointerOverUi(int finger);
/// Where the middle of a rectangle is on the screen.
[[nodiscard]] Vector2 ScreenCentre(const RectTransform& rect);

/// The nearest object, from `object` upwards, that accepts the kind.
[[nodiscard]] Handle<SceneObject> FindReceiver(Handle<SceneObject> object, EventKind kind);
/// To that object alone, if it is there. A handler's failure is logged.
void Send(Handle<SceneObject> object, EventKind kind, Pointer& pointer);

[[nodiscard]] Handle<SceneObject> Focused();
void SetFocused(Handle<SceneObject> object);

/// The first canvas calls this.
void ListenToInput();

/// Hands its object's events to callbacks, so that a script can have them. It accepts only the kinds that it has any
/// for.
class EventRelay final : public Component, public Listener {
public:
    using Handler = Base::Action<Pointer&>;

    void Add(EventKind kind, Handler handler) { m_handlers.emplace_back(kind, std::move(handler)); }
    /// From every kind.
    void Remove(const Handler& handler) {
        std::erase_if(m_handlers, [&](const auto& entry) { return entry.second == handler; });
    }
    void Clear() { m_handlers.clear(); }

    [[nodiscard]] bool Accepts(EventKind kind) const override;
    void Receive(EventKind kind, Pointer& pointer) override;

private:
    std::vector<std::pair<EventKind, Handler>> m_handlers;
};

}  // namespace Engine::Ui
