#pragma once

namespace Base {
class TypeRegistry;
}

namespace Explore {

/// Declares the data of exploration maps to scripts.
void RegisterExploreTypes(Base::TypeRegistry& types);

}  // namespace Explore
