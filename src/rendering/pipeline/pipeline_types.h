/*
 * Declares the function that registers the post pipeline's types for scripts.
 */
#pragma once

#include "base/type_registry.h"

namespace Torvik::Graphics::RenderPipeline {

void RegisterPipelineTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Graphics::RenderPipeline
