/*
 * Declares the call that registers the launcher's types.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterLauncherTypes(Base::TypeRegistry& types);
