#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/particles/ribbon.h"

namespace Engine {

class ParticleEmitter;

/// A renderer whose mesh is made anew for each camera. It starts with the default particle material.
class EffectRenderer : public Renderer {
public:
    void Collect(const Camera& camera, RenderQueue& queue) final;
    /// Made anew for that viewer, in the world.
    [[nodiscard]] Handle<Mesh> MeshToDraw(Matrix4& model, const Painter& painter) final;

protected:
    EffectRenderer();

    /// Adds the geometry, in the world, to a mesh with one empty sub-mesh.
    virtual void Build(MeshData& mesh, const Viewpoint& viewpoint) = 0;

private:
    void OnDestroy() final;
    /// Null when there is nothing to draw from there.
    [[nodiscard]] Handle<Mesh> BuildFor(const Viewpoint& viewpoint);

    Handle<Mesh> m_mesh;
};

enum class ParticleRenderMode {
    Billboard,  ///< A card that faces the viewer.
    Mesh,       ///< A copy of `mesh`, along the world's axes, rolled about Z and scaled by the size.
};

/// Draws the particles of the emitter on its object. Their trails take the second material, if there is one.
class ParticleRenderer final : public EffectRenderer {
public:
    [[nodiscard]] Bounds GetBounds() const override;
    /// The second material, or null.
    [[nodiscard]] Handle<Material> TrailMaterial() const;

    // Both add geometry in the world to the mesh's last sub-mesh, whether or not the renderer is enabled.
    void BakeParticles(MeshData& mesh, const Viewpoint& viewpoint) const;
    void BakeTrails(MeshData& mesh, const Viewpoint& viewpoint) const;

    /// Above 0, a particle points where it flies, and is longer by the way it makes in that many seconds.
    float stretch = 0.0f;
    /// Of a trail at its head, as a share of the particle's size.
    float trailWidth = 1.0f;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    /// Drawn per particle in `Mesh` mode, which draws nothing without it or while it is not readable.
    Handle<Mesh> mesh;

private:
    void Build(MeshData& mesh, const Viewpoint& viewpoint) override;

    [[nodiscard]] const ParticleEmitter* Emitter() const;
};

/// A band through points, turned to the camera. `widthAlong` and `colorAlong` run from 0 at its head to 1 at its tail.
class RibbonRenderer : public EffectRenderer {
public:
    [[nodiscard]] Bounds GetBounds() const final;

    float width = 0.1f;
    Curve widthAlong;
    Gradient colorAlong;

protected:
    /// Adds the points from head to tail, with `PointAt`.
    virtual void Trace(std::vector<RibbonPoint>& points) const = 0;
    [[nodiscard]] RibbonPoint PointAt(Vector3 position, float along) const;

private:
    void Build(MeshData& mesh, const Viewpoint& viewpoint) final;

    /// Good until the next call, on any ribbon.
    [[nodiscard]] std::span<const RibbonPoint> Points() const;
};

/// The way that its object has come lately. Disabling it wipes the trail.
class Trail final : public RibbonRenderer {
public:
    void Clear() noexcept { m_marks.clear(); }
    [[nodiscard]] int PointCount() const noexcept { return static_cast<int>(m_marks.size()); }

    /// The scaled seconds in which a point fades. A change applies to what is left of each point's life, so an
    /// infinite time holds the trail as it is.
    float time = 1.0f;
    /// How far the object moves before it leaves another point.
    float spacing = 0.05f;

private:
    struct Mark {
        Vector3 position;
        /// From 0 to 1.
        float faded;
    };

    void OnDisable() override;
    void LateUpdate() override;
    void Trace(std::vector<RibbonPoint>& points) const override;

    /// Oldest first.
    std::vector<Mark> m_marks;
};

/// A line through given points.
class Polyline final : public RibbonRenderer {
public:
    std::vector<Vector3> points;
    /// False for points in the object's own space.
    bool inWorld = true;

private:
    void Trace(std::vector<RibbonPoint>& traced) const override;
};

}  // namespace Engine
