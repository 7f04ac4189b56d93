#include "base/log.h"
#include "base/type_registry.h"
#include "shell/hot_code/hot_library.h"

TORVIK_HOT_LIBRARY(types) {
    types.Namespace("Hotfix.HotfixEntry").Static("Start", [] { Base::LogInfo("first entry"); });
}
