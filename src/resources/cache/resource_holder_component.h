#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "resources/cache/resource_cache.h"

namespace Engine {
class SpriteRenderer;
}

namespace Engine::Ui {
class Button;
class Image;
class RawImage;
}  // namespace Engine::Ui

namespace Ilvo {

/// Ties cache items to the life of a scene object: one for each of its components and slots that `ResourceCacheLoader`
/// has loaded onto. A clone repeats the loads, and so holds items of its own.
class ResourceHolderComponent final : public Engine::Component {
public:
    using LoadAction = ResourceCache::Callback;

    static constexpr int kButtonSlotHightlighted = 0;
    static constexpr int kButtonSlotPress = 1;
    static constexpr int kButtonSlotDisable = 2;

    struct ResItem {
        Engine::Handle<Engine::Component> owner;
        /// Of the cache item.
        int id = -1;
        int slot = -1;
    };

    /// Adds one if the object has none.
    static Engine::Handle<ResourceHolderComponent> Get(Engine::SceneObject& object);
    static Engine::Handle<ResourceHolderComponent> Get(const Engine::Component& component);

    /// Gives back the item that was recorded there before.
    bool MakeRef(const Engine::Component& owner, const ResourceCache::Item& item, int slot);
    /// Gives the item back; false if there is none.
    bool MakeUnref(const Engine::Component& owner, int slot);

    /// What a clone receives.
    [[nodiscard]] std::vector<ResItem> ResItems() const { return m_inherited.empty() ? m_ResItems : m_inherited; }
    /// The records of the original, whose loads are repeated when this component is created.
    void Inherit(std::vector<ResItem> records) { m_inherited = std::move(records); }

    // What puts a loaded object onto each kind of target. An action does nothing once its target has been destroyed.
    // An object of the wrong class, or none, clears the target; only an image then keeps what it has.

    /// Attaches an instance to the target's child "__loaded_prefab__", in place of the one that is there.
    [[nodiscard]] static LoadAction _LoadAction(Engine::Transform& target, bool keepWorldPlacement);
    [[nodiscard]] static LoadAction _LoadAction(Engine::Ui::Image& target);
    [[nodiscard]] static LoadAction _LoadAction(Engine::Ui::RawImage& target);
    [[nodiscard]] static LoadAction _LoadAction(Engine::SpriteRenderer& target);
    /// Throws for a slot that buttons do not have.
    [[nodiscard]] static LoadAction _LoadAction(Engine::Ui::Button& target, int slot);

    /// Destroys the instance that was attached to the target, or else moves it to the scene's root.
    static void _RemoveOrDestroyPrefab(Engine::Transform& target, bool destroy);

private:
    /// An object that is never activated must give its items back too.
    [[nodiscard]] bool CreatesWhileInactive() const override { return true; }
    void OnCreate() override;
    void OnDestroy() override;

    void RepeatLoad(const ResItem& record);

    std::vector<ResItem> m_ResItems;
    /// Their items are the original's, and never to be given back from here.
    std::vector<ResItem> m_inherited;
};

}  // namespace Ilvo
