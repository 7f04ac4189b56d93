/*
 * Sums pulsing wind from zones into one vector and hands it to renderers. Zones join the current
 * manager by themselves. Each frame a receiver asks that manager for the wind at its own position
 * and writes the answer into the property blocks of its renderers. The static handle in
 * `current()` links the three classes, so a zone and a receiver need no reference to a manager.
 */
#include "rendering/weather/wind.h"

#include <numbers>

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sole_instance.h"
#include "engine/scene/transform.h"

namespace Torvik::Graphics::WeatherSystem {

using Engine::Handle;
using Engine::Vector3;
using Engine::Vector4;

Vector4 WindForceZone::CalculateWindForce(float time, Vector3 pos) const {
    // Ten units along x or z shift the phase by one radian, so gusts travel over the ground;
    // height plays no part. With a frequency of 1 the fastest cosine repeats every two seconds.
    const float phase = time * std::numbers::pi_v<float> * windPulseFrequency + pos.x * 0.1f + pos.z * 0.1f;
    // The two slower cosines keep the gusts from looking regular. At phase 0 the sum is 3, so a
    // magnitude of 0.5 gives a pulse of about 1.5.
    float pulse =
        1.0f + windPulseMagnitude * (std::cos(phase) + std::cos(phase * 0.375f) + std::cos(phase * 0.05f)) * 0.333f;
    Vector3 direction = GetTransform()->Forward();
    if (mode == WIND_FORCE_ZONE_MODE::SPHERICAL) {
        const Vector3 away = pos - GetTransform()->Position();
        // Falls with the square of the distance: with radius 3, a point 1.5 away keeps 1 - 2.25 /
        // 9 = 0.75 of the strength.
        const float falloff = 1.0f - glm::dot(away, away) / (radius * radius);
        // Also for a radius of 0, where the share is not a number.
        if (!(falloff > 0.0f)) {
            return Vector4(0.0f);
        }
        pulse *= falloff;
        // At the very centre there is no outward direction, and dividing by a length of 0 must be
        // avoided. The vector is then zero, while the turbulence stays.
        direction = glm::length(away) > 1e-5f ? away / glm::length(away) : Vector3(0.0f);
    }
    return {direction * windMain * pulse, windTurbulence * pulse};
}

void WindForceZone::Join() {
    // `AddZone` sets the flag only when it accepts the zone, so a refused zone tries again in its
    // next `Update`.
    if (!_isManaged) {
        if (const Handle<WindForceManager> manager = WindForceManager::current()) {
            manager->AddZone(this);
        }
    }
}

void WindForceZone::OnDisable() {
    if (const Handle<WindForceManager> manager = WindForceManager::current()) {
        manager->RemoveZone(this);
    }
}

Handle<WindForceManager>& WindForceManager::current() {
    static Handle<WindForceManager> instance;
    return instance;
}

Handle<WindForceManager> WindForceManager::Create() {
    return Engine::Create<Engine::SceneObject>("WindForceManager")->AddComponent<WindForceManager>();
}

void WindForceManager::OnCreate() {
    // An instance that is refused leaves `_isValid` false, and so gives zero wind until it is
    // gone.
    if (!Engine::TakeSoleInstance(current(), *this)) {
        return;
    }
    _start = Engine::Time::Scaled();
    _isValid = true;
}

void WindForceManager::OnDestroy() {
    // The zones join the next manager.
    for (const Handle<WindForceZone>& zone : _windZones) {
        if (zone) {
            zone->SetManaged(false);
        }
    }
    _windZones.clear();
    // A refused second manager is destroyed too, and must not clear the handle of the one in
    // charge.
    if (current() == this) {
        current() = nullptr;
    }
}

void WindForceManager::AddZone(Handle<WindForceZone> zone) {
    if (!zone || !IsRunning()) {
        return;
    }
    // A zone listed twice would count twice in the sum.
    if (std::ranges::find(_windZones, zone) == _windZones.end()) {
        _windZones.push_back(zone);
    }
    zone->SetManaged(true);
}

void WindForceManager::RemoveZone(Handle<WindForceZone> zone) {
    std::erase(_windZones, zone);
    if (zone) {
        zone->SetManaged(false);
    }
}

float WindForceManager::Clock() const {
    // Subtracts in double and narrows afterwards, so a large engine time costs the short
    // difference no precision.
    return static_cast<float>(Engine::Time::Scaled() - _start);
}

Vector4 WindForceManager::CalculateWindForce(Vector3 receiverPos) const {
    Vector4 sum(0.0f);
    if (!_isValid || !IsRunning()) {
        return sum;
    }
    const float time = Clock();
    for (const Handle<WindForceZone>& zone : _windZones) {
        if (zone) {
            sum += zone->CalculateWindForce(time, receiverPos);
        }
    }
    return sum;
}

void WindForceReceiver::OnCreate() {
    cachedRenderers = Owner()->GetComponents<Engine::Renderer>(Engine::SceneObject::Search::AllChildren);
    if (cachedRenderers.empty()) {
        Engine::Destroy(this);
        return;
    }
    for (const Handle<Engine::Renderer>& renderer : cachedRenderers) {
        cachedMaterials.push_back(renderer->OwnMaterials());
        std::vector<Engine::PropertySet>& blocks = cachedBlocks.emplace_back(cachedMaterials.back().size());
        for (std::size_t slot = 0; slot < blocks.size(); ++slot) {
            renderer->GetBlock(blocks[slot], static_cast<int>(slot));
        }
    }
}

void WindForceReceiver::Update() {
    static const Engine::PropertyId windId = TORVIK_WIND_FORCE;
    // Without a manager `windForce` keeps its last value, which is still written to the blocks
    // below.
    if (const Handle<WindForceManager> manager = WindForceManager::current()) {
        windForce = manager->CalculateWindForce(GetTransform()->Position());
    }
    for (std::size_t i = 0; i < cachedRenderers.size(); ++i) {
        // Entries of destroyed renderers are skipped, not erased, because `cachedBlocks` is
        // matched to the renderers by index.
        Engine::Renderer* renderer = cachedRenderers[i].Get();
        if (!renderer) {
            continue;
        }
        for (std::size_t slot = 0; slot < cachedBlocks[i].size(); ++slot) {
            Engine::PropertySet& block = cachedBlocks[i][slot];
            // Reads the block afresh, so that properties set by others since the last frame are
            // kept when it is written back.
            renderer->GetBlock(block, static_cast<int>(slot));
            block.SetVector(windId, windForce);
            renderer->SetBlock(&block, static_cast<int>(slot));
        }
    }
}

}  // namespace Torvik::Graphics::WeatherSystem
