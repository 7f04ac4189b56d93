#include "engine/graphics/box_collider.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

std::optional<float> BoxCollider::Raycast(Ray ray, float maxDistance) const {
    const float length = glm::length(ray.direction);
    if (!std::isfinite(length) || length == 0.0f) {
        throw std::invalid_argument("a ray needs a finite direction of some length");
    }
    if (!IsEnabled() || !Owner()->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    if (glm::determinant(glm::mat3(toWorld)) == 0.0f) {
        return std::nullopt;
    }
    // The ray keeps its parameter in the box's space, so the distance found there is the distance in the world.
    const Matrix4 toLocal = glm::inverse(toWorld);
    const Vector3 direction = ray.direction / length;
    const Ray local{MapPoint(toLocal, ray.origin), glm::mat3(toLocal) * direction};
    const std::optional<float> distance = Bounds{center, glm::abs(size) * 0.5f}.Hit(local);
    if (!distance || *distance > maxDistance) {
        return std::nullopt;
    }
    return distance;
}

}  // namespace Engine
