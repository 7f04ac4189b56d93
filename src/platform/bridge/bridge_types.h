#pragma once

#include <string>
#include <string_view>

#include "base/type_registry.h"

namespace Calvenport::Engine::SDK {

/// The bridge needs its types registered even without scripts: requests are written, and answers delivered, by name.
void RegisterBridgeTypes(Base::TypeRegistry& types);

// Its parts.
void RegisterRequestTypes(Base::TypeRegistry& types);
void RegisterBuilderTypes(Base::TypeRegistry& types);
[[nodiscard]] std::string FullName(std::string_view name);

}  // namespace Calvenport::Engine::SDK
