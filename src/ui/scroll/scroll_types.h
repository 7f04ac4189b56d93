#pragma once

namespace Base {
class TypeRegistry;
}

namespace UI {

/// Declares the carousel, the recycled grid, the paged scroll view and the deferred show group to scripts.
void RegisterScrollTypes(Base::TypeRegistry& types);

}  // namespace UI
