#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "engine/graphics/render_queue.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

namespace Ui {
class Canvas;
}

/// A component that cameras draw. It has a material for each slot: slot n draws sub-mesh n, slots beyond the last
/// sub-mesh draw that one again, and a sub-mesh without a material is not drawn.
///
/// A subclass that overrides `OnEnable`, `OnDisable` or `OnDestroy` calls this class's too.
class Renderer : public Component {
public:
    using Materials = std::vector<Handle<Material>>;

    /// The materials as they are, which other renderers may use too.
    [[nodiscard]] const Materials& SharedMaterials() const noexcept { return m_materials; }
    void SetSharedMaterials(Materials materials) { m_materials = std::move(materials); }
    /// Of the first slot.
    [[nodiscard]] Handle<Material> SharedMaterial() const;
    void SetSharedMaterial(Handle<Material> material);

    /// First replaces each shared material by a copy that is this renderer's alone and is destroyed with it.
    const Materials& OwnMaterials();
    Handle<Material> OwnMaterial();

    static constexpr int kAllSlots = -1;
    /// Copies values that override the material's; null removes them. A slot's go before those for all slots.
    void SetBlock(const PropertySet* block, int slot = kAllSlots);
    /// Makes `block` a copy of what was set for that slot.
    void GetBlock(PropertySet& block, int slot = kAllSlots) const;
    /// Sets one value among those set for that slot, keeping the others, and gives them all.
    const PropertySet& SetBlockValue(PropertyId id, PropertyValue value, int slot = kAllSlots);

    /// In the world. A camera skips a renderer whose bounds it does not see.
    [[nodiscard]] virtual Bounds GetBounds() const = 0;
    /// Adds what `camera` is to draw, usually through `Enqueue`.
    virtual void Collect(const Camera& camera, RenderQueue& queue) = 0;
    /// The mesh as it would be drawn at this moment from the point of view of `painter`, and its placement in the
    /// world: a skinned one in its present pose, particles turned to that viewer. Null for a renderer that draws no
    /// mesh.
    [[nodiscard]] virtual Handle<Mesh> MeshToDraw(Matrix4& model, const Painter& painter);
    /// Draws sub-mesh `subMesh` as it would be drawn now, but with `material`, under the values that the blocks of
    /// that slot hold now. Nothing for an absent material or a sub-mesh that the mesh lacks.
    void DrawSubMesh(Painter& painter, Handle<Material> material, int subMesh, int pass = kAllPasses);
    /// Draws every slot with its material, as a camera would draw it now. `values` go after the blocks and before the
    /// materials.
    void DrawSlots(Painter& painter, const PropertySet* values = nullptr);
    /// While a canvas draws it among its graphics, in their order (see `Ui::RendererInCanvas`), cameras leave it out.
    [[nodiscard]] bool IsDrawnByCanvas() const noexcept { return m_drawnByCanvas; }

    int sortingOrder = 0;
    /// Which baked light it has, or -1, and the scale (x, y) and offset (z, w) of its part of that.
    int lightmapIndex = -1;
    Vector4 lightmapTiling = kNoTiling;
    /// Raised for each camera that is about to draw it. A handler may render another camera.
    Base::Event<Handle<Camera>> onWillRender;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    [[nodiscard]] bool CreatesWhileInactive() const override { return true; }

    /// Adds a draw for each slot. `values` go after the blocks and before the material.
    void Enqueue(RenderQueue& queue, Handle<Mesh> mesh, const Matrix4& model,
                 const PropertySet* values = nullptr) const;

private:
    friend Ui::Canvas;

    [[nodiscard]] const PropertySet* Block(int slot) const;
    /// Made empty if there was none. Throws for a slot below `kAllSlots`.
    PropertySet& KeptBlock(int slot);
    void MakeOwn(Handle<Material>& material);

    Materials m_materials;
    Materials m_owned;
    /// Entries are emptied but never erased, since a render in progress points at them.
    std::map<int, PropertySet> m_blocks;
    bool m_drawnByCanvas = false;
};

}  // namespace Engine
