/*
 * Declares the one call that registers the data-table classes for scripts.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterDataTableTypes(Base::TypeRegistry& types);
