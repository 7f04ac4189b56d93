#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares run-time ETC2 compression.
void RegisterTextureCompressionTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
