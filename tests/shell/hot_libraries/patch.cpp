#include "base/type_registry.h"
#include "shell/hot_code/hot_library.h"

TORVIK_HOT_LIBRARY(types) {
    types.Namespace("Hotfix.Oracle").Retire("Ask").Static("Ask", [] { return 43; });
}
