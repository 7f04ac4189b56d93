// Native code that comes with the content, and so changes without a new package. Scripts see what it declares.

#include "base/log.h"
#include "base/type_registry.h"
#include "shell/hot_code/hot_library.h"

namespace {

std::string& Status() {
    static std::string status = "not started";
    return status;
}

void Start() {
    Status() = "running";
    Base::LogInfo("The sample's hot-update code is running");
}

}  // namespace

TORVIK_HOT_LIBRARY(types) {
    types.Namespace("Hotfix.HotfixEntry").Static("Start", &Start).StaticProperty("status", &Status);
}
