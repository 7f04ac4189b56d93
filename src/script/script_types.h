#pragma once

namespace Base {
class TypeRegistry;
}

void RegisterScriptTypes(Base::TypeRegistry& types);
