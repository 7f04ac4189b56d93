/*
 * Declares one registration function, which takes the registry by reference so that a forward
 * declaration is enough.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterScriptToolTypes(Base::TypeRegistry& types);
