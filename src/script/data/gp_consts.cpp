/*
 * Looks up scene names by id in the data table "global_scene", which is read through the data pool
 * at the first request and then kept until shutdown. The named scenes use the same lookup and add
 * a fallback.
 */
#include "script/data/gp_consts.h"

#include <unordered_map>

#include "engine/loop/application.h"
#include "script/data/data_pool_proxy.h"

namespace Gameplay {
namespace {

using SceneNames = std::unordered_map<int, std::optional<std::string>>;

SceneNames ReadSceneNames() {
    SceneNames names;
    for (const auto& row : DataPoolProxy::Instance().GetDataList("global_scene")) {
        const int id = row->GetInt("templateID");
        // A row without "battleScene" is still stored, with no name, so its id counts as taken.
        if (!names.emplace(id, row->GetString("battleScene")).second) {
            throw std::invalid_argument(fmt::format("The data table global_scene has the templateID {} twice", id));
        }
    }
    return names;
}

/// Read from the tables of one run: a game started again in the same process may have other tables.
std::optional<SceneNames>& SceneNameCache() {
    static std::optional<SceneNames> cache;
    [[maybe_unused]] static const bool forgottenAtShutdown = (
        Engine::Application::OnShutDown() += [] { cache.reset(); }, true);
    return cache;
}

}  // namespace

std::optional<std::string> GP_Consts::Get_SCENE_NAME(int id) {
    std::optional<SceneNames>& sceneNameCacheDict = SceneNameCache();
    if (!sceneNameCacheDict) {
        // Assigned only after the whole table was read, so an exception leaves the cache unset and
        // the next call reads again. The tables must be loaded before the first call.
        sceneNameCacheDict = ReadSceneNames();
    }
    const auto found = sceneNameCacheDict->find(id);
    return found == sceneNameCacheDict->end() ? std::nullopt : found->second;
}

std::string GP_Consts::SceneName::operator()() const {
    // An unknown id, a missing name and an empty name all lead to the fallback.
    const std::string name = Get_SCENE_NAME(id).value_or("");
    return name.empty() ? std::string(fallback) : name;
}

}  // namespace Gameplay
