// A frame's refresh of 200 realtime lights, 6 of them published, against a plain loop over the same lights that checks
// each one's enabled state and writes the first two directional and the first four point lights into the same globals.
#include "bench/harness.h"
#include "engine/graphics/properties.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "rendering/lights/realtime_light.h"

namespace {

using namespace Engine;
using Torvik::Graphics::RealtimeLight;
using Torvik::Graphics::RealtimeLightGroup;

constexpr int kLights = 200;
// The first two of the 200 lights are directional and the other 198 are point lights, so both
// kinds have at least as many lights as there are slots.
constexpr int kDirectional = 2;

// Made once in main, before the timing, so that building ids from names is not charged to the
// baseline.
struct Ids {
    PropertyId dirColor[2]{"_TorvikDirLightColor0", "_TorvikDirLightColor1"};
    PropertyId dirWorldDir[2]{"_TorvikDirLightWorldDir0", "_TorvikDirLightWorldDir1"};
    PropertyId posX{"torvik_LightPosX"}, posY{"torvik_LightPosY"}, posZ{"torvik_LightPosZ"};
    PropertyId color{"torvik_LightColor"};
    PropertyId attenFactor{"torvik_LightAttenFactor"}, sqRange{"torvik_LightSqRange"};
    PropertyId rsqRange{"torvik_LightRsqRange"};
};

}  // namespace

// Visible to other files, so that the compiler keeps the baseline's loop as it is written.
[[gnu::noinline]] void PublishPlainly(const std::vector<Handle<RealtimeLight>>& lights, const Ids& ids) {
    ShaderGlobals& globals = ShaderGlobals::Instance();
    int directional = 0;
    int point = 0;
    // Each vector holds one quantity for four lights, with component i belonging to point light i.
    // With main's lights, where indexes 2 to 5 are the first point lights, x ends as (2, 3, 4, 5)
    // and y as (1, 1, 1, 1). Slots without a light stay zero.
    Vector4 x(0.0f), y(0.0f), z(0.0f), atten(0.0f), sq(0.0f), rsq(0.0f);
    std::vector<Vector4> colors(4, Vector4(0.0f));
    for (const Handle<RealtimeLight> realtime : lights) {
        // A disabled light is skipped before it can take a slot, so the next enabled one of its
        // kind gets it.
        if (!realtime->IsEnabled()) {
            continue;
        }
        const Handle<Light> light = realtime->lightComp;
        // Once both slots are taken, a further directional light matches neither branch and is
        // passed over. The loop still visits the remaining lights, so the cost of checking all 200
        // is kept.
        if (light->kind == LightKind::Directional && directional < 2) {
            const Color lit = light->color * light->intensity;
            globals.SetVector(ids.dirColor[directional], {lit.r, lit.g, lit.b, 1.0f});
            // Negated to point towards the light rather than along its rays. The zero in w marks a
            // direction, not a position.
            globals.SetVector(ids.dirWorldDir[directional], {-light->GetTransform()->Forward(), 0.0f});
            ++directional;
        } else if (light->kind == LightKind::Point && point < 4) {
            const Vector3 position = light->GetTransform()->Position();
            x[point] = position.x;
            y[point] = position.y;
            z[point] = position.z;
            // The range has to be above zero, since it is divided by. A range of 10 gives a factor
            // of 0.5, a square of 100 and a reciprocal of 0.01.
            atten[point] = 5.0f / light->range;
            sq[point] = light->range * light->range;
            rsq[point] = 1.0f / sq[point];
            colors[point] = ToVector(light->color * light->intensity);
            ++point;
        }
    }
    // Written even when no point light was found, so that zeros replace the values of an earlier
    // call. The directional globals have no such reset and keep what was last written.
    globals.SetVector(ids.posX, x);
    globals.SetVector(ids.posY, y);
    globals.SetVector(ids.posZ, z);
    globals.SetVector(ids.attenFactor, atten);
    globals.SetVector(ids.sqRange, sq);
    globals.SetVector(ids.rsqRange, rsq);
    globals.SetVectors(ids.color, colors);
}

int main() {
    RealtimeLightGroup::Create();
    std::vector<Handle<RealtimeLight>> lights;
    for (int i = 0; i < kLights; ++i) {
        const auto object = Create<SceneObject>("Light", nullptr);
        object->GetTransform()->SetPosition({static_cast<float>(i), 1.0f, 0.0f});
        const auto light = object->AddComponent<Light>();
        // The kind is set before the RealtimeLight is added, so that component never meets a light
        // of the wrong kind.
        light->kind = i < kDirectional ? LightKind::Directional : LightKind::Point;
        lights.push_back(object->AddComponent<RealtimeLight>());
        object->MoveToScene(*Scene::Active());
    }
    const Ids ids;
    const auto frame = [] { StepFrame(1.0f / 60); };
    // Two untimed frames keep the first frames after the lights are made out of the figure.
    frame();
    frame();
    // The first side is a whole engine frame, with whatever else a frame does, while the baseline
    // is the publishing alone.
    return Bench::Compare("light_group", 2, frame, [&] { PublishPlainly(lights, ids); });
}
