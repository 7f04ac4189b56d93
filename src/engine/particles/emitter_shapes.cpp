#include "engine/particles/emitter_shapes.h"

#include "engine/graphics/mesh_renderer.h"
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
    const float offCenter = std::sqrt(random.Float());
    const float tilt = offCenter * degrees * kDegreesToRadians;
    return {outwards * offCenter * radius, outwards * std::sin(tilt) + kUp * std::cos(tilt)};
}

/// In the world.
std::optional<Triangle> PickTriangle(Handle<Renderer> surface, Random& random) {
    const Handle<MeshRenderer> renderer = surface.As<MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->SubMeshCount() == 0) {
        return std::nullopt;
    }
    const MeshData& mesh = renderer->mesh->Data();
    const std::vector<std::uint32_t>& indices = mesh.subMeshes[random.Integer(0, renderer->mesh->SubMeshCount())];
    if (indices.size() < 3) {
        return std::nullopt;
    }
    const int first = 3 * random.Integer(0, static_cast<int>(indices.size() / 3));
    Triangle triangle;
    for (int corner = 0; corner < 3; ++corner) {
        triangle[corner] = renderer->GetTransform()->PointToWorld(mesh.positions[indices[first + corner]]);
    }
    return triangle;
}

Ray OnTriangle(const Triangle& world, const Matrix4& toLocal, Random& random) {
    const Vector3 a = MapPoint(toLocal, world[0]);
    const Vector3 b = MapPoint(toLocal, world[1]);
    const Vector3 c = MapPoint(toLocal, world[2]);
    const Vector3 onEdge = Lerp(b, c, random.Float());
    return {Lerp(a, onEdge, std::sqrt(random.Float())), Normalized(glm::cross(b - a, c - a))};
}

}  // namespace

Ray PickBirthplace(const ParticleEmitter& emitter, Random& random) {
    switch (emitter.shape) {
        case EmitterShape::Sphere: {
            const Vector3 outwards = random.Direction();
            return {outwards * std::cbrt(random.Float()) * emitter.radius, outwards};
        }
        case EmitterShape::Ring: {
            const Vector3 outwards = AroundY(random);
            return {outwards * emitter.radius, outwards};
        }
        case EmitterShape::Box:
            return {(Vector3{random.Float(), random.Float(), random.Float()} - 0.5f) * emitter.box, kUp};
        case EmitterShape::Surface:
            if (const std::optional<Triangle> triangle = PickTriangle(emitter.surface, random)) {
                return OnTriangle(*triangle, emitter.GetTransform()->WorldToLocal(), random);
            }
            break;
        case EmitterShape::Cone:
            break;
    }
    return InCone(emitter.radius, emitter.angle, random);
}

}  // namespace Engine
