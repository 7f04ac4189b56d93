#pragma once

#include <vector>

#include "engine/graphics/command_list.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/graphic.h"

namespace Engine::Ui {

/// What a mask's graphic does in the stencil: nothing, opening its shape for what lies below, or closing it again.
enum class MaskStep { None, Open, Close };

/// Merges meshes, in the order given, into one mesh and as few draws as that order allows.
///
/// The canvas's own shader samples a texture and the glyph atlas side by side, so text and plain shapes join any draw.
/// Only another texture or another material starts a new one.
class Batcher {
public:
    struct Look {
        Paint paint = Paint::Plain;
        Handle<Texture> texture;
        Handle<Material> material;
        Color tint = kWhite;
        /// How many masks it lies within, and its own step if it is a mask's graphic.
        int masks = 0;
        MaskStep step = MaskStep::None;
        /// A mask's graphic that opens or closes without being seen.
        bool hidden = false;
    };

    void Clear();
    void Add(const MeshData& mesh, const Matrix4& placement, const Look& look);
    /// Draws the renderer in this place of the order, as it is when the draws are played, inside `masks` masks.
    void AddRenderer(Handle<Renderer> renderer, int masks);
    /// Gives the geometry to `mesh`, and replaces `commands` by the draws of it. A list that masks begins by clearing
    /// the stencil, which what was drawn before may have written, and the depth too with `clearsDepth`, which also
    /// clears the depth before and after each run of renderers.
    void Finish(Mesh& mesh, const Matrix4& model, CommandList& commands, bool clearsDepth = false);

private:
    struct Batch {
        Handle<Material> material;
        Handle<Texture> texture;
        int masks = 0;
        MaskStep step = MaskStep::None;
        bool hidden = false;
        /// Drawn in place of any geometry.
        Handle<Renderer> renderer;
    };

    /// The stencil test, or write, of what lies within `masks` masks, and of a mask's graphic.
    [[nodiscard]] static PropertySet StencilOf(const Batch& batch);

    /// The triangles of the draw that something with that look joins.
    std::vector<std::uint32_t>& TrianglesFor(const Look& look);

    MeshData m_merged;
    std::vector<Batch> m_batches;
};

}  // namespace Engine::Ui
