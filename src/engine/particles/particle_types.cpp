/*
 * Describes the particle types to a type registry under names of their own. Each field pairs a
 * name with a pointer to a public member, and no setter stands between; limits on values are
 * applied where the emitter uses them, as when Spawn clamps maxParticles. RegisterParticleTypes is
 * the way in, and it runs the emitter's group before that of the renderers.
 */
#include "engine/particles/particle_types.h"

#include "base/type_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/effect_renderers.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

std::optional<Spread> SpreadFromNumber(const Base::Value& value) {
    // A bare number becomes both bounds, which Draw then returns without rolling the dice. Other
    // kinds are turned down with an empty result, and the check comes first so that FromValue is
    // asked for a float only when the value is a number.
    if (value.GetKind() != Base::Value::Kind::Integer && value.GetKind() != Base::Value::Kind::Float) {
        return std::nullopt;
    }
    const auto number = Base::FromValue<float>(value);
    return Spread{number, number};
}

void RegisterEmitter(Base::TypeRegistry& types) {
    // The conversion lets a plain number stand for a Spread: 3 as an emitter's lifetime means a
    // min of 3 and a max of 3.
    types.Record<Spread>("Engine.Spread")
        .Doc("A number that each particle draws between two bounds.")
        .ConvertsFrom<&SpreadFromNumber>()
        .Field("min", &Spread::min)
        .Field("max", &Spread::max);
    // The time counts from the end of the emitter's delay. With looping, the burst comes again
    // after each duration, otherwise once: at a time of 0.5 and a duration of 2 it comes at 0.5,
    // 2.5, 4.5 and so on.
    types.Record<Burst>("Engine.Burst")
        .Doc("Particles that an emitter lets out together, at a time in each cycle.")
        .Field("time", &Burst::time)
        .Field("count", &Burst::count);
    types
        .Enum<ParticleSpace>("Engine.ParticleSpace", {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}})
        .Doc("Whether particles move with their emitter or stay in the world.");
    // The pairs are written out by hand, so a new shape has no name here until it is added to this
    // list, besides its case in PickBirthplace.
    types
        .Enum<EmitterShape>("Engine.EmitterShape", {{"Cone", EmitterShape::Cone},
                                                    {"Sphere", EmitterShape::Sphere},
                                                    {"Ring", EmitterShape::Ring},
                                                    {"Box", EmitterShape::Box},
                                                    {"Surface", EmitterShape::Surface}})
        .Doc("Where particles are born, and which way they leave.");

    // Collide takes a negative bounce as 0, and one above 1 sends particles back faster than they
    // came. Empty handles among the planes are skipped.
    types.Record<ParticleCollision>("Engine.ParticleCollision")
        .Doc("Planes that an emitter's particles do not pass.")
        .Field("enabled", &ParticleCollision::enabled)
        .Field("planes", &ParticleCollision::planes)
        .Field("bounce", &ParticleCollision::bounce);
    // Advance adds the multiplier to gravity only while this is enabled, so the push can be
    // switched off without losing its value.
    types.Record<ForceOverLifetime>("Engine.ForceOverLifetime")
        .Doc("A push on an emitter's particles along the world's axes, besides gravity.")
        .Field("enabled", &ForceOverLifetime::enabled)
        .Field("multiplier", &ForceOverLifetime::multiplier);
    types
        .Enum<TextureSheetMode>("Engine.TextureSheetMode",
                                {{"Grid", TextureSheetMode::Grid}, {"Sprites", TextureSheetMode::Sprites}})
        .Doc("Whether a texture sheet's frames are tiles of a grid or sprites.");
    types.Record<TextureSheet>("Engine.TextureSheet")
        .Doc("Frames that each particle of an emitter shows in turn over its life.")
        .Field("enabled", &TextureSheet::enabled)
        .Field("mode", &TextureSheet::mode)
        .Field("columns", &TextureSheet::columns)
        .Field("rows", &TextureSheet::rows)
        .Field("sprites", &TextureSheet::sprites)
        .Field("cycles", &TextureSheet::cycles);

    // The fields use the records and enums registered above. The read-only entries are bound to
    // getters, so they follow the emitter's present state and cannot be set. The list after
    // Simulate supplies false for restart, because a default argument is not part of a member
    // function's pointer type. Particles and ToWorld are not registered.
    types.Class<ParticleEmitter, Component>("Engine.ParticleEmitter")
        .Doc("Makes and moves particles, which a particle renderer on its object draws.")
        .Field("playOnEnable", &ParticleEmitter::playOnEnable)
        .Field("delay", &ParticleEmitter::delay)
        .Field("duration", &ParticleEmitter::duration)
        .Field("looping", &ParticleEmitter::looping)
        .Field("space", &ParticleEmitter::space)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("rate", &ParticleEmitter::rate)
        .Field("ratePerUnit", &ParticleEmitter::ratePerUnit)
        .Field("bursts", &ParticleEmitter::bursts)
        .Field("shape", &ParticleEmitter::shape)
        .Field("radius", &ParticleEmitter::radius)
        .Field("angle", &ParticleEmitter::angle)
        .Field("box", &ParticleEmitter::box)
        .Field("surface", &ParticleEmitter::surface)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("speed", &ParticleEmitter::speed)
        .Field("size", &ParticleEmitter::size)
        .Field("roll", &ParticleEmitter::roll)
        .Field("spin", &ParticleEmitter::spin)
        .Field("color", &ParticleEmitter::color)
        .Field("sizeOverLife", &ParticleEmitter::sizeOverLife)
        .Field("colorOverLife", &ParticleEmitter::colorOverLife)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("swirl", &ParticleEmitter::swirl)
        .Field("forceOverLifetime", &ParticleEmitter::forceOverLifetime)
        .Field("collision", &ParticleEmitter::collision)
        .Field("trails", &ParticleEmitter::trails)
        .Field("trailTime", &ParticleEmitter::trailTime)
        .Field("textureSheet", &ParticleEmitter::textureSheet)
        .ReadOnly("hasTrails", &ParticleEmitter::HasTrails)
        .ReadOnly("isEmitting", &ParticleEmitter::IsEmitting)
        .ReadOnly("isBusy", &ParticleEmitter::IsBusy)
        .ReadOnly("elapsed", &ParticleEmitter::Elapsed)
        .ReadOnly("count", &ParticleEmitter::Count)
        .Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop)
        .Method("Clear", &ParticleEmitter::Clear)
        .Method("Simulate", &ParticleEmitter::Simulate, {false});
}

void RegisterEffectRenderers(Base::TypeRegistry& types) {
    types
        .Enum<ParticleRenderMode>("Engine.ParticleRenderMode",
                                  {{"Billboard", ParticleRenderMode::Billboard}, {"Mesh", ParticleRenderMode::Mesh}})
        .Doc("Whether each particle is a card that faces the viewer or a copy of a mesh.");
    types.Class<ParticleRenderer, Renderer>("Engine.ParticleRenderer")
        .Doc("Draws the particles of the emitter on its object.")
        .Field("stretch", &ParticleRenderer::stretch)
        .Field("trailWidth", &ParticleRenderer::trailWidth)
        .Field("renderMode", &ParticleRenderer::renderMode)
        .Field("mesh", &ParticleRenderer::mesh)
        .ReadOnly("trailMaterial", &ParticleRenderer::TrailMaterial);

    // Registered ahead of Trail and Polyline, which name it as their base, so width, widthAlong
    // and colorAlong are listed once for both.
    types.Class<RibbonRenderer, Renderer>("Engine.RibbonRenderer")
        .Doc("Draws a band through points, turned to the camera.")
        .Field("width", &RibbonRenderer::width)
        .Field("widthAlong", &RibbonRenderer::widthAlong)
        .Field("colorAlong", &RibbonRenderer::colorAlong);

    types.Class<Trail, RibbonRenderer>("Engine.Trail")
        .Doc("Draws the way that its object has come lately.")
        .Field("time", &Trail::time)
        .Field("spacing", &Trail::spacing)
        .ReadOnly("pointCount", &Trail::PointCount)
        .Method("Clear", &Trail::Clear);

    types.Class<Polyline, RibbonRenderer>("Engine.Polyline")
        .Doc("Draws a line through given points.")
        .Field("points", &Polyline::points)
        .Field("inWorld", &Polyline::inWorld);
}

}  // namespace

void RegisterParticleTypes(Base::TypeRegistry& types) {
    RegisterEmitter(types);
    RegisterEffectRenderers(types);
}

}  // namespace Engine
