/*
 * Describes the bone chain types to the type registry, tying each registered name to a member
 * pointer, enumerator or small lambda. Colliders are described first, then the chain settings and
 * the manager, and last the types of the animation job variant, through a function of its own.
 * Nothing is simulated here and no state is kept; the registry passed in takes all the results.
 * The registered names are plain strings that the compiler does not check against the members, so
 * renaming a member leaves its registered name as it was.
 */
#include "media/bonechains/bone_chain_types.h"

#include "base/type_registry.h"
#include "media/bonechains/bone_chain_manager.h"
#include "media/bonechains/bone_chain_settings.h"
#include "media/bonechains/bone_colliders.h"

namespace Torvik::BoneChains {
namespace {

using namespace AnimJobBoneChains;

void RegisterColliders(Base::TypeRegistry& types) {
    types
        .Enum<Direction>("Torvik.AnimJobBoneChains.BoneChainColliderBase.Direction",
                         {{"X", Direction::X}, {"Y", Direction::Y}, {"Z", Direction::Z}})
        .Doc("The axis of a capsule, in its collider's own space.");
    types
        .Enum<Bound>("Torvik.AnimJobBoneChains.BoneChainColliderBase.Bound",
                     {{"Outside", Bound::Outside}, {"Inside", Bound::Inside}})
        .Doc("Whether particles keep outside a collider or inside it.");
    // The direction, centre, bound and Collide are registered on this base alone; the derived
    // collider below names it as its base and adds just its own two fields.
    types.Class<BoneChainColliderBase, Engine::Component>("Torvik.AnimJobBoneChains.BoneChainColliderBase")
        .Doc("What bone chain particles collide with; this base collides with nothing.")
        .Field("m_Direction", &BoneChainColliderBase::m_Direction)
        .Field("m_Center", &BoneChainColliderBase::m_Center)
        .Field("m_Bound", &BoneChainColliderBase::m_Bound)
        .Method("Collide",
                [](BoneChainColliderBase& collider, Vector3 particlePosition, float particleRadius) {
                    // `particlePosition` is the lambda's own copy, which Collide may move in
                    // place. The caller's value stays as it was, and the moved one comes back as
                    // the result.
                    collider.Collide(particlePosition, particleRadius);
                    return particlePosition;
                })
        .DocMember("Gives the world position that a particle of that radius is moved to.");
    types.Class<BoneChainCollider, BoneChainColliderBase>("Torvik.AnimJobBoneChains.BoneChainCollider")
        .Doc("A sphere or capsule on its object that bone chains' particles keep out of, or inside.")
        .Field("m_Radius", &BoneChainCollider::m_Radius)
        .Field("m_Height", &BoneChainCollider::m_Height);
}

void RegisterChains(Base::TypeRegistry& types) {
    using Chain = BoneChainSettings;
    using Mode = Chain::UpdateMode;
    // The names are paired with the enumerators rather than with numbers, so a new mode must be
    // added to this list as well as to the enum.
    types
        .Enum<Mode>(
            "Torvik.BoneChains.BoneChainSettings.UpdateMode",
            {{"Normal", Mode::Normal}, {"AnimatePhysics", Mode::AnimatePhysics}, {"UnscaledTime", Mode::UnscaledTime}})
        .Doc("When a bone chain restores its rest pose, and which clock it steps by.");
    // The fields are bound straight to the members, with no chain method in between. After a
    // change to a value such as the damping or its curve, UpdateParameters is the call that shapes
    // the particles' values again. The weight is read-only because a change has to go through
    // SetWeight, which handles stopping at 0 and starting again. `particleCount` includes end
    // points, so three bones in a row with one end point give 4. The job arrays are public in the
    // class but are not registered.
    types.Class<Chain, Engine::Component>("Torvik.BoneChains.BoneChainSettings")
        .Doc("A chain of bones under a root that swings after the animation, simulated by the bone chain manager.")
        .Field("m_Root", &Chain::m_Root)
        .Field("m_UpdateRate", &Chain::m_UpdateRate)
        .Field("m_UpdateMode", &Chain::m_UpdateMode)
        .Field("m_Damping", &Chain::m_Damping)
        .Field("m_DampingDistrib", &Chain::m_DampingDistrib)
        .Field("m_Elasticity", &Chain::m_Elasticity)
        .Field("m_ElasticityDistrib", &Chain::m_ElasticityDistrib)
        .Field("m_Stiffness", &Chain::m_Stiffness)
        .Field("m_StiffnessDistrib", &Chain::m_StiffnessDistrib)
        .Field("m_Inert", &Chain::m_Inert)
        .Field("m_InertDistrib", &Chain::m_InertDistrib)
        .Field("m_Radius", &Chain::m_Radius)
        .Field("m_RadiusDistrib", &Chain::m_RadiusDistrib)
        .Field("m_EndLength", &Chain::m_EndLength)
        .Field("m_EndOffset", &Chain::m_EndOffset)
        .Field("m_Gravity", &Chain::m_Gravity)
        .Field("m_Force", &Chain::m_Force)
        .Field("m_Colliders", &Chain::m_Colliders)
        .Field("m_Exclusions", &Chain::m_Exclusions)
        .Field("m_DistantDisable", &Chain::m_DistantDisable)
        .Field("m_ReferenceObject", &Chain::m_ReferenceObject)
        .Field("m_DistanceToObject", &Chain::m_DistanceToObject)
        .ReadOnly("particleCount", [](const Chain& chain) { return static_cast<int>(chain.Particles().size()); })
        .DocMember("The simulated points: its bones, and the end points after its leaf bones.")
        .ReadOnly("weight", &Chain::Weight)
        .Method("UpdateParameters", &Chain::UpdateParameters)
        .DocMember("Shapes the particles' values from the curves again, and rebuilds the job data and colliders.")
        .Method("SetWeight", &Chain::SetWeight)
        .DocMember("0 holds the animated pose; rising from 0 starts again from the pose.")
        .Method("NeedUpdate", &Chain::NeedUpdate)
        .Method("SetupFrameStruct", &Chain::SetupFrameStruct)
        .Method("ApplyParticlesToTransforms", &Chain::ApplyParticlesToTransforms);

    // GetInstance returns a reference, so the lambda wraps its address in a handle. A caller that
    // starts the jobs early must leave the chains' arrays alone until CompleteBoneChainJobs, as
    // workers may still be reading them.
    types.Class<BoneChainManager, Engine::Component>("Torvik.BoneChains.BoneChainManager")
        .Doc("Simulates every bone chain in jobs on the engine's workers, after each frame's animation.")
        .Static("GetInstance", [] { return Engine::Handle<BoneChainManager>(&BoneChainManager::GetInstance()); })
        .DocMember("The one manager, made on a scene object of its own the first time.")
        .ReadOnly("chainCount", &BoneChainManager::ChainCount)
        .Method("Add2BoneChainList", &BoneChainManager::Add2BoneChainList)
        .Method("RemoveBoneChain", &BoneChainManager::RemoveBoneChain)
        .Method("ScheduleBoneChainJobs", &BoneChainManager::ScheduleBoneChainJobs)
        .DocMember("Starts this frame's jobs early, for CompleteBoneChainJobs to finish later in the frame.")
        .Method("CompleteBoneChainJobs", &BoneChainManager::CompleteBoneChainJobs);
}

}  // namespace

// This one call also covers the animation job's types in the sibling namespace; calling their
// function separately on the same registry would register them twice.
void RegisterBoneChainTypes(Base::TypeRegistry& types) {
    RegisterColliders(types);
    RegisterChains(types);
    AnimJobBoneChains::RegisterAnimationJobBoneChainTypes(types);
}

}  // namespace Torvik::BoneChains
