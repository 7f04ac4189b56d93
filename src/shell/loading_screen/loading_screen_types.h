/*
 * Declares the one function that registers the loading screen's classes.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterLoadingScreenTypes(Base::TypeRegistry& types);
