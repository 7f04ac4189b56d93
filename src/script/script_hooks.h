#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"

namespace Binding {
class LuaState;
}

namespace Torvik::Lua {

/// Where the modules above this one plug in. All are raised on the main thread, and none needs a subscriber.
struct ScriptHooks {
    using Text = const std::string&;

    /// A new state has its native modules and no bindings yet. The launcher passes this on as its own bind event.
    Base::Event<Binding::LuaState&> bindLua;
    /// A step of the start-up funnel, for the analytics: act id and act name.
    Base::Event<Text, Text> gameLogEventStart;
    /// Where the loading screen's overall bar is to stand, from 0 to 1, while the scripts start over several frames.
    Base::Event<float> startProgress;

    /// The player has set a volume: the audio mixer's group, and its new scale.
    Base::Event<Text, float> volumeScale;

    /// The game's last tick in seconds, times the world's scale but not the battle's; 0 while paused.
    /// Battle time stands still until this is set.
    Base::Delegate<float()> gameFrameTime;

    /// The launcher's language codes for which the English pictures are shown; nothing while there is no launcher.
    Base::Delegate<std::optional<std::vector<std::string>>()> englishLanguages;

    [[nodiscard]] static ScriptHooks& Get() {
        static auto& hooks = *new ScriptHooks;
        return hooks;
    }
};

}  // namespace Torvik::Lua
