#pragma once

#include <string>

#include "base/delegate.h"
#include "engine/loop/task.h"

namespace Engine {
class Sprite;
}

namespace Ilvo {

/// A table of all the sprites of one bundle, for placeholders that must be there at once. Each load that succeeds
/// replaces the table, and keeps its bundle for the rest of the run. Main thread only.
class ResourceCacheMiniImage {
public:
    static void InitMiniImage(const std::string& bundleName);
    /// Downloads the bundle first if need be, which is the first half of `progress`. Both callbacks must be given.
    static void InitMiniImageAsync(std::string bundleName, Base::Action<bool> finish, Base::Action<float> progress);

    /// By the path exactly as the manifest spells it; null if the table does not have it.
    [[nodiscard]] static Engine::Handle<Engine::Sprite> Load(const std::string& spritePath);

private:
    static Engine::Task _LoadMiniImageImpl(std::string bundleName, Base::Action<bool> finish,
                                           Base::Action<float> progress);
};

}  // namespace Ilvo
