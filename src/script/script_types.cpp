#include "script/script_types.h"

#include "script/data/data_types.h"

void RegisterScriptTypes(Base::TypeRegistry& types) {
    RegisterDataTableTypes(types);
}
