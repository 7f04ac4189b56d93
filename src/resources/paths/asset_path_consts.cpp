/*
 * Asks the scripts' hook for a sound, falling back to the built-in path.
 */
#include "resources/paths/asset_path_consts.h"

#include "resources/resource_hooks.h"

std::string ScriptedSound::operator()() const {
    const auto& find = Ilvo::ResourceHooks::Get().findScriptSound;
    return find ? find(key).value_or(builtIn) : builtIn;
}
