/*
 * Declares the function that adds the snapshot types to a registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics::UI {

void RegisterSnapshotTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics::UI
