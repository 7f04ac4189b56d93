#pragma once

#include <optional>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace Engine {

/// A box that rays can hit, turned and scaled with its object. It takes no part in any simulation: screens ask it
/// whether a touch's ray meets it.
class BoxCollider final : public Component {
public:
    /// How far along the ray, in units of the world, the box begins: 0 for a ray that starts inside. Nothing for a
    /// miss, beyond `maxDistance`, while the collider does not run, or while its object is squashed flat. Throws for
    /// a direction that is not finite or has no length.
    [[nodiscard]] std::optional<float> Raycast(Ray ray, float maxDistance) const;

    /// In the object's own space.
    Vector3 center{};
    Vector3 size{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
