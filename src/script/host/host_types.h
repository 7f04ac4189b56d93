/*
 * Declares one function that takes the type registry by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterScriptHostTypes(Base::TypeRegistry& types);
