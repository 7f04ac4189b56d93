#include "media/bonechains/bone_chain_types.h"

#include "base/type_registry.h"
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
    types.Class<BoneChainColliderBase, Engine::Component>("Torvik.AnimJobBoneChains.BoneChainColliderBase")
        .Doc("What bone chain particles collide with; this base collides with nothing.")
        .Field("m_Direction", &BoneChainColliderBase::m_Direction)
        .Field("m_Center", &BoneChainColliderBase::m_Center)
        .Field("m_Bound", &BoneChainColliderBase::m_Bound)
        .Method("Collide",
                [](BoneChainColliderBase& collider, Vector3 particlePosition, float particleRadius) {
                    collider.Collide(particlePosition, particleRadius);
                    return particlePosition;
                })
        .DocMember("Gives the world position that a particle of that radius is moved to.");
    types.Class<BoneChainCollider, BoneChainColliderBase>("Torvik.AnimJobBoneChains.BoneChainCollider")
        .Doc("A sphere or capsule on its object that bone chains' particles keep out of, or inside.")
        .Field("m_Radius", &BoneChainCollider::m_Radius)
        .Field("m_Height", &BoneChainCollider::m_Height);
}

}  // namespace

void RegisterBoneChainTypes(Base::TypeRegistry& types) {
    RegisterColliders(types);
    AnimJobBoneChains::RegisterAnimationJobBoneChainTypes(types);
}

}  // namespace Torvik::BoneChains
