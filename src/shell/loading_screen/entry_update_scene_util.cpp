/*
 * Creates the update scenery on first enabling, then shows, hides or destroys that one object.
 */
#include "shell/loading_screen/entry_update_scene_util.h"

#include "engine/assets/built_in.h"
#include "engine/scene/cloning.h"

void EntryUpdateSceneUtil::SetEnable(bool enable, bool autodestroy) {
    if (enable && !UpdatePrefab) {
        const auto scenery = Engine::BuiltIn::Load<Engine::SceneObject>("UpdatePrefab/EntryUpdateScene");
        UpdatePrefab = scenery ? Engine::Clone(*scenery) : nullptr;
    }
    if (!enable && autodestroy) {
        // The exchange empties the handle, so the next enabling makes a fresh object.
        Engine::Destroy(std::exchange(UpdatePrefab, nullptr));
    } else if (UpdatePrefab) {
        UpdatePrefab->SetActive(enable);
    }
}
