/*
 * Chooses the lights that matter to one camera and hands them to shaders as uniforms, along with
 * the ambient light, the fog and two brightness multipliers. Lights and atmospheres join a roster
 * when they are enabled and leave it when disabled, so the lookups here start from what is running
 * at that moment. A render calls DescribeLighting, which fills the given PropertySet in steps that
 * don't depend on each other, and lets the light probes in use add their part for the camera's
 * position.
 */
#include "engine/graphics/lighting.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light_probes.h"
#include "engine/graphics/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

std::vector<Handle<Light>> ChooseLights(const Camera& camera) {
    std::vector<Handle<Light>> lights = Roster<Light>::All();
    std::erase_if(lights, [&](Handle<Light> light) {
        return light->publishedElsewhere || !camera.SeesLayer(light->Owner()->Layer());
    });
    const Vector3 eye = camera.GetTransform()->Position();
    // A squared distance is never negative, so -1 puts directional lights ahead of the rest. A
    // directional light, a lamp 3 units away and one 5 units away get -1, 9 and 25.
    const auto distance = [&](Handle<Light> light) {
        return light->kind == LightKind::Directional ? -1.0f : SquaredLength(light->GetTransform()->Position() - eye);
    };
    // The stable sort keeps roster order among equal distances, so directional lights don't swap
    // places between renders. The weak order also ranks NaN, which a plain `<` would not do
    // consistently.
    std::ranges::stable_sort(lights, [&](Handle<Light> first, Handle<Light> second) {
        return std::is_lt(std::weak_order(distance(first), distance(second)));
    });
    lights.resize(std::min<std::size_t>(lights.size(), kMaxLights));
    return lights;
}

void DescribeLights(const std::vector<Handle<Light>>& lights, PropertySet& values) {
    static const PropertyId kCount("uLightCount");
    static const PropertyId kPlaces("uLightPlaces");
    static const PropertyId kAims("uLightAims");
    static const PropertyId kColors("uLightColors");
    // Below any cosine, so the light has no cone.
    constexpr float kAllAround = -2.0f;

    // These keep their full length whatever the number of lights, with zeros after the last one.
    // The loop relies on ChooseLights having cut the list to kMaxLights.
    std::vector<Vector4> places(kMaxLights, Vector4(0.0f));
    std::vector<Vector4> aims = places;
    std::vector<Vector4> colors = places;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const Light& light = *lights[i];
        // A reach of 0 marks a directional light, so the range of the others is kept just above it
        // even when it is set to 0.
        const float reach = light.kind == LightKind::Directional ? 0.0f : std::max(light.range, 1e-4f);
        // The cone is measured from its axis, hence half the angle: 30 degrees gives cos 15°,
        // about 0.966.
        const float edge = std::cos(light.spotAngle * 0.5f * kDegreesToRadians);
        places[i] = {light.GetTransform()->Position(), reach};
        aims[i] = {light.GetTransform()->Forward(), light.kind == LightKind::Spot ? edge : kAllAround};
        colors[i] = ToVector(light.color * light.intensity);
    }
    values.SetFloat(kCount, static_cast<float>(lights.size()));
    values.SetVectors(kPlaces, places);
    values.SetVectors(kAims, aims);
    values.SetVectors(kColors, colors);
}

void DescribeAtmosphere(const Atmosphere* air, PropertySet& values) {
    static const PropertyId kAmbient("uAmbient");
    static const PropertyId kFog("uFog");
    static const PropertyId kFogColor("uFogColor");

    values.SetColor(kAmbient, air ? air->ambientColor : Atmosphere::kDefaultAmbient);
    if (air) {
        values.SetVector(kFog, {static_cast<int>(air->fogMode), air->fogStart, air->fogEnd, air->fogDensity});
        values.SetColor(kFogColor, air->fogColor);
    }
}

/// White where the globals have no value, so that a scene without anything to dim it is as bright as it is.
void DescribeMultipliers(PropertySet& values) {
    static const PropertyId kMainLight("_MainLightMultiplier");
    static const PropertyId kEnvironment("_EnvironmentMultiplier");
    const ShaderGlobals& globals = ShaderGlobals::Instance();
    for (const PropertyId id : {kMainLight, kEnvironment}) {
        if (!globals.Find(id)) {
            values.SetColor(id, kWhite);
        }
    }
}

}  // namespace

void Light::OnEnable() {
    Roster<Light>::Join(*this);
}

void Light::OnDisable() {
    Roster<Light>::Leave(*this);
}

Handle<Atmosphere> Atmosphere::Current() {
    const std::vector<Handle<Atmosphere>> running = Roster<Atmosphere>::All();
    if (running.empty()) {
        return nullptr;
    }
    // The scene is the outer loop, so an atmosphere in the active scene wins even over one in the
    // persistent scene that joined earlier.
    for (const Handle<Scene> scene : {Scene::Active(), Scene::Persistent()}) {
        for (const Handle<Atmosphere> atmosphere : running) {
            if (atmosphere->Owner()->GetScene() == scene) {
                return atmosphere;
            }
        }
    }
    return nullptr;
}

void Atmosphere::OnEnable() {
    Roster<Atmosphere>::Join(*this);
}

void Atmosphere::OnDisable() {
    Roster<Atmosphere>::Leave(*this);
}

void DescribeLighting(const Camera& camera, PropertySet& values) {
    DescribeLights(ChooseLights(camera), values);
    DescribeAtmosphere(Atmosphere::Current().Get(), values);
    DescribeMultipliers(values);
    if (const Handle<LightProbes> probes = LightProbes::InUse()) {
        probes->Describe(camera.GetTransform()->Position(), values);
    }
}

}  // namespace Engine
