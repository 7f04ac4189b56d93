/*
 * Publishes the bone chain settings component and its nested update-mode enum to a type registry
 * under string names. The enum goes in first, then the class whose m_UpdateMode field has that
 * enum's type. Both go into the registry passed in by reference, and nothing is kept here.
 */
#include "base/type_registry.h"
#include "media/bonechains/bone_chain_animation_job.h"
#include "media/bonechains/bone_chain_types.h"

namespace Torvik::AnimJobBoneChains {

// Each entry pairs a string with a member pointer or an enum value. The compiler checks the
// pointer but not the string, so renaming a member leaves its string as it was, and a mistyped
// string still builds.
void RegisterAnimationJobBoneChainTypes(Base::TypeRegistry& types) {
    using Settings = BoneChainAnimationJobSettings;
    // One enum carries both the moment of the reset and the choice of clock, so a chain cannot ask
    // for physics steps and unscaled time together.
    types
        .Enum<Settings::UpdateMode>("Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings.UpdateMode",
                                    {{"Normal", Settings::UpdateMode::Normal},
                                     {"AnimatePhysics", Settings::UpdateMode::AnimatePhysics},
                                     {"UnscaledTime", Settings::UpdateMode::UnscaledTime}})
        .Doc("When a bone chain puts its bones back to rest: each frame, or each physics step; and which clock it "
             "runs by.");
    // A DocMember text belongs to the entry just before it, so a new field or method must not be
    // put between the two. The weight is not among the fields and is offered only through
    // SetWeight.
    types.Class<Settings, Engine::Component>("Torvik.AnimJobBoneChains.BoneChainAnimationJobSettings")
        .Doc("A chain of swinging bones simulated inside its animation controller's evaluation, or on the main thread.")
        .Field("m_Root", &Settings::m_Root)
        .Field("m_UpdateRate", &Settings::m_UpdateRate)
        .Field("m_UpdateMode", &Settings::m_UpdateMode)
        .Field("m_Damping", &Settings::m_Damping)
        .Field("m_DampingDistrib", &Settings::m_DampingDistrib)
        .Field("m_Elasticity", &Settings::m_Elasticity)
        .Field("m_ElasticityDistrib", &Settings::m_ElasticityDistrib)
        .Field("m_Stiffness", &Settings::m_Stiffness)
        .Field("m_StiffnessDistrib", &Settings::m_StiffnessDistrib)
        .Field("m_Inert", &Settings::m_Inert)
        .Field("m_InertDistrib", &Settings::m_InertDistrib)
        .Field("m_Radius", &Settings::m_Radius)
        .Field("m_RadiusDistrib", &Settings::m_RadiusDistrib)
        .Field("m_EndLength", &Settings::m_EndLength)
        .Field("m_EndOffset", &Settings::m_EndOffset)
        .Field("m_Gravity", &Settings::m_Gravity)
        .Field("m_Force", &Settings::m_Force)
        .Field("m_Colliders", &Settings::m_Colliders)
        .Field("m_Exclusions", &Settings::m_Exclusions)
        .Field("m_DistantDisable", &Settings::m_DistantDisable)
        .Field("m_ReferenceObject", &Settings::m_ReferenceObject)
        .Field("m_DistanceToObject", &Settings::m_DistanceToObject)
        .Field("m_UseAnimationJob", &Settings::m_UseAnimationJob)
        .DocMember("Read when it starts for the job; clear it to simulate on the main thread after the animation.")
        .Method("UpdateParameters", &Settings::UpdateParameters)
        .DocMember("Takes the values and curves again, and starts the chain's particles over.")
        .Method("SetWeight", &Settings::SetWeight)
        .DocMember("Blends simulation over animation on the main-thread path; 0 holds the bones at rest.")
        .Method("ParticleCount", &Settings::ParticleCount)
        .Method("HasGraph", &Settings::HasGraph)
        .DocMember("Whether it found its root and an animation controller, and built its animation job.");
}

}  // namespace Torvik::AnimJobBoneChains
