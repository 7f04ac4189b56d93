#include "engine/input/input_types.h"

#include "engine/input/input.h"

namespace Engine {
namespace {

void RegisterEnumerations(Base::TypeRegistry& types) {
    types
        .Enum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                {"Moved", TouchPhase::Moved},
                                                {"Stationary", TouchPhase::Stationary},
                                                {"Ended", TouchPhase::Ended},
                                                {"Cancelled", TouchPhase::Cancelled}})
        .Doc("Where a touch is in its life.");
    types
        .Enum<MouseButton>(
            "Engine.MouseButton",
            {{"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}})
        .Doc("The buttons of a mouse.");
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        types.Enum<Key>("Engine.Key", {{KeyNames()[I], static_cast<Key>(I)}...}).Doc("The keys of a keyboard.");
    }
    (std::make_index_sequence<kKeyCount>());
}

}  // namespace

void RegisterInputTypes(Base::TypeRegistry& types) {
    using Base::Select;

    RegisterEnumerations(types);
    types.Record<Touch>("Engine.Touch")
        .Doc("One finger on the screen, in pixels from the bottom-left corner.")
        .Field("finger", &Touch::finger)
        .Field("phase", &Touch::phase)
        .Field("position", &Touch::position)
        .Field("delta", &Touch::delta);

    types.Namespace("Engine.Input")
        .Doc("Touches, mouse, wheel and keys, read each frame; input can also be injected.")
        .Constant("mouseFinger", Input::kMouseFinger)
        .StaticProperty("touches", &Input::Touches)
        .StaticProperty("mouseActsAsTouch", &Input::MouseActsAsTouch, &Input::SetMouseActsAsTouch)
        .StaticProperty("mousePosition", &Input::MousePosition)
        .StaticProperty("wheel", &Input::Wheel)
        .Static("IsButtonHeld", Select<bool(MouseButton)>(&Input::IsHeld))
        .Static("WasButtonPressed", Select<bool(MouseButton)>(&Input::WasPressed))
        .Static("WasButtonReleased", Select<bool(MouseButton)>(&Input::WasReleased))
        .Static("IsKeyHeld", Select<bool(Key)>(&Input::IsHeld))
        .Static("WasKeyPressed", Select<bool(Key)>(&Input::WasPressed))
        .Static("WasKeyReleased", Select<bool(Key)>(&Input::WasReleased))
        .Static("InjectTouch", &Input::InjectTouch)
        .Static("InjectMouseMove", &Input::InjectMouseMove)
        .Static("InjectMouseButton", &Input::InjectMouseButton)
        .Static("InjectWheel", &Input::InjectWheel)
        .Static("InjectKey", &Input::InjectKey)
        .Static("InjectText", &Input::InjectText);
}

}  // namespace Engine
