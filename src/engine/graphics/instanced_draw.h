#pragma once

#include <span>

#include "engine/graphics/painter.h"

namespace Engine {

class Camera;

/// Draws sub-mesh `subMesh` of `mesh` once for each of `models`, in one instanced draw, in the renders of the cameras
/// of this frame (of the next, once those have drawn), as a renderer on `layer` would be drawn: by the cameras that see
/// that layer, and of those only by `camera` unless it is null. It goes in the queue of its material, and neither casts
/// nor receives a shadow. The matrices are copied. Throws for more than `kMaxInstances`. Main thread only.
void DrawMeshInstanced(Handle<Mesh> mesh, int subMesh, Handle<Material> material, std::span<const Matrix4> models,
                       int layer, Handle<Camera> camera = nullptr);

}  // namespace Engine
