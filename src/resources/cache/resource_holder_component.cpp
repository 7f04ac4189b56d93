/*
 * Records which cache item each component and slot of an object holds, and supplies the actions
 * that put loaded objects onto targets. ResourceCacheLoader has MakeRef record an item after a
 * load; replacing the record, clearing it or destroying the component gives the item back through
 * its id. On a clone, OnCreate repeats the original's loads through the loader, so the new items
 * arrive in m_ResItems by the same route.
 */
#include "resources/cache/resource_holder_component.h"

#include <algorithm>

#include "base/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "resources/cache/resource_cache_loader.h"

namespace Ilvo {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::Transform;
using Engine::Ui::StateSprites;
using LoadAction = ResourceHolderComponent::LoadAction;

constexpr const char* kContainerName = "__loaded_prefab__";

/// Calls `apply` with the target and the loaded object as an `Asset`, for as long as the target lives.
template <class Asset, class Target>
LoadAction ActionOn(Target& target, auto apply) {
    // Holds a handle, not a reference, because an asynchronous load may finish after the target is
    // gone.
    return [alive = Handle<Target>(&target), apply](Handle<Engine::EngineObject> loaded, const auto& /*item*/) {
        if (alive && !alive->Owner()->IsDying()) {
            std::invoke(apply, *alive, loaded.As<Asset>());
        }
    };
}

Handle<Transform> ContainerOf(Transform& target) {
    Handle<Transform> container = target.Find(kContainerName);
    if (!container) {
        container = Engine::Create<SceneObject>(kContainerName)->GetTransform();
        container->SetParent(&target, true);
    }
    return container;
}

void GiveBack(const ResourceHolderComponent::ResItem& record) {
    if (ResourceCache::ItemPtr item; ResourceCache::TryGetCacheItem(record.id, item)) {
        Base::Guarded([&] { item->Release(); });
    }
}

}  // namespace

Handle<ResourceHolderComponent> ResourceHolderComponent::Get(SceneObject& object) {
    return object.GetOrAddComponent<ResourceHolderComponent>();
}

Handle<ResourceHolderComponent> ResourceHolderComponent::Get(const Component& component) {
    return Get(*component.Owner());
}

bool ResourceHolderComponent::MakeRef(const Component& owner, const ResourceCache::Item& item, int slot) {
    MakeUnref(owner, slot);
    m_ResItems.push_back({const_cast<Component*>(&owner), item.id, slot});
    return true;
}

bool ResourceHolderComponent::MakeUnref(const Component& owner, int slot) {
    const auto isThere = [&](const ResItem& record) { return record.owner == &owner && record.slot == slot; };
    // A load or a release made on a clone before OnCreate overrides the inherited load, which is
    // then not repeated.
    std::erase_if(m_inherited, isThere);
    const auto found = std::ranges::find_if(m_ResItems, isThere);
    if (found == m_ResItems.end()) {
        return false;
    }
    const ResItem record = *found;
    // Erased before the item is released, so a call that comes back here during the release cannot
    // give it back twice.
    m_ResItems.erase(found);
    GiveBack(record);
    return true;
}

LoadAction ResourceHolderComponent::_LoadAction(Transform& target, bool keepWorldPlacement) {
    return ActionOn<SceneObject>(target, [keepWorldPlacement](Transform& parent, Handle<SceneObject> instance) {
        const Handle<Transform> container = ContainerOf(parent);
        // Must precede the attachment: done afterwards on an empty container, it would take
        // Child(0), the new instance, straight out again.
        _RemoveOrDestroyPrefab(parent, false);
        if (instance) {
            instance->GetTransform()->SetParent(container, keepWorldPlacement);
        }
    });
}

LoadAction ResourceHolderComponent::_LoadAction(Engine::Ui::Image& target) {
    return ActionOn<Sprite>(target, [](Engine::Ui::Image& image, Handle<Sprite> sprite) {
        if (sprite) {
            image.SetSprite(sprite);
        }
    });
}

LoadAction ResourceHolderComponent::_LoadAction(Engine::Ui::RawImage& target) {
    return ActionOn<Engine::Texture>(target, &Engine::Ui::RawImage::SetTexture);
}

LoadAction ResourceHolderComponent::_LoadAction(Engine::SpriteRenderer& target) {
    return ActionOn<Sprite>(target, [](auto& renderer, Handle<Sprite> sprite) { renderer.sprite = sprite; });
}

LoadAction ResourceHolderComponent::_LoadAction(Engine::Ui::Button& target, int slot) {
    // The order has to match the kButtonSlot constants 0, 1 and 2. `at` throws while the action is
    // being made, before the loader has taken an item.
    constexpr std::array kSlots{&StateSprites::highlighted, &StateSprites::pressed, &StateSprites::disabled};
    return ActionOn<Sprite>(target, [state = kSlots.at(slot)](Engine::Ui::Button& button, Handle<Sprite> sprite) {
        // Read when the action runs, so that slots loaded at the same time keep each other's
        // sprites.
        StateSprites sprites = button.Sprites();
        sprites.*state = sprite;
        button.SetSprites(sprites);
    });
}

void ResourceHolderComponent::_RemoveOrDestroyPrefab(Transform& target, bool destroy) {
    const Handle<Transform> container = target.Find(kContainerName);
    if (!container || container->ChildCount() == 0) {
        return;
    }
    if (destroy) {
        Engine::Destroy(container->Child(0)->Owner());
    } else {
        // The instance may still belong to a cache item, so it is only detached.
        container->Child(0)->SetParent(nullptr, true);
    }
}

void ResourceHolderComponent::OnCreate() {
    // The exchange empties m_inherited first, since a repeated load ends in MakeUnref, which
    // erases from that list and would upset the iteration.
    for (const ResItem& record : std::exchange(m_inherited, {})) {
        Base::Guarded([&] { RepeatLoad(record); });
    }
}

void ResourceHolderComponent::OnDestroy() {
    std::ranges::for_each(std::exchange(m_ResItems, {}), &GiveBack);
}

void ResourceHolderComponent::RepeatLoad(const ResItem& record) {
    using Loader = ResourceCacheLoader;
    ResourceCache::ItemPtr item;
    if (!record.owner || !ResourceCache::TryGetCacheItem(record.id, item) || !item->res) {
        return;
    }
    const std::string path = item->res->path();
    // A clone of a finished load is filled at once; one of a pending load waits as the original
    // does.
    const bool now = item->isDone();
    // The same cache as the original's. It has to be passed explicitly: default arguments do not
    // apply through the function pointers below.
    ResourceCache* const cache = item->cache.get();
    if (const auto transform = record.owner.As<Transform>()) {
        // Cloning has copied the original's instance as well, and no item owns that copy. Left in
        // place, it would be moved to the scene's root by the load action.
        _RemoveOrDestroyPrefab(*GetTransform(), true);
        (now ? Loader::LoadPrefab : Loader::LoadPrefabAsync)(*transform, path, item->prefabKeepWorld, cache);
    } else if (const auto image = record.owner.As<Engine::Ui::Image>()) {
        (now ? Loader::LoadImage : Loader::LoadImageAsync)(*image, path, cache);
    } else if (const auto button = record.owner.As<Engine::Ui::Button>()) {
        (now ? Loader::LoadButton : Loader::LoadButtonAsync)(*button, record.slot, path, cache);
    } else if (const auto rawImage = record.owner.As<Engine::Ui::RawImage>()) {
        (now ? Loader::LoadRawImage : Loader::LoadRawImageAsync)(*rawImage, path, cache);
    } else if (const auto renderer = record.owner.As<Engine::SpriteRenderer>()) {
        (now ? Loader::LoadSprite : Loader::LoadSpriteAsync)(*renderer, path, cache);
    }
}

}  // namespace Ilvo
