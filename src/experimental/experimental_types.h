#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental {

/// Declares the experimental renderers: screen-space occlusion, tiled lighting, massive shadows, ocean water, run-time
/// texture compression, subsurface scattering, fluids and the small prototypes and test harnesses beside them.
void RegisterExperimentalTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental
