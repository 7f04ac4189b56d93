#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterPreferenceTypes(Base::TypeRegistry& types);
