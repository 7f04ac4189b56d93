#include "base/log.h"
#include "base/type_registry.h"
#include "shell/hot_code/hot_library.h"

int SupportAnswer();

TORVIK_HOT_LIBRARY(types) {
    types.Namespace("Hotfix.HotfixEntry").Static("Start", [] { Base::LogInfo("second entry"); });
    types.Namespace("Hotfix.Oracle").Static("Ask", &SupportAnswer);
}
