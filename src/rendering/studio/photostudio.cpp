/*
 * Moves a camera, a directional light, three point lights and the fog towards the values of a
 * profile, a little every frame. Update first takes over a camera left by SetGlobalHandlingCamera,
 * then CheckRig finds or makes missing lights, and UpdateParams passes one step size to the
 * methods that apply each part. A forced update sets the values at once. SaveToProfile copies the
 * other way, from the scene into the profile. NonPhotostudioLightLocker reads the same instance
 * through current() and switches its own light by the number of studio lights in use.
 */
#include "rendering/studio/photostudio.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sole_instance.h"

namespace Torvik::Graphics {
namespace {

using Engine::Handle;
using Engine::Light;
using Engine::Vector3;

/// Below this, a point light being switched off is dark enough to deactivate.
constexpr float kDark = 0.01f;

Handle<Light> LightOf(Handle<RealtimeLight> light) {
    return light ? light->FindLight() : nullptr;
}

}  // namespace

// Turns the direction and blends the length separately. Halfway from (2, 0, 0) to (0, 4, 0) it
// turns 45 of the 90 degrees and has length 3, giving about (2.12, 2.12, 0).
Vector3 SlerpVector(Vector3 from, Vector3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector of almost no length has no usable direction, and dividing by its length would fail,
    // so the blend is a straight line.
    if (fromLength < 1e-5f || toLength < 1e-5f) {
        return Engine::LerpUnclamped(from, to, t);
    }
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    // Rounding can push the dot product slightly past 1, for which acos returns NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = Engine::LerpUnclamped(fromLength, toLength, t);
    // For nearly equal directions the cross product is too short to give a reliable axis.
    if (angle < 1e-4f) {
        return Engine::Normalized(Engine::LerpUnclamped(a, b, t)) * length;
    }
    Vector3 axis = glm::cross(a, b);
    if (Engine::SquaredLength(axis) < 1e-12f) {
        // Opposite directions: any axis at right angles does.
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? Engine::kRight : Engine::kUp);
    }
    const Engine::Quaternion turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return turn * a * length;
}

Handle<Photostudio>& Photostudio::current() {
    static Handle<Photostudio> instance;
    return instance;
}

Handle<Photostudio> Photostudio::Create() {
    return Engine::Create<Engine::SceneObject>("Photostudio")->AddComponent<Photostudio>();
}

namespace {

// A request that waits here until a studio's Update collects it, so it can be made before there is
// a studio. A second request before then replaces the first.
struct HandOver {
    Handle<Engine::Camera> camera;
    // Kept apart from the camera, because a null camera is a request too: it makes the studio let
    // go of the one it has.
    bool pending = false;
    bool force = false;
};

HandOver& GlobalHandOver() {
    static HandOver handOver;
    static const bool kForgottenAtShutdown = (
        Engine::Application::OnShutDown() += [] { handOver = HandOver(); }, true);
    (void)kForgottenAtShutdown;
    return handOver;
}

}  // namespace

void Photostudio::SetGlobalHandlingCamera(Handle<Engine::Camera> camera, bool forceUpdate) {
    GlobalHandOver() = {camera, true, forceUpdate};
}

void Photostudio::SetActive(bool isActive) {
    Owner()->SetActive(isActive);
}

void Photostudio::OnCreate() {
    // A studio that is not the sole instance leaves before _isValid is set, and Update then does
    // nothing for it.
    if (!Engine::TakeSoleInstance(current(), *this)) {
        return;
    }
    _isValid = true;
    Owner()->KeepAcrossScenes();
    CheckRig();
}

void Photostudio::Update() {
    if (!_isValid) {
        return;
    }
    if (!current()) {
        current() = this;
    }
    HandOver& handOver = GlobalHandOver();
    if (handOver.pending) {
        handlingCamera = handOver.camera;
        // Cleared whether or not a profile is there, so a forced update without a profile is not
        // made up for later.
        handOver.pending = false;
        if (handOver.force) {
            UpdateParams(true);
        }
    }
    // Repeated every frame, so a light that has been destroyed is found or made again before the
    // parameters are applied.
    CheckRig();
    UpdateParams(false);
}

// Looks through the direct children for the exact name before making anything. A child found is
// used as it is; if it has no RealtimeLight the result is null, and CheckRig asks again on its
// next run.
Handle<RealtimeLight> Photostudio::FindOrMakeLight(std::string_view name, bool directional) {
    const Handle<Engine::Transform> root = GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
        const Handle<Engine::Transform> child = root->Child(i);
        if (child->Owner()->Name() == name) {
            return child->Owner()->GetComponent<RealtimeLight>();
        }
    }
    // Made dormant, so that the light is set up before its RealtimeLight first looks at it.
    const auto object = Engine::Create<Engine::SceneObject>(std::string(name), nullptr);
    const Handle<Light> light = object->AddComponent<Light>();
    // Starts dark, so that a new light is brought up by the profile's easing and does not flash
    // on.
    light->intensity = 0.0f;
    if (directional) {
        light->kind = Engine::LightKind::Directional;
        light->shadows = Engine::LightShadows::Soft;
    } else {
        light->kind = Engine::LightKind::Point;
        light->bounceIntensity = 0.0f;
        light->SetEnabled(false);
    }
    const Handle<RealtimeLight> realtime = object->AddComponent<RealtimeLight>();
    object->GetTransform()->SetParent(root, false);
    return realtime;
}

void Photostudio::CheckRig() {
    const struct {
        // Points at the member itself, so the loop can store the light it gets.
        Handle<RealtimeLight>* field;
        std::string_view name;
        bool directional;
    } rig[] = {{&_directionalLight, DIRECTIONAL_LIGHT, true},
               {&_pointLight1, POINT_LIGHT_1, false},
               {&_pointLight2, POINT_LIGHT_2, false},
               {&_pointLight3, POINT_LIGHT_3, false}};
    for (const auto& light : rig) {
        if (!*light.field) {
            *light.field = FindOrMakeLight(light.name, light.directional);
        }
    }
}

// Computes one step for the whole frame, from lerpSpeed and the frame time, so that all parts ease
// by the same t. Without a profile nothing is touched.
void Photostudio::UpdateParams(bool force) {
    if (!profile) {
        return;
    }
    const float t = force ? 1.0f : SmoothingStep(lerpSpeed, Engine::Time::Delta());
    ApplyCamera(t, force);
    ApplyDirectional(t, force);
    const std::pair<Handle<RealtimeLight>, const PointLightParams*> points[] = {{_pointLight1, &profile->pointLight1},
                                                                                {_pointLight2, &profile->pointLight2},
                                                                                {_pointLight3, &profile->pointLight3}};
    for (const auto& [light, param] : points) {
        const Handle<Light> lamp = LightOf(light);
        if (!lamp) {
            continue;
        }
        if (force) {
            // A forced update switches the object on or off at once, where InterpolatePointLight
            // would let it fade out first.
            light->Owner()->SetActive(param->activeSelf);
            lamp->intensity = param->intensity;
            lamp->GetTransform()->SetPosition(param->position);
            lamp->range = param->range;
            lamp->color = param->color;
        } else {
            InterpolatePointLight(light, *param, t);
        }
    }
    ApplyFog(t, force);
}

void Photostudio::ApplyCamera(float t, bool force) {
    if (!handlingCamera) {
        return;
    }
    const CameraParams& wanted = profile->camera;
    const Handle<Engine::Transform> place = handlingCamera->GetTransform();
    if (force) {
        place->SetPosition(wanted.fitPosition);
        place->SetRotation(wanted.rotation);
        handlingCamera->fieldOfView = wanted.fieldOfView;
        return;
    }
    // SlerpVector swings the camera around the origin instead of cutting across: halfway from (4,
    // 0, 0) to (0, 0, 4) it is at about (2.83, 0, 2.83), still 4 away.
    place->SetPosition(SlerpVector(place->Position(), wanted.fitPosition, t));
    place->SetRotation(Engine::Slerp(place->Rotation(), wanted.rotation, t));
    handlingCamera->fieldOfView = Engine::Lerp(handlingCamera->fieldOfView, wanted.fieldOfView, t);
}

void Photostudio::ApplyDirectional(float t, bool force) {
    const Handle<Light> lamp = LightOf(_directionalLight);
    if (!lamp) {
        return;
    }
    const DirectionalLightParams& wanted = profile->directionalLight;
    const Handle<Engine::Transform> place = lamp->GetTransform();
    if (force) {
        place->SetRotation(wanted.rotation);
        lamp->intensity = wanted.intensity;
        lamp->color = wanted.color;
    } else {
        place->SetRotation(Engine::Slerp(place->Rotation(), wanted.rotation, t));
        lamp->intensity = Engine::Lerp(lamp->intensity, wanted.intensity, t);
        lamp->color = Engine::Lerp(lamp->color, wanted.color, t);
    }
    // Not eased: the bias takes the profile's value at once in both cases.
    lamp->shadowBias = wanted.shadowBias;
}

void Photostudio::ApplyFog(float t, bool force) const {
    const Handle<Engine::Atmosphere> air = Engine::Atmosphere::Current();
    if (!air) {
        return;
    }
    const FogParams& wanted = profile->fog;
    // A mode cannot be blended, so it changes at once while colour, distances and density ease.
    air->fogMode = wanted.mode;
    const float k = force ? 1.0f : t;
    air->fogColor = Engine::Lerp(air->fogColor, wanted.fogColor, k);
    air->fogStart = Engine::Lerp(air->fogStart, wanted.fogStartDistance, k);
    air->fogEnd = Engine::Lerp(air->fogEnd, wanted.fogEndDistance, k);
    air->fogDensity = Engine::Lerp(air->fogDensity, wanted.fogDensity, k);
}

// Eases a light that is already in the wanted state, and otherwise fades it on or off. The
// lerpSpeed received here is the step t from UpdateParams, not the setting it was computed from.
void Photostudio::InterpolatePointLight(Handle<RealtimeLight> light, const PointLightParams& param, float lerpSpeed) {
    const Handle<Light> lamp = LightOf(light);
    if (!lamp) {
        return;
    }
    const Handle<Engine::SceneObject> object = light->Owner();
    const bool active = object->IsActiveSelf();
    const float d = ShareOfTheWay(lerpSpeed);
    const Handle<Engine::Transform> place = lamp->GetTransform();
    if (active == param.activeSelf) {
        // A light that is off is held at 0, while its place, range and colour go on following the
        // profile, ready for being switched on.
        lamp->intensity = active ? Engine::Lerp(lamp->intensity, param.intensity, d) : 0.0f;
        place->SetPosition(SlerpVector(place->Position(), param.position, d));
        lamp->range = Engine::Lerp(lamp->range, param.range, d);
        lamp->color = Engine::Lerp(lamp->color, param.color, d);
        return;
    }
    const float target = param.activeSelf ? param.intensity : 0.0f;
    // Switching runs three times as fast as ordinary easing. With d = 0.1 the share is 0.3, so a
    // light of 2 going out drops to 1.4, then 0.98. The limit of 1 keeps a large d from
    // overshooting.
    lamp->intensity = Engine::Lerp(lamp->intensity, target, std::min(3.0f * d, 1.0f));
    if (param.activeSelf) {
        // A light coming on jumps to its place before it is activated, so it is not seen
        // travelling there. From the next frame the states match and the intensity eases at the
        // normal rate.
        place->SetPosition(param.position);
        lamp->range = param.range;
        lamp->color = param.color;
        object->SetActive(true);
    } else if (std::abs(lamp->intensity) < kDark) {
        // Held back until the fade is nearly over, as deactivating earlier would cut the light off
        // visibly. From 2 at a share of 0.3, that takes 15 steps.
        object->SetActive(false);
    }
}

// Counts the managed lights among the studio's four, so the result runs from 0 to 4; a missing
// light counts as none.
int Photostudio::GetActiveLightCount() const {
    int count = 0;
    for (const Handle<RealtimeLight> light : {_directionalLight, _pointLight1, _pointLight2, _pointLight3}) {
        count += light && light->isManaged() ? 1 : 0;
    }
    return count;
}

// Saves what the scene shows at this moment, so a call in the middle of easing stores values in
// between. Parts that are missing keep what the profile had.
void Photostudio::SaveToProfile() {
    if (!profile) {
        return;
    }
    if (const Handle<Light> lamp = LightOf(_directionalLight)) {
        DirectionalLightParams& saved = profile->directionalLight;
        saved.rotation = lamp->GetTransform()->Rotation();
        saved.intensity = lamp->intensity;
        saved.shadowBias = lamp->shadowBias;
        saved.color = lamp->color;
    }
    const std::pair<Handle<RealtimeLight>, PointLightParams*> points[] = {{_pointLight1, &profile->pointLight1},
                                                                          {_pointLight2, &profile->pointLight2},
                                                                          {_pointLight3, &profile->pointLight3}};
    for (const auto& [light, saved] : points) {
        if (const Handle<Light> lamp = LightOf(light)) {
            // A light still fading out is active until it is dark, and is saved as active.
            saved->activeSelf = light->Owner()->IsActiveSelf();
            saved->intensity = lamp->intensity;
            saved->position = lamp->GetTransform()->Position();
            saved->range = lamp->range;
            saved->color = lamp->color;
        }
    }
    if (handlingCamera) {
        profile->camera.position = handlingCamera->GetTransform()->Position();
        profile->camera.rotation = handlingCamera->GetTransform()->Rotation();
        profile->camera.fieldOfView = handlingCamera->fieldOfView;
    }
    if (const Handle<Engine::Atmosphere> air = Engine::Atmosphere::Current()) {
        FogParams& fog = profile->fog;
        fog.mode = air->fogMode;
        fog.fogColor = air->fogColor;
        fog.fogStartDistance = air->fogStart;
        fog.fogEndDistance = air->fogEnd;
        fog.fogDensity = air->fogDensity;
    }
}

void NonPhotostudioLightLocker::OnCreate() {
    _light = Owner()->GetComponent<RealtimeLight>();
}

void NonPhotostudioLightLocker::Update() {
    const Handle<Photostudio> studio = Photostudio::current();
    // With no studio the light stays as it is, on or off.
    if (!studio || !_light) {
        return;
    }
    const int published = studio->GetActiveLightCount();
    // Four is the most that GetActiveLightCount can return, so this light gives way only when the
    // whole rig is in use: at 3 it stays on, at 4 it goes off.
    const bool wanted = published < 4;
    // Acts only on a change; otherwise FadeIn would be started again every frame.
    if (_light->IsEnabled() == wanted) {
        return;
    }
    if (!wanted) {
        _light->SetEnabled(false);
        return;
    }
    _light->SetEnabled(true);
    _light->FadeIn(0.1f);
}

}  // namespace Torvik::Graphics
