/*
 * Swaps the sprite shown on a renderer and keeps the records' holder counts in step: each record
 * taken adds one, and giving it up, by a swap or on destruction, takes one off.
 */
#include "rendering/behaviours/sprite_renderer_shield.h"

#include "engine/scene/scene_object.h"

namespace EngineEngine {

void TorvikSpriteRendererShield::SetSprite(Base::Nullable<Torvik::Lua::SpriteInfo> info) {
    TakeRenderer();
    if (info.get() == _curSpriteInfo.get()) {
        return;
    }
    if (_curSpriteInfo) {
        --_curSpriteInfo->reference;
    }
    if (info) {
        ++info->reference;
    }
    _renderer->sprite = info ? info->sprite : nullptr;
    _curSpriteInfo = std::move(info);
}

void TorvikSpriteRendererShield::OnDestroy() {
    // Emptied by the exchange, so the count is given back just once.
    if (const auto held = std::exchange(_curSpriteInfo, nullptr)) {
        --held->reference;
        if (_renderer) {
            _renderer->sprite = nullptr;
        }
    }
}

void TorvikSpriteRendererShield::TakeRenderer() {
    _renderer = Owner()->GetOrAddComponent<Engine::SpriteRenderer>();
}

}  // namespace EngineEngine
