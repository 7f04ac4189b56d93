/*
 * Declares the call that enters the widgets into a type registry.
 */
#pragma once

#include "base/type_registry.h"

namespace Engine::Ui {

void RegisterWidgetTypes(Base::TypeRegistry& types);

}  // namespace Engine::Ui
