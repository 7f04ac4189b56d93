/*
 * Moves two light multipliers towards target colours and writes them to shader globals once a
 * frame. `LightsOff` and `LightsOn` count outstanding requests and choose the target,
 * `SetLightLerpTarget` stores it with the speed, and `Update` covers a share of the remaining way
 * until both colours have landed. The instance that wins the static handle in `OnCreate` sets
 * `_isValid`, on which updating, unsubscribing and the last publication depend. Scene events lead
 * to `Reset`, which aims at white and drops the count.
 */
#include "rendering/lights/control_center.h"

#include <cmath>

#include "engine/graphics/properties.h"
#include "engine/maths/finite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sole_instance.h"
#include "rendering/lights/realtime_light.h"

namespace Torvik::Graphics {
namespace {

using Engine::Color;

// Largest distance, over all four channels, at which a colour counts as arrived; a share below 1
// only closes in on the target.
constexpr float kArrived = 0.001f;

const Engine::PropertyId& MainLightId() {
    static const Engine::PropertyId id("_MainLightMultiplier");
    return id;
}

const Engine::PropertyId& EnvironmentId() {
    static const Engine::PropertyId id("_EnvironmentMultiplier");
    return id;
}

bool Near(Color a, Color b) {
    return std::sqrt(Engine::SquaredLength(Engine::ToVector(a - b))) <= kArrived;
}

}  // namespace

Engine::Handle<ControlCenter>& ControlCenter::current() {
    static Engine::Handle<ControlCenter> instance;
    return instance;
}

Engine::Handle<ControlCenter> ControlCenter::Create() {
    return Engine::Create<Engine::SceneObject>("ControlCenter")->AddComponent<ControlCenter>();
}

void ControlCenter::OnCreate() {
    // An instance that does not get the handle leaves `_isValid` false, so it never subscribes,
    // publishes or unsubscribes.
    if (!Engine::TakeSoleInstance(current(), *this)) {
        return;
    }
    _isValid = true;
    Owner()->KeepAcrossScenes();
    Engine::SceneLoader::OnLoaded() += {this, &ControlCenter::OnSceneLoaded};
    Engine::SceneLoader::OnActiveChanged() += {this, &ControlCenter::OnActiveSceneChanged};
}

void ControlCenter::OnEnable() {
    Reset();
}

void ControlCenter::OnDestroy() {
    if (current() == this) {
        current() = nullptr;
    }
    if (!_isValid) {
        return;
    }
    Reset();
    Engine::SceneLoader::OnLoaded() -= {this, &ControlCenter::OnSceneLoaded};
    Engine::SceneLoader::OnActiveChanged() -= {this, &ControlCenter::OnActiveSceneChanged};
    // No frame is left to move them there, and the next scene must not start dark.
    environmentMultiplier = mainLightMultiplier = Engine::kWhite;
    Publish();
}

void ControlCenter::OnSceneLoaded(Engine::Handle<Engine::Scene> /*scene*/, Engine::SceneLoadMode /*mode*/) {
    Reset();
}

void ControlCenter::OnActiveSceneChanged(const std::string& /*previous*/, Engine::Handle<Engine::Scene> /*scene*/) {
    Reset();
}

void ControlCenter::Reset() {
    // Speed 1 covers the whole way, so the next `Update` lands on white and ends the move.
    SetLightLerpTarget(Engine::kWhite, Engine::kWhite, 1.0f);
    _lightsOffCount = 0;
}

void ControlCenter::SetLightLerpTarget(Color targetEnvironmentMultiplier, Color targetMainLightMultiplier,
                                       float speed) {
    Engine::RequireFinite("targetEnvironmentMultiplier", targetEnvironmentMultiplier);
    Engine::RequireFinite("targetMainLightMultiplier", targetMainLightMultiplier);
    _targetEnvironmentMultiplier = targetEnvironmentMultiplier;
    _targetMainLightMultiplier = targetMainLightMultiplier;
    _lerpSpeed = speed;
    _isLerping = true;
}

void ControlCenter::LightsOff(float speed, float offFactor, bool force) {
    Engine::RequireFinite("offFactor", offFactor);
    const Color off{offFactor, offFactor, offFactor, 1.0f};
    LightsOff(speed, off, off, force);
}

void ControlCenter::LightsOff(float speed, Color targetEnvironmentMultiplier, Color targetMainLightMultiplier,
                              bool force) {
    // Checked before the count changes: a request that is merely counted does not reach the checks
    // in `SetLightLerpTarget`.
    Engine::RequireFinite("targetEnvironmentMultiplier", targetEnvironmentMultiplier);
    Engine::RequireFinite("targetMainLightMultiplier", targetMainLightMultiplier);
    if (force) {
        SetLightLerpTarget(targetEnvironmentMultiplier, targetMainLightMultiplier, speed);
        // Replaces the count instead of adding to it: with three outstanding it falls to 1, and a
        // single `LightsOn` then brightens.
        _lightsOffCount = 1;
        return;
    }
    if (_lightsOffCount == 0) {
        SetLightLerpTarget(targetEnvironmentMultiplier, targetMainLightMultiplier, speed);
    }
    ++_lightsOffCount;
}

void ControlCenter::LightsOn(float speed, bool force) {
    if (force) {
        SetLightLerpTarget(Engine::kWhite, Engine::kWhite, speed);
        _lightsOffCount = 0;
        return;
    }
    // Stops at zero, so a surplus `LightsOn` cannot cancel a later `LightsOff`. It still passes
    // the next test and starts a move to white.
    if (_lightsOffCount > 0) {
        --_lightsOffCount;
    }
    if (_lightsOffCount == 0) {
        SetLightLerpTarget(Engine::kWhite, Engine::kWhite, speed);
    }
}

void ControlCenter::Update() {
    if (!_isValid) {
        return;
    }
    if (!current()) {
        current() = this;
    }
    if (_isLerping) {
        // A share of the way per frame, not per second: what the callers' speeds were chosen for.
        const float s = ShareOfTheWay(_lerpSpeed);
        environmentMultiplier = Engine::LerpUnclamped(environmentMultiplier, _targetEnvironmentMultiplier, s);
        mainLightMultiplier = Engine::LerpUnclamped(mainLightMultiplier, _targetMainLightMultiplier, s);
        // From white with speed 0.5 and factor 0 the channels go 0.5, 0.25, 0.125 and so on; on
        // the 11th frame the distance is about 0.0008, and the exact targets are stored.
        if (Near(environmentMultiplier, _targetEnvironmentMultiplier) &&
            Near(mainLightMultiplier, _targetMainLightMultiplier)) {
            environmentMultiplier = _targetEnvironmentMultiplier;
            mainLightMultiplier = _targetMainLightMultiplier;
            _isLerping = false;
        }
    }
    // Runs even when nothing moves, so values written straight to the public multipliers reach the
    // shaders too.
    Publish();
}

void ControlCenter::Publish() const {
    Engine::ShaderGlobals& globals = Engine::ShaderGlobals::Instance();
    globals.SetColor(EnvironmentId(), environmentMultiplier);
    globals.SetColor(MainLightId(), mainLightMultiplier);
}

}  // namespace Torvik::Graphics
