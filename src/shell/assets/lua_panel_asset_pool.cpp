#include "shell/assets/lua_panel_asset_pool.h"

#include "base/log.h"
#include "engine/loop/application.h"
#include "resources/requests/asset_manager.h"

namespace Torvik::Lua {
namespace {

using Panel = Engine::Handle<Engine::SceneObject>;

void Discard(const std::string& key, Panel panel) {
    Engine::Destroy(panel);
    Framework::Asset::AssetManager::Instance().UnloadAsset(key);
}

}  // namespace

LuaPanelAssetPool::LuaPanelAssetPool() {
    Engine::Application::OnShutDown() += {this, &LuaPanelAssetPool::EndRun};
}

Panel LuaPanelAssetPool::TryGet(const std::string& key) {
    const auto found = m_cache.find(key);
    if (found == m_cache.end()) {
        return nullptr;
    }
    const Panel panel = found->second;
    m_cache.erase(found);
    if (!panel) {
        // It went with its scene or its parent.
        Discard(key, panel);
    }
    return panel;
}

void LuaPanelAssetPool::TrySet(const std::string& key, Engine::SceneObject& instance) {
    if (const Panel pooled = TryGet(key)) {
        m_cache[key] = pooled;
        if (pooled != &instance) {
            Base::LogError("LuaPanelAssetPool:{0} Already In pool ", key);
            Discard(key, &instance);
        }
        return;
    }
    m_cache[key] = &instance;
    if (std::ssize(m_cache) > CapacitySize) {
        const auto [oldestKey, oldest] = *m_cache.begin();
        m_cache.erase(oldestKey);
        Discard(oldestKey, oldest);
    }
}

void LuaPanelAssetPool::ClearAll() {
    for (const auto& [key, panel] : std::exchange(m_cache, {})) {
        Discard(key, panel);
    }
}

}  // namespace Torvik::Lua
