/*
 * Describes the light components to a type registry under the names, parameter names and
 * documentation that scripts see. Most members are bound straight to their C++ counterparts, and
 * adapters cover the rest. `FiniteWriter` checks colours before they are stored, a by-value lambda
 * turns the in-place `InsertLight` into one that returns a list, and `ScriptSortHook` with
 * `EditSortHooks` lets a script function handle the group's native sort event.
 * `RegisterLightTypes` is the entry point and runs both registrations.
 */
#include "rendering/lights/light_types.h"

#include <optional>

#include "base/type_registry.h"
#include "engine/maths/finite.h"
#include "rendering/lights/control_center.h"
#include "rendering/lights/realtime_light.h"

namespace Torvik::Graphics {
namespace {

/// A multiplier that refuses a colour that is not finite, which would reach every lit pixel.
struct FiniteWriter {
    // The check throws before the assignment, so a refused colour leaves the field as it was.
    void operator()(ControlCenter& self, Engine::Color value) const {
        Engine::RequireFinite(name, value);
        self.*member = value;
    }
    // Not owned: the characters must outlive the writer, as the string literals passed in
    // `RegisterControlCenter` do.
    std::string_view name;
    Engine::Color ControlCenter::*member;
};

// Gives `Field` a plain reader to go with the checked writer; a bare member pointer, as used for
// `priority`, leaves no place for a check.
Base::Detail::MemberReader<ControlCenter, Engine::Color> Reader(Engine::Color ControlCenter::*member) {
    return {member};
}

using SortHooks = RealtimeLightGroup::BeforeLightRefreshSort;
using LightList = RealtimeLightGroup::LightList;

/// A script's sort hook, which cannot change a list in place: it gets a copy, and a list that it returns takes the
/// list's place.
struct ScriptSortHook final : SortHooks::Handler::Target {
    using Script = Base::Delegate<std::optional<LightList>(LightList)>;

    explicit ScriptSortHook(Script hook) : script(std::move(hook)) {}

    void Call(LightList& list) override {
        // An empty optional keeps the list as it is, while an empty list replaces it and leaves no
        // point light to publish.
        if (std::optional<LightList> replaced = script(list)) {
            list = std::move(*replaced);
        }
    }
    // Compares the wrapped scripts, not the wrappers: `EditSortHooks` makes a new wrapper for each
    // addition or removal, so a removal can match an earlier addition only this way. A handler of
    // another type fails the cast and is unequal.
    [[nodiscard]] bool Equals(const Target& other) const override {
        const auto* same = dynamic_cast<const ScriptSortHook*>(&other);
        return same && same->script == script;
    }
    [[nodiscard]] bool Expired() const override { return !script; }

    Script script;
};

void EditSortHooks(void* address, Base::BoundEvent::Edit edit, const Base::Value& handler) {
    // `address` carries no type; the cast holds because the property below binds this function to
    // `BeforeRefreshSortCallback`.
    auto& hooks = *static_cast<SortHooks*>(address);
    // Clearing comes first because it needs no handler, so `handler` is not converted.
    if (edit == Base::BoundEvent::Edit::Clear) {
        hooks.Clear();
        return;
    }
    const SortHooks::Handler hook(std::make_shared<ScriptSortHook>(Base::FromValue<ScriptSortHook::Script>(handler)));
    if (edit == Base::BoundEvent::Edit::Add) {
        hooks += hook;
    } else {
        hooks -= hook;
    }
}

void RegisterRealtimeLights(Base::TypeRegistry& types) {
    using Light = RealtimeLight;
    // `Names` and `DocMember` stand after the member they describe, so they have to move along
    // with it. The fade's state is read-only here and changes through `SetLerpTarget`, `FadeIn`
    // and the updates.
    types.Class<Light, Engine::Component>("Torvik.Graphics.RealtimeLight")
        .Doc("Hands its object's light to the light group, which publishes it to shaders, and fades it.")
        .Static("CreatePointLight", &Light::CreatePointLight)
        .ReadOnly("isManaged", &Light::isManaged)
        .Method("SetManaged", &Light::SetManaged)
        .Names({"managed"})
        .Method("SetLerpTarget", &Light::SetLerpTarget)
        .Names({"color", "intensity", "speed"})
        .DocMember("Fades to the colour and intensity, `speed` of the way per 1/60 s; at 1 or more at once.")
        .Method("FadeIn", &Light::FadeIn)
        .Names({"speed"})
        .DocMember("From nothing up to the light's colour and the intensity it had when first seen.")
        .Field("lightComp", &Light::lightComp)
        .Field("priority", &Light::priority)
        .DocMember("Orders point lights, the lower first.")
        .Field("bakeType", &Light::bakeType)
        .DocMember("Decides the realtime flag that a directional light is published with.")
        .ReadOnly("isLerping", &Light::isLerping)
        .ReadOnly("targetColor", &Light::targetColor)
        .ReadOnly("targetIntensity", &Light::targetIntensity)
        .ReadOnly("originalIntensity", &Light::originalIntensity);

    using Group = RealtimeLightGroup;
    types.Class<Group, Engine::Component>("Torvik.Graphics.RealtimeLightGroup")
        .Doc("Publishes the first two directional and first four point realtime lights as shader globals.")
        .StaticProperty("current", [] { return Group::current(); })
        .Static("Create", &Group::Create)
        .Static("InsertLight",
                [](Group::LightList list, Engine::Handle<RealtimeLight> light) {
                    // `list` was taken by value, so only the copy changes; a null `light` throws
                    // `NullError`.
                    Group::InsertLight(list, light);
                    return list;
                })
        .DocMember("A copy of the list with the light where the group would put it.")
        .Names({"list", "light"})
        .Method("AddLight", [](Group& self, RealtimeLight& light) { self.AddLight(light); })
        .Names({"light"})
        .Method("RemoveLight", [](Group& self, RealtimeLight& light) { self.RemoveLight(light); })
        .Names({"light"})
        .Method("SetDirty", &Group::SetDirty)
        .Names({"dirty"})
        .Method("RefreshShaderParams", &Group::RefreshShaderParams)
        .ReadOnly("directionalLights", &Group::directionalLights)
        .ReadOnly("pointLights", &Group::pointLights)
        .DocMember("In the order they are published: tag \"MainLight\" first, then by priority, then as they came.")
        .ReadOnly("isValid", &Group::isValid)
        .ReadOnly("isDirty", &Group::isDirty)
        .ReadOnly("BeforeRefreshSortCallback",
                  [](Group& self) {
                      // Joins the event's address to its edit function. The event is a member of
                      // the group, so the address is good only while that group exists.
                      return Base::Detail::Construct<Base::BoundEvent>(Base::ToValue(self),
                                                                       &self.BeforeRefreshSortCallback, &EditSortHooks);
                  })
        .DocMember("An event raised with a copy of the point lights before they are read; a list that a handler "
                   "returns takes their place. A handler's error is logged, and the refresh goes on.")
        .Event("OnLightRefreshCallback", &Group::OnLightRefreshCallback)
        .DocMember("Raised after each publication with the directional and the point lights, all of them.");
}

void RegisterControlCenter(Base::TypeRegistry& types) {
    using Self = ControlCenter;
    // Both `LightsOff` overloads share one script name, and `Select` picks each by its signature.
    // The trailing `{false}` stands in for an omitted `force`, which makes a plain call a counted
    // request.
    types.Class<Self, Engine::Component>("Torvik.Graphics.ControlCenter")
        .Doc("Dims and restores the whole scene's light; LightsOff requests are counted.")
        .StaticProperty("current", [] { return Self::current(); })
        .Static("Create", &Self::Create)
        .Method("LightsOff", Base::Select<void(float, float, bool)>(&Self::LightsOff), {false})
        .Names({"speed", "offFactor", "force"})
        .Method("LightsOff", Base::Select<void(float, Engine::Color, Engine::Color, bool)>(&Self::LightsOff), {false})
        .Names({"speed", "targetEnvironmentMultiplier", "targetMainLightMultiplier", "force"})
        .DocMember("`speed` is the share of the remaining way covered each frame.")
        .Method("LightsOn", &Self::LightsOn, {false})
        .Names({"speed", "force"})
        .Method("SetLightLerpTarget", &Self::SetLightLerpTarget)
        .Names({"targetEnvironmentMultiplier", "targetMainLightMultiplier", "speed"})
        .ReadOnly("lightsOffCount", &Self::lightsOffCount)
        .ReadOnly("isLerping", &Self::isLerping)
        .Field("environmentMultiplier", Reader(&Self::environmentMultiplier),
               FiniteWriter{"environmentMultiplier", &Self::environmentMultiplier})
        .Field("mainLightMultiplier", Reader(&Self::mainLightMultiplier),
               FiniteWriter{"mainLightMultiplier", &Self::mainLightMultiplier});
}

}  // namespace

// The registrations above have internal linkage, so this is the way in from other files. Both name
// `Engine::Component` as the base without registering it here.
void RegisterLightTypes(Base::TypeRegistry& types) {
    RegisterRealtimeLights(types);
    RegisterControlCenter(types);
}

}  // namespace Torvik::Graphics
