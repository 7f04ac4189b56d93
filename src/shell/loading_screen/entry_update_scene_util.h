#pragma once

#include "engine/scene/scene_object.h"

/// Switches the scenery that an application may ship for its updates, as the built-in template
/// "UpdatePrefab/EntryUpdateScene". Without one, nothing happens. Main thread only.
class EntryUpdateSceneUtil {
public:
    static inline Engine::Handle<Engine::SceneObject> UpdatePrefab;

    /// Enabling makes the object if there is none. Disabling hides it, or with `autodestroy` destroys it.
    static void SetEnable(bool enable, bool autodestroy);
};
