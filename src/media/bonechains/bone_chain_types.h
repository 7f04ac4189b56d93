#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::BoneChains {

/// The bone chains, their manager and their colliders.
void RegisterBoneChainTypes(Base::TypeRegistry& types);

}  // namespace Torvik::BoneChains

namespace Torvik::AnimJobBoneChains {

/// The bone chain that runs as an animation job.
void RegisterAnimationJobBoneChainTypes(Base::TypeRegistry& types);

}  // namespace Torvik::AnimJobBoneChains
