#include "base/log.h"
#include "base/type_registry.h"
#include "shell/hot_code/hot_library.h"

// No library defines it, so this one never loads, whatever the process loaded before.
int UnshippedAnswer();

TORVIK_HOT_LIBRARY(types) {
    types.Namespace("Hotfix.HotfixEntry").Static("Start", [] { Base::LogInfo("unresolved entry"); });
    types.Namespace("Hotfix.Oracle").Static("Ask", &UnshippedAnswer);
}
