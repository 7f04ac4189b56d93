#pragma once

#include "base/type_registry.h"
#include "script/script_host.h"
#include "ui/ui_types.h"

namespace UI::Testing {

/// The script host, started, with the UI's types bound too.
struct UiScriptHost : ::Testing::ScriptHost {
    UiScriptHost() {
        RegisterUiTypes(Base::Types());
        host.Init();
        host.InitFunc();
    }
};

}  // namespace UI::Testing
