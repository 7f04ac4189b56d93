#pragma once

#include <memory>
#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "script/ui/sprite_info.h"

namespace EngineEngine {

/// Shows a sprite of the scripts' cache on its object's sprite renderer, which it adds if there is none, and counts as
/// one of the record's holders for as long as it does.
class TorvikSpriteRendererShield final : public Engine::Component {
public:
    /// Null shows nothing.
    void SetSprite(Base::Nullable<Torvik::Lua::SpriteInfo> info);

    // For the tools that make templates.
    bool _isBundleSprite = false;
    std::string _spritePath;

private:
    void OnCreate() override { TakeRenderer(); }
    void OnDestroy() override;
    /// A record that was set on an object that never became active is given back too.
    [[nodiscard]] bool CreatesWhileInactive() const override { return true; }

    void TakeRenderer();

    Engine::Handle<Engine::SpriteRenderer> _renderer;
    std::shared_ptr<Torvik::Lua::SpriteInfo> _curSpriteInfo;
};

}  // namespace EngineEngine
