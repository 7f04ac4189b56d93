#pragma once

#include <string>

#include "base/object.h"
#include "engine/graphics/sprite.h"

namespace Torvik::Lua {

/// A sprite that the scripts' asset helper has loaded, shared by all who show it. Whoever starts to show it raises
/// `reference`, and lowers it again on letting go; the helper unloads a sprite that nobody holds.
struct SpriteInfo final : Base::Object {
    int reference = 0;
    std::string path;
    Engine::Handle<Engine::Sprite> sprite;
};

}  // namespace Torvik::Lua
