#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Graphics {

/// Also makes ".asset" files load as photostudio profiles.
void RegisterStudioTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics
