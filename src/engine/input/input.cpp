#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "base/log.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"

namespace Engine::Input {
namespace {

struct Switch {
    void Set(bool down) {
        pressed |= down && !held;
        released |= !down && held;
        held = down;
    }
    [[nodiscard]] bool Changed() const { return pressed || released; }

    bool held = false;
    bool pressed = false;
    bool released = false;
};

struct MouseMove {
    Vector2 position;
};
struct MouseChange {
    MouseButton button;
    bool down;
};
struct WheelTurn {
    Vector2 notches;
};
struct KeyChange {
    Key key;
    bool down;
};
using Change = std::variant<Touch, MouseMove, MouseChange, WheelTurn, KeyChange, std::string>;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

struct Devices {
    Devices() {
        OnPhase(Phase::Input) += {this, &Devices::BeginFrame};
        Application::OnShutDown() += {this, &Devices::Forget};
    }

    /// What the last run was given and chose goes with it; the sources and listeners stay.
    void Forget() {
        pending.clear();
        touches.clear();
        buttons = {};
        keys = {};
        keystrokes.clear();
        mouse = {};
        wheel = {};
        hasMouse = false;
        mouseActsAsTouch = true;
    }

    void BeginFrame() {
        Age();
        while (!pending.empty() && std::visit([this](const auto& change) { return Apply(change); }, pending.front())) {
            pending.pop_front();
        }
        Base::RaiseGuarded(onUpdated);
    }

    void Age() {
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        const auto age = [](Switch& each) { each = {.held = each.held}; };
        std::ranges::for_each(buttons, age);
        std::ranges::for_each(keys, age);
        wheel = {};
        keystrokes.clear();
    }

    Switch& Of(MouseButton button) { return buttons.at(static_cast<std::size_t>(button)); }
    Switch& Of(Key key) { return keys.at(static_cast<std::size_t>(key)); }

    // Each of these gives false, and changes nothing, when the change has to wait for the next frame.

    bool Apply(const Touch& change) {
        const auto touch = std::ranges::find(touches, change.finger, &Touch::finger);
        if (touch == touches.end()) {
            if (change.phase == TouchPhase::Began) {
                touches.push_back(change);
            }
            return true;
        }
        if (touch->phase == TouchPhase::Began || IsOver(*touch)) {
            return false;
        }
        if (change.phase == TouchPhase::Began) {
            // The end of the touch before has been lost.
            touch->phase = TouchPhase::Cancelled;
            return false;
        }
        if (IsOver(change)) {
            touch->phase = change.phase;
        } else if (change.position != touch->position) {
            touch->phase = TouchPhase::Moved;
        }
        touch->delta += change.position - std::exchange(touch->position, change.position);
        return true;
    }

    bool Apply(const MouseMove& move) {
        if (move.position != mouse && std::ranges::any_of(buttons, &Switch::Changed)) {
            return false;
        }
        hasMouse = true;
        mouse = move.position;
        Apply(Touch{kMouseFinger, TouchPhase::Moved, mouse});
        return true;
    }

    bool Apply(const MouseChange& change) {
        Switch& button = Of(change.button);
        if (button.Changed()) {
            return false;
        }
        hasMouse = true;
        button.Set(change.down);
        if (change.button == MouseButton::Left && (button.released || (button.pressed && mouseActsAsTouch))) {
            Apply(Touch{kMouseFinger, change.down ? TouchPhase::Began : TouchPhase::Ended, mouse});
        }
        return true;
    }

    bool Apply(const WheelTurn& turn) {
        wheel += turn.notches;
        return true;
    }

    bool Apply(const KeyChange& change) {
        Switch& key = Of(change.key);
        // A modifier stays down for the frame in which the keys typed under it are seen.
        const bool isModifier = change.key == Key::Shift || change.key == Key::Control || change.key == Key::Alt;
        if (FocusMayMove() || (key.Changed() && key.held != change.down) || (isModifier && !keystrokes.empty())) {
            return false;
        }
        key.Set(change.down);
        if (change.down) {
            keystrokes.emplace_back(change.key);
        }
        return true;
    }

    bool Apply(const std::string& text) {
        if (FocusMayMove()) {
            return false;
        }
        keystrokes.emplace_back(text);
        return true;
    }

    /// What is typed after a press belongs to whatever that press focuses.
    bool FocusMayMove() {
        return Of(MouseButton::Left).pressed || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
    }

    std::deque<Change> pending;
    std::vector<Touch> touches;
    std::array<Switch, 3> buttons;
    std::array<Switch, kKeyCount> keys;
    std::vector<Keystroke> keystrokes;
    Vector2 mouse{};
    Vector2 wheel{};
    bool hasMouse = false;
    bool mouseActsAsTouch = true;
    Base::Event<> onUpdated;
};

Devices& State() {
    static auto& devices = *new Devices;
    return devices;
}

}  // namespace

std::span<const Touch> Touches() {
    return State().touches;
}

bool MouseActsAsTouch() {
    return State().mouseActsAsTouch;
}

void SetMouseActsAsTouch(bool acts) {
    State().mouseActsAsTouch = acts;
}

bool HasMouse() {
    return State().hasMouse;
}

Vector2 MousePosition() {
    return State().mouse;
}

Vector2 Wheel() {
    return State().wheel;
}

bool IsHeld(MouseButton button) {
    return State().Of(button).held;
}

bool WasPressed(MouseButton button) {
    return State().Of(button).pressed;
}

bool WasReleased(MouseButton button) {
    return State().Of(button).released;
}

bool IsHeld(Key key) {
    return State().Of(key).held;
}

bool WasPressed(Key key) {
    return State().Of(key).pressed;
}

bool WasReleased(Key key) {
    return State().Of(key).released;
}

std::span<const Keystroke> Keystrokes() {
    return State().keystrokes;
}

void InjectTouch(int finger, TouchPhase phase, Vector2 position) {
    State().pending.emplace_back(Touch{finger, phase, position});
}

void InjectMouseMove(Vector2 position) {
    State().pending.emplace_back(MouseMove{position});
}

void InjectMouseButton(MouseButton button, bool down) {
    State().pending.emplace_back(MouseChange{button, down});
}

void InjectWheel(Vector2 notches) {
    State().pending.emplace_back(WheelTurn{notches});
}

void InjectKey(Key key, bool down) {
    State().pending.emplace_back(KeyChange{key, down});
}

void InjectText(std::string text) {
    State().pending.emplace_back(std::move(text));
}

bool HasPending() {
    return !State().pending.empty();
}

Base::Event<>& OnUpdated() {
    return State().onUpdated;
}

}  // namespace Engine::Input
