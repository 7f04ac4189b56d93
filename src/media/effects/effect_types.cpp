/*
 * Exposes the visual effects to scripts: the player of one effect, the manager that plays and
 * reuses them, and the components that sit on effect objects. RegisterEffectTypes runs three
 * helpers, the players and their enums first, then the manager whose signatures mention them, then
 * the components. Most members are bound directly; the two play calls go through small adapters,
 * because scripts may leave out bones and layers. Properties with a setter must be changed through
 * it, while those without one are written straight into the member.
 */
#include "media/effects/effect_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "media/effects/material_custom_timer.h"
#include "media/effects/remains.h"
#include "media/effects/sfx_manager.h"
#include "resources/loading/resource.h"

namespace Framework::Sfx {
namespace {

using Engine::Component;
using Engine::Vector3;
using Torvik::Graphics::MaterialCustomTimer;

/// Scripts pass nil for a bone or a layer that they do not care about.
using OptionalText = const std::optional<std::string>&;

void RegisterPlayers(Base::TypeRegistry& types) {
    // The text names are what scripts write, so they have to stay even if the C++ enumerators are
    // renamed.
    types
        .Enum<e_SfxLinkType>("Framework.Sfx.e_SfxLinkType", {{"None", e_SfxLinkType::None},
                                                             {"PosRotate", e_SfxLinkType::PosRotate},
                                                             {"PosOnly", e_SfxLinkType::PosOnly},
                                                             {"RotOnly", e_SfxLinkType::RotOnly}})
        .Doc("What an effect follows of its parent.");
    // PlaySfx reads this to choose between the world and the local angle setter for the one
    // rotation it is given.
    types
        .Enum<e_SfxRotationType>("Framework.Sfx.e_SfxRotationType",
                                 {{"Local", e_SfxRotationType::Local}, {"World", e_SfxRotationType::World}})
        .Doc("Whether an effect's rotation is local or in the world.");

    // ID and resPath are read-only because SfxManager files players under them: ID is the key of
    // its map and resPath the key of its cache. A changed ID would make the manager's lookup of a
    // live player fail. The manager ticks only players that it obtained itself, so one built with
    // the constructor here has to be loaded, ticked and released by its owner.
    types.Class<SfxPlayer>("Framework.Sfx.SfxPlayer")
        .Doc("One visual effect: a copy of a template that follows its parent.")
        .Constructor<int, std::string>()
        .ReadOnly("ID", &SfxPlayer::ID)
        .ReadOnly("resPath", &SfxPlayer::resPath)
        .ReadOnly("sfxObj", &SfxPlayer::sfxObj)
        .ReadOnly("sfxTrans", &SfxPlayer::sfxTrans)
        .ReadOnly("isExpire", &SfxPlayer::isExpire)
        .Event("OnStop", &SfxPlayer::OnStop)
        .Event("OnResReady", &SfxPlayer::OnResReady)
        .Property("OnStopAction", &SfxPlayer::OnStopAction)
        .Property("OnResReadyAction", &SfxPlayer::OnResReadyAction)
        .Property("TTL", &SfxPlayer::TTL)
        .Property("timeStamp", &SfxPlayer::timeStamp)
        .Property("lifeTime", &SfxPlayer::lifeTime)
        .Property("linkType", &SfxPlayer::linkType)
        .Property("targetBone", &SfxPlayer::targetBone)
        .Property("parentBone", &SfxPlayer::parentBone)
        .Property("speed", &SfxPlayer::speed, &SfxPlayer::SetSpeed)
        .Property("visible", &SfxPlayer::visible, &SfxPlayer::SetVisible)
        .Property("layerName", &SfxPlayer::layerName, &SfxPlayer::SetLayerName)
        .Property("enabled", &SfxPlayer::enabled, &SfxPlayer::SetEnabled)
        .Property("parent", &SfxPlayer::parent, &SfxPlayer::SetParent)
        .Property("target", &SfxPlayer::target, &SfxPlayer::SetTarget)
        .Property("localPosition", &SfxPlayer::localPosition, &SfxPlayer::SetLocalPosition)
        .Property("worldPosition", &SfxPlayer::worldPosition, &SfxPlayer::SetWorldPosition)
        .Property("localRotation", &SfxPlayer::localRotation, &SfxPlayer::SetLocalRotation)
        .Property("worldRotation", &SfxPlayer::worldRotation, &SfxPlayer::SetWorldRotation)
        .Property("localEulerAngles", &SfxPlayer::localEulerAngles, &SfxPlayer::SetLocalEulerAngles)
        .Property("worldEulerAngles", &SfxPlayer::worldEulerAngles, &SfxPlayer::SetWorldEulerAngles)
        .Property("localScale", &SfxPlayer::localScale, &SfxPlayer::SetLocalScale)
        .Method("LoadRes", &SfxPlayer::LoadRes)
        .Method("LateTick", &SfxPlayer::LateTick)
        .Method("Stop", &SfxPlayer::Stop)
        .Method("OnAssetLoaded", &SfxPlayer::OnAssetLoaded)
        .Method("PostProcessAsset", &SfxPlayer::PostProcessAsset)
        .Method("ReleaseRes", &SfxPlayer::ReleaseRes)
        .Method("SyncTransform", &SfxPlayer::SyncTransform);

    // Adds no members of its own; everything but the constructor comes from the SfxPlayer entry
    // above.
    types.Class<LineSfxPlayer, SfxPlayer>("Framework.Sfx.LineSfxPlayer")
        .Doc("Stretches its object's lines from a point of the parent to a target.")
        .Constructor<int, std::string>();
}

void RegisterManager(Base::TypeRegistry& types) {
    // No constructor is registered, so scripts reach the manager through Instance. PlaySfx and
    // PlayLineSfx return the player itself, while StopSfx, AttachSfx and GetSfx take its ID, which
    // changes each time the player is reused. A script that keeps a player should therefore not
    // pair it with an ID it noted for an earlier play.
    types.Class<SfxManager>("Framework.Sfx.SfxManager")
        .Doc("Plays visual effects by resource path, and reuses stopped ones.")
        .StaticProperty("Instance", [] { return Base::Share(&SfxManager::Instance()); })
        .Constant("LRU_CAPACITY", SfxManager::LRU_CAPACITY)
        .Constant("ENABLE_LRU", SfxManager::ENABLE_LRU)
        .ReadOnly("nextSfxID", &SfxManager::nextSfxID)
        .Method("PlaySfx",
                [](SfxManager& self, const std::string& path, float ttl, OptionalText parentBone,
                   OptionalText targetBone, TransformHandle parent, TransformHandle target, Vector3 position,
                   Vector3 rotation, Vector3 scale, e_SfxRotationType rotType, e_SfxLinkType link, OptionalText layer) {
                    // PlaySfx takes plain strings, so a text that was left out is replaced by a
                    // default here. The temporaries that value_or returns live until the call has
                    // ended, which is long enough for the references.
                    return self.PlaySfx(path, ttl, parentBone.value_or(""), targetBone.value_or(""), parent, target,
                                        position, rotation, scale, rotType, link, layer.value_or(""));
                })
        .Method(
            "PlayLineSfx",
            [](SfxManager& self, const std::string& path, float ttl, OptionalText parentBone, OptionalText targetBone,
               TransformHandle parent, TransformHandle target, Vector3 position, OptionalText layer) {
                // A line effect takes no rotation, scale or link type, so scripts have fewer
                // arguments to pass than for PlaySfx.
                return self.PlayLineSfx(path, ttl, parentBone.value_or(""), targetBone.value_or(""), parent, target,
                                        position, layer.value_or(""));
            })
        .Method("StopSfx", &SfxManager::StopSfx)
        .Method("StopAllSfx", &SfxManager::StopAllSfx)
        .Method("AttachSfx", &SfxManager::AttachSfx)
        .Method("GetSfx", &SfxManager::GetSfx)
        .Method("Tick", &SfxManager::Tick)
        .Method("RegisterAutoDestroyObject", &SfxManager::RegisterAutoDestroyObject)
        .Method("ReleaseCache", &SfxManager::ReleaseCache)
        .Method("ReleaseAllCache", &SfxManager::ReleaseAllCache)
        .Method("Dispose", &SfxManager::Dispose);
}

void RegisterComponents(Base::TypeRegistry& types) {
    // Holds data only and does nothing by itself; it lists which emitters and trails are meant to
    // outlive the effect, and for how long.
    types.Class<ParticleRemainer, Component>("ParticleRemainer")
        .Doc("What stays behind in the world for a while when an effect stops.")
        .Field("remainTime", &ParticleRemainer::remainTime)
        .Field("particles", &ParticleRemainer::particles)
        .Field("trails", &ParticleRemainer::trails);

    // Abstract in C++, so it has no constructor here and serves as the base of the two entries
    // below. Its speed starts at 0 and multiplies every step of the timer, so the time never runs
    // out until a speed is set. With speed 2, a frame of 0.02 seconds and a game at half speed,
    // the timer gains 0.02.
    types.Class<AutoDestroy, Component>("AutoDestroy")
        .Doc("Destroys its object after some seconds of game time.")
        .Field("remainTime", &AutoDestroy::remainTime)
        .Field("speed", &AutoDestroy::speed);
    // Without a particle the object is destroyed at its next update, however much time remains.
    types.Class<AutoDestroyParticle, AutoDestroy>("AutoDestroyParticle")
        .Doc("Destroys its particle effect after some seconds, and keeps it moving at the game's speed.")
        .Field("particle", &AutoDestroyParticle::particle);
    // Inherits the empty Advance, so the timer only decides when the object goes.
    types.Class<AutoDestroyTrail, AutoDestroy>("AutoDestroyTrail")
        .Doc("Destroys its trail after some seconds.")
        .Field("trail", &AutoDestroyTrail::trail);

    // The field is named after the private member but works through Speed and SetSpeed, so a
    // negative value is accepted and stays readable until the next update.
    types.Class<MaterialCustomTimer, Component>("Torvik.Graphics.MaterialCustomTimer")
        .Doc("Gives its object's renderer a clock of its own.")
        .Field("_speed", &MaterialCustomTimer::Speed, &MaterialCustomTimer::SetSpeed)
        .Field("resetTimeWhenEnable", &MaterialCustomTimer::resetTimeWhenEnable)
        .Method("SetSpeed", &MaterialCustomTimer::SetSpeed);
}

}  // namespace

void RegisterEffectTypes(Base::TypeRegistry& types) {
    RegisterPlayers(types);
    RegisterManager(types);
    RegisterComponents(types);
}

}  // namespace Framework::Sfx
