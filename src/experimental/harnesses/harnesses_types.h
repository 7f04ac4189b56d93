#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares the rendering test harnesses.
void RegisterHarnessesTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
