#include "shell/util/util_experimental.h"

namespace Torvik::Lua::Util {

void RegisterMassiveShadowsFacade(UtilBuilder& util) {
    static_cast<void>(util);
}

}  // namespace Torvik::Lua::Util
