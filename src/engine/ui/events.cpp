/*
 * Once for each input update, the polled mouse, touches and keys become calls to
 * `Listener::Receive`. The dispatcher keeps a tracker for each finger; it first moves the tracker,
 * which finds what lies under the pointer through `ObjectsAt`, and then lets it press, release or
 * scroll, since those steps start from the hovered object. `FindReceiver` climbs from there to the
 * object that takes the event, and `Send` hands it to that object's listeners. Keyboard events
 * skip the hit test and go to the focused object, which all trackers share and a press changes.
 */
#include "engine/ui/events.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace Engine::Ui {
namespace {

using Objects = std::vector<Handle<SceneObject>>;

Handle<SceneObject> ParentOf(const SceneObject& object) {
    const Handle<Transform> parent = object.GetTransform()->Parent();
    return parent ? parent->Owner() : nullptr;
}

/// Null unless the component is listening for that kind.
Listener* AsListener(Component* component, EventKind kind) {
    // `Listener` is not a `Component`, so this casts across from one base of the object to
    // another, and gives null for a component that has no such base.
    auto* listener = dynamic_cast<Listener*>(component);
    return listener && component->IsRunning() && listener->Accepts(kind) ? listener : nullptr;
}

Handle<Canvas> CanvasOf(const RectTransform& rect) {
    return rect.Owner()->GetComponent<Canvas>(SceneObject::Search::AllParents);
}

/// Follows one finger, or the mouse.
class Tracker {
public:
    // Starting at the current position makes the first `MoveTo` yield a zero delta instead of a
    // jump from the origin.
    Tracker(int finger, Vector2 position) {
        m_pointer->finger = finger;
        m_pointer->position = position;
    }

    void MoveTo(Vector2 position) {
        m_pointer->delta = position - std::exchange(m_pointer->position, position);
        const Objects hits = ObjectsAt(position);
        m_overUi = !hits.empty();
        Hover(m_overUi ? hits.front() : nullptr);
        // `draggable` is set only between `Press` and `Release`, so plain hovering never gets into
        // `Drag`, nor does a held pointer that stays still.
        if (m_pointer->draggable && m_pointer->delta != Vector2(0.0f)) {
            Drag();
        }
    }

    void Press() {
        Pointer& pointer = *m_pointer;
        pointer.pressPosition = pointer.position;
        pointer.mayClick = true;
        // With no receiver this passes null, so a press on empty space takes the focus away.
        // `Blur` and `Focus` go out before `Down`.
        SetFocused(FindReceiver(pointer.hovered, EventKind::Focus));
        pointer.clickable = FindReceiver(pointer.hovered, EventKind::Click);
        pointer.draggable = FindReceiver(pointer.hovered, EventKind::Drag);
        pointer.pressed = FindReceiver(pointer.hovered, EventKind::Down);
        // An object that accepts `Up` but not `Down` can still own the press. The `Down` sent
        // below then passes it by, because its listeners refuse that kind.
        if (!pointer.pressed) {
            pointer.pressed = FindReceiver(pointer.hovered, EventKind::Up);
        }
        Send(pointer.pressed, EventKind::Down, pointer);
    }

    void Release(bool cancelled) {
        Pointer& pointer = *m_pointer;
        // A cancelled press still sends `Up` and `EndDrag`, so a handler can undo its pressed
        // look, but no `Click`. `mayClick` is read after `Up`, which lets an `Up` handler veto the
        // click too.
        pointer.mayClick &= !cancelled;
        Send(pointer.pressed, EventKind::Up, pointer);
        if (pointer.mayClick && FindReceiver(pointer.hovered, EventKind::Click) == pointer.clickable) {
            Send(pointer.clickable, EventKind::Click, pointer);
        }
        if (pointer.dragging) {
            Send(pointer.draggable, EventKind::EndDrag, pointer);
        }
        pointer.pressed = pointer.clickable = pointer.draggable = nullptr;
        pointer.mayClick = pointer.dragging = false;
    }

    void Scroll(Vector2 notches) {
        // Stored even when zero, so that notches from an earlier frame do not linger in the
        // pointer.
        m_pointer->scroll = notches;
        if (notches != Vector2(0.0f)) {
            Send(FindReceiver(m_pointer->hovered, EventKind::Scroll), EventKind::Scroll, *m_pointer);
        }
    }

    // The tracker is only marked here and erased at the start of the next `Update`; until then
    // `IsPointerOverUi` can still find it, with `m_overUi` as the last move left it.
    void Lift() {
        Hover(nullptr);
        m_lifted = true;
    }

    [[nodiscard]] bool IsOverUi() const { return m_overUi; }
    [[nodiscard]] bool IsLifted() const { return m_lifted; }

private:
    void Hover(Handle<SceneObject> object) {
        if (std::exchange(m_pointer->hovered, object) == object) {
            return;
        }
        Objects entered;
        for (; object; object = ParentOf(*object)) {
            entered.push_back(object);
        }
        // Going from button A to button B, both in panel P, compares {A, P} with {B, P}: A gets
        // `Exit`, B gets `Enter`, and P hears nothing. `m_entered` must keep the old list until
        // both calls are done.
        SendToOthers(m_entered, entered, EventKind::Exit);
        SendToOthers(entered, m_entered, EventKind::Enter);
        m_entered = std::move(entered);
    }

    void SendToOthers(const Objects& objects, const Objects& except, EventKind kind) {
        for (const Handle<SceneObject> object : objects) {
            if (std::ranges::find(except, object) == except.end()) {
                Send(object, kind, *m_pointer);
            }
        }
    }

    void Drag() {
        Pointer& pointer = *m_pointer;
        if (!pointer.dragging) {
            // Measured from the press, not from the last move, so slow movement adds up. A press
            // at (100, 100) is no drag at (106, 107), about 9.2 pixels away, but becomes one at
            // (106, 108), exactly 10.
            if (glm::distance(pointer.position, pointer.pressPosition) < kDragThreshold) {
                return;
            }
            pointer.dragging = true;
            Send(pointer.draggable, EventKind::BeginDrag, pointer);
            // A list that scrolls takes the press away from the button in it.
            pointer.mayClick &= pointer.clickable == pointer.draggable;
            // The object that loses the press gets its `Up` now. Clearing `pressed` keeps
            // `Release` from sending it a second one.
            if (pointer.pressed != pointer.draggable) {
                Send(std::exchange(pointer.pressed, nullptr), EventKind::Up, pointer);
            }
        }
        Send(pointer.draggable, EventKind::Drag, pointer);
    }

    std::shared_ptr<Pointer> m_pointer = std::make_shared<Pointer>();
    /// The hovered object and those above it.
    Objects m_entered;
    bool m_overUi = false;
    bool m_lifted = false;
};

struct Dispatcher {
    void Update() {
        // Done before the touches are read, so a finger number that is used again starts with a
        // new tracker and not with the old position.
        std::erase_if(trackers, [](const auto& entry) { return entry.second.IsLifted(); });
        UpdateKeyboard();
        if (Input::HasMouse()) {
            UpdateMouse();
        }
        for (const Touch& touch : Input::Touches()) {
            if (touch.finger != Input::kMouseFinger) {
                UpdateTouch(touch);
            }
        }
    }

    void UpdateKeyboard() {
        if (focused && !focused->IsActiveInHierarchy()) {
            focused = nullptr;
        }
        // `Typing` goes first, so text that arrives in the same frame as Enter is delivered before
        // `Submit`. `focused` is read again for `Submit`, which therefore follows a focus that a
        // `Typing` handler has moved.
        if (!Input::Keystrokes().empty()) {
            Send(focused, EventKind::Typing, *keyboard);
        }
        if (Input::WasPressed(Key::Enter)) {
            Send(focused, EventKind::Submit, *keyboard);
        }
    }

    void UpdateMouse() {
        Tracker& tracker = Follow(Input::kMouseFinger, Input::MousePosition());
        if (Input::WasPressed(MouseButton::Left)) {
            tracker.Press();
        } else if (Input::WasReleased(MouseButton::Left)) {
            tracker.Release(false);
        }
        tracker.Scroll(Input::Wheel());
    }

    void UpdateTouch(const Touch& touch) {
        Tracker& tracker = Follow(touch.finger, touch.position);
        if (touch.phase == TouchPhase::Began) {
            tracker.Press();
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            // `Release` must precede `Lift`: it compares the hovered object with the one that was
            // pressed, and `Lift` clears the hovered object.
            tracker.Release(touch.phase == TouchPhase::Cancelled);
            tracker.Lift();
        }
    }

    Tracker& Follow(int finger, Vector2 position) {
        Tracker& tracker = trackers.try_emplace(finger, finger, position).first->second;
        // Moves even a pointer at rest, because the UI may have changed beneath it and `Enter` and
        // `Exit` are then due.
        tracker.MoveTo(position);
        return tracker;
    }

    std::map<int, Tracker> trackers;
    Handle<SceneObject> focused;
    /// What comes with the events that no pointer causes.
    std::shared_ptr<Pointer> keyboard = std::make_shared<Pointer>();
};

Dispatcher& State() {
    // Allocated once and never deleted, so the reference, and the pointer that `ListenToInput`
    // registers, stay valid through the destruction of statics at exit.
    static auto& dispatcher = *new Dispatcher;
    return dispatcher;
}

}  // namespace

std::optional<Vector2> Pointer::PositionIn(const RectTransform& rect) const {
    const Handle<Canvas> canvas = CanvasOf(rect);
    const std::optional<Ray> ray = canvas ? canvas->RayThrough(position) : std::nullopt;
    return ray ? rect.LocalPointOn(*ray) : std::nullopt;
}

Objects ObjectsAt(Vector2 screenPoint) {
    Objects hits;
    const std::vector<Handle<Canvas>> canvases = Canvas::All();
    for (const Handle<Canvas> canvas : canvases | std::views::reverse) {
        const std::optional<Ray> ray = canvas->RayThrough(screenPoint);
        if (!ray) {
            continue;
        }
        // Backwards, each mask's closing entry comes before what it clips, and its opening one after: a mask clips
        // hits as the stencil clips drawing, so a point outside any of the open masks reaches nothing.
        std::vector<bool> insideMasks;
        // How many of the open masks the point misses. Take an outer mask that is missed and an
        // inner one that is hit: the outer `Close` makes it 1, the inner `Close` leaves it at 1,
        // so the content is skipped; the inner `Open` changes nothing and the outer `Open` brings
        // it back to 0.
        int outsideMasks = 0;
        for (const Canvas::Entry& entry : canvas->Entries() | std::views::reverse) {
            if (entry.step == MaskStep::Close) {
                insideMasks.push_back(entry.graphic->IsHitBy(*ray));
                outsideMasks += insideMasks.back() ? 0 : 1;
                continue;
            }
            // The mask is popped before the hit test below, so its own graphic is clipped by the
            // masks around it but not by itself, and can be a hit. Its `Close` entry never reaches
            // that test, so the graphic is not listed twice.
            if (entry.step == MaskStep::Open && !insideMasks.empty()) {
                outsideMasks -= insideMasks.back() ? 0 : 1;
                insideMasks.pop_back();
            }
            if (outsideMasks == 0 && entry.catchesPointer && entry.graphic->catchesPointer &&
                entry.graphic->IsHitBy(*ray)) {
                hits.push_back(entry.graphic->Owner());
            }
        }
    }
    return hits;
}

bool IsPointerOverUi(int finger) {
    const auto tracker = State().trackers.find(finger);
    return tracker != State().trackers.end() && tracker->second.IsOverUi();
}

Vector2 ScreenCentre(const RectTransform& rect) {
    const Vector3 centre = rect.GetTransform()->PointToWorld({rect.LocalRect().Center(), 0.0f});
    const Handle<Canvas> canvas = CanvasOf(rect);
    // Without a canvas, the world's x and y are taken as the screen position.
    return canvas ? canvas->ToScreen(centre) : Vector2(centre);
}

Handle<SceneObject> FindReceiver(Handle<SceneObject> object, EventKind kind) {
    const auto listens = [kind](Component* component) { return AsListener(component, kind) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), listens)) {
        object = ParentOf(*object);
    }
    return object ? object : nullptr;
}

void Send(Handle<SceneObject> object, EventKind kind, Pointer& pointer) {
    if (!object) {
        return;
    }
    for (const Handle<Component> component : object->GetComponents<Component>()) {
        // Asked again for each component just before its turn, so one that an earlier handler has
        // disabled no longer gets the event.
        if (Listener* listener = AsListener(component.Get(), kind)) {
            Base::Guarded([&] { listener->Receive(kind, pointer); });
        }
    }
}

Handle<SceneObject> Focused() {
    return State().focused;
}

void SetFocused(Handle<SceneObject> object) {
    Dispatcher& state = State();
    if (state.focused != object) {
        // The new focus is in place before `Blur` goes out, so `Focused` already names it in the
        // handler. If focus goes from A to B and A's `Blur` handler sets C, the nested call
        // completes the change to C, and the check below then keeps B from getting a late `Focus`.
        Send(std::exchange(state.focused, object), EventKind::Blur, *state.keyboard);
        // Unless a handler has moved the focus again.
        if (state.focused == object) {
            Send(object, EventKind::Focus, *state.keyboard);
        }
    }
}

void ListenToInput() {
    Input::OnUpdated() += {&State(), &Dispatcher::Update};
}

bool EventRelay::Accepts(EventKind kind) const {
    // `FindReceiver` stops at an object that accepts the kind, so adding a handler here also keeps
    // that kind from bubbling to the objects above.
    return std::ranges::any_of(m_handlers, [kind](const auto& entry) { return entry.first == kind; });
}

void EventRelay::Receive(EventKind kind, Pointer& pointer) {
    // Loops over a copy, since a handler may call `Add`, `Remove` or `Clear` on this relay, which
    // would invalidate the iteration. One removed during the event is still called this time; one
    // added waits for the next.
    for (const auto& [wanted, handler] : std::vector(m_handlers)) {
        if (wanted == kind && handler) {
            Base::Guarded([&, &call = handler] { call(pointer); });
        }
    }
}

}  // namespace Engine::Ui
