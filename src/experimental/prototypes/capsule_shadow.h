#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace Torvik::Experimental {

/// A soft shadow of one capsule on the plane of its object, drawn by the material that it feeds every frame: the
/// plane's point and normal ("_PlanePos", "_PlaneNormal", its object's position and up axis, w 0) and the capsule's end
/// points with its radius in w ("_CapsuleP0", "_CapsuleP1"), which go as they are, in the world's space. Without a
/// material it writes nothing. Main thread only.
class SimpleCapsuleShadow final : public Engine::Component {
public:
    Engine::Vector3 pos1{0.0f, 0.0f, 0.0f};
    Engine::Vector3 pos2{0.0f, 1.0f, 0.0f};
    float radius = 1.0f;
    Engine::Handle<Engine::Material> mat;

private:
    void Update() override;
};

}  // namespace Torvik::Experimental
