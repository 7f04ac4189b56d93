/*
 * Decides whether an object can cast a massive shadow and where its camera stands. Enabling the
 * component runs RegistCaster, which settles the renderers, casts the square and hands the caster
 * to MShadowManager only if the square lands; disabling it removes the caster again. The light,
 * its distance and the ground are static, so one change affects later registrations of all
 * casters.
 */
#include "experimental/massive_shadows/shadow_caster.h"

#include <algorithm>

#include "base/log.h"
#include "engine/loop/application.h"
#include "experimental/massive_shadows/shadow_manager.h"

namespace Torvik::Experimental {
namespace {

// A restart casts along the light of a fresh run.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        MShadowCaster::lightDirection = DefaultLightDirection();
        MShadowCaster::dist = 10.0f;
        MShadowCaster::ground = Engine::Plane{};
    },
    true);

}  // namespace

void MShadowCaster::SetLightDirection(float x, float y, float z) {
    lightDirection = Engine::Normalized(Engine::Vector3(x, y, z));
}

// With the default light, about (0.83, -0.55, 0), and a dist of 10, a caster at the origin gets a
// camera near (-8.3, 5.5, 0) before any hover.
Engine::Vector3 MShadowCaster::GetRenderCameraPos(bool hover) const {
    const Engine::Vector3 position = GetTransform()->Position();
    const float lift = hover ? shadowHoverHeight : 0.0f;
    return position + Engine::Vector3(0.0f, lift, 0.0f) - lightDirection * dist;
}

// The square starts from the unraised position, because the hover height is passed on separately.
void MShadowCaster::CalculateShadowGeometry() {
    ShadowProjector::CalculateShadowGeometry(*Owner(), GetRenderCameraPos(false), lightDirection, ground,
                                             shadowHoverHeight);
}

void MShadowCaster::RegistCaster() {
    if (!renderers.empty()) {
        if (std::ranges::any_of(renderers, [](const auto& renderer) { return !renderer; })) {
            Base::LogWarning("ShadowCast Missing Renderer:{}", Name());
            return;
        }
    } else {
        // The list found here is kept, so a later registration uses the same renderers and does
        // not search the children again.
        renderers = CollectShadowRenderers(*Owner());
    }
    CalculateShadowGeometry();
    if (isGoodPlaneIntersect) {
        MShadowManager::RegistCaster(this);
    }
}

void MShadowCaster::RemoveCaster() {
    MShadowManager::RemoveCaster(this);
}

void MShadowCaster::OnEnable() {
    RegistCaster();
}

void MShadowCaster::OnDisable() {
    DestroyCamObject();
    RemoveCaster();
}

}  // namespace Torvik::Experimental
