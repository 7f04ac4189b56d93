/*
 * Declares the input widgets to the type registry, which gives scripts their fields, events and
 * methods by name. RegisterInputTypes is the way in and runs the three groups in turn. Each type
 * is one chain of calls, where Names and DocMember describe the member declared just before them.
 * A new member therefore goes after the notes of the previous one, not between a member and its
 * notes.
 */
#include "ui/input/input_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "ui/input/button_drag_not_click.h"
#include "ui/input/event_penetrate.h"
#include "ui/input/script_event_bridges.h"
#include "ui/input/virtual_button.h"

namespace UI {
namespace {

// The quoted names are what scripts see, and they are separate from the C++ names: renaming a
// member of the class leaves scripts working, while changing a string here breaks those that use
// it. The press states are read-only, so scripts can look at them but change them just through
// calls such as SetInteractable or Reset.
void RegisterVirtualButton(Base::TypeRegistry& types) {
    // Scripts have two ways to listen. The OnButton... entries are the events themselves, while
    // OnHold, OnClick and the like are methods that replace an event's listeners with the one
    // given. `isOn` and `cdProgress` are bound to a getter and a setter instead of a data member,
    // so a write from a script runs the setter's code.
    types.Class<VirtualButton, Engine::Component>("UI.VirtualButton")
        .Doc("An on-screen control button that also fires hold notifications while a finger stays on it.")
        .Field("enterHoldTime", &VirtualButton::enterHoldTime)
        .DocMember("Real seconds from the press to the first timed hold.")
        .Field("holdInternalTime", &VirtualButton::holdInternalTime)
        .DocMember("Real seconds between the timed holds that follow.")
        .Field("leastTriggerOnceHold", &VirtualButton::leastTriggerOnceHold)
        .DocMember("A press released before the first timed hold still fires one hold.")
        .Field("cdImage", &VirtualButton::cdImage)
        .Field("onObj", &VirtualButton::onObj)
        .Field("offObj", &VirtualButton::offObj)
        .Field("targetGraphic", &VirtualButton::targetGraphic)
        .DocMember("Shows the pressed, highlighted and disabled sprites; timed holds need it.")
        .Field("highlightedSprite", &VirtualButton::highlightedSprite)
        .Field("pressedSprite", &VirtualButton::pressedSprite)
        .Field("disabledSprite", &VirtualButton::disabledSprite)
        .Field("isOn", &VirtualButton::IsOn, &VirtualButton::SetIsOn)
        .DocMember("Shows onObj, or else offObj.")
        .ReadOnly("isDown", &VirtualButton::isDown)
        .ReadOnly("isUp", &VirtualButton::isUp)
        .ReadOnly("isClick", &VirtualButton::isClick)
        .ReadOnly("isHold", &VirtualButton::isHold)
        .ReadOnly("isHover", &VirtualButton::isHover)
        .ReadOnly("isInteractable", &VirtualButton::isInteractable)
        .Property("cdProgress", &VirtualButton::CdProgress, &VirtualButton::SetCdProgress)
        .ReadOnly("rectTransform", &VirtualButton::GetRectTransform)
        .Event("OnButtonHold", &VirtualButton::OnButtonHold)
        .DocMember("(entered, count): whether the timed holds have begun, and the holds of this press so far.")
        .Event("OnButtonDown", &VirtualButton::OnButtonDown)
        .Event("OnButtonUp", &VirtualButton::OnButtonUp)
        .Event("OnButtonClick", &VirtualButton::OnButtonClick)
        .Event("OnButtonEnter", &VirtualButton::OnButtonEnter)
        .Event("OnButtonExit", &VirtualButton::OnButtonExit)
        .Method("OnHold", &VirtualButton::OnHold)
        .Names({"call"})
        .DocMember("Makes call the hold event's only listener; nil leaves none. OnClick, OnEnter, OnExit, OnDown and "
                   "OnUp do the same for theirs.")
        .Method("OnClick", &VirtualButton::OnClick)
        .Names({"call"})
        .Method("OnEnter", &VirtualButton::OnEnter)
        .Names({"call"})
        .Method("OnExit", &VirtualButton::OnExit)
        .Names({"call"})
        .Method("OnDown", &VirtualButton::OnDown)
        .Names({"call"})
        .Method("OnUp", &VirtualButton::OnUp)
        .Names({"call"})
        .Method("SetInteractable", &VirtualButton::SetInteractable)
        .Names({"interactable"})
        .DocMember("Switching off ends a press, with its up.")
        .Method("OnPointerHold", &VirtualButton::OnPointerHold)
        .DocMember("Fires a hold notification now.")
        .Method("Reset", &VirtualButton::Reset)
        .DocMember("Ends a press, with its up.");
}

void RegisterPassThrough(Base::TypeRegistry& types) {
    // Scripts get the settings and the four listener methods; Accepts, Receive and IsForwardingNow
    // are left to the event dispatch and to other elements. The Add methods replace in spite of
    // their names: after AddClick(a) and AddClick(b), a click calls b alone.
    types.Class<EventPenetrate, Engine::Component>("UI.EventPenetrate")
        .Doc("Lets pointer events through a UI element to what lies beneath, and reports them to its own listeners.")
        .Field("target", &EventPenetrate::target)
        .DocMember("Gets every event in place of what lies beneath.")
        .Field("ignores", &EventPenetrate::ignores)
        .DocMember("Hit objects where the search for what lies beneath never starts.")
        .Method("AddClick", &EventPenetrate::AddClick)
        .Names({"call"})
        .DocMember("Makes call the only listener of the element's click; nil leaves none. AddDown and AddUp do the "
                   "same for theirs, and AddDrag for the drag, whose listener gets the pointer.")
        .Method("AddDown", &EventPenetrate::AddDown)
        .Names({"call"})
        .Method("AddUp", &EventPenetrate::AddUp)
        .Names({"call"})
        .Method("AddDrag", &EventPenetrate::AddDrag)
        .Names({"call"});
    // Its script name has no "UI." prefix, in line with the class, which stands outside the
    // namespace. Button is given as the base, and no members are listed because the class adds
    // just an override of Receive.
    types.Class<TransimButton, Engine::Ui::Button>("TransimButton")
        .Doc("A button that, after its own click, clicks the usable button right beneath it too.");
    // Declared with no members: it finds its button by itself in OnCreate and is driven by drag
    // events, so having it on the object is enough.
    types.Class<Component::ButtonDragNotClick, Engine::Component>("UI.Component.ButtonDragNotClick")
        .Doc("Keeps the button on its object from clicking once the press has turned into a drag.");
}

}  // namespace

void RegisterInputTypes(Base::TypeRegistry& types) {
    // Defined beside the bridges, because it needs templates that are local to that source file.
    RegisterScriptEventBridges(types);
    RegisterVirtualButton(types);
    RegisterPassThrough(types);
}

}  // namespace UI
