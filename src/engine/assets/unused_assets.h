#pragma once

#include "engine/assets/asset_store.h"

namespace Engine {

/// Destroys the assets that outlived their bundle (`Bundle::Unload(false)`) once nothing refers to any of that
/// bundle's: no stored field of an engine object, and no asset of another bundle. Handles are weak, so one held
/// anywhere else does not count; that is why the assets of a bundle that is still loaded are left alone. It walks every
/// object.
void UnloadUnusedAssets();

/// For a bundle that unloads and leaves its assets behind.
void KeepWhileUsed(const AssetStore& store);

}  // namespace Engine
