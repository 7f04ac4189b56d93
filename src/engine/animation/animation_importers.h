#pragma once

namespace Engine {

/// Clips (".motion"), masks (".mask") and state charts (".chart"). The formats are in docs/animation.md.
void AddAnimationImporters();

}  // namespace Engine
