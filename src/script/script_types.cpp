#include "script/script_types.h"

#include "base/type_registry.h"
#include "script/data/data_types.h"
#include "script/host/host_types.h"
#include "script/preferences/preference_types.h"
#include "script/tools/tool_types.h"
#include "script/ui/ui_types.h"

void RegisterScriptTypes(Base::TypeRegistry& types) {
    types.Describe("Torvik.Lua", "The script host: its loaders, configuration, asset helper and utilities.");
    RegisterScriptHostTypes(types);
    RegisterDataTableTypes(types);
    RegisterPreferenceTypes(types);
    RegisterScriptUiTypes(types);
    RegisterScriptToolTypes(types);
}
