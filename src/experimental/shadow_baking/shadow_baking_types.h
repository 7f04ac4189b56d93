#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares the self-shadow lightmapper and the single baker.
void RegisterShadowBakingTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
