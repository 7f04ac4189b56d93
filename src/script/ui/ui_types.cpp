/*
 * Describes the UI classes to the type registry, so that scripts can reach them by name. Each
 * block ties a script-side name to a C++ member; the names are plain strings, so renaming a member
 * in C++ does not rename it for scripts.
 */
#include "script/ui/ui_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "script/ui/c_ui_event_trigger.h"
#include "script/ui/lua_behaviour.h"
#include "script/ui/sprite_info.h"

namespace {

// AddEventListener has two overloads, so its bare address is ambiguous. Kind supplies the type of
// the last parameter and thereby picks one: const std::string& gives the overload that takes an
// event's name, EventKind the one that takes the value.
template <class Kind>
constexpr auto kAddEventListener =
    Base::Select<void(LuaBehaviour::Target, LuaBehaviour::PointerHandler, Kind)>(&LuaBehaviour::AddEventListener);

}  // namespace

void RegisterScriptUiTypes(Base::TypeRegistry& types) {
    using Torvik::Lua::SpriteInfo;
    // Scripts may write the count, because those who show a sprite have to raise and lower it
    // themselves. The path and the sprite are read-only, as the helper files the record under that
    // path.
    types.Class<SpriteInfo>("Torvik.Lua.LuaAssetHelper.SpriteInfo")
        .Doc("A sprite that the asset helper has loaded, counted by those who show it.")
        .Property("reference", &SpriteInfo::reference)
        .ReadOnly("path", &SpriteInfo::path)
        .ReadOnly("sprite", &SpriteInfo::sprite);
    // Both overloads are registered under one name, so a script can pass either a string or an
    // EventKind.
    types.Class<LuaBehaviour, Engine::Component>("LuaBehaviour")
        .Doc("Binds a panel's script functions to the buttons and pointer events of objects.")
        .Field("data", &LuaBehaviour::data)
        .Method("AddClick", &LuaBehaviour::AddClick)
        .Method("RemoveClick", &LuaBehaviour::RemoveClick)
        .Method("ClearClick", &LuaBehaviour::ClearClick)
        .Method("AddEventListener", kAddEventListener<const std::string&>)
        .Method("AddEventListener", kAddEventListener<Engine::Ui::EventKind>)
        .Method("RemoveEventListener", &LuaBehaviour::RemoveEventListener);
    types.Class<UILuaEvent, Engine::Component>("UILuaEvent")
        .Doc("Binds script functions to the input field on its object.")
        .Method("InputOnValueChange", &UILuaEvent::InputOnValueChange)
        .Method("InputOnSubmit", &UILuaEvent::InputOnSubmit)
        .Method("Release", &UILuaEvent::Release);
    // The three callbacks are exposed as properties for scripts to set, while the time limit for a
    // long press is not exposed.
    types.Class<CUIEventTrigger, Engine::Component>("CUIEventTrigger")
        .Doc("Tells a click from a long press, and passes drags on to scripts.")
        .Static("Get", &CUIEventTrigger::Get)
        .Property("OnEventClick", &CUIEventTrigger::OnEventClick)
        .Property("OnEventPressed", &CUIEventTrigger::OnEventPressed)
        .Property("OnEventDrag", &CUIEventTrigger::OnEventDrag);
}
