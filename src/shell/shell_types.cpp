#include "shell/shell_types.h"

#include "shell/launcher/launcher_types.h"
#include "shell/loading_screen/loading_screen_types.h"

void RegisterShellTypes(Base::TypeRegistry& types) {
    RegisterLauncherTypes(types);
    RegisterLoadingScreenTypes(types);
}
