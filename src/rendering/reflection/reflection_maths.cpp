/*
 * Works out where a mirrored eye stands and how its projection clips at the surface, and how each
 * mip level is sized and blurred. The functions keep no state. The results chain: `MirrorPlane`
 * feeds `ReflectionMatrix`, which feeds `ReflectedEye`, and the view matrix of a camera placed
 * there feeds `CameraSpacePlane` and then `ObliqueProjection`.
 */
#include "rendering/reflection/reflection_maths.h"

#include <bit>
#include <cmath>

namespace Torvik::Graphics::Reflection {

using namespace Engine;

namespace {

float Sign(float value) {
    return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f;
}

}  // namespace

Vector4 MirrorPlane(Vector3 normal, Vector3 position, float offset) {
    return {normal, -glm::dot(normal, position) - offset};
}

// With normal (0, 1, 0), a surface at height 2 and an offset of 0.05, d is -2.05. An eye at height
// 5 then lands at -5 + 4.1 = -0.9.
Matrix4 ReflectionMatrix(Vector4 plane) {
    const float a = plane.x;
    const float b = plane.y;
    const float c = plane.z;
    const float d = plane.w;
    // By rows, then turned into the columns that the matrix keeps.
    const Matrix4 rows(1.0f - 2.0f * a * a, -2.0f * a * b, -2.0f * a * c, -2.0f * a * d,  //
                       -2.0f * a * b, 1.0f - 2.0f * b * b, -2.0f * b * c, -2.0f * b * d,  //
                       -2.0f * a * c, -2.0f * b * c, 1.0f - 2.0f * c * c, -2.0f * c * d,  //
                       0.0f, 0.0f, 0.0f, 1.0f);
    return glm::transpose(rows);
}

Eye ReflectedEye(const Matrix4& reflection, Vector3 position, Vector3 forward, Vector3 up) {
    return {MapPoint(reflection, position), LookRotation(MapVector(reflection, forward), MapVector(reflection, up))};
}

Vector4 CameraSpacePlane(const Matrix4& worldToCamera, Vector3 position, Vector3 normal) {
    const Vector3 point = MapPoint(worldToCamera, position);
    const Vector3 direction = Normalized(MapVector(worldToCamera, normal));
    return {direction, -glm::dot(point, direction)};
}

Matrix4 ObliqueProjection(Matrix4 projection, Vector4 plane) {
    const Vector4 corner = glm::inverse(projection) * Vector4(Sign(plane.x), Sign(plane.y), 1.0f, 1.0f);
    const float reach = glm::dot(plane, corner);
    // A plane through the far corner, or none at all, cuts nothing: the projection is kept rather than made infinite.
    if (!std::isnormal(reach)) {
        return projection;
    }
    // Scaled so that the far corner the plane faces keeps depth 1, while points on the plane get
    // the near depth, -1.
    const Vector4 scaled = plane * (2.0f / reach);
    // The matrix keeps columns: element [column][row].
    for (int column = 0; column < 4; ++column) {
        projection[column][2] = scaled[column] - projection[column][3];
    }
    return projection;
}

// 512 gives 10 levels, and so does 600.
int MipLevelCount(int width) {
    return width < 1 ? 0 : std::bit_width(static_cast<unsigned>(width));
}

int MipSize(int size, int level) {
    return level < 0 || level >= 31 ? 1 : std::max(size >> level, 1);
}

// `levels` must be above 0. Level 5 of 10 gives a size of 5 and a downsample of 1; levels before
// the middle give 0.
MipBlur MipBlurFor(int level, int levels) {
    const float share = static_cast<float>(level) / static_cast<float>(levels);
    return {share * 10.0f, static_cast<int>(share * 2.0f)};
}

}  // namespace Torvik::Graphics::Reflection
