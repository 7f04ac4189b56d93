#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Copies an object, live or a template, with all that is below it. The copy is named with "(Copy)" appended, and goes
/// under `parent` or else into the active scene. Components receive their registered stored fields, with references
/// into the original turned to the copy, before any of them is created. A component whose class cannot be created by
/// name is left out.
Handle<SceneObject> Clone(const SceneObject& original, Handle<Transform> parent = nullptr,
                          bool keepWorldPlacement = false);

/// As `Clone`, but the copy stays dormant, for the caller to adjust before placing it.
Handle<SceneObject> CloneDormant(const SceneObject& original);

/// Copies any engine object: a scene object as `Clone` does, a component by cloning its object, and anything else by
/// creating its class and handing over its stored fields.
Handle<EngineObject> CloneAny(const EngineObject& original);

}  // namespace Engine
