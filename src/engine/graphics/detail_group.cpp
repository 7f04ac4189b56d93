/*
 * Keeps a camera from drawing renderers whose detail level does not suit how large their group
 * appears to it. Enabled groups join a shared roster; Filter asks each of them for its level and
 * strikes the renderers of the other levels from the camera's list. LevelFor works from center and
 * size, which Measure can derive from the renderers' bounds.
 */
#include "engine/graphics/detail_group.h"

#include <unordered_set>

#include "engine/graphics/camera.h"
#include "engine/graphics/roster.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

float Largest(Vector3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

/// How many units of the world one of the object's own makes, along its longest axis.
float LargestScale(const Transform& transform) {
    const Matrix4 toWorld = transform.LocalToWorld();
    return Largest({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
}

}  // namespace

void DetailGroup::Filter(const Camera& camera, std::vector<Handle<Renderer>>& renderers) {
    std::unordered_set<const Renderer*> hidden;
    for (const Handle<DetailGroup> group : Roster<DetailGroup>::All()) {
        for (const DetailLevel& level : group->levels) {
            for (const Handle<Renderer> renderer : level.renderers) {
                hidden.insert(renderer.Get());
            }
        }
        // Comes after all levels of the group are hidden, so a renderer that several levels share
        // stays visible if the chosen one lists it. Where no level suits, nothing is taken back
        // out.
        if (const int chosen = group->LevelFor(camera); chosen < std::ssize(group->levels)) {
            for (const Handle<Renderer> renderer : group->levels[chosen].renderers) {
                hidden.erase(renderer.Get());
            }
        }
    }
    std::erase_if(renderers, [&](Handle<Renderer> renderer) { return hidden.contains(renderer.Get()); });
}

void DetailGroup::Measure() {
    std::optional<Bounds> whole;
    for (const DetailLevel& level : levels) {
        for (const Handle<Renderer> renderer : level.renderers) {
            if (renderer && whole) {
                whole->Include(renderer->GetBounds());
            } else if (renderer) {
                whole = renderer->GetBounds();
            }
        }
    }
    // Without a renderer or with a scale of 0, the old values stay. The scale is divided out
    // because LevelFor multiplies it in again: 6 world units at scale 2 are kept as 3.
    if (const float scale = LargestScale(*GetTransform()); whole && scale > 0.0f) {
        center = GetTransform()->PointToLocal(whole->center);
        size = Largest(whole->Size()) / scale;
    }
}

int DetailGroup::LevelFor(const Camera& camera) const {
    const float distance = glm::distance(GetTransform()->PointToWorld(center), camera.GetTransform()->Position());
    // Half the height in view at the group's distance. With 60 degrees at distance 10 it is about
    // 5.77, so a group of size 2 at scale 1 fills 0.17 of it: a height of 0.15 suits, 0.5 does
    // not.
    const float halfSeen = camera.orthographic ? camera.orthographicSize
                                               : distance * std::tan(camera.fieldOfView * 0.5f * kDegreesToRadians);
    const float halfSize = 0.5f * size * LargestScale(*GetTransform());
    const auto suits = [&](const DetailLevel& level) { return halfSize >= level.height * halfSeen; };
    return static_cast<int>(std::ranges::find_if(levels, suits) - levels.begin());
}

void DetailGroup::OnEnable() {
    Roster<DetailGroup>::Join(*this);
}

void DetailGroup::OnDisable() {
    Roster<DetailGroup>::Leave(*this);
}

}  // namespace Engine
