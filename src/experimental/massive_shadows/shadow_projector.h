#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"
#include "experimental/massive_shadows/shadow_geometry.h"

namespace Torvik::Experimental {

/// What every kind of projected shadow keeps of its caster: the square that an orthographic camera sees around the
/// caster from against the light, and where that square lands on the ground. A part of the components that cast.
class ShadowProjector {
public:
    /// The child that turns the square towards the light, made when missing.
    Engine::Handle<Engine::SceneObject> CamObject;
    /// Whether the square lands on the ground.
    bool isGoodPlaneIntersect = false;
    /// Half the square's side, and the orthographic size of the camera that renders it.
    float shadowSize = 2.0f;
    /// How far the ground corners are lifted above the ground.
    float shadowHoverHeight = 0.02f;
    /// The square around the camera point, and its corners on the ground.
    Corners m_origincorner{};
    Corners m_corners{};

    [[nodiscard]] const Corners& corners() const noexcept { return m_corners; }

protected:
    /// Places "Cam" under `owner` at `cameraPoint`, looking along `light`, and casts the square along the light onto
    /// `ground`, lifting the corners by `lift`.
    void CalculateShadowGeometry(Engine::SceneObject& owner, Engine::Vector3 cameraPoint, Engine::Vector3 light,
                                 const Engine::Plane& ground, float lift);
    /// Destroys "Cam" when it is there.
    void DestroyCamObject();
};

/// The corners of a square as a list, the form in which scripts read them.
[[nodiscard]] inline std::vector<Engine::Vector3> CornerList(const Corners& corners) {
    return {corners.begin(), corners.end()};
}

/// The mesh and skinned renderers of `object` and of its active children, in the order found.
[[nodiscard]] std::vector<Engine::Handle<Engine::Renderer>> CollectShadowRenderers(const Engine::SceneObject& object);

/// How many sub-meshes the renderer draws; 0 for one that is missing or draws no mesh.
[[nodiscard]] int SubMeshCount(Engine::Handle<Engine::Renderer> renderer);

}  // namespace Torvik::Experimental
