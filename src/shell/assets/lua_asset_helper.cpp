/*
 * Loads assets for scripts through the asset manager and keeps what they share: sprite records by
 * path, texts by number, and the counts held for buttons. Typed loads pass through AssetOf, which
 * turns a failed or mismatched request into a logged error and null. Sprites for renderers and
 * buttons go through RecordFor and LoadSpriteInfo, so that users of one path share a record and
 * its count. LateTick has to keep running, since it drops outdated button counts and unloads
 * sprites with none left. Panels come from the pool first and are cloned otherwise.
 */
#include "shell/assets/lua_asset_helper.h"

#include "base/log.h"
#include "engine/animation/state_chart.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/loop/application.h"
#include "engine/scene/cloning.h"
#include "engine/ui/widgets/text.h"
#include "rendering/behaviours/sprite_renderer_shield.h"
#include "resources/cache/resource_cache_loader.h"
#include "resources/requests/asset_manager.h"
#include "shell/assets/lua_panel_asset_pool.h"

namespace Torvik::Lua {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Framework::Asset::AssetManager;
using Request = LuaAssetHelper::Request;

/// What a request has loaded. `kind` is what the log calls it.
template <class T>
Handle<T> AssetOf(const Request& request, std::string_view kind, const std::string& path) {
    if (!request || request->hasError()) {
        Base::LogError("Lua LoadAsset {} {} : {}", kind, path, request ? request->error() : "there is no such asset");
        return nullptr;
    }
    // If a path is already loaded as a sprite and LoadMaterial asks for it, the request is valid
    // but As gives null. The reference that this load took is then given back here.
    if (!request->As<T>()) {
        // The path is shared with an earlier load, and the caller will have nothing to unload.
        Base::LogError("Lua LoadAsset {} {} : {}", kind, path,
                       request->isDone() ? "it is of another kind" : "it is still loading");
        AssetManager::Instance().UnloadAsset(path);
    }
    return request->As<T>();
}

template <class T>
Handle<T> Load(std::string_view kind, const std::string& path) {
    return AssetOf<T>(AssetManager::Instance().LoadAsset<T>(path, false), kind, path);
}

}  // namespace

LuaAssetHelper::LuaAssetHelper() {
    _spriteRefInfos.reserve(500);
    _destroyList.reserve(100);
    Engine::Application::OnShutDown() += {this, &LuaAssetHelper::EndRun};
}

// The holds are dropped without lowering any count, because the records they refer to are let go
// as well.
void LuaAssetHelper::EndRun() {
    _spriteRefInfos.clear();
    _idToString.clear();
    m_buttonHolds.clear();
}

Handle<SceneObject> LuaAssetHelper::LoadPrefab(Path path) {
    return Load<SceneObject>("prefab", path);
}

Handle<Engine::Sprite> LuaAssetHelper::LoadSprite(Path path) {
    return Load<Engine::Sprite>("sprite", path);
}

Handle<Engine::Material> LuaAssetHelper::LoadMaterial(Path path) {
    return Load<Engine::Material>("material", path);
}

Handle<Engine::StateChart> LuaAssetHelper::LoadAnimatorController(Path path) {
    return Load<Engine::StateChart>("animator controller", path);
}

Request LuaAssetHelper::LoadPrefabAsync(Path path, ObjectCallback callback) {
    // Path is a reference, but the capture copies the string itself. The request may finish long
    // after the caller's string is gone.
    const auto finish = [path, callback = std::move(callback)](const Request& request) {
        const auto prefab = AssetOf<SceneObject>(request, "sprite", path);
        if (callback) {
            callback(prefab);
        }
    };
    return AssetManager::Instance().LoadAssetAsync<SceneObject>(path, finish, false);
}

Request LuaAssetHelper::LoadAssetAsync(Path path, Base::Action<Handle<Engine::EngineObject>> callback) {
    // The asset is passed on under its base type, with no check of its kind; without a request the
    // callback gets null.
    const auto finish = [callback = std::move(callback)](const Request& request) {
        if (callback) {
            callback(request ? request->asset() : nullptr);
        }
    };
    return AssetManager::Instance().LoadAssetAsync<Engine::EngineObject>(path, finish, false);
}

Request LuaAssetHelper::LoadBundleAsync(Path path, Base::Action<const Request&> callback, bool weakReference) {
    return AssetManager::Instance().LoadBundleAsync(path, std::move(callback), weakReference);
}

void LuaAssetHelper::UnloadAsset(Path path) {
    AssetManager::Instance().UnloadAsset(path);
}

Handle<SceneObject> LuaAssetHelper::LoadPanelPrefabPool(Path path) {
    // A pooled panel is handed out as it is: no load takes place, and no further asset reference
    // is taken.
    if (const auto pooled = LuaPanelAssetPool::Instance().TryGet(path)) {
        return pooled;
    }
    if (const auto prefab = LoadPrefab(path)) {
        // The reference taken by LoadPrefab is kept after cloning and stands for the new panel.
        return Engine::Clone(*prefab);
    }
    Base::LogError("Lua LoadPanelPrefabPool prefab {}", path);
    return nullptr;
}

Request LuaAssetHelper::LoadPanelPrefabPoolAsync(Path path, ObjectCallback callback) {
    // Checked before anything else, so that a missing callback costs neither a pooled panel nor a
    // load.
    if (!callback) {
        throw Base::NullError("the panel's callback is null");
    }
    if (const auto pooled = LuaPanelAssetPool::Instance().TryGet(path)) {
        callback(pooled);
        return nullptr;
    }
    return LoadPrefabAsync(path, [this, path, callback = std::move(callback)](Handle<SceneObject> prefab) {
        if (callback) {
            callback(prefab ? Engine::Clone(*prefab) : nullptr);
        } else if (prefab) {
            // The scripts have ended meanwhile, so nobody would ever close this panel.
            UnloadAsset(path);
        }
    });
}

void LuaAssetHelper::UnLoadPanelPrefabPool(Path path, SceneObject& panel) {
    LuaPanelAssetPool::Instance().TrySet(path, panel);
}

void LuaAssetHelper::ClearPanelPrefabPool() {
    LuaPanelAssetPool::Instance().ClearAll();
}

std::shared_ptr<SpriteInfo> LuaAssetHelper::LoadSpriteInfo(Path path) {
    // Handing out a record does not raise its count. A caller that wants to keep the sprite has to
    // raise it before the next LateTick, which unloads a record still at 0.
    if (const auto cached = _spriteRefInfos.find(path); cached != _spriteRefInfos.end()) {
        return cached->second;
    }
    const auto sprite = Load<Engine::Sprite>("Sprite", path);
    // A failure is not stored, so the next request for this path tries to load it again.
    if (!sprite) {
        return nullptr;
    }
    const auto record = std::make_shared<SpriteInfo>();
    record->path = path;
    record->sprite = sprite;
    return _spriteRefInfos[path] = record;
}

// Callers have to tell three results apart. No path gives an optional that holds a null record,
// meaning "clear the target"; a failed load gives an empty optional, meaning "leave the target as
// it is"; otherwise the optional holds the record. So the optional is tested first and the pointer
// inside it second.
std::optional<std::shared_ptr<SpriteInfo>> LuaAssetHelper::RecordFor(OptionalPath path) {
    if (!path || path->empty()) {
        return nullptr;
    }
    const auto record = LoadSpriteInfo(*path);
    return record ? std::optional(record) : std::nullopt;
}

void LuaAssetHelper::SetSpriteRendererSprite(EngineEngine::TorvikSpriteRendererShield* shield, OptionalPath path) {
    if (!shield) {
        Base::LogError("Failed to set renderer sprite. TorvikSpriteRendererShield component cannot be null.");
    } else if (const auto record = RecordFor(path)) {
        // The record may be null here, which is how the shield is told to show nothing. The count
        // is not changed by this method.
        shield->SetSprite(*record);
    }
}

void LuaAssetHelper::SetButtonHighSpr(Engine::Ui::Button* button, OptionalPath path) {
    SetButtonSprite(button, &Engine::Ui::StateSprites::highlighted, path);
}

void LuaAssetHelper::SetButtonPressSpr(Engine::Ui::Button* button, OptionalPath path) {
    SetButtonSprite(button, &Engine::Ui::StateSprites::pressed, path);
}

void LuaAssetHelper::SetButtonSprite(Engine::Ui::Button* button, ButtonSlot slot, OptionalPath path) {
    if (!button) {
        Base::LogError("Failed to set image sprite. Image component cannot be null.");
        return;
    }
    // Tested before RecordFor, so that a button with another transition does not cause a load.
    if (button->GetTransition() != Engine::Ui::Transition::SpriteSwap) {
        return;
    }
    const auto loaded = RecordFor(path);
    if (!loaded) {
        return;
    }
    const std::shared_ptr<SpriteInfo>& record = *loaded;
    // The whole set is copied, one slot is changed and the set is written back, which leaves the
    // sprites of the other states as they were.
    Engine::Ui::StateSprites sprites = button->Sprites();
    sprites.*slot = record ? record->sprite : nullptr;
    button->SetSprites(sprites);

    const ButtonHold hold{button, slot, record};
    // Setting the same path twice on one slot counts once: the first call takes the count from 0
    // to 1 and stores the hold, the second finds an equal hold and changes nothing. Using that
    // sprite for the other slot as well makes a different hold, and the count becomes 2.
    if (record && std::ranges::find(m_buttonHolds, hold) == m_buttonHolds.end()) {
        ++record->reference;
        m_buttonHolds.push_back(hold);
    }
}

void LuaAssetHelper::SetImageSprite(Engine::Ui::Image& image, OptionalPath path) {
    // Makes no record in _spriteRefInfos, so LateTick has no part in unloading these images.
    Ilvo::ResourceCacheLoader::LoadImage(image, path);
}

// A missing label is ignored without a log entry. An unknown id is logged, and the label's text
// becomes empty.
void LuaAssetHelper::SetLabelText(Engine::Ui::Text* label, int id) {
    if (label) {
        label->SetText(GetLuaStrByID(id));
    }
}

std::string LuaAssetHelper::GetLuaStrByID(int id) const {
    const auto found = _idToString.find(id);
    if (found == _idToString.end()) {
        Base::LogError("Failed to get lua string by id: {}", id);
        return {};
    }
    return found->second;
}

void LuaAssetHelper::ReleaseButtonHolds() {
    // The predicate also lowers the count. That works because erase_if calls it exactly once for
    // each element, so a hold that is over gives back exactly the one count it took.
    std::erase_if(m_buttonHolds, [](const ButtonHold& hold) {
        const bool over = hold.IsOver();
        if (over) {
            --hold.record->reference;
        }
        return over;
    });
}

void LuaAssetHelper::LateTick(float /*deltaTime*/) {
    // Comes before the search for unused records, so that a sprite replaced on its last button
    // during this frame drops to 0 and is unloaded in this same tick.
    ReleaseButtonHolds();
    _destroyList.clear();
    for (const auto& [path, record] : _spriteRefInfos) {
        if (record->reference <= 0) {
            _destroyList.push_back(path);
        }
    }
    // Erasing inside the loop above would invalidate its iteration, so the paths are gathered
    // first. They are copies because erasing an entry destroys its key, and UnloadAsset still
    // needs the path afterwards.
    for (const std::string& path : _destroyList) {
        _spriteRefInfos.erase(path);
        UnloadAsset(path);
    }
}

}  // namespace Torvik::Lua
