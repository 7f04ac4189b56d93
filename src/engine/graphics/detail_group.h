#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace Engine {

struct DetailLevel {
    /// The least part of a camera's height that the group must fill for this level.
    float height = 0.0f;
    std::vector<Handle<Renderer>> renderers;
};

/// Lets a camera draw, of the renderers that its levels list, only those of the level that suits the group's size in
/// the picture; and none, if it is too small for them all.
class DetailGroup final : public Component {
public:
    /// Takes out of `renderers` what the running groups keep from that camera.
    static void Filter(const Camera& camera, std::vector<Handle<Renderer>>& renderers);

    /// Sets `center` and `size` from the renderers as they are now.
    void Measure();
    /// The first level that the group is large enough for, or else the number of levels.
    [[nodiscard]] int LevelFor(const Camera& camera) const;

    /// The finest first.
    std::vector<DetailLevel> levels;
    /// In its object's space.
    Vector3 center{};
    float size = 1.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
