#include "experimental/texture_compression/texture_compression_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental {

void RegisterTextureCompressionTypes(Base::TypeRegistry& types) {
    static_cast<void>(types);
}

}  // namespace Torvik::Experimental
