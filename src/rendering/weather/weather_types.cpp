/*
 * Describes the wind, rain, snow and wetness components and their enums to the type registry.
 * `RegisterWeatherTypes` runs one helper for the wind and one for the rest, and neither half names
 * a type of the other. Members that the components fill themselves are exposed read-only, while
 * settings are plain fields. Writing a field runs no code of the component, so when a new value
 * takes effect depends on whether that component reads it every frame or only on request.
 */
#include "rendering/weather/weather_types.h"

#include "base/type_registry.h"
#include "engine/graphics/property_id_converter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "rendering/weather/weather.h"
#include "rendering/weather/wind.h"

namespace Torvik::Graphics::WeatherSystem {
namespace {

using Engine::Component;

// The `using enum` lets the two modes be written without their type.
void RegisterWind(Base::TypeRegistry& types) {
    using enum WIND_FORCE_ZONE_MODE;
    types
        .Enum<WIND_FORCE_ZONE_MODE>("Torvik.Graphics.WeatherSystem.WIND_FORCE_ZONE_MODE",
                                    {{"DIRECTIONAL", DIRECTIONAL}, {"SPHERICAL", SPHERICAL}})
        .Doc("Whether a wind zone blows one way everywhere or outwards from its centre.");
    // `isManaged` is read-only, so joining or leaving the manager goes through `SetManaged` and
    // not through an assignment.
    types.Class<WindForceZone, Component>("Torvik.Graphics.WeatherSystem.WindForceZone")
        .Doc("A source of pulsing wind, directional or spherical, that joins the scene's wind manager.")
        .Field("mode", &WindForceZone::mode)
        .Field("radius", &WindForceZone::radius)
        .Field("windMain", &WindForceZone::windMain)
        .Field("windTurbulence", &WindForceZone::windTurbulence)
        .Field("windPulseMagnitude", &WindForceZone::windPulseMagnitude)
        .Field("windPulseFrequency", &WindForceZone::windPulseFrequency)
        .ReadOnly("isManaged", &WindForceZone::IsManaged)
        .Method("CalculateWindForce", &WindForceZone::CalculateWindForce)
        .Method("SetManaged", &WindForceZone::SetManaged);
    // The lambda returns the current manager by value. This is the same manager that `Rain` asks
    // for the wind at its parent's position, so zones added or removed here also change how the
    // rain leans.
    types.Class<WindForceManager, Component>("Torvik.Graphics.WeatherSystem.WindForceManager")
        .Doc("The scene's wind: the sum of its zones at a place.")
        .StaticProperty("current", [] { return WindForceManager::current(); })
        .Static("Create", &WindForceManager::Create)
        .ReadOnly("zones", &WindForceManager::Zones)
        .Method("AddZone", &WindForceManager::AddZone)
        .Method("RemoveZone", &WindForceManager::RemoveZone)
        .Method("CalculateWindForce", &WindForceManager::CalculateWindForce);
    // `TORVIK_WIND_FORCE` is a property that builds a `PropertyId` at each read, unlike
    // `TORVIK_WETNESS` below, which is registered as text.
    types.Class<WindForceReceiver, Component>("Torvik.Graphics.WeatherSystem.WindForceReceiver")
        .Doc("Hands the wind where it stands to the renderers below it, as \"_TorvikWindForce\".")
        .StaticProperty("TORVIK_WIND_FORCE", [] { return Engine::PropertyId(WindForceReceiver::TORVIK_WIND_FORCE); })
        .ReadOnly("windForce", &WindForceReceiver::windForce)
        .ReadOnly("cachedRenderers", &WindForceReceiver::cachedRenderers)
        .ReadOnly("cachedMaterials", &WindForceReceiver::cachedMaterials);
}

// The rain and snow enums are written in full because both have NONE, LIGHT and MODERATE, and a
// `using enum` for each in one scope would clash.
void RegisterWeather(Base::TypeRegistry& types) {
    // The numbers matter beyond the names: `Rain` takes mesh number intensity - 1, so LIGHT shows
    // `rainMeshes[0]`. A new intensity needs an entry here and a mesh at the matching index, or
    // the sheets are hidden.
    types
        .Enum<RAIN_INTENSITY>("Torvik.Graphics.WeatherSystem.RAIN_INTENSITY", {{"NONE", RAIN_INTENSITY::NONE},
                                                                               {"LIGHT", RAIN_INTENSITY::LIGHT},
                                                                               {"MODERATE", RAIN_INTENSITY::MODERATE},
                                                                               {"HEAVY", RAIN_INTENSITY::HEAVY}})
        .Doc("How hard it rains; each intensity has a mesh of its own.");
    // A new intensity also needs a case in `Snow::SnowTemplate`; without one, `CreateSnow` logs a
    // warning and makes no snow.
    types
        .Enum<SNOW_INTENSITY>("Torvik.Graphics.WeatherSystem.SNOW_INTENSITY", {{"NONE", SNOW_INTENSITY::NONE},
                                                                               {"LIGHT", SNOW_INTENSITY::LIGHT},
                                                                               {"MODERATE", SNOW_INTENSITY::MODERATE},
                                                                               {"BLIZZARD", SNOW_INTENSITY::BLIZZARD}})
        .Doc("How hard it snows; each intensity has a template of its own.");
    // A new `intensity` shows at the next update, and speeds and heights are read every frame. The
    // underscored lists are public in C++ but read-only here, since `GetObjects` rebuilds them at
    // every enable; call it after adding or removing sheets.
    types.Class<Rain, Component>("Torvik.Graphics.WeatherSystem.Rain")
        .Doc("Falling sheets of rain that wrap around and lean into the wind.")
        .Field("intensity", &Rain::intensity)
        .Field("dropSpeed", &Rain::dropSpeed)
        .Field("swapThresholdPosY", &Rain::swapThresholdPosY)
        .Field("swapStartPosY", &Rain::swapStartPosY)
        .Field("splashPlaneY", &Rain::splashPlaneY)
        .Field("rainMeshes", &Rain::rainMeshes)
        .ReadOnly("_rainDrops", &Rain::_rainDrops)
        .ReadOnly("_rainDropMeshFilters", &Rain::_rainDropMeshFilters)
        .ReadOnly("_splashes", &Rain::_splashes)
        .ReadOnly("_rainDropsParent", &Rain::_rainDropsParent)
        .Method("GetObjects", &Rain::GetObjects);
    // The settings are read only while the snow is being made, so set them first and call
    // `CreateSnow` last. For example, BLIZZARD with `EnableForce` and a `WorldForce_XZ` of (1, 0,
    // 0) adds 10 to the emitter's x force, and leaves the collision plane unattached even with
    // `EnableCollision` set. The three handles are replaced or filled by the component itself,
    // hence read-only.
    types.Class<Snow, Component>("Torvik.Graphics.WeatherSystem.Snow")
        .Doc("Snow from the template of its intensity, landing on the ground and blown along it.")
        .Field("intensity", &Snow::intensity)
        .Field("EnableCollision", &Snow::EnableCollision)
        .Field("EnableForce", &Snow::EnableForce)
        .Field("WorldForce_XZ", &Snow::WorldForce_XZ)
        .ReadOnly("snowObject", &Snow::snowObject)
        .ReadOnly("snowParticleSystem", &Snow::snowParticleSystem)
        .ReadOnly("m_CollisionPlane", &Snow::m_CollisionPlane)
        .Static("SnowTemplate", &Snow::SnowTemplate)
        .Method("CreateSnow", &Snow::CreateSnow)
        .Method("GetAdjustForce2DByType", &Snow::GetAdjustForce2DByType);
    // `wetness` is passed on unclamped at the next update, and a value written while the component
    // is disabled waits until it is enabled again.
    types.Class<WetnessController, Component>("Torvik.Graphics.WeatherSystem.WetnessController")
        .Doc("Publishes how wet the scene is to the wet-surface shaders, as \"_TorvikWetness\".")
        .Constant("TORVIK_WETNESS", std::string(WetnessController::TORVIK_WETNESS))
        .Field("wetness", &WetnessController::wetness);
}

}  // namespace

void RegisterWeatherTypes(Base::TypeRegistry& types) {
    RegisterWind(types);
    RegisterWeather(types);
}

}  // namespace Torvik::Graphics::WeatherSystem
