/*
 * Turns a checker texture on and off across skeletons and records what each had before. For a
 * skeleton with a mesh renderer, turning on just records and subscribes to onRebuilt, and
 * OnSkeleUpdated later writes the checker into the renderer's blocks; a canvas skeleton gets it at
 * once. Reset writes the records back and clears the three maps, so that the next round records
 * afresh. The block in mpb is scratch shared by OnSkeleUpdated and Reset, refilled for each slot.
 */
#include "ui/devtools/uv_checker.h"

#include "engine/scene/scene_object.h"

namespace Ilvo::Tools {
namespace {

using Engine::Handle;

/// The renderer's slots that a rebuild can reach: one for each shared material.
int SlotCount(const Engine::MeshRenderer& renderer) {
    return static_cast<int>(renderer.SharedMaterials().size());
}

/// The set without its value for `id`.
Engine::PropertySet Without(const Engine::PropertySet& set, Engine::PropertyId id) {
    Engine::PropertySet kept;
    for (const auto& [key, value] : set.Entries()) {
        // Values under other keys are carried over, so what else the block sets survives.
        if (!(key == id)) {
            kept.Set(key, value);
        }
    }
    return kept;
}

}  // namespace

UvChecker::~UvChecker() {
    // Its handler must not outlive it on a skeleton that does.
    for (const auto& [renderer, textures] : renderDic) {
        if (renderer) {
            if (const auto skeleton = renderer->Owner()->GetComponent<Engine::SkeletonMesh>()) {
                skeleton->onRebuilt -= {this, &UvChecker::OnSkeleUpdated};
            }
        }
    }
}

void UvChecker::UvCheck(Handle<Engine::Texture> texture) {
    if (!mpb) {
        mpb = std::make_unique<Engine::PropertySet>();
    }
    // The flag flips first, so the branch below reads the new state. On the press that switches
    // off, `texture` is not used.
    isCheckUv = !isCheckUv;
    if (!isCheckUv) {
        Reset();
    } else {
        // Must be set before DoCheck: canvas skeletons read it during the call, mesh skeletons at
        // their next rebuild.
        checkTex = texture;
        DoCheck();
    }
}

void UvChecker::DoCheck() {
    for (const Handle<Engine::SkeletonMesh>& item : Engine::SkeletonMesh::All()) {
        DoSkeletonAnimation(item);
    }
    for (const Handle<Engine::Ui::SkeletonGraphic>& item : Engine::Ui::SkeletonGraphic::All()) {
        DoSkeletonGraphic(item);
    }
}

void UvChecker::DoSkeletonAnimation(Handle<Engine::SkeletonMesh> item) {
    if (!item) {
        return;
    }
    const Handle<Engine::MeshRenderer> renderer = item->Owner()->GetComponent<Engine::MeshRenderer>();
    if (!renderer || renderer->SharedMaterials().empty()) {
        return;
    }
    // Once for each skeleton, however often it is recorded.
    item->onRebuilt -= {this, &UvChecker::OnSkeleUpdated};
    item->onRebuilt += {this, &UvChecker::OnSkeleUpdated};
    std::vector<Handle<Engine::Texture>> textures;
    for (const Handle<Engine::Material>& material : renderer->SharedMaterials()) {
        // A missing material still takes a place, so that the index stays the slot: materials A,
        // none, B are recorded as A's texture, null, B's texture, and Reset gives slot 2 the
        // texture of B.
        textures.push_back(material ? material->GetTexture(Engine::MainTextureId()) : nullptr);
    }
    // An existing record for this renderer is kept.
    renderDic.try_emplace(renderer, std::move(textures));
}

void UvChecker::OnSkeleUpdated(Handle<Engine::SkeletonMesh> skeletonRenderer) {
    if (!skeletonRenderer) {
        return;
    }
    const Handle<Engine::MeshRenderer> renderer = skeletonRenderer->Owner()->GetComponent<Engine::MeshRenderer>();
    if (!renderer) {
        return;
    }
    // DoSkeletonAnimation can be called, and so subscribe this handler, without UvCheck having
    // made the block.
    if (!mpb) {
        mpb = std::make_unique<Engine::PropertySet>();
    }
    for (int slot = 0; slot < SlotCount(*renderer); ++slot) {
        // Read, change, write: the slot's other properties go back together with the checker.
        renderer->GetBlock(*mpb, slot);
        mpb->SetTexture(Engine::MainTextureId(), checkTex);
        renderer->SetBlock(mpb.get(), slot);
    }
}

void UvChecker::DoSkeletonGraphic(Handle<Engine::Ui::SkeletonGraphic> item) {
    if (!item || !item->GetData() || item->GetData()->atlasAssets.empty()) {
        return;
    }
    // A second record would be of the checker: the first is what goes back.
    multRendersOverDic.try_emplace(item, item->TextureOverrides());
    for (const Handle<Engine::SkeletonAtlas>& atlas : item->GetData()->atlasAssets) {
        if (!atlas) {
            continue;
        }
        for (const Handle<Engine::Material>& material : atlas->materials) {
            if (material) {
                // The key is the material's own texture, the value what is drawn in its place.
                // Pages that share a texture share one entry.
                item->SetTextureOverride(material->GetTexture(Engine::MainTextureId()), checkTex);
            }
        }
    }
    // Recorded before the line below replaces it, and kept if there is a record already, as with
    // the override map.
    graphicsDic.try_emplace(item, item->OverrideTexture());
    item->SetOverrideTexture(checkTex);
}

void UvChecker::Reset() {
    if (!mpb) {
        mpb = std::make_unique<Engine::PropertySet>();
    }
    for (const auto& [renderer, textures] : renderDic) {
        if (!renderer) {
            continue;
        }
        // Unsubscribed before the textures go back, so that a later rebuild does not put the
        // checker on again.
        if (const auto skeleton = renderer->Owner()->GetComponent<Engine::SkeletonMesh>()) {
            skeleton->onRebuilt -= {this, &UvChecker::OnSkeleUpdated};
        }
        for (int slot = 0; slot < SlotCount(*renderer); ++slot) {
            renderer->GetBlock(*mpb, slot);
            // With two textures recorded and three slots now, slots 0 and 1 get theirs back and
            // slot 2 loses its entry.
            if (slot < static_cast<int>(textures.size())) {
                mpb->SetTexture(Engine::MainTextureId(), textures[slot]);
            } else {
                // A rebuild has added this material since: it had no texture of its own here, only the checker.
                *mpb = Without(*mpb, Engine::MainTextureId());
            }
            renderer->SetBlock(mpb.get(), slot);
        }
    }
    renderDic.clear();
    for (const auto& [graphic, overrides] : multRendersOverDic) {
        if (graphic) {
            // Cleared first, since the checker may have been set under textures that the recorded
            // map has no entry for; putting the record back alone would leave those in place.
            graphic->ClearTextureOverrides();
            for (const auto& [from, to] : overrides) {
                graphic->SetTextureOverride(from, to);
            }
        }
    }
    multRendersOverDic.clear();
    for (const auto& [graphic, texture] : graphicsDic) {
        if (graphic) {
            graphic->SetOverrideTexture(texture);
        }
    }
    graphicsDic.clear();
}

}  // namespace Ilvo::Tools
