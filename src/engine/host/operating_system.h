/*
 * Tells the mobile platforms by how the current host's operating system text begins; a Linux
 * `DesktopHost` matches neither.
 */
#pragma once

#include "engine/host/host.h"

namespace Engine {

[[nodiscard]] inline bool RunsOnIos() {
    const std::string& system = CurrentHost().Device().operatingSystem;
    return system.starts_with("iOS") || system.starts_with("iPhone");
}

[[nodiscard]] inline bool RunsOnAndroid() {
    return CurrentHost().Device().operatingSystem.starts_with("Android");
}

}  // namespace Engine
