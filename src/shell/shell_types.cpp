/*
 * Gathers the type registrations of the shell's parts into one call, passing the same registry to
 * each in turn, from the launcher to the utilities.
 */
#include "shell/shell_types.h"

#include "shell/assets/asset_types.h"
#include "shell/game/game_types.h"
#include "shell/launcher/launcher_types.h"
#include "shell/loading_screen/loading_screen_types.h"
#include "shell/util/util_types.h"

void RegisterShellTypes(Base::TypeRegistry& types) {
    RegisterLauncherTypes(types);
    RegisterLoadingScreenTypes(types);
    Torvik::Lua::RegisterScriptAssetTypes(types);
    Gameplay::RegisterGameTypes(types);
    Torvik::Lua::RegisterUtilTypes(types);
}
