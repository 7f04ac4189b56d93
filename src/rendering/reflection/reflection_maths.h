#pragma once

#include "engine/maths/maths.h"

/// The arithmetic of a planar reflection, over plain data: the mirror, the eye behind it, the projection that clips at
/// the surface, and the blur of each mip level.
namespace Torvik::Graphics::Reflection {

/// How far above the surface the mirror lies, so that what touches the surface does not flicker in it.
inline constexpr float kPlaneOffset = 0.05f;

/// The plane (n, -dot(n, p) - `offset`): what lies on the normal's side of it has a positive distance.
[[nodiscard]] Engine::Vector4 MirrorPlane(Engine::Vector3 normal, Engine::Vector3 position,
                                          float offset = kPlaneOffset);

/// Reflects points (w = 1) and directions (w = 0) about the plane (a, b, c, d), whose normal has a length of 1.
[[nodiscard]] Engine::Matrix4 ReflectionMatrix(Engine::Vector4 plane);

/// Where an eye behind the mirror stands, and how it turns: a rotation that looks along the reflected forward with
/// the reflected up, not a mirrored view. Its picture is therefore the mirror's, flipped left to right.
struct Eye {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
};
[[nodiscard]] Eye ReflectedEye(const Engine::Matrix4& reflection, Engine::Vector3 position, Engine::Vector3 forward,
                               Engine::Vector3 up);

/// The surface through `position` with that normal, in the space of `worldToCamera`: (n', -dot(p', n')), where a
/// normal shorter than 1e-5 becomes zero.
[[nodiscard]] Engine::Vector4 CameraSpacePlane(const Engine::Matrix4& worldToCamera, Engine::Vector3 position,
                                               Engine::Vector3 normal);

/// `projection` with its near plane replaced by `plane` (in camera space, looking down -Z), so that nothing on the
/// plane's negative side is drawn. A plane of zero, or one through the far corner of the view, leaves it as it is.
[[nodiscard]] Engine::Matrix4 ObliqueProjection(Engine::Matrix4 projection, Engine::Vector4 plane);

/// Every level of a full mip chain of that width: floor(log2 width) + 1; 0 for a width below 1.
[[nodiscard]] int MipLevelCount(int width);
/// The edge of mip level `level`, never below 1.
[[nodiscard]] int MipSize(int size, int level);

/// How level `level` of `levels` is blurred: the farther down the chain, the wider and the coarser.
struct MipBlur {
    float blurSize;
    int downsample;
};
[[nodiscard]] MipBlur MipBlurFor(int level, int levels);

}  // namespace Torvik::Graphics::Reflection
