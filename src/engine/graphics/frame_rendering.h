#pragma once

#include "base/event.h"
#include "engine/graphics/command_list.h"

namespace Engine {

/// Clears the screen, renders the running cameras by depth and raises `OnOverlay`. An open device does this in
/// `Phase::Cameras` of every frame.
void RenderFrame();

/// The moment for screen-space canvases to call `DrawOverlay`. Never raised without a device.
[[nodiscard]] Base::Event<>& OnOverlay();

/// Plays the list now, over all that is on the screen. Positions are screen pixels from the bottom-left corner.
void DrawOverlay(const CommandList& commands);

}  // namespace Engine
