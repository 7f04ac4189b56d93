#pragma once

#include "engine/assets/asset_file.h"

namespace Engine {

/// Makes a template of a glTF file's default scene: a root, and an object below it for each node. The meshes,
/// materials, textures and clips are the asset's parts. With skins or clips, the root has an animation controller.
/// Throws for a malformed file.
void ImportModel(AssetFile& file);

}  // namespace Engine
