/*
 * Picks a random birthplace and leaving direction for a particle, in the emitter object's own
 * space. SurfaceMesh finds the mesh of a surface emitter, and the caller hands it to
 * PickBirthplace, so that one lookup can serve a whole batch of births. A surface without a usable
 * triangle falls back to the cone.
 */
#include "engine/particles/emitter_shapes.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

using Triangle = std::array<Vector3, 3>;

Vector3 AroundY(Random& random) {
    const float turn = random.Float(0.0f, 2.0f * kPi);
    return {std::cos(turn), 0.0f, std::sin(turn)};
}

Ray InCone(float radius, float degrees, Random& random) {
    const Vector3 outwards = AroundY(random);
    // Area grows with the square of the radius, so the root spreads births evenly over the disc. A
    // draw of 0.25 lands at half the radius and, with 30 degrees, leans by 15.
    const float offCenter = std::sqrt(random.Float());
    const float tilt = offCenter * degrees * kDegreesToRadians;
    return {outwards * offCenter * radius, outwards * std::sin(tilt) + kUp * std::cos(tilt)};
}

std::optional<Triangle> PickTriangle(const Mesh* mesh, Random& random) {
    if (!mesh || mesh->SubMeshCount() == 0) {
        return std::nullopt;
    }
    const std::vector<std::uint32_t>& indices = mesh->Data().subMeshes[random.Integer(0, mesh->SubMeshCount())];
    // An empty sub-mesh sends this one birth to the cone, even if other sub-meshes have triangles.
    if (indices.size() < 3) {
        return std::nullopt;
    }
    const std::uint32_t* corners = &indices[3 * random.Integer(0, static_cast<int>(indices.size() / 3))];
    const std::vector<Vector3>& positions = mesh->Data().positions;
    return Triangle{positions[corners[0]], positions[corners[1]], positions[corners[2]]};
}

Ray OnTriangle(const Triangle& triangle, const Matrix4& toEmitter, Random& random) {
    // The corners are mapped before the cross product is taken, so the normal stays square to the
    // triangle under uneven scale.
    const Vector3 a = MapPoint(toEmitter, triangle[0]);
    const Vector3 b = MapPoint(toEmitter, triangle[1]);
    const Vector3 c = MapPoint(toEmitter, triangle[2]);
    const Vector3 onEdge = Lerp(b, c, random.Float());
    // The root makes up for the triangle narrowing towards a. The order of the corners decides
    // which side particles leave from.
    return {Lerp(a, onEdge, std::sqrt(random.Float())), Normalized(glm::cross(b - a, c - a))};
}

}  // namespace

const Mesh* SurfaceMesh(const ParticleEmitter& emitter) {
    if (emitter.shape != EmitterShape::Surface) {
        return nullptr;
    }
    if (const Handle<SkinnedRenderer> skinned = emitter.surface.As<SkinnedRenderer>()) {
        return skinned->PosedMesh().Get();
    }
    const Handle<MeshRenderer> rigid = emitter.surface.As<MeshRenderer>();
    return rigid ? rigid->mesh.Get() : nullptr;
}

Ray PickBirthplace(const ParticleEmitter& emitter, const Mesh* surface, Random& random) {
    switch (emitter.shape) {
        case EmitterShape::Sphere: {
            const Vector3 outwards = random.Direction();
            // Volume grows with the cube of the radius, so a draw of 0.125 lands at half of it.
            return {outwards * std::cbrt(random.Float()) * emitter.radius, outwards};
        }
        case EmitterShape::Ring: {
            const Vector3 outwards = AroundY(random);
            return {outwards * emitter.radius, outwards};
        }
        case EmitterShape::Box:
            return {(Vector3{random.Float(), random.Float(), random.Float()} - 0.5f) * emitter.box, kUp};
        case EmitterShape::Surface:
            if (const std::optional<Triangle> triangle = PickTriangle(surface, random)) {
                const Matrix4& toWorld = emitter.surface->GetTransform()->LocalToWorld();
                return OnTriangle(*triangle, emitter.GetTransform()->WorldToLocal() * toWorld, random);
            }
            break;
        case EmitterShape::Cone:
            break;
    }
    return InCone(emitter.radius, emitter.angle, random);
}

}  // namespace Engine
