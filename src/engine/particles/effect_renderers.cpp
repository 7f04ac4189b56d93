/*
 * Turns particles, trails and lines into world-space meshes that face whoever is looking. Collect
 * and MeshToDraw both lead to BuildFor, which clears a scratch mesh, lets the subclass fill it
 * through Build and copies the result into the renderer's own mesh. ParticleRenderer reads the
 * emitter on its object; a RibbonRenderer gets its points from Trace, which Trail and Polyline
 * supply. The scratch mesh and the list of ribbon points are static and shared between renderers,
 * so builds must run one after another.
 */
#include "engine/particles/effect_renderers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/loop/time.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr std::string_view kParticleShader = "Torvik/Particle";

/// How a particle looks now, in the world.
struct Look {
    Vector3 position;
    Vector3 velocity;
    float size;
    Color color;
};

/// Calls `visit` with each particle and its look.
template <class Visitor>
void ForEachLook(const ParticleEmitter& emitter, const Visitor& visit) {
    // Matrix and scale are the same for all particles, so they are worked out once. A particle has
    // a single size, so an uneven scale of the emitter is reduced to its mean.
    const Matrix4 toWorld = emitter.ToWorld();
    const float scale = MeanScale(toWorld);
    for (const Particle& particle : emitter.Particles()) {
        const float progress = particle.Progress();
        visit(particle, Look{MapPoint(toWorld, particle.position), MapVector(toWorld, particle.velocity),
                             particle.size * scale * FactorAt(emitter.sizeOverLife, progress),
                             particle.color * emitter.colorOverLife.Evaluate(progress)});
    }
}

/// The part of the texture that a particle shows now.
Rect FrameOf(const TextureSheet& sheet, float progress) {
    const Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
    if (!sheet.enabled) {
        return whole;
    }
    const bool grid = sheet.mode == TextureSheetMode::Grid;
    // At least 1, so that the divisions below hold; 64 bits, so that the product of two large ints
    // does not overflow.
    const std::int64_t columns = std::max(sheet.columns, 1);
    const std::int64_t rows = std::max(sheet.rows, 1);
    const std::int64_t count = grid ? columns * rows : std::ssize(sheet.sprites);
    if (count == 0) {
        return whole;
    }
    // Cycles without end, or not a number, show the first frame.
    const float turns = Repeat(progress * sheet.cycles, 1.0f);
    // Converting a value that is not finite to an integer is undefined, so it is caught before the
    // cast.
    const float place = std::isfinite(turns) ? std::clamp(turns, 0.0f, 1.0f) * static_cast<float>(count) : 0.0f;
    // When `turns` is exactly 1, `place` equals `count`, one past the end, hence the clamp. In a
    // sheet of 4 columns and 2 rows, progress 0.6 over one cycle gives place 4.8 and frame 4.
    const std::int64_t frame = std::clamp(static_cast<std::int64_t>(place), std::int64_t{0}, count - 1);
    if (!grid) {
        const Handle<Sprite>& sprite = sheet.sprites[static_cast<std::size_t>(frame)];
        return sprite ? sprite->Uv() : whole;
    }
    const Vector2 tile(1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows));
    // Frames run from the top left, but v grows upwards, so the row is taken from 1. Frame 4 of
    // the 4 by 2 sheet is column 0, row 1: its corner is (0, 0) and its size 0.25 by 0.5.
    return {tile.x * static_cast<float>(frame % columns), 1.0f - tile.y * static_cast<float>(frame / columns + 1),
            tile.x, tile.y};
}

/// Adds the shape rolled by `roll` degrees about Z and scaled by `size`, at `center`.
void AddShape(MeshData& mesh, const MeshData& shape, Vector3 center, float roll, float size, Color color) {
    // Taken before any vertex is added, because the shape's indices count from its own first
    // vertex and are shifted by this much.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const Quaternion turn = AngleAxis(roll, kForward);
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        mesh.positions.push_back(center + turn * (shape.positions[i] * size));
        // Missing colours and coordinates are filled in, so that each list stays as long as the
        // positions.
        mesh.colors.push_back(i < shape.colors.size() ? shape.colors[i] * color : color);
        mesh.uvs[0].push_back(i < shape.uvs[0].size() ? shape.uvs[0][i] : Vector2(0.0f));
        mesh.uvs[1].push_back(Vector2(0.0f));
    }
    // The shape's sub-meshes are merged into the target's last one, which must exist already.
    std::vector<std::uint32_t>& indices = mesh.subMeshes.back();
    for (const std::vector<std::uint32_t>& subMesh : shape.subMeshes) {
        for (const std::uint32_t index : subMesh) {
            indices.push_back(first + index);
        }
    }
}

// The optional starts empty, so the box grows from the first item and does not take in the world's
// origin by accident.
void Include(std::optional<Bounds>& bounds, Vector3 center, float reach) {
    const Bounds around{center, Vector3(std::abs(reach))};
    if (bounds) {
        bounds->Include(around);
    } else {
        bounds = around;
    }
}

}  // namespace

EffectRenderer::EffectRenderer() {
    SetSharedMaterial(Material::Default(kParticleShader));
}

void EffectRenderer::Collect(const Camera& camera, RenderQueue& queue) {
    // The vertices are in the world already, so the model matrix is the identity.
    Enqueue(queue, BuildFor(Viewpoint::Of(camera.ViewMatrix(), camera.orthographic)), Matrix4(1.0f));
}

Handle<Mesh> EffectRenderer::MeshToDraw(Matrix4& model, const Painter& painter) {
    model = Matrix4(1.0f);
    return BuildFor(Viewpoint::Of(painter.View(), painter.IsOrthographic()));
}

Handle<Mesh> EffectRenderer::BuildFor(const Viewpoint& viewpoint) {
    // Static, so that its memory can serve the next build; Build must not lead back into this
    // function.
    static MeshData data;
    data.Clear();
    data.subMeshes.resize(1);
    Build(data, viewpoint);
    // The mesh of an earlier build is kept for later, but not handed out.
    if (data.positions.empty()) {
        return nullptr;
    }
    if (!m_mesh) {
        m_mesh = Create<Mesh>();
    }
    // The same mesh is refilled each time, so a handle given out before shows the newest build
    // too.
    m_mesh->Set(data);
    return m_mesh;
}

void EffectRenderer::OnDestroy() {
    // This renderer created the mesh, so it destroys it, before the base class cleans up.
    DestroyNow(m_mesh);
    Renderer::OnDestroy();
}

const ParticleEmitter* ParticleRenderer::Emitter() const {
    return Owner()->GetComponent<ParticleEmitter>().Get();
}

Bounds ParticleRenderer::GetBounds() const {
    std::optional<Bounds> bounds;
    if (const ParticleEmitter* emitter = Emitter()) {
        const Matrix4 toWorld = emitter->ToWorld();
        ForEachLook(*emitter, [&](const Particle& particle, const Look& look) {
            // The whole size, not half, covers a card's corners at any roll, and the full speed
            // covers its stretch from any side, so the box needs no viewpoint.
            Include(bounds, look.position, look.size + stretch * glm::length(look.velocity));
            if (emitter->HasTrails()) {
                for (const Vector3 place : particle.trail) {
                    Include(bounds, MapPoint(toWorld, place), look.size * trailWidth);
                }
            }
        });
    }
    return bounds.value_or(Bounds{GetTransform()->Position()});
}

Handle<Material> ParticleRenderer::TrailMaterial() const {
    return SharedMaterials().size() > 1 ? SharedMaterials()[1] : nullptr;
}

void ParticleRenderer::BakeParticles(MeshData& mesh, const Viewpoint& viewpoint) const {
    const ParticleEmitter* emitter = Emitter();
    if (!emitter) {
        return;
    }
    if (renderMode == ParticleRenderMode::Mesh) {
        // The parameter `mesh` hides the field of that name, hence `this->`.
        if (!this->mesh || !this->mesh->readable) {
            return;
        }
        const MeshData& shape = this->mesh->Data();
        ForEachLook(*emitter, [&](const Particle& particle, const Look& look) {
            AddShape(mesh, shape, look.position, -particle.roll, look.size, look.color);
        });
        return;
    }
    ForEachLook(*emitter, [&](const Particle& particle, const Look& look) {
        // The velocity as the viewer sees it. A particle that flies straight at the viewer has
        // next to none, and so is hardly lengthened.
        const Vector2 flight(glm::dot(look.velocity, viewpoint.right), glm::dot(look.velocity, viewpoint.up));
        // Stretched particles ignore their own roll. Otherwise the minus makes a positive roll
        // turn clockwise for the viewer; atan2 gives radians already, while `roll` is in degrees.
        const float roll = stretch > 0.0f ? std::atan2(flight.y, flight.x) : -particle.roll * kDegreesToRadians;
        // With size 1, stretch 0.5 and a flight of (3, 4), the length is 1 + 0.5 * 5 = 3.5.
        const float length = look.size + std::max(stretch, 0.0f) * glm::length(flight);
        const Vector3 right = viewpoint.right * std::cos(roll) + viewpoint.up * std::sin(roll);
        const Vector3 up = viewpoint.up * std::cos(roll) - viewpoint.right * std::sin(roll);
        AddCard(mesh, look.position, right * (0.5f * length), up * (0.5f * look.size), look.color,
                FrameOf(emitter->textureSheet, particle.Progress()));
    });
}

void ParticleRenderer::BakeTrails(MeshData& mesh, const Viewpoint& viewpoint) const {
    const ParticleEmitter* emitter = Emitter();
    if (!emitter || !emitter->HasTrails()) {
        return;
    }
    constexpr int kLast = Particle::kTrailPoints - 1;
    const Matrix4 toWorld = emitter->ToWorld();
    ForEachLook(*emitter, [&](const Particle& particle, const Look& look) {
        const auto pointAt = [&](Vector3 place, float along) {
            const float left = 1.0f - along;
            return RibbonPoint{MapPoint(toWorld, place), look.size * trailWidth * left,
                               look.color * Color{1.0f, 1.0f, 1.0f, left}, along};
        };
        // One more than the stored entries: the particle itself, the entries but the last, and the
        // sliding tail.
        std::array<RibbonPoint, Particle::kTrailPoints + 1> points;
        points.front() = pointAt(particle.position, 0.0f);
        for (int i = 0; i < kLast; ++i) {
            // As the phase goes from 0 to 1, entry i moves to where entry i + 1 began, so shifting
            // the entries by one causes no jump. With kLast 4 and phase 0.5, entry 1 lies at 1.5 /
            // 4 = 0.375.
            points[i + 1] = pointAt(particle.trail[i], (static_cast<float>(i) + particle.trailPhase) / kLast);
        }
        // The tail slides towards the next entry, so that it does not jump when its own is dropped.
        points.back() = pointAt(Lerp(particle.trail[kLast], particle.trail[kLast - 1], particle.trailPhase), 1.0f);
        AddRibbon(mesh, points, viewpoint);
    });
}

void ParticleRenderer::Build(MeshData& mesh, const Viewpoint& viewpoint) {
    BakeParticles(mesh, viewpoint);
    // Both bakes write to the last sub-mesh, so the new one has to come between them. Without a
    // second material the trails join the particles' sub-mesh and share their material.
    if (const ParticleEmitter* emitter = Emitter(); emitter && emitter->HasTrails() && SharedMaterials().size() > 1) {
        mesh.subMeshes.emplace_back();
    }
    BakeTrails(mesh, viewpoint);
}

Bounds RibbonRenderer::GetBounds() const {
    std::optional<Bounds> bounds;
    for (const RibbonPoint& point : Points()) {
        Include(bounds, point.position, 0.5f * point.width);
    }
    return bounds.value_or(Bounds{GetTransform()->Position()});
}

RibbonPoint RibbonRenderer::PointAt(Vector3 position, float along) const {
    return {position, width * FactorAt(widthAlong, along), colorAlong.Evaluate(along), along};
}

void RibbonRenderer::Build(MeshData& mesh, const Viewpoint& viewpoint) {
    AddRibbon(mesh, Points(), viewpoint);
}

std::span<const RibbonPoint> RibbonRenderer::Points() const {
    // Shared by all ribbons, hence the clearing before each trace.
    static std::vector<RibbonPoint> points;
    points.clear();
    Trace(points);
    return points;
}

void Trail::OnDisable() {
    // Otherwise a trail that is enabled again elsewhere would be joined to its old marks.
    Clear();
    Renderer::OnDisable();
}

void Trail::LateUpdate() {
    // The share of a life that this frame uses up: 0.5 seconds of a `time` of 2 add 0.25. A `time`
    // of 0 or less uses up a whole life at once.
    const float fade = time > 0.0f ? Time::Delta() / time : 1.0f;
    for (Mark& mark : m_marks) {
        mark.faded += fade;
    }
    std::erase_if(m_marks, [](const Mark& mark) { return mark.faded >= 1.0f; });

    const Vector3 here = GetTransform()->Position();
    // Comes after the fading, so that a new mark starts at 0. A resting object leaves no further
    // marks, even with a spacing of 0, because the distance must be greater.
    if (m_marks.empty() || glm::distance(here, m_marks.back().position) > std::max(spacing, 0.0f)) {
        m_marks.push_back({here, 0.0f});
    }
}

void Trail::Trace(std::vector<RibbonPoint>& points) const {
    // The head is the object's present place, so the band reaches it between two marks. The marks
    // follow in reverse, newest first.
    points.push_back(PointAt(GetTransform()->Position(), 0.0f));
    for (auto mark = m_marks.rbegin(); mark != m_marks.rend(); ++mark) {
        // Two points in one place would give the band no direction there, so the second is left
        // out.
        if (!Approximately(mark->position, points.back().position)) {
            points.push_back(PointAt(mark->position, mark->faded));
        }
    }
}

void Polyline::Trace(std::vector<RibbonPoint>& traced) const {
    const Matrix4 toWorld = inWorld ? Matrix4(1.0f) : GetTransform()->LocalToWorld();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Goes by index, not by distance: the second of five points lies at 0.25. The subtraction
        // cannot wrap round, as the loop body runs only when there is a point.
        const float along = InverseLerp(0.0f, static_cast<float>(points.size() - 1), static_cast<float>(i));
        traced.push_back(PointAt(MapPoint(toWorld, points[i]), along));
    }
}

}  // namespace Engine
