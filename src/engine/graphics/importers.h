#pragma once

namespace Engine {

/// Teaches the asset layer the graphics files that docs/graphics.md describes.
void AddGraphicsImporters();

}  // namespace Engine
