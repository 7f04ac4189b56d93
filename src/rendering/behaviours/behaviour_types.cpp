#include "rendering/behaviours/behaviour_types.h"

#include "base/type_registry.h"
#include "rendering/behaviours/particle_behaviours.h"
#include "rendering/behaviours/renderer_behaviours.h"
#include "rendering/behaviours/shader_timers.h"
#include "rendering/behaviours/sprite_renderer_shield.h"

namespace Torvik::Graphics {
namespace {

using Engine::Component;

void RegisterShaderTimers(Base::TypeRegistry& types) {
    types.Class<CurveTimer, Component>("CurveTimer")
        .Field("start", &CurveTimer::start)
        .Field("speed", &CurveTimer::speed)
        .Field("duration", &CurveTimer::duration)
        .Field("resetTimeWhenEnable", &CurveTimer::resetTimeWhenEnable)
        .Field("animation_curve", &CurveTimer::animation_curve)
        .Field("useSystemTime", &CurveTimer::useSystemTime)
        .Field("cur_value", &CurveTimer::cur_value)
        .Method("GetTimer", &CurveTimer::GetTimer);
    types.Class<UIParticleTimer, CurveTimer>("UIParticleTimer");
    types.Class<UIImageTimer, CurveTimer>("UIImageTimer");
}

void RegisterParticleBehaviours(Base::TypeRegistry& types) {
    types.Class<ParticleSimulateTest, Component>("ParticleSimulateTest")
        .Field("particleSystems", &ParticleSimulateTest::particleSystems)
        .Field("animators", &ParticleSimulateTest::animators)
        .Field("playSpeed", &ParticleSimulateTest::playSpeed)
        .Field("timer", &ParticleSimulateTest::timer);

    types.Class<ParticleForceShow, Component>("ParticleForceShow");

    types.Class<ParticelDelay, Component>("ParticelDelay")
        .Field("particle", &ParticelDelay::particle)
        .Field("delayTicks", &ParticelDelay::delayTicks)
        .Field("_delay", &ParticelDelay::_delay);

    types.Class<AlphaEffectHandler, Component>("AlphaEffectHandler")
        .Field("FollowAlpha", &AlphaEffectHandler::FollowAlpha);

    types.Class<ParticleCacheMaterial, Component>("ParticleCacheMaterial")
        .ReadOnly("m_clone_mat", &ParticleCacheMaterial::m_clone_mat)
        .Method("CacheMaterial", &ParticleCacheMaterial::CacheMaterial);

    using Modify = ParticleEffectMatModify::Modify;
    using Kind = ParticleEffectMatModify::ENUM_MAT_PROPERTY_TYPE;
    types.Enum<Kind>("ParticleEffectMatModify.ENUM_MAT_PROPERTY_TYPE",
                     {{"Color", Kind::Color}, {"Vector", Kind::Vector}, {"Float", Kind::Float}});
    types.Record<Modify>("ParticleEffectMatModify.Modify")
        .Field("Name", &Modify::Name)
        .Field("PropertyType", &Modify::PropertyType)
        .Static("CopyBlockToMat",
                [](const Modify& modify, Engine::PropertyBlock* block, Engine::Handle<Engine::Material> material) {
                    modify.CopyBlockToMat(block, material);
                });
    types.Class<ParticleEffectMatModify, Component>("ParticleEffectMatModify")
        .Field("Modifies", &ParticleEffectMatModify::Modifies);
}

void RegisterRendererBehaviours(Base::TypeRegistry& types) {
    types.Class<UVTileAdjuster, Component>("UVTileAdjuster")
        .Field("Number_W", &UVTileAdjuster::Number_W)
        .Field("Number_H", &UVTileAdjuster::Number_H)
        .Field("Renderer", &UVTileAdjuster::Renderer)
        .Field("InvW", &UVTileAdjuster::InvW)
        .Field("InvH", &UVTileAdjuster::InvH)
        .Property("mat", &UVTileAdjuster::mat)
        .Method("SetIndex", &UVTileAdjuster::SetIndex);

    types.Class<LightmapLinker, Component>("Torvik.Graphics.LightmapLinker")
        .Field("linkedRenderer", &LightmapLinker::linkedRenderer)
        .Field("cachedRenderers", &LightmapLinker::cachedRenderers);

    using Shield = EngineEngine::TorvikSpriteRendererShield;
    types.Class<Shield, Component>("EngineEngine.TorvikSpriteRendererShield")
        .Field("_isBundleSprite", &Shield::_isBundleSprite)
        .Field("_spritePath", &Shield::_spritePath)
        .Method("SetSprite", &Shield::SetSprite);
}

}  // namespace

void RegisterBehaviourTypes(Base::TypeRegistry& types) {
    RegisterShaderTimers(types);
    RegisterParticleBehaviours(types);
    RegisterRendererBehaviours(types);
}

}  // namespace Torvik::Graphics
