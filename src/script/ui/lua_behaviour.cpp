/*
 * Connects script functions to button clicks, pointer events and input fields, and records each
 * connection so that it can be undone. The Add methods and both Listen methods keep a copy of the
 * listener next to a handle to its source, because removal works by handing an equal listener
 * back. ClearClick and Release walk these records, skip sources that no longer exist, and leave
 * the component ready for new functions.
 */
#include "script/ui/lua_behaviour.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"

using Engine::Ui::Button;
using Engine::Ui::EventKind;
using Engine::Ui::EventRelay;
using Engine::Ui::InputField;

void LuaBehaviour::ClickBinding::Detach() const {
    if (button) {
        button->onClick -= listener;
    }
}

void LuaBehaviour::AddClick(Target object, Base::Action<Target> function) {
    if (!object || !function) {
        return;
    }
    if (m_buttons.contains(object->InstanceId())) {
        throw std::invalid_argument(fmt::format("\"{}\" has a click function already", object->Name()));
    }
    const auto button = object->GetComponent<Button>();
    if (!button) {
        throw Base::NullError(fmt::format("\"{}\" has no button", object->Name()));
    }
    const Base::Action<> listener = [object, function = std::move(function)] { function(object); };
    // The same listener goes into the record and onto the button, since Detach needs an equal one
    // to take off. The function itself would not do: it expects the object, which the lambda
    // supplies.
    m_buttons[object->InstanceId()] = {button, listener};
    button->onClick += listener;
}

void LuaBehaviour::RemoveClick(Target object) {
    if (!object) {
        return;
    }
    // Extracting takes the entry out of the map before the button is touched, while the local node
    // keeps the listener alive for Detach. An object without an entry gives an empty node, and
    // nothing happens.
    if (const auto removed = m_buttons.extract(object->InstanceId())) {
        removed.mapped().Detach();
    }
}

void LuaBehaviour::AddEventListener(Target object, PointerHandler function, EventKind kind) {
    Listen(object, std::move(function), kind);
}

// Any other string, such as "down", leaves the event empty: Listen still adds the relay and
// records the function, but attaches it to no event.
void LuaBehaviour::AddEventListener(Target object, PointerHandler function, const std::string& kind) {
    std::optional<EventKind> event;
    if (kind == "click") {
        event = EventKind::Click;
    } else if (kind == "drag") {
        event = EventKind::Drag;
    }
    Listen(object, std::move(function), event);
}

void LuaBehaviour::Listen(Target object, PointerHandler function, std::optional<EventKind> kind) {
    if (!object || !function) {
        Base::LogError("LuaBehaviour AddEventListener : {} is nil ... ", object ? "lua function" : "gameObject");
        return;
    }
    const auto relay = object->GetOrAddComponent<EventRelay>();
    // Wrapped so that it equals no other entry, though another panel may have added the same function.
    const PointerHandler listener = [function = std::move(function)](Engine::Ui::Pointer& pointer) {
        function(pointer);
    };
    m_luaFunctions.push_back({relay, listener});
    if (kind) {
        relay->Add(*kind, listener);
    }
}

// Leaves m_luaFunctions as it is; the records of this object stay there until ClearClick.
void LuaBehaviour::RemoveEventListener(Target object) {
    if (const auto relay = object ? object->GetComponent<EventRelay>() : nullptr) {
        relay->Clear();
    }
}

void LuaBehaviour::ClearClick() {
    // The exchange empties the member first and the loop runs over the old contents, so an entry
    // added or removed meanwhile cannot invalidate the iteration. The second loop does the same.
    for (const auto& [id, click] : std::exchange(m_buttons, {})) {
        click.Detach();
    }
    for (const auto& [relay, listener] : std::exchange(m_luaFunctions, {})) {
        if (relay) {
            relay->Remove(listener);
        }
    }
}

void UILuaEvent::InputOnValueChange(TextHandler function) {
    Listen(&InputField::onValueChanged, std::move(function));
}

void UILuaEvent::InputOnSubmit(TextHandler function) {
    Listen(&InputField::onEndEdit, std::move(function));
}

// The member pointer selects which of the field's events to use, so that one method serves both
// value changes and the end of editing.
void UILuaEvent::Listen(FieldEvent event, TextHandler function) {
    const auto field = Owner()->GetComponent<InputField>();
    if (!field) {
        Base::LogError("Can not find \"input\" script ... ");
        return;
    }
    // The record takes its copy before the function is moved into the event on the next line; in
    // the other order it would store a moved-from function, and Release could not match it.
    m_functions.push_back({field, event, function});
    (*field).*event += std::move(function);
}

void UILuaEvent::Release() {
    for (const auto& [field, event, listener] : std::exchange(m_functions, {})) {
        if (field) {
            (*field).*event -= listener;
        }
    }
}
