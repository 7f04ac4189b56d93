#pragma once

#include <memory>

#include "engine/graphics/camera.h"

namespace Engine {

enum class Antialiasing { None, SmoothEdges };

/// While it runs, reworks the finished picture of its object's camera, which must be there first.
class PostEffects final : public Component {
public:
    Antialiasing antialiasing = Antialiasing::None;
    /// Multiplies every pixel.
    Color tint = kWhite;
    /// 0 is grey.
    float saturation = 1.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Apply(Painter& painter);

    Handle<Camera> m_camera;
    std::shared_ptr<CommandList> m_commands = std::make_shared<CommandList>();
    Handle<Material> m_material;
    /// The picture as it was, since a target cannot be read while it is drawn into.
    Handle<RenderTexture> m_copy;
};

}  // namespace Engine
