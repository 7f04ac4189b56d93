#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares FFT ocean water.
void RegisterOceanTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
