#pragma once

#include <string>

#include "base/ordered_map.h"
#include "core/singletons/singleton.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Lua {

/// Keeps closed panels for their next opening, one for each template's path. A pooled panel stands for one reference
/// of that path in the asset manager, which the pool gives back when the panel is destroyed. Main thread only.
class LuaPanelAssetPool final : public Ilvo::Singleton<LuaPanelAssetPool> {
public:
    /// Beyond this many, the panel that was pooled longest ago is destroyed.
    static inline int CapacitySize = 10;

    LuaPanelAssetPool();

    /// Takes the panel out of the pool; null if it has none for that path.
    [[nodiscard]] Engine::Handle<Engine::SceneObject> TryGet(const std::string& key);
    /// Takes the panel as it is: hiding it is up to the caller. A second panel of one path is an error, and is
    /// destroyed.
    void TrySet(const std::string& key, Engine::SceneObject& instance);
    void ClearAll();
    /// Forgets the panels without destroying them: their scenes and the asset manager go with the run that ends.
    void EndRun() { m_cache.clear(); }

private:
    /// Oldest first.
    Base::OrderedMap<std::string, Engine::Handle<Engine::SceneObject>> m_cache;
};

}  // namespace Torvik::Lua
