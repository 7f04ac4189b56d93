/*
 * Collects realtime lights into two lists, publishes the leading ones as shader globals, and fades
 * a light's colour and intensity over time. A `RealtimeLight` joins the group in `OnEnable` or,
 * failing that, in `Update`, leaves it in `OnDisable`, and marks it dirty on the frames it runs;
 * the group answers once, in `LateUpdate`. Joining and leaving refresh at once.
 * `RefreshShaderParams` writes the directional lights, lets hooks edit the point list, writes the
 * points and then raises its callback. Unused slots are written as zeros, so shaders keep no
 * departed light.
 */
#include "rendering/lights/realtime_light.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/graphics/properties.h"
#include "engine/loop/time.h"
#include "engine/maths/finite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sole_instance.h"

namespace Torvik::Graphics {
namespace {

using Engine::Color;
using Engine::Handle;
using Engine::Light;
using Engine::LightKind;
using Engine::Vector4;

constexpr float kFadeTolerance = 0.001f;
/// Below this, a range stands for this, so that no reciprocal is infinite.
constexpr float kShortestRange = 1e-4f;

// The array index is the slot given to `PublishDirectional`. Point lights have one id per
// quantity, since four lights share each vector or array.
struct LightIds {
    Engine::PropertyId dirColor[2]{"_TorvikDirLightColor0", "_TorvikDirLightColor1"};
    Engine::PropertyId dirWorldDir[2]{"_TorvikDirLightWorldDir0", "_TorvikDirLightWorldDir1"};
    Engine::PropertyId posX{"torvik_LightPosX"};
    Engine::PropertyId posY{"torvik_LightPosY"};
    Engine::PropertyId posZ{"torvik_LightPosZ"};
    Engine::PropertyId color{"torvik_LightColor"};
    Engine::PropertyId attenFactor{"torvik_LightAttenFactor"};
    Engine::PropertyId sqRange{"torvik_LightSqRange"};
    Engine::PropertyId rsqRange{"torvik_LightRsqRange"};
};

const LightIds& Ids() {
    static const LightIds ids;
    return ids;
}

float Distance(Color a, Color b) {
    return std::sqrt(Engine::SquaredLength(Engine::ToVector(a - b)));
}

bool IsFinite(const Light& light) {
    return std::isfinite(light.color.r) && std::isfinite(light.color.g) && std::isfinite(light.color.b) &&
           std::isfinite(light.color.a) && std::isfinite(light.intensity) && std::isfinite(light.range);
}

/// 1 where the light shines on moving things in real time.
float RealtimeFlag(const RealtimeLight& light, const Light& lamp) {
    switch (light.bakeType) {
        case Engine::LightBakeType::Realtime:
            return 1.0f;
        case Engine::LightBakeType::Mixed:
            return lamp.shadows == Engine::LightShadows::None ? 1.0f : 0.0f;
        case Engine::LightBakeType::Baked:
            return 0.0f;
    }
    return 0.0f;
}

}  // namespace

float ShareOfTheWay(float share) {
    // Tested apart because clamping would hand a NaN back, and the lerps would spread it into the
    // colours. Otherwise -0.5 gives 0 and 1.5 gives 1.
    return std::isnan(share) ? 1.0f : std::clamp(share, 0.0f, 1.0f);
}

float SmoothingStep(float speed, float deltaTime) {
    // Speed 0.1 gives 0.1 at 1/60 s and 0.2 at 1/30 s; a long frame is capped at the whole way, so
    // a fade cannot overshoot.
    return ShareOfTheWay(speed * deltaTime * 60.0f);
}

// The light.

Handle<RealtimeLight> RealtimeLight::CreatePointLight() {
    const auto object = Engine::Create<Engine::SceneObject>("Point Light", nullptr);
    const Handle<Light> light = object->AddComponent<Light>();
    light->kind = LightKind::Point;
    light->shadows = Engine::LightShadows::None;
    light->bounceIntensity = 0.0f;
    // Added after the light is set up: `LookUpLight` removes a component that finds no light, and
    // switches off a light only if its kind is already `Point`.
    const Handle<RealtimeLight> realtime = object->AddComponent<RealtimeLight>();
    object->MoveToScene(*Engine::Scene::Active());
    return realtime;
}

void RealtimeLight::SetManaged(bool managed) {
    _isManaged = managed;
    if (lightComp) {
        lightComp->publishedElsewhere = managed;
    }
}

Handle<Light> RealtimeLight::FindLight() {
    if (!lightComp) {
        lightComp = Owner()->GetComponent<Light>();
        if (lightComp) {
            _oriIntensity = lightComp->intensity;
        }
    }
    return lightComp;
}

Light* RealtimeLight::LookUpLight() {
    if (_removing) {
        return nullptr;
    }
    Light* light = lightComp.Get();
    if (!light) {
        light = FindLight().Get();
    }
    if (!light) {
        // Set before the destruction, so a callback that comes back here, as `OnDisable` would,
        // gets null instead of destroying again.
        _removing = true;
        Engine::DestroyNow(this);
        return nullptr;
    }
    if (_oriIntensity < 0.0f) {
        _oriIntensity = light->intensity;
    }
    if (light->kind == LightKind::Point && light->IsEnabled()) {
        light->SetEnabled(false);
    }
    return light;
}

void RealtimeLight::OnEnable() {
    if (!LookUpLight()) {
        return;
    }
    if (!_isManaged && RealtimeLightGroup::current()) {
        RealtimeLightGroup::current()->AddLight(*this);
    }
}

void RealtimeLight::OnDisable() {
    if (!LookUpLight()) {
        return;
    }
    if (RealtimeLightGroup::current()) {
        RealtimeLightGroup::current()->RemoveLight(*this);
    }
}

void RealtimeLight::Update() {
    // Its memory outlives anything that this frame's callbacks do to it.
    Light* const light = LookUpLight();
    if (!light) {
        return;
    }
    RealtimeLightGroup* const group = RealtimeLightGroup::current().Get();
    if (!_isManaged && group) {
        // Catches a light enabled before a group existed, or released when a group was disabled.
        group->AddLight(*this);
    }
    if (group) {
        // Only a mark: twenty running lights still cause a single refresh in `LateUpdate`.
        group->SetDirty(true);
    }
    if (_isLerping) {
        Fade(*light);
    }
}

void RealtimeLight::Fade(Light& light) {
    // With intensity 2, target 0 and a step of 0.1 the values go 1.8, 1.62, 1.458. Each step
    // shortens the rest without ending it, hence the tolerance and the exact values stored below.
    const float t = SmoothingStep(_lerpSpeed, Engine::Time::Delta());
    light.color = Engine::LerpUnclamped(light.color, _targetColor, t);
    light.intensity = Engine::LerpUnclamped(light.intensity, _targetIntensity, t);
    if (Distance(light.color, _targetColor) <= kFadeTolerance &&
        std::abs(light.intensity - _targetIntensity) <= kFadeTolerance) {
        _isLerping = false;
        light.color = _targetColor;
        light.intensity = _targetIntensity;
        DisableIfDark();
    }
}

void RealtimeLight::DisableIfDark() {
    if (!lightComp) {
        return;
    }
    const bool black = Engine::SquaredLength(Engine::ToVector(lightComp->color - Engine::kBlack)) < 1e-10f;
    if (lightComp->intensity <= kFadeTolerance || black) {
        SetEnabled(false);
    }
}

void RealtimeLight::SetLerpTarget(Color color, float intensity, float speed) {
    Engine::RequireFinite("the colour", color);
    Engine::RequireFinite("the intensity", intensity);
    // Needed because a fade that ended dark disabled the component, and only `Update` advances a
    // fade. If the new values are dark too and are set at once, `DisableIfDark` turns it off
    // again.
    SetEnabled(true);
    // A NaN speed fails this test and takes the gradual path, where `ShareOfTheWay` makes the next
    // step cover the whole way.
    if (speed >= 1.0f) {
        _isLerping = false;
        if (FindLight()) {
            lightComp->color = color;
            lightComp->intensity = intensity;
            DisableIfDark();
        }
        return;
    }
    _targetColor = color;
    _targetIntensity = intensity;
    _lerpSpeed = speed;
    _isLerping = true;
}

void RealtimeLight::FadeIn(float speed) {
    if (!FindLight()) {
        return;
    }
    // The target is the colour the light has now, so only the intensity moves, from 0 to the
    // recorded value.
    _targetColor = lightComp->color;
    _targetIntensity = _oriIntensity;
    _lerpSpeed = speed;
    _isLerping = true;
    lightComp->intensity = 0.0f;
}

// The group.

Handle<RealtimeLightGroup>& RealtimeLightGroup::current() {
    static Handle<RealtimeLightGroup> group;
    return group;
}

Handle<RealtimeLightGroup> RealtimeLightGroup::Create() {
    return Engine::Create<Engine::SceneObject>("RealtimeLightGroup")->AddComponent<RealtimeLightGroup>();
}

void RealtimeLightGroup::OnCreate() {
    Base::LogDebug("RealtimeLightGroup");
    if (!Engine::TakeSoleInstance(current(), *this)) {
        return;
    }
    _isValid = true;
    Base::LogDebug("RealtimeLightGroup");
}

void RealtimeLightGroup::OnEnable() {
    if (_isValid) {
        RefreshShaderParams();
    }
}

void RealtimeLightGroup::OnDisable() {
    if (!_isValid) {
        return;
    }
    for (LightList* list : {&_directionalLightList, &_lightList}) {
        // The list is emptied before its lights are released, so the loop walks a detached copy.
        // Clearing the flag lets each running light join a later group from its `Update`.
        for (const Handle<RealtimeLight> light : std::exchange(*list, {})) {
            if (light) {
                light->SetManaged(false);
            }
        }
    }
    // With no lights listed this overwrites the last published values, which the globals would
    // otherwise keep.
    RefreshShaderParams();
}

void RealtimeLightGroup::OnDestroy() {
    if (current() == this) {
        current() = nullptr;
    }
    if (_isValid) {
        RefreshShaderParams();
    }
}

void RealtimeLightGroup::LateUpdate() {
    if (!_isValid) {
        return;
    }
    if (!current()) {
        current() = this;
    }
    if (_isDirty) {
        RefreshShaderParams();
        _isDirty = false;
    }
}

RealtimeLightGroup::LightList& RealtimeLightGroup::ListFor(RealtimeLight& light) {
    // Judged by the kind at the time of the call. Every other kind, and a light without
    // `lightComp`, goes to the point list.
    const bool directional = light.lightComp && light.lightComp->kind == LightKind::Directional;
    return directional ? _directionalLightList : _lightList;
}

void RealtimeLightGroup::AddLight(RealtimeLight& light) {
    if (!IsRunning()) {
        return;
    }
    LightList& list = ListFor(light);
    // Leaving here also skips the refresh, so repeated calls for a listed light cost only the
    // search.
    if (std::ranges::find(list, Handle<RealtimeLight>(&light)) != list.end()) {
        return;
    }
    // Lights destroyed without leaving would otherwise pile up.
    std::erase(list, nullptr);
    InsertLight(list, &light);
    light.SetManaged(true);
    RefreshShaderParams();
}

void RealtimeLightGroup::RemoveLight(RealtimeLight& light) {
    LightList& list = ListFor(light);
    const auto found = std::ranges::find(list, Handle<RealtimeLight>(&light));
    if (found == list.end()) {
        return;
    }
    list.erase(found);
    light.SetManaged(false);
    RefreshShaderParams();
}

void RealtimeLightGroup::InsertLight(LightList& list, Handle<RealtimeLight> light) {
    if (!light) {
        throw Base::NullError("InsertLight needs a light");
    }
    if (list.empty()) {
        list.push_back(light);
        return;
    }
    if (light->Owner()->Tag() == "MainLight") {
        list.insert(list.begin(), light);
        return;
    }
    // Stops at the first higher priority, so equals keep their order of arrival: priority 1 into
    // 0, 1, 3 lands just before the 3. Null entries are passed over, and with no match the light
    // goes last.
    const auto after = std::ranges::find_if(
        list, [&](Handle<RealtimeLight> entry) { return entry && entry->priority > light->priority; });
    list.insert(after, light);
}

// A light whose values C++ has made other than finite is left dark rather than spoil every lit pixel.
Handle<Light> RealtimeLightGroup::LiveLight(const LightList& list, std::size_t i) {
    if (i >= list.size() || !list[i] || !list[i]->lightComp) {
        return nullptr;
    }
    RealtimeLight& entry = *list[i];
    if (IsFinite(*entry.lightComp)) {
        entry._reportedNotFinite = false;
        return entry.lightComp;
    }
    // `exchange` sets the flag and returns its old value, so the error is logged on the first
    // failure and not again until a finite reading clears it.
    if (!std::exchange(entry._reportedNotFinite, true)) {
        Base::LogError("The light of \"{}\" is left dark: its colour, intensity or range is not a finite number",
                       entry.Owner()->Name());
    }
    return nullptr;
}

void RealtimeLightGroup::PublishDirectional(int slot) const {
    Engine::ShaderGlobals& globals = Engine::ShaderGlobals::Instance();
    Vector4 color(0.0f);
    Vector4 towards(0.0f);
    // A null here leaves the zeros above: an unusable light keeps its slot dark, and the next
    // light does not move up.
    if (const Handle<Light> light = LiveLight(_directionalLightList, slot)) {
        const Color lit = light->color * light->intensity;
        // The fourth component carries the realtime flag; the direction below is negated to point
        // towards the light.
        color = {lit.r, lit.g, lit.b, RealtimeFlag(*_directionalLightList[slot], *light)};
        towards = {-light->GetTransform()->Forward(), 0.0f};
    }
    globals.SetVector(Ids().dirColor[slot], color);
    globals.SetVector(Ids().dirWorldDir[slot], towards);
}

void RealtimeLightGroup::PublishPoints() {
    // Light `i` owns component `i` of each vector and entry `i` of the colour array. A slot
    // without a live light is zeroed, or the values of an earlier light would remain.
    for (int i = 0; i < 4; ++i) {
        const Handle<Light> light = LiveLight(_lightList, i);
        if (!light) {
            _lightPosX[i] = _lightPosY[i] = _lightPosZ[i] = 0.0f;
            _lightAttenFactor[i] = _lightSqRange[i] = _lightRsqRange[i] = 0.0f;
            _lightColor[i] = Vector4(0.0f);
            continue;
        }
        const Engine::Vector3 position = light->GetTransform()->Position();
        // Range 10 gives 0.5, 100 and 0.01 below; range 0 is raised to 1e-4 and gives 50000, 1e-8
        // and 1e8.
        const float range = std::max(light->range, kShortestRange);
        _lightPosX[i] = position.x;
        _lightPosY[i] = position.y;
        _lightPosZ[i] = position.z;
        _lightAttenFactor[i] = 5.0f / range;
        _lightSqRange[i] = range * range;
        _lightRsqRange[i] = 1.0f / (range * range);
        _lightColor[i] = Engine::ToVector(light->color * light->intensity);
    }
    Engine::ShaderGlobals& globals = Engine::ShaderGlobals::Instance();
    globals.SetVector(Ids().posX, _lightPosX);
    globals.SetVector(Ids().posY, _lightPosY);
    globals.SetVector(Ids().posZ, _lightPosZ);
    globals.SetVector(Ids().attenFactor, _lightAttenFactor);
    globals.SetVector(Ids().sqRange, _lightSqRange);
    globals.SetVector(Ids().rsqRange, _lightRsqRange);
    globals.SetVectors(Ids().color, _lightColor);
}

void RealtimeLightGroup::RefreshShaderParams() {
    PublishDirectional(0);
    PublishDirectional(1);
    // A hook that fails, a script's above all, is logged with its place and does not stop the refresh.
    Base::RaiseGuarded(BeforeRefreshSortCallback, _lightList);
    // Read only after the hooks, which edit the group's own list: a new order also holds for later
    // refreshes.
    PublishPoints();
    Base::RaiseGuarded(OnLightRefreshCallback, _directionalLightList, _lightList);
}

}  // namespace Torvik::Graphics
