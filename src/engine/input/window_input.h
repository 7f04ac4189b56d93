#pragma once

namespace Engine::Input {

/// From now on the window's touches, mouse, keys and typed text are injected. A second call changes nothing; it does no
/// harm headless.
void ListenToWindow();

}  // namespace Engine::Input
