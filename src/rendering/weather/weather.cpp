/*
 * Runs the rain, the snow and the wetness of a scene as three independent components. Rain works
 * every frame: it swaps meshes when the intensity changes, moves its sheets in local space and
 * tilts their parent by the wind of the current `WindForceManager`. Snow has no per-frame work; it
 * clones a template once and adjusts its emitter, so later changes to its settings wait for
 * another `CreateSnow`. Wetness is a single global shader value, rewritten each frame.
 */
#include "rendering/weather/weather.h"

#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/properties.h"
#include "engine/loop/time.h"
#include "engine/maths/random.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "rendering/weather/wind.h"

namespace Torvik::Graphics::WeatherSystem {
namespace {

using Engine::Handle;
using Engine::Vector3;

/// Apart from the shared one, so that rain does not disturb a sequence that a script has seeded.
Engine::Random& Dice() {
    // Built at the first call and then shared by every `Rain`.
    static Engine::Random random;
    return random;
}

}  // namespace

void Rain::GetObjects() {
    // The lists are emptied first because this runs at every enable, and would otherwise collect
    // the same sheets again.
    _rainDrops.clear();
    _rainDropMeshFilters.clear();
    _splashes.clear();
    _rainDropsParent = GetTransform()->Find("Rain");
    for (const auto& filter : Owner()->GetComponents<Engine::MeshRenderer>(Engine::SceneObject::Search::AllChildren)) {
        const std::string& name = filter->Owner()->Name();
        if (name == "Raindrop") {
            _rainDrops.push_back(filter->GetTransform());
            _rainDropMeshFilters.push_back(filter);
        } else if (name == "Splash") {
            _splashes.push_back(filter->GetTransform());
        }
    }
}

void Rain::Update() {
    // Only a change of intensity refreshes the meshes; replacing `rainMeshes` alone does not. The
    // fall and the lean go on even while the sheets are hidden.
    if (intensity != _lastIntensity) {
        _lastIntensity = intensity;
        ShowIntensity();
    }
    Fall(Engine::Time::Delta());
    Lean();
}

void Rain::ShowIntensity() {
    // NONE and anything else without a mesh of its own hide the sheets.
    const auto index = static_cast<std::ptrdiff_t>(intensity) - 1;
    // HEAVY is 3 and gives index 2, so it needs at least three meshes. NONE gives -1, which is why
    // the index is signed.
    const bool known = index >= 0 && index < std::ssize(rainMeshes);
    const Handle<Engine::Mesh> mesh = known ? rainMeshes[static_cast<std::size_t>(index)] : nullptr;
    for (const Handle<Engine::MeshRenderer>& sheet : _rainDropMeshFilters) {
        if (!sheet) {
            continue;
        }
        sheet->Owner()->SetActive(static_cast<bool>(mesh));
        if (mesh) {
            sheet->mesh = mesh;
        }
    }
}

void Rain::Fall(float seconds) {
    for (const Handle<Engine::Transform>& sheet : _rainDrops) {
        if (!sheet) {
            continue;
        }
        Vector3 place = sheet->LocalPosition();
        place.y += dropSpeed * seconds;
        // Carrying the overshoot over keeps the spacing between sheets independent of the frame
        // rate. With the default heights, a sheet that reaches -15.5 restarts at -15.5 + 15 + 5 =
        // 4.5. The new x and z hide the repetition.
        if (place.y <= swapThresholdPosY) {
            place = {Dice().Float(-2.0f, 2.0f), place.y - swapThresholdPosY + swapStartPosY, Dice().Float(-2.0f, 2.0f)};
        }
        sheet->SetLocalPosition(place);
    }
}

void Rain::Lean() {
    const Handle<WindForceManager> manager = WindForceManager::current();
    // Without a manager the parent keeps its last tilt.
    if (!manager || !_rainDropsParent) {
        return;
    }
    const Engine::Vector4 wind = manager->CalculateWindForce(_rainDropsParent->Position());
    // The wind is subtracted because the sheets fall along the parent's negative y. A wind of (1,
    // 0, 0) gives an up axis of about (-0.71, 0.71, 0), so the drops travel towards +x, with the
    // wind.
    const Vector3 target = Engine::Normalized(Engine::kUp - Vector3(wind));
    // The turn is found in the world and applied on the right, in the object's own frame, as the scenes were made for.
    _rainDropsParent->SetRotation(_rainDropsParent->Rotation() *
                                  Engine::FromToRotation(_rainDropsParent->Up(), target));
}

std::optional<std::string_view> Snow::SnowTemplate(SNOW_INTENSITY type) {
    switch (type) {
        case SNOW_INTENSITY::LIGHT:
            return "Snow/Snow_light";
        case SNOW_INTENSITY::MODERATE:
            return "Snow/Snow_moderate";
        case SNOW_INTENSITY::BLIZZARD:
            return "Snow/Snow_blizzard";
        default:
            return std::nullopt;
    }
}

Vector3 Snow::GetAdjustForce2DByType(SNOW_INTENSITY type) const {
    const float factor = type == SNOW_INTENSITY::BLIZZARD ? 10.0f : type == SNOW_INTENSITY::MODERATE ? 3.0f : 1.0f;
    return WorldForce_XZ * factor;
}

void Snow::OnCreate() {
    // Made before `CreateSnow`, which attaches the plane only if it exists, and made even with
    // collision off so that it can be enabled later.
    m_CollisionPlane = Engine::Create<Engine::SceneObject>("snowCollision")->GetTransform();
    m_CollisionPlane->SetPosition(Vector3(0.0f));
    m_CollisionPlane->SetRotation(Engine::kIdentityRotation);
    CreateSnow();
}

void Snow::OnDestroy() {
    // The snow and the plane are objects of their own, not parented here, so they are destroyed
    // explicitly.
    Engine::Destroy(snowObject);
    Engine::Destroy(m_CollisionPlane ? m_CollisionPlane->Owner() : nullptr);
}

void Snow::CreateSnow() {
    Engine::Destroy(snowObject);
    // Cleared before any early return, so that a failure leaves null handles and not the old snow.
    snowObject = nullptr;
    snowParticleSystem = nullptr;
    if (intensity == SNOW_INTENSITY::NONE) {
        return;
    }
    const std::optional<std::string_view> path = SnowTemplate(intensity);
    // NONE has already returned, so this catches values outside the enum.
    if (!path) {
        Base::LogWarning("There is no snow of intensity {} on {}", static_cast<int>(intensity), Owner()->Name());
        return;
    }
    const auto prefab = Engine::BuiltIn::Load<Engine::SceneObject>(*path);
    if (!prefab) {
        Base::LogError("The snow template \"{}\" is missing, so it does not snow", *path);
        return;
    }
    snowObject = Engine::Clone(*prefab);
    snowParticleSystem = snowObject->GetComponent<Engine::ParticleEmitter>(Engine::SceneObject::Search::AllChildren);
    if (!snowParticleSystem) {
        return;
    }
    if (EnableCollision && m_CollisionPlane && intensity != SNOW_INTENSITY::BLIZZARD) {
        Engine::ParticleCollision& collision = snowParticleSystem->collision;
        // Grows an empty list to one entry but keeps any further planes of the template; only the
        // first is replaced.
        collision.planes.resize(std::max<std::size_t>(collision.planes.size(), 1));
        collision.planes[0] = m_CollisionPlane;
        collision.enabled = true;
    }
    if (EnableForce) {
        // The y of the force is ignored. With `WorldForce_XZ` at (0.2, 0, 0.1), a blizzard adds 2
        // to x and 1 to z, on top of the template's own values.
        const Vector3 force = GetAdjustForce2DByType(intensity);
        snowParticleSystem->forceOverLifetime.multiplier.x += force.x;
        snowParticleSystem->forceOverLifetime.multiplier.z += force.z;
    }
}

void WetnessController::Update() {
    static const Engine::PropertyId wetnessId = TORVIK_WETNESS;
    // The value is global, so with several controllers the last to update wins.
    Engine::ShaderGlobals::Instance().SetFloat(wetnessId, wetness);
}

void WetnessController::OnDisable() {
    static const Engine::PropertyId wetnessId = TORVIK_WETNESS;
    // `Update` stops while disabled, and the last wetness would otherwise stay in the shaders.
    Engine::ShaderGlobals::Instance().SetFloat(wetnessId, 0.0f);
}

}  // namespace Torvik::Graphics::WeatherSystem
