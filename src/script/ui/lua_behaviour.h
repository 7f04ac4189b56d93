#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"

/// Binds a panel's script functions to the buttons and pointer events of any objects, and remembers them so that the
/// panel can take them all back at once. A function may do so from inside its own call.
class LuaBehaviour final : public Engine::Component {
public:
    using Target = Engine::Handle<Engine::SceneObject>;
    using PointerHandler = Engine::Ui::EventRelay::Handler;

    /// For the scripts' own use.
    std::string data;

    /// The function gets the object. Does nothing if either is absent; throws, changing nothing, if the object has no
    /// button or has a function here already.
    void AddClick(Target object, Base::Action<Target> function);
    void RemoveClick(Target object);

    /// The function gets the pointer. Logs an error if it or the object is absent.
    void AddEventListener(Target object, PointerHandler function, Engine::Ui::EventKind kind);
    /// Only "click" and "drag" stand for an event.
    void AddEventListener(Target object, PointerHandler function, const std::string& kind);
    /// Takes every function off the object's pointer events, whoever added it.
    void RemoveEventListener(Target object);

    /// Takes back all that was added through this component, pointer events included.
    void ClearClick();

private:
    struct ClickBinding {
        Engine::Handle<Engine::Ui::Button> button;
        Base::Action<> listener;

        void Detach() const;
    };
    struct PointerBinding {
        Engine::Handle<Engine::Ui::EventRelay> relay;
        PointerHandler listener;
    };

    void Listen(Target object, PointerHandler function, std::optional<Engine::Ui::EventKind> kind);

    /// By the object's instance id.
    std::unordered_map<int, ClickBinding> m_buttons;
    std::vector<PointerBinding> m_luaFunctions;
};

/// Binds script functions to the input field on its own object, or logs an error if there is none.
class UILuaEvent final : public Engine::Component {
public:
    using TextHandler = Base::Action<std::string>;

    void InputOnValueChange(TextHandler function);
    /// When editing ends, by the Enter key or by the loss of the focus.
    void InputOnSubmit(TextHandler function);
    /// Takes them all back.
    void Release();

private:
    using FieldEvent = Base::Event<std::string> Engine::Ui::InputField::*;

    struct Subscription {
        Engine::Handle<Engine::Ui::InputField> field;
        FieldEvent event;
        TextHandler listener;
    };

    void Listen(FieldEvent event, TextHandler function);

    std::vector<Subscription> m_functions;
};
