/*
 * Draws a mesh once for each slot that has a material, either at once through a `Painter` or later
 * through a `RenderQueue`. Both ways hand over the overrides in one order: the slot's block, the
 * block for all slots, then the caller's values. Blocks are passed as pointers into `m_blocks`, so
 * its entries must outlive the draw. Asking for own materials swaps shared ones for copies listed
 * in `m_owned`, which are destroyed with the renderer.
 */
#include "engine/graphics/renderer.h"

#include <fmt/format.h>

#include "engine/graphics/roster.h"

namespace Engine {

Handle<Material> Renderer::SharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(Handle<Material> material) {
    // Grows an empty list to one slot, so that `front` exists; further slots keep their materials.
    m_materials.resize(std::max<std::size_t>(m_materials.size(), 1));
    m_materials.front() = material;
}

const Renderer::Materials& Renderer::OwnMaterials() {
    for (Handle<Material>& material : m_materials) {
        MakeOwn(material);
    }
    return m_materials;
}

Handle<Material> Renderer::OwnMaterial() {
    if (!m_materials.empty()) {
        MakeOwn(m_materials.front());
    }
    return SharedMaterial();
}

void Renderer::MakeOwn(Handle<Material>& material) {
    // A material already in `m_owned` is kept, so repeated calls copy nothing. A shared material
    // in two slots gives two copies, since the second slot still holds the original.
    if (material && std::ranges::count(m_owned, material) == 0) {
        std::erase_if(m_owned, [](Handle<Material> owned) { return !owned; });
        material = m_owned.emplace_back(material->Copy());
    }
}

void Renderer::SetBlock(const PropertySet* block, int slot) {
    PropertySet& kept = KeptBlock(slot);
    if (block) {
        kept = *block;
    } else {
        kept.Clear();
    }
}

const PropertySet& Renderer::SetBlockValue(PropertyId id, PropertyValue value, int slot) {
    PropertySet& kept = KeptBlock(slot);
    kept.Set(id, std::move(value));
    return kept;
}

void Renderer::GetBlock(PropertySet& block, int slot) const {
    if (const PropertySet* kept = Block(slot)) {
        block = *kept;
    } else {
        block.Clear();
    }
}

PropertySet& Renderer::KeptBlock(int slot) {
    if (slot < kAllSlots) {
        throw std::out_of_range(fmt::format("there is no material slot {}", slot));
    }
    // Inserts an empty set for a new slot. A map's nodes stay in place, so pointers from `Block`
    // survive the insertion.
    return m_blocks[slot];
}

const PropertySet* Renderer::Block(int slot) const {
    const auto found = m_blocks.find(slot);
    return found != m_blocks.end() ? &found->second : nullptr;
}

// With this default, `DrawSubMesh` and `DrawSlots` draw nothing.
Handle<Mesh> Renderer::MeshToDraw(Matrix4& /*model*/, const Painter& /*painter*/) {
    return nullptr;
}

void Renderer::DrawSubMesh(Painter& painter, Handle<Material> material, int subMesh, int pass) {
    if (!material) {
        return;
    }
    Matrix4 model(1.0f);
    const Handle<Mesh> mesh = MeshToDraw(model, painter);
    if (mesh && subMesh >= 0 && subMesh < mesh->SubMeshCount()) {
        painter.Draw({mesh, material, model, subMesh, pass}, {Block(subMesh), Block(kAllSlots), nullptr});
    }
}

void Renderer::DrawSlots(Painter& painter, const PropertySet* values) {
    Matrix4 model(1.0f);
    const Handle<Mesh> mesh = MeshToDraw(model, painter);
    if (!mesh || mesh->SubMeshCount() == 0) {
        return;
    }
    // With 4 materials and 2 sub-meshes, slots 0 to 3 draw sub-meshes 0, 1, 1 and 1, yet each
    // takes the block of its own slot number.
    for (int slot = 0; slot < std::ssize(m_materials); ++slot) {
        if (const Handle<Material> material = m_materials[slot]) {
            painter.Draw({mesh, material, model, std::min(slot, mesh->SubMeshCount() - 1)},
                         {Block(slot), Block(kAllSlots), values});
        }
    }
}

void Renderer::OnEnable() {
    Roster<Renderer>::Join(*this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(*this);
}

void Renderer::OnDestroy() {
    // Copies that have since been replaced in their slots are still listed here, so they go too.
    for (const Handle<Material> material : m_owned) {
        DestroyNow(material);
    }
}

void Renderer::Enqueue(RenderQueue& queue, Handle<Mesh> mesh, const Matrix4& model, const PropertySet* values) const {
    if (!mesh) {
        return;
    }
    const Vector3 center = MapPoint(model, mesh->GetBounds().center);
    for (int slot = 0; slot < std::ssize(m_materials); ++slot) {
        if (const Handle<Material> material = m_materials[slot]) {
            queue.Add({material->EffectiveQueue(), sortingOrder, center},
                      {mesh, material, model, std::min(slot, mesh->SubMeshCount() - 1)},
                      {Block(slot), Block(kAllSlots), values});
        }
    }
}

}  // namespace Engine
