#pragma once

#include "base/type_registry.h"
#include "engine/ui/ui_fixture.h"
#include "script/script_host.h"
#include "ui/ui_types.h"

namespace UI {

/// A canvas over the screen and a started script host that knows the ui module's types.
class UiScriptTest : public Engine::Ui::UiTest, public Testing::ScriptHost {
protected:
    using Testing::ScriptHost::Run;

    UiScriptTest() {
        RegisterUiTypes(Base::Types());
        host.Init();
        host.InitFunc();
    }
};

}  // namespace UI
