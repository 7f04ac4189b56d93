/*
 * Registers the rendering behaviours with the type registry, in three groups: shader timers,
 * particle behaviours and renderer behaviours. Each entry ties a registered name to a C++ type,
 * its base and its members, and some of those names carry a namespace prefix while others are
 * bare. The names are string literals, independent of the C++ spelling, so a change to one changes
 * what a lookup by name finds.
 */
#include "rendering/behaviours/behaviour_types.h"

#include "base/type_registry.h"
#include "rendering/behaviours/particle_behaviours.h"
#include "rendering/behaviours/renderer_behaviours.h"
#include "rendering/behaviours/shader_timers.h"
#include "rendering/behaviours/sprite_renderer_shield.h"

namespace Torvik::Graphics {
namespace {

using Engine::Component;

// The base timer is registered ahead of the two types that name it as their base.
void RegisterShaderTimers(Base::TypeRegistry& types) {
    types.Class<CurveTimer, Component>("CurveTimer")
        .Doc("A shader's own clock, which may wait, loop and follow a curve.")
        .Field("start", &CurveTimer::start)
        .Field("speed", &CurveTimer::speed)
        .Field("duration", &CurveTimer::duration)
        .Field("resetTimeWhenEnable", &CurveTimer::resetTimeWhenEnable)
        .Field("animation_curve", &CurveTimer::animation_curve)
        .Field("useSystemTime", &CurveTimer::useSystemTime)
        .Field("cur_value", &CurveTimer::cur_value)
        .Method("GetTimer", &CurveTimer::GetTimer);
    // The two derived timers list no members of their own; the settings and `GetTimer` are
    // registered on `CurveTimer`.
    types.Class<UIParticleTimer, CurveTimer>("UIParticleTimer").Doc("A shader clock for the renderer on its object.");
    types.Class<UIImageTimer, CurveTimer>("UIImageTimer").Doc("A shader clock for the image on its object.");
}

void RegisterParticleBehaviours(Base::TypeRegistry& types) {
    types.Class<ParticleSimulateTest, Component>("ParticleSimulateTest")
        .Doc("Settings for previewing an effect.")
        .Field("particleSystems", &ParticleSimulateTest::particleSystems)
        .Field("animators", &ParticleSimulateTest::animators)
        .Field("playSpeed", &ParticleSimulateTest::playSpeed)
        .Field("timer", &ParticleSimulateTest::timer);

    // Has no fields, because the presence of the component is all that it tells.
    types.Class<ParticleForceShow, Component>("ParticleForceShow")
        .Doc("Marks an emitter that is never switched off for a slow device.");

    // Of the two delays only `_delay`, in seconds, is read by the component's `Update`.
    // `delayTicks` is registered as well, though setting it changes nothing.
    types.Class<ParticelDelay, Component>("ParticelDelay")
        .Doc("Holds an emitter back for some seconds each time it is enabled.")
        .Field("particle", &ParticelDelay::particle)
        .Field("delayTicks", &ParticelDelay::delayTicks)
        .Field("_delay", &ParticelDelay::_delay);

    // Setting `FollowAlpha` later can pause and resume the fading, but turning it on after
    // creation finds an empty list of renderers, as they are collected in `OnCreate`.
    types.Class<AlphaEffectHandler, Component>("AlphaEffectHandler")
        .Doc("Fades the particles below it with the UI groups above it.")
        .Field("FollowAlpha", &AlphaEffectHandler::FollowAlpha);

    // The material is read-only here because the component destroys whatever this handle holds
    // when it is destroyed itself. `CacheMaterial` is the way to fill it.
    types.Class<ParticleCacheMaterial, Component>("ParticleCacheMaterial")
        .Doc("Ties the life of a particle renderer's own material to its own.")
        .ReadOnly("m_clone_mat", &ParticleCacheMaterial::m_clone_mat)
        .Method("CacheMaterial", &ParticleCacheMaterial::CacheMaterial);

    using Modify = ParticleEffectMatModify::Modify;
    using Kind = ParticleEffectMatModify::ENUM_MAT_PROPERTY_TYPE;
    // The strings repeat the enumerator names by hand, so a new kind needs an entry here too.
    // `CopyBlockToMat` treats Color and Vector alike, and only Float takes another path.
    types
        .Enum<Kind>("ParticleEffectMatModify.ENUM_MAT_PROPERTY_TYPE",
                    {{"Color", Kind::Color}, {"Vector", Kind::Vector}, {"Float", Kind::Float}})
        .Doc("The kinds of property that it carries.");
    // A record nested in the component, registered before the component whose `Modifies` list
    // holds it.
    types.Record<Modify>("ParticleEffectMatModify.Modify")
        .Doc("One property to carry: its name and kind.")
        .Field("Name", &Modify::Name)
        .Field("PropertyType", &Modify::PropertyType)
        .Static("CopyBlockToMat",
                [](const Modify& modify, Engine::PropertyBlock* block, Engine::Handle<Engine::Material> material) {
                    // The lambda turns a member function into a static one that takes the record
                    // as its first argument. It also accepts a `PropertyBlock`, which converts to
                    // the `PropertySet` pointer that the method expects. A null block is passed
                    // on, and the method then does nothing.
                    modify.CopyBlockToMat(block, material);
                });
    // The component only holds the list. Copying is done one entry at a time, through the
    // `CopyBlockToMat` of each `Modify`.
    types.Class<ParticleEffectMatModify, Component>("ParticleEffectMatModify")
        .Doc("Lists the shader properties to carry from a property block to a material.")
        .Field("Modifies", &ParticleEffectMatModify::Modifies);
}

void RegisterRendererBehaviours(Base::TypeRegistry& types) {
    // `mat` is registered as a property, unlike the plain fields around it.
    types.Class<UVTileAdjuster, Component>("UVTileAdjuster")
        .Doc("Shows one tile of an atlas, through the renderer's own material.")
        .Field("Number_W", &UVTileAdjuster::Number_W)
        .Field("Number_H", &UVTileAdjuster::Number_H)
        .Field("Renderer", &UVTileAdjuster::Renderer)
        .Field("InvW", &UVTileAdjuster::InvW)
        .Field("InvH", &UVTileAdjuster::InvH)
        .Property("mat", &UVTileAdjuster::mat)
        .Method("SetIndex", &UVTileAdjuster::SetIndex);

    // This name includes the C++ namespace, whereas the timers and particle behaviours above are
    // registered without one.
    types.Class<LightmapLinker, Component>("Torvik.Graphics.LightmapLinker")
        .Doc("Gives the renderers below its object another's baked light.")
        .Field("linkedRenderer", &LightmapLinker::linkedRenderer)
        .Field("cachedRenderers", &LightmapLinker::cachedRenderers);

    using Shield = EngineEngine::TorvikSpriteRendererShield;
    // The class lives in another namespace than the rest of this file, and its registered name
    // differs from the alias `Shield`, which is local to this function.
    types.Class<Shield, Component>("EngineEngine.TorvikSpriteRendererShield")
        .Doc("Keeps a sprite renderer's sprite loaded while it shows it.")
        .Field("_isBundleSprite", &Shield::_isBundleSprite)
        .Field("_spritePath", &Shield::_spritePath)
        .Method("SetSprite", &Shield::SetSprite);
}

}  // namespace

// The single entry point for all three groups; a new group has to be called from here to be
// registered.
void RegisterBehaviourTypes(Base::TypeRegistry& types) {
    RegisterShaderTimers(types);
    RegisterParticleBehaviours(types);
    RegisterRendererBehaviours(types);
}

}  // namespace Torvik::Graphics
