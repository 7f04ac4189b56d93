#pragma once

namespace Engine {

/// Clips (".motion"), masks (".mask"), state charts (".chart") and timelines (".timeline"). The formats are in
/// docs/animation.md.
void AddAnimationImporters();

}  // namespace Engine
