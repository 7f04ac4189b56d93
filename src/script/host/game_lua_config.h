#pragma once

#include <string>
#include <string_view>

#include "engine/host/host.h"

namespace Torvik::Lua {

/// The switches of the script host. Main thread only.
struct GameLuaConfig {
    /// While it is off, the starts that run "Main.lua" call none of its functions.
    static inline bool useLua = true;
    static inline bool DebugMode = false;
    /// Prepares each new state for a remote debugger on this machine, whose scripts lie in `debuggerFolder`.
    static inline bool openZbsDebugger = false;
    static inline std::string debuggerFolder;

    static constexpr bool LuaByteMode = false;
    static constexpr bool LuaBundleMode = true;
    static constexpr std::string_view AppName = "TorvikScripts";
    static constexpr std::string_view LuaTempDir = "Lua/";
    static constexpr std::string_view AssetDir = "StreamingAssets";

    [[nodiscard]] static std::string FrameworkRoot() { return Engine::CurrentHost().Folders().persistent; }
};

}  // namespace Torvik::Lua
