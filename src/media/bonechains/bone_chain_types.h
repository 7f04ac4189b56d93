#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::BoneChains {

/// The bone chains, their manager and their colliders.
void RegisterBoneChainTypes(Base::TypeRegistry& types);

}  // namespace Torvik::BoneChains
