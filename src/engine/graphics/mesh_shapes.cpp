/*
 * Builds the quad, cube and sphere from AddQuad rectangles and shares one mesh of each. A shape is
 * made when it is first asked for, and made again if its handle has become empty. Callers all get
 * the same object, so a change to it shows wherever it is used.
 */
#include "engine/graphics/mesh.h"

namespace Engine {
namespace {

constexpr Rect kUnitSquare{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Rect kCentredSquare{-0.5f, -0.5f, 1.0f, 1.0f};

MeshData QuadData() {
    MeshData data;
    data.AddQuad(kCentredSquare, kUnitSquare);
    data.CalculateNormals();
    return data;
}

MeshData CubeData() {
    // Four turns about Y make the sides, and two about X make the top and the bottom.
    constexpr Vector2 kFaceAngles[] = {{0, 0}, {0, 90}, {0, 180}, {0, 270}, {90, 0}, {270, 0}};
    MeshData data;
    for (const Vector2 angles : kFaceAngles) {
        data.AddQuad(kCentredSquare, kUnitSquare);
        const Quaternion turn = FromEuler({angles, 0.0f});
        // Moves the new quad half a unit from the centre and turns it into place. Corners of the
        // cube have only ±0.5 as coordinates, so taking the sign removes the rounding error of the
        // turn: 0.4999999 becomes 0.5.
        for (auto corner = data.positions.end() - 4; corner != data.positions.end(); ++corner) {
            *corner = glm::sign(turn * (*corner - kForward * 0.5f)) * 0.5f;
        }
    }
    data.CalculateNormals();
    return data;
}

MeshData SphereData() {
    constexpr int kRings = 16;
    constexpr int kSegments = 32;
    constexpr Vector2 kCell{1.0f / kSegments, 1.0f / kRings};
    MeshData data;
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const Rect cell{segment * kCell.x, ring * kCell.y, kCell.x, kCell.y};
            data.AddQuad(cell, cell);
        }
    }
    // The unit square is wrapped around the Y axis.
    for (Vector3& position : data.positions) {
        // The point (0.25, 0.5) gets longitude 90° and latitude 0, which gives the normal (-1, 0,
        // 0).
        const float longitude = position.x * 2.0f * kPi;
        const float latitude = (position.y - 0.5f) * kPi;
        const Vector3 normal(-std::sin(longitude) * std::cos(latitude), std::sin(latitude),
                             std::cos(longitude) * std::cos(latitude));
        // Cells don't share vertices, so CalculateNormals would make flat facets; the direction
        // from the centre gives a smooth surface.
        data.normals.push_back(normal);
        position = normal * 0.5f;
    }
    return data;
}

template <MeshData (*Build)()>
Handle<Mesh> Shared(const char* name) {
    // There is one such variable for each Build function, because each instantiation has its own.
    static Handle<Mesh> mesh;
    if (!mesh) {
        mesh = Create<Mesh>(Build());
        mesh->SetName(name);
    }
    return mesh;
}

}  // namespace

Handle<Mesh> Mesh::Quad() {
    return Shared<QuadData>("Quad");
}

Handle<Mesh> Mesh::Cube() {
    return Shared<CubeData>("Cube");
}

Handle<Mesh> Mesh::Sphere() {
    return Shared<SphereData>("Sphere");
}

}  // namespace Engine
