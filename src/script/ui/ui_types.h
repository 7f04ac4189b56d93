/*
 * Declares one registration function; the registry is forward-declared, as a reference needs no
 * full definition.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterScriptUiTypes(Base::TypeRegistry& types);
