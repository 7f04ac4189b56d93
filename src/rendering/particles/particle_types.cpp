/*
 * Registers the particle quality settings, the particle canvas, the effect controller and the
 * effect component with the type registry, under the names that scripts use. Each chain pairs a
 * name string with a C++ member, or with a lambda where a member cannot be passed as it is. The
 * functions behind the names live in the classes themselves, and no state is kept here.
 */
#include "rendering/particles/particle_types.h"

#include "base/type_registry.h"
#include "rendering/particles/particle_canvas.h"
#include "rendering/particles/particle_quality.h"

namespace Torvik::Graphics {

// The strings stand apart from the C++ names: renaming a member in C++ leaves its registered name
// as it was, and changing a string changes what scripts have to write.
void RegisterParticleTypes(Base::TypeRegistry& types) {
    using Quality = ParticleSystemQualityUtils;
    using Engine::Handle;
    // The four settings are registered as pointers to the static variables themselves.
    // IsLowQuality is computed from qualityTier at each call, so it follows a change of that field
    // at once.
    types.Class<Quality>("Torvik.Graphics.ParticleSystemQualityUtils")
        .Doc("Thins out the particle effects of a slow device as they are made.")
        .StaticField("quality", &Quality::quality)
        .StaticField("qualityTier", &Quality::qualityTier)
        .StaticField("qualityInactive", &Quality::qualityInactive)
        .StaticField("qualitySacler", &Quality::qualitySacler)
        .StaticProperty("IsLowQuality", &Quality::IsLowQuality)
        .Static("SetParticleQuality", &Quality::SetParticleQuality)
        .Static("UpdateParticleSystemQuality",
                [](Handle<Engine::SceneObject> go, float scaler, int inactive) {
                    // The method has two overloads, so its bare address would be ambiguous. A
                    // lambda for each parameter type picks one.
                    Quality::UpdateParticleSystemQuality(go, scaler, inactive);
                })
        .Static("UpdateParticleSystemQuality",
                [](Handle<Engine::Transform> transform, float scaler, int inactive) {
                    Quality::UpdateParticleSystemQuality(transform, scaler, inactive);
                })
        .Static("UpdateParticleSystem", &Quality::UpdateParticleSystem);

    // Reading "material" can change the canvas: the getter takes over the renderer's material when
    // the graphic has none, which is why it is not const. The three static counters go through
    // lambdas that return a copy of the value, with no setter beside them.
    types.Class<ParticleCanvas, Engine::Ui::Graphic>("Torvik.Graphics.ParticleCanvas")
        .Doc("Draws the particles of one emitter as a graphic of the canvas above it, clipped by its masks.")
        .Property("material", &ParticleCanvas::GetParticleMaterial, &ParticleCanvas::SetParticleMaterial)
        .ReadOnly("mainTexture", &ParticleCanvas::MainTexture)
        .ReadOnly("system", &ParticleCanvas::System)
        .ReadOnly("trailCanvas", &ParticleCanvas::TrailCanvas)
        .ReadOnly("isTrail", &ParticleCanvas::IsTrail)
        .ReadOnly("isValid", &ParticleCanvas::IsValid)
        .ReadOnly("bakedVertexCount", &ParticleCanvas::BakedVertexCount)
        .StaticProperty("BackMeshCount", [] { return ParticleCanvas::BackMeshCount; })
        .StaticProperty("ActiveParticleCount", [] { return ParticleCanvas::ActiveParticleCount; })
        .StaticProperty("CurrentFrame", [] { return ParticleCanvas::CurrentFrame; })
        .Method("Init", &ParticleCanvas::Init);

    using Controller = UIParticleEffectController;
    // "activeCount" covers only the emitters that draw through the UI now, not every collected
    // one. It gives scripts the number in place of the vector of handles.
    types.Class<Controller>("Torvik.Graphics.UIParticleEffectController")
        .Doc("Gives each shown emitter below a root a canvas of its own, and switches them between the UI and the "
             "world.")
        .Constructor<Handle<Engine::SceneObject>>()
        .ReadOnly("activeCount", [](const Controller& controller) { return std::ssize(controller.Active()); })
        .Method("InitRootEffect", &Controller::InitRootEffect)
        .Method("EnableController", &Controller::EnableController)
        .Method("DisableController", &Controller::DisableController)
        .Method("EnableParticle", &Controller::EnableParticle)
        .Method("DisableParticle", &Controller::DisableParticle);

    // This name has no namespace prefix, unlike the others here, and "m_ec" is registered under
    // the spelling of the private field although it is read through Controller().
    types.Class<UIParitcleEffect, Engine::Component>("UIParitcleEffect")
        .Doc("On the root of a UI effect: draws its emitters inside the UI while it is enabled.")
        .ReadOnly("m_ec", &UIParitcleEffect::Controller)
        .Method("EnableController", &UIParitcleEffect::EnableController)
        .Method("DisableController", &UIParitcleEffect::DisableController)
        .Method("EnableParticle", &UIParitcleEffect::EnableParticle)
        .Method("DisableParticle", &UIParitcleEffect::DisableParticle);
}

}  // namespace Torvik::Graphics
