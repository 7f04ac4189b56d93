#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the recycled grid, the deferred show group and the paged scroll view to scripts.
void RegisterGridScrollTypes(Base::TypeRegistry& types);

}  // namespace UI
