#pragma once

#include <optional>
#include <string>

#include "resources/cache/resource_holder_component.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Ilvo {

/// Puts a resource onto a component in one call, and has the component's object hold it until it is replaced or the
/// object is destroyed. Main thread only.
///
/// No path, or an empty one, lets go of what was there and clears the target. So does a synchronous load that fails; an
/// asynchronous one of an unknown path leaves the target as it is. A null cache stands for the default one.
struct ResourceCacheLoader {
    using Path = const std::optional<std::string>&;
    using Cache = ResourceCache*;
    using Button = Engine::Ui::Button;

    /// The instance goes under the owner's child "__loaded_prefab__".
    static void LoadPrefab(Engine::Transform& owner, Path path, bool stayWorldTrans, Cache cache = nullptr);
    static void LoadPrefabAsync(Engine::Transform& owner, Path path, bool stayWorldTrans, Cache cache = nullptr);
    static void LoadImage(Engine::Ui::Image& owner, Path path, Cache cache = nullptr);
    /// Never clears the image: it keeps its sprite until another has come.
    static void LoadImageAsync(Engine::Ui::Image& owner, Path path, Cache cache = nullptr);
    static void LoadRawImage(Engine::Ui::RawImage& owner, Path path, Cache cache = nullptr);
    static void LoadRawImageAsync(Engine::Ui::RawImage& owner, Path path, Cache cache = nullptr);
    static void LoadSprite(Engine::SpriteRenderer& owner, Path path, Cache cache = nullptr);
    static void LoadSpriteAsync(Engine::SpriteRenderer& owner, Path path, Cache cache = nullptr);

    /// `slot` is one of the holder's. Both do nothing unless the button swaps sprites.
    static void LoadButton(Button& owner, int slot, Path path, Cache cache = nullptr);
    static void LoadButtonAsync(Button& owner, int slot, Path path, Cache cache = nullptr);

    template <auto Load, int Slot>
    static void InSlot(Button& owner, Path path, Cache cache) {
        Load(owner, Slot, path, cache);
    }
    using Holder = ResourceHolderComponent;
    static constexpr auto LoadButtonHightlighted = &InSlot<&LoadButton, Holder::kButtonSlotHightlighted>;
    static constexpr auto LoadButtonHightlightedAsync = &InSlot<&LoadButtonAsync, Holder::kButtonSlotHightlighted>;
    static constexpr auto LoadButtonPress = &InSlot<&LoadButton, Holder::kButtonSlotPress>;
    static constexpr auto LoadButtonPressAsync = &InSlot<&LoadButtonAsync, Holder::kButtonSlotPress>;
    static constexpr auto LoadButtonDisable = &InSlot<&LoadButton, Holder::kButtonSlotDisable>;
    static constexpr auto LoadButtonDisableAsync = &InSlot<&LoadButtonAsync, Holder::kButtonSlotDisable>;

    // These let go of what was loaded onto the owner, and show an object that the caller keeps alive.
    /// The instance goes directly under the owner.
    static void SetPrefab(Engine::Transform& owner, Engine::SceneObject& instance, bool stayWorldTrans,
                          Cache cache = nullptr);
    static void SetImage(Engine::Ui::Image& owner, Engine::Handle<Engine::Sprite> sprite);
    static void SetRawImage(Engine::Ui::RawImage& owner, Engine::Handle<Engine::Texture> texture);
    static void SetSprite(Engine::SpriteRenderer& owner, Engine::Handle<Engine::Sprite> sprite);
};

}  // namespace Ilvo
