#pragma once

#include <optional>
#include <string>

#include "base/event.h"

namespace Engine {
class SceneObject;
}

namespace Ilvo {

/// Where the modules above this one plug in. All are raised on the main thread, and none needs a subscriber. The
/// application's shutdown empties them all, so that the wiring of the next start is the only one.
struct ResourceHooks {
    using Text = const std::string&;

    /// A step of the start-up funnel, for the analytics: act id and act name.
    Base::Event<Text, Text> gameLogEventStart;
    /// Any other record: event id, key, classified id, classified name, act id and act name.
    Base::Event<Text, Text, Text, Text, Text, Text> gameLogEvent;
    /// The activity timer: act id and act name, and at the end the JSON text of further details.
    Base::Event<Text, Text> statisticsBegin;
    Base::Event<Text> statisticsEnd;

    /// The file system's reports: a track, an event, and one or three keys, each followed by its value.
    Base::Event<Text, Text, Text, Text> reportJson;
    Base::Event<Text, Text, Text, Text, Text, Text, Text, Text> reportJson3;
    /// How far the file system's validation has come, from 0 to 1: for the loading screen's total progress bar.
    Base::Event<float> validationProgress;

    /// A cache has made this object from a template; its particle systems are still at full quality.
    Base::Event<Base::Handle<Engine::SceneObject>> instantiated;

    /// A scene has come or gone, so whatever is derived from the light probes of all scenes is out of date.
    Base::Event<> lightProbesChanged;

    /// What the scripts' table "UISound" holds under a key; nothing while there is no such table or entry.
    Base::Delegate<std::optional<std::string>(Text)> findScriptSound;

    /// Whether the device is on a carrier's network. The exception: background downloads ask on their own threads, so
    /// this is set before any of them starts.
    Base::Delegate<bool()> isCarrierDataNetwork;

    [[nodiscard]] static ResourceHooks& Get();
};

}  // namespace Ilvo
