/*
 * Computes the height of a liquid's surface and the direction of its gravity, and writes both to
 * the renderer's material. The free functions hold the arithmetic and touch no component;
 * `LiquidContainer` feeds them its transform, level and clock and keeps the results. Each update
 * places the surface first and then advances the slosh, which compares the vessel's pose with the
 * one stored the time before. Without a renderer the update does nothing.
 */
#include "experimental/fluid/liquid_container.h"

#include <cmath>

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental::Fluid {
namespace {

constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
/// How much the surface rises when the vessel lies on its side, as a share of the room left above it.
constexpr float kLeanLift = 0.1f;
constexpr float kTwoPi = 6.2831855f;

const Engine::PropertyId& GravityDirectionId() {
    static const Engine::PropertyId id = "_GravityDirection";
    return id;
}

const Engine::PropertyId& SurfaceLevelId() {
    static const Engine::PropertyId id = "_SurfaceLevel";
    return id;
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace

float FillShare(float fill, float minFill, float maxFill) {
    // With the default limits of 0.1 and 0.99, a level of 0.5 gives 0.1 + 0.5 * 0.89 = 0.545.
    return minFill + fill * (maxFill - minFill);
}

Vector3 SurfacePoint(const Engine::Bounds& bounds, float fill, float minFill, float maxFill, Vector3 vesselUp) {
    const float share = FillShare(fill, minFill, maxFill);
    // 0 when the vessel is upright or upside down, 1 when it lies on its side. For a box 2 high
    // and a share of 0.545 the surface stands 1.09 above the bottom upright, and 1.181 on its
    // side. Scaling by the room left keeps the lift from passing the top while the share is at
    // most 1.
    const float tilt = 1.0f - std::abs(glm::dot(Engine::kUp, vesselUp));
    const float bottom = bounds.Min().y;
    const float height = bounds.Max().y - bottom;
    return {bounds.center.x, bottom + height * (share + tilt * kLeanLift * (1.0f - share)), bounds.center.z};
}

Vector3 NextImpulse(Vector3 impulse, Vector3 moved, Vector3 turned, float step) {
    // Dividing by the step turns distances into speeds: 0.02 units in a step of 0.02 add 1 to the
    // impulse, and the decay then leaves 0.98.
    impulse += moved / step + turned / step * LiquidContainer::rotCoef;
    return impulse + (Vector3(0.0f) - impulse) * Engine::Clamp01(step);
}

Vector3 SloshedGravity(Vector3 impulse, float swing, float inertness, float fill, float maxFill) {
    if (fill > maxFill) {
        return kDown;
    }
    const Vector3 sway = Engine::Normalized(kDown + impulse * (swing / inertness));
    // An inertness of 0 makes the sway infinite, or no number at all: the liquid stays level.
    if (!IsFinite(sway)) {
        return kDown;
    }
    return {sway.x, -1.0f, sway.z};
}

void LiquidContainer::SetFillAmountPercent(float value) {
    fillAmountPercent = std::max(value, 0.0f);
    UpdateSurface();
}

void LiquidContainer::SetFillAmount(float value) {
    // A vessel of no volume holds nothing, and a level that is no number would reach the shader.
    const float share = value / volume;
    // The level is clamped here but the surface is not moved, unlike in `SetFillAmountPercent`.
    fillAmountPercent = volume == 0.0f || std::isnan(share) ? 0.0f : Engine::Clamp01(share);
}

void LiquidContainer::SetSurfaceLevel(Vector3 value) {
    surfaceLevel = value;
    Publish(SurfaceLevelId(), value);
}

void LiquidContainer::SetGravityDirection(Vector3 value) {
    gravityDirection = value;
    Publish(GravityDirectionId(), value);
}

void LiquidContainer::Publish(const Engine::PropertyId& id, Vector3 value) {
    // Without a material the value still stays in its field, since the setters store it before
    // they call this.
    if (const Engine::Handle<Engine::Material> material = MaterialInstance()) {
        material->SetVector(id, {value, 0.0f});
    }
}

Engine::Handle<Engine::Material> LiquidContainer::MaterialInstance() {
    // Fetched anew on each call, so a material exchanged on the renderer is picked up.
    materialInstance = liquidRender ? liquidRender->SharedMaterial() : nullptr;
    return materialInstance;
}

Engine::Handle<Engine::Mesh> LiquidContainer::LiquidMesh() {
    if (!meshFilter && liquidRender) {
        meshFilter = liquidRender->Owner()->GetComponent<Engine::MeshRenderer>();
    }
    return meshFilter ? meshFilter->mesh : nullptr;
}

Engine::Plane LiquidContainer::GenerateSurfacePlane() const {
    return {Engine::Normalized(-gravityDirection), surfaceLevel.y - GetTransform()->Position().y};
}

void LiquidContainer::UpdateSurface() {
    if (!liquidRender) {
        return;
    }
    // At a level of 0 the last surface height is kept, as the renderer is switched off below
    // anyway.
    if (fillAmountPercent > 0.0f) {
        SetSurfaceLevel(SurfacePoint(liquidRender->GetBounds(), fillAmountPercent, minFillAmount, maxFillAmount,
                                     GetTransform()->Up()));
    }
    liquidRender->SetEnabled(fillAmountPercent > 0.0f);
}

void LiquidContainer::UpdateWave() {
    // The fixed step, although this runs once a frame: the slosh is tuned to it.
    const float step = Engine::Time::FixedDelta();
    const Engine::Handle<Engine::Transform> vessel = GetTransform();
    const Vector3 position = vessel->Position();
    const Vector3 up = vessel->Up();
    waveAcm = NextImpulse(waveAcm, position - lastPos, up - lastUp, step);
    // One full swing to and fro per second of scaled time; the impulse sets only how far it goes.
    const float swing = std::sin(static_cast<float>(Engine::Time::Scaled()) * kTwoPi);
    SetGravityDirection(SloshedGravity(waveAcm, swing, inertness, fillAmountPercent, maxFillAmount));
    // Stored after the impulse has used the old pose; any earlier, and both differences would be
    // zero.
    lastPos = position;
    lastUp = up;
}

void LiquidContainer::OnEnable() {
    // Without this, the way covered while disabled would count as the movement of a single step
    // and throw the liquid about.
    lastPos = GetTransform()->Position();
    lastUp = GetTransform()->Up();
}

void LiquidContainer::Update() {
    if (!liquidRender) {
        return;
    }
    UpdateSurface();
    UpdateWave();
}

}  // namespace Torvik::Experimental::Fluid
