#pragma once

#include "engine/scene/component.h"

namespace Torvik::Experimental::Harnesses {

/// Every tenth frame, leaves a footprint through the footprint printer at a random spot of the ground within 5 units
/// of the origin in x and z, half a unit down, turned by a random angle about the vertical. Main thread only.
class NormapPrinterTest final : public Engine::Component {
private:
    void Update() override;
};

}  // namespace Torvik::Experimental::Harnesses
