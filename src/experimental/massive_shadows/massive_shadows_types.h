#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares projected shadows from one tile atlas.
void RegisterMassiveShadowsTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
