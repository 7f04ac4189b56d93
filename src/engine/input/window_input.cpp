#include "engine/input/window_input.h"

#include <SDL_events.h>

#include <algorithm>
#include <vector>

#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace Engine::Input {
namespace {

/// `count` keys that follow one another in both numberings.
struct KeyRun {
    SDL_Keycode code;
    Key key;
    int count = 1;
};

constexpr KeyRun kKeyRuns[] = {
    {SDLK_a, Key::A, 26},           {SDLK_0, Key::Digit0, 10},
    {SDLK_F1, Key::F1, 12},         {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},     {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},      {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},     {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

void TakeKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    for (const KeyRun& run : kKeyRuns) {
        if (code >= run.code && code < run.code + run.count) {
            InjectKey(static_cast<Key>(static_cast<int>(run.key) + (code - run.code)), event.state == SDL_PRESSED);
        }
    }
}

void TakeButton(const SDL_MouseButtonEvent& event) {
    constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
    if (event.button >= SDL_BUTTON_LEFT && event.button <= SDL_BUTTON_RIGHT) {
        InjectMouseMove(Screen::FromWindow({event.x, event.y}));
        InjectMouseButton(kButtons[event.button - SDL_BUTTON_LEFT], event.state == SDL_PRESSED);
    }
}

/// The system's ids are arbitrary. Ours are the lowest that are free.
void TakeFinger(const SDL_TouchFingerEvent& event) {
    static std::vector<std::optional<SDL_FingerID>> fingers;
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    if (slot == fingers.end()) {
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    }
    if (slot == fingers.end()) {
        slot = fingers.emplace(slot);
    }
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
    InjectTouch(static_cast<int>(slot - fingers.begin()), phase, Vector2(event.x, 1.0f - event.y) * Screen::Size());
}

void Take(const SDL_Event& event) {
    // The mouse events that SDL makes up for touches would have every tap count twice.
    if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) {
        InjectMouseMove(Screen::FromWindow({event.motion.x, event.motion.y}));
    } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
               event.button.which != SDL_TOUCH_MOUSEID) {
        TakeButton(event.button);
    } else if (event.type == SDL_MOUSEWHEEL) {
        InjectWheel({event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP) {
        TakeFinger(event.tfinger);
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        TakeKey(event.key);
    } else if (event.type == SDL_TEXTINPUT) {
        InjectText(event.text.text);
    }
}

}  // namespace

void ListenToWindow() {
    Device::OnWindowEvent() -= &Take;
    Device::OnWindowEvent() += &Take;
}

}  // namespace Engine::Input
