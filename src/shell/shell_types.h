/*
 * Declares the one call that registers the shell's types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterShellTypes(Base::TypeRegistry& types);
