#pragma once

#include "experimental/massive_shadows/shadow_geometry.h"

namespace Torvik::Experimental {

/// The tile's square of the atlas in pixels counted from the bottom left, as the atlas is read back.
inline Engine::Rect TileTargetPixels(int x, int y) {
    return {static_cast<float>(x * kTileSize), static_cast<float>(kAtlasSize - (y + 1) * kTileSize), kTileSize,
            kTileSize};
}

}  // namespace Torvik::Experimental
