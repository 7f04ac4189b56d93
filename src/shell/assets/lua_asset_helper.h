#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "core/singletons/singleton.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "resources/requests/asset_request.h"
#include "script/ui/sprite_info.h"

namespace Engine {
class StateChart;
class Material;
}  // namespace Engine
namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui
namespace EngineEngine {
class TorvikSpriteRendererShield;
}

namespace Torvik::Lua {

/// The scripts' way to their assets, on top of the asset manager. A load that fails logs an error and gives null.
/// Main thread only.
class LuaAssetHelper final : public Ilvo::Singleton<LuaAssetHelper> {
public:
    using SpriteInfo = Lua::SpriteInfo;
    using Path = const std::string&;
    using OptionalPath = const std::optional<std::string>&;
    using Request = Framework::Asset::AssetRequestPtr;
    using ObjectCallback = Base::Action<Engine::Handle<Engine::SceneObject>>;

    LuaAssetHelper();

    // Plain loads. Each takes a reference, which `UnloadAsset` gives back.

    /// A template, to be cloned.
    Engine::Handle<Engine::SceneObject> LoadPrefab(Path path);
    Engine::Handle<Engine::Sprite> LoadSprite(Path path);
    Engine::Handle<Engine::Material> LoadMaterial(Path path);
    Engine::Handle<Engine::StateChart> LoadAnimatorController(Path path);
    /// For an unknown path these three call back at once, and give no request.
    Request LoadPrefabAsync(Path path, ObjectCallback callback);
    Request LoadAssetAsync(Path path, Base::Action<Engine::Handle<Engine::EngineObject>> callback);
    Request LoadBundleAsync(Path path, Base::Action<const Request&> callback, bool weakReference);
    void UnloadAsset(Path path);

    // Panels: each comes out of `LuaPanelAssetPool`, or else is cloned from its template.

    Engine::Handle<Engine::SceneObject> LoadPanelPrefabPool(Path path);
    /// For a pooled panel it calls back at once, and gives no request.
    Request LoadPanelPrefabPoolAsync(Path path, ObjectCallback callback);
    void UnLoadPanelPrefabPool(Path path, Engine::SceneObject& panel);
    void ClearPanelPrefabPool();

    // Sprites. No path, or an empty one, clears the target.

    /// One record serves all who ask for a path. It is unloaded by the first late tick at which nobody holds it.
    std::shared_ptr<SpriteInfo> LoadSpriteInfo(Path path);
    void SetSpriteRendererSprite(EngineEngine::TorvikSpriteRendererShield* shield, OptionalPath path);
    /// Both leave a button alone unless it swaps sprites.
    void SetButtonHighSpr(Engine::Ui::Button* button, OptionalPath path);
    void SetButtonPressSpr(Engine::Ui::Button* button, OptionalPath path);
    /// Through the default resource cache.
    void SetImageSprite(Engine::Ui::Image& image, OptionalPath path);

    // Texts that a script hands over once, and from then on names by a number.

    void AddLuaStrByID(int id, std::string text) { _idToString[id] = std::move(text); }
    void RemoveLuaStrByID(int id) { _idToString.erase(id); }
    void SetLabelText(Engine::Ui::Text* label, int id);
    void SetImageSpriteByPathID(Engine::Ui::Image& image, int id) { SetImageSprite(image, GetLuaStrByID(id)); }

    void Tick(float /*deltaTime*/) {}
    /// Unloads the sprites that nobody holds.
    void LateTick(float deltaTime);

    /// At the application's shutdown: the records, texts and panels belong to the run that ended, and so do the asset
    /// references that they stood for.
    void EndRun();

private:
    using ButtonSlot = Engine::Handle<Engine::Sprite> Engine::Ui::StateSprites::*;

    /// A count that is held on a button's behalf, for as long as the button has that sprite in that slot.
    struct ButtonHold {
        [[nodiscard]] bool IsOver() const { return !button || button->Sprites().*slot != record->sprite; }
        bool operator==(const ButtonHold&) const = default;

        Engine::Handle<Engine::Ui::Button> button;
        ButtonSlot slot;
        std::shared_ptr<SpriteInfo> record;
    };

    [[nodiscard]] std::string GetLuaStrByID(int id) const;
    /// Null for no path, and nothing when the load fails.
    [[nodiscard]] std::optional<std::shared_ptr<SpriteInfo>> RecordFor(OptionalPath path);
    void SetButtonSprite(Engine::Ui::Button* button, ButtonSlot slot, OptionalPath path);
    void ReleaseButtonHolds();

    Base::StringMap<std::shared_ptr<SpriteInfo>> _spriteRefInfos;
    std::vector<std::string> _destroyList;
    std::unordered_map<int, std::string> _idToString;
    std::vector<ButtonHold> m_buttonHolds;
};

}  // namespace Torvik::Lua
