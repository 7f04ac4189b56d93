/*
 * Keeps a graphic's mesh and builds it again only when something it was made from has changed.
 * Setters, resizes and enabling end in `MarkStale`, which sets the graphic's own flag and, through
 * `OnTransformChanged`, its canvas's. `MeshAt` does the building later, on demand.
 */
#include "engine/ui/graphic.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Ui {

Handle<RectTransform> Graphic::GetRect() const {
    return m_rect ? m_rect : Owner()->GetOrAddComponent<RectTransform>();
}

Handle<Canvas> Graphic::GetCanvas() const {
    Canvas::GatherAll();
    return m_canvas;
}

int Graphic::StencilDepth() const {
    Canvas::GatherAll();
    return m_canvas ? m_maskDepth : 0;
}

bool Graphic::IsHitBy(Ray ray) const {
    const std::optional<Vector2> point = m_rect ? m_rect->LocalPointOn(ray) : std::nullopt;
    return point && m_rect->LocalRect().Contains(*point);
}

void Graphic::MarkStale() {
    m_stale = true;
    OnTransformChanged();
    // What it shows may have changed the size that it asks a layout for.
    if (m_rect && dynamic_cast<const LayoutElement*>(this)) {
        MarkLayoutForRebuild(*m_rect);
    }
}

void Graphic::OnResized() {
    // The handler stays subscribed while the graphic is disabled. Ignoring a resize then loses
    // nothing, because `OnEnable` marks the mesh stale anyway.
    if (IsRunning()) {
        MarkStale();
    }
}

void Graphic::OnEnable() {
    m_rect = GetRect();
    if (m_heard != m_rect) {
        if (!m_onResized) {
            m_onResized = {this, &Graphic::OnResized};
        }
        if (m_heard) {
            m_heard->onResized -= m_onResized;
        }
        m_rect->onResized += m_onResized;
        m_heard = m_rect;
    }
    GetTransform()->Watch();
    MarkStale();
    MarkHierarchyStale();
}

void Graphic::OnDisable() {
    MarkHierarchyStale();
}

void Graphic::OnDestroy() {
    if (m_heard) {
        m_heard->onResized -= m_onResized;
    }
}

void Graphic::OnParentChanged() {
    MarkHierarchyStale();
}

void Graphic::OnTransformChanged() {
    if (Canvas* canvas = m_canvas.Get()) {
        canvas->m_stale = true;
    }
}

const MeshData& Graphic::MeshAt(float density) {
    // Glyph meshes are tied to the atlas generation they were built from. Other paints use 0 here,
    // so a change of the atlas leaves their meshes alone.
    const unsigned generation = GetPaint() == Paint::Glyphs ? GlyphAtlas::Instance().Generation() : 0;
    if (m_stale || generation != m_atlasGeneration || (FitsPixels() && !Approximately(density, m_density))) {
        m_atlasGeneration = generation;
        // Cleared before the build, so a mesh whose build fails stays empty until the next change
        // instead of failing again in every frame.
        m_stale = false;
        m_density = density;
        m_mesh.Clear();
        if (!m_rect || !Base::Guarded([&] { BuildMesh(m_mesh, m_rect->LocalRect(), density); })) {
            m_mesh.Clear();
        }
    }
    return m_mesh;
}

}  // namespace Engine::Ui
