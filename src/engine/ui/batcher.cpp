/*
 * Merges many meshes into one, with a submesh for each draw. `Add` appends placed and tinted
 * vertices to `m_merged`, then puts the indices into the submesh that `TrianglesFor` picks: that
 * of the last batch if the looks agree, otherwise a new one. `Finish` uploads the mesh and records
 * the batches in order. Batch i owns submesh i, so both lists must grow together. `Finish` keeps
 * what was merged, so `Clear` must come before the next round.
 */
#include "engine/ui/batcher.h"

#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Ui {
namespace {

constexpr std::string_view kCanvasShader = "Torvik/Canvas";

/// Carries over a list of vertex data that only some meshes have.
template <class T>
void AppendOptional(std::vector<T>& to, const std::vector<T>& from, std::size_t first) {
    if (!from.empty()) {
        // Fills in zeros for the vertices that came before without this data. After 4 vertices
        // without normals, a mesh with 3 gives 4 zeros and then its own, 7 in all.
        to.resize(first, T(0.0f));
        to.insert(to.end(), from.begin(), from.end());
    }
}

template <class T>
void PadOptional(std::vector<T>& list, std::size_t count) {
    // A list that no mesh used stays empty; any other must reach the full vertex count, since the
    // last meshes may have lacked it.
    list.resize(list.empty() ? 0 : count, T(0.0f));
}

}  // namespace

void Batcher::Clear() {
    m_merged.Clear();
    m_batches.clear();
}

std::vector<std::uint32_t>& Batcher::TrianglesFor(const Look& look) {
    Handle<Texture> texture = look.paint == Paint::Texture ? look.texture : nullptr;
    // The canvas's own shader gets the atlas separately in `Finish`; another material finds it as
    // its main texture.
    if (look.material && look.paint == Paint::Glyphs) {
        texture = GlyphAtlas::Instance().GetTexture();
    }
    Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    // Without a material, no texture means that any will do. Text, image A, a plain shape and A
    // again share one batch, which takes A's texture when A joins; image B then starts a new one.
    const bool sharesTexture = last && (last->texture == texture || (!look.material && (!texture || !last->texture)));
    const bool sharesStencil =
        last && last->masks == look.masks && last->step == look.step && last->hidden == look.hidden;
    if (!sharesTexture || !sharesStencil || last->material != look.material || last->renderer) {
        m_batches.push_back({look.material, texture, look.masks, look.step, look.hidden});
    } else if (texture) {
        last->texture = texture;
    }
    m_merged.subMeshes.resize(std::max(m_merged.subMeshes.size(), m_batches.size()));
    // The list of submeshes may be longer than that of batches, so the index comes from the
    // batches and not from its end.
    return m_merged.subMeshes[m_batches.size() - 1];
}

void Batcher::Add(const MeshData& mesh, const Matrix4& placement, const Look& look) {
    if (mesh.positions.empty()) {
        return;
    }
    const std::size_t first = m_merged.positions.size();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        m_merged.positions.push_back(MapPoint(placement, mesh.positions[i]));
        m_merged.colors.push_back(i < mesh.colors.size() ? mesh.colors[i] * look.tint : look.tint);
    }
    AppendOptional(m_merged.normals, mesh.normals, first);
    AppendOptional(m_merged.tangents, mesh.tangents, first);
    for (const std::size_t channel : {0, 2, 3}) {
        AppendOptional(m_merged.uvs[channel], mesh.uvs[channel], first);
    }
    // The canvas's shader reads in the second coordinates which of its two textures a vertex uses.
    if (look.material) {
        AppendOptional(m_merged.uvs[1], mesh.uvs[1], first);
    }
    // (1, 0) reads the texture, (0, 1) the glyphs, and (0, 0) neither, for a plain shape.
    const Vector2 uses(look.paint == Paint::Texture, look.paint == Paint::Glyphs);
    m_merged.uvs[1].resize(m_merged.positions.size(), uses);

    std::vector<std::uint32_t>& triangles = TrianglesFor(look);
    for (const std::vector<std::uint32_t>& subMesh : mesh.subMeshes) {
        for (const std::uint32_t index : subMesh) {
            // Indices count from the mesh's own first vertex: with 100 vertices already merged,
            // its index 2 becomes 102. All its submeshes go into the one draw.
            triangles.push_back(static_cast<std::uint32_t>(first) + index);
        }
    }
}

void Batcher::AddRenderer(Handle<Renderer> renderer, int masks) {
    m_batches.push_back({.masks = masks, .renderer = renderer});
    // The renderer's submesh stays empty, but it keeps the later batches level with theirs.
    m_merged.subMeshes.resize(std::max(m_merged.subMeshes.size(), m_batches.size()));
}

PropertySet Batcher::StencilOf(const Batch& batch) {
    static const PropertyId stencilId = "_Stencil";
    static const PropertyId stencilCompId = "_StencilComp";
    static const PropertyId stencilOpId = "_StencilOp";
    static const PropertyId colorMaskId = "_ColorMask";

    PropertySet values;
    if (batch.masks > 0 || batch.step != MaskStep::None) {
        // Each mask adds one to the stencil inside its shape, so what is inside all of them finds their count.
        const StencilAction action = batch.step == MaskStep::Open    ? StencilAction::Increment
                                     : batch.step == MaskStep::Close ? StencilAction::Decrement
                                                                     : StencilAction::Keep;
        // A mask inside one other opens where the stencil is 1 and makes it 2; its children test
        // for 2; its closing tests for 2 and brings back 1.
        values.SetFloat(stencilId, static_cast<float>(batch.masks));
        values.SetFloat(stencilCompId, static_cast<float>(Comparison::Equal));
        values.SetFloat(stencilOpId, static_cast<float>(action));
        // Closing draws the shape again on top of its contents, so it must not write colour.
        values.SetFloat(colorMaskId, batch.hidden || batch.step == MaskStep::Close ? 0.0f : 15.0f);
    }
    return values;
}

void Batcher::Finish(Mesh& mesh, const Matrix4& model, CommandList& commands, bool clearsDepth) {
    static const PropertyId glyphsId = "_Glyphs";

    const std::size_t count = m_merged.positions.size();
    PadOptional(m_merged.normals, count);
    PadOptional(m_merged.tangents, count);
    for (std::vector<Vector2>& channel : m_merged.uvs) {
        PadOptional(channel, count);
    }
    commands.Clear();
    mesh.Set(m_merged);

    const bool masks = std::ranges::any_of(m_batches, [](const Batch& batch) { return batch.step != MaskStep::None; });
    if (masks && clearsDepth) {
        commands.ClearTarget(std::nullopt, true);
    } else if (masks) {
        // Among what a camera draws, a planar shadow's stencil, say, would stop the masks from opening.
        commands.ClearStencil();
    }
    bool amongRenderers = false;
    for (int i = 0; const Batch& batch : m_batches) {
        PropertySet values = StencilOf(batch);
        const int subMesh = i++;
        // For a graphic, two renderers and a graphic, this clears before the first renderer and
        // before the last graphic.
        if (clearsDepth && amongRenderers != static_cast<bool>(batch.renderer)) {
            // Over the screen, what a camera left in the depth means nothing here, and what the renderers leave must
            // not hide the graphics that follow them.
            commands.Add([](Painter& painter) { painter.ClearDepth(); });
        }
        amongRenderers = static_cast<bool>(batch.renderer);
        if (batch.renderer) {
            commands.Add([renderer = batch.renderer, values = std::move(values)](Painter& painter) {
                // Asked when the list is played, as the renderer may have been destroyed or
                // stopped since it was recorded.
                if (renderer && renderer->IsRunning()) {
                    renderer->DrawSlots(painter, &values);
                }
            });
            continue;
        }
        values.SetTexture(glyphsId, GlyphAtlas::Instance().GetTexture());
        if (batch.texture) {
            values.SetTexture(MainTextureId(), batch.texture);
        }
        const Handle<Material> material = batch.material ? batch.material : Material::Default(kCanvasShader);
        commands.Draw({&mesh, material, model, subMesh}, std::move(values));
    }
    // A run of renderers at the end has no batch after it to bring about the clearing above.
    if (amongRenderers && clearsDepth) {
        commands.Add([](Painter& painter) { painter.ClearDepth(); });
    }
}

}  // namespace Engine::Ui
