#pragma once

#include <memory>

#include "engine/animation/director.h"
#include "engine/graphics/camera.h"
#include "rendering/material/material_controller.h"

namespace Torvik::Graphics {

// Clips that let a timeline act on a model's material controller. Each asset resolves its controller (and camera)
// through the director when it makes its behaviour, and every callback does nothing unless the controller is live.
// What a clip starts goes on after the clip: graph stop, clip pause and frame preparation leave the controller alone.

/// Hides or shows the renderers below the controller that it does not cache.
class MatDisableOtherRenderersBehaviour final : public Engine::ClipBehaviour {
public:
    void OnGraphStart(Engine::PlayingClip& clip) override;
    void OnPlay(Engine::PlayingClip& clip) override;

    Engine::Handle<MaterialController> controller;
    bool isActive = false;
};

class MatDisableOtherRenderersAsset final : public Engine::ClipAsset {
public:
    [[nodiscard]] std::shared_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;

    Engine::ExposedReference _controller;
    bool _isActive = false;
};

/// Plays a change of the metallic look, lasting as long as the clip.
class MaterialChangePlayableBehaviour final : public Engine::ClipBehaviour {
public:
    void OnGraphStart(Engine::PlayingClip& clip) override;
    void OnPlay(Engine::PlayingClip& clip) override;

    Engine::Handle<MaterialController> controller;
    float metallicFactor = 0.0f;
    float metallic = 0.0f;
    float smoothness = 0.0f;
    float textureChangeTime = 0.0f;
    float delay = 0.0f;
};

class MaterialChangePlayableAsset final : public Engine::ClipAsset {
public:
    [[nodiscard]] std::shared_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;

    Engine::ExposedReference _controller;
    float _metallic_factor = 0.0f;
    float _metallic = 0.0f;
    float _smoothness = 0.0f;
    float _textureChangeTime = 0.0f;
    float _delay = 0.0f;
};

/// Plays a material effect, whose ramp lasts as long as the clip. `JADE_PETRIFIED` plays nothing, and
/// `SOLID_DISSOLVE` and `DISSOLVE_ADVANCED` play only with a camera bound, although the advanced dissolve does not
/// use it.
class MaterialEffectPlayableBehaviour final : public Engine::ClipBehaviour {
public:
    void OnGraphStart(Engine::PlayingClip& clip) override;
    void OnPlay(Engine::PlayingClip& clip) override;

    Engine::Handle<MaterialController> controller;
    MATERIAL_EFFECT_TYPE type = MATERIAL_EFFECT_TYPE::NONE;
    MATERIAL_EFFECT_MODE mode = MATERIAL_EFFECT_MODE::FORWARD;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    float edgeWidth = 0.03f;
    Engine::Handle<Engine::Camera> camera;
    Engine::Color albedoColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color solidColor{1.0f, 1.0f, 1.0f, 1.0f};
    float solidColorFactor = 0.0f;
    /// Carried, but no effect reads it.
    float metallicFactor = 0.0f;
    float metallic = 0.0f;
    float smoothness = 0.0f;
    float delay = 0.0f;
};

class MaterialEffectPlayableAsset final : public Engine::ClipAsset {
public:
    [[nodiscard]] std::shared_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;

    Engine::ExposedReference _controller;
    MATERIAL_EFFECT_TYPE _type = MATERIAL_EFFECT_TYPE::NONE;
    MATERIAL_EFFECT_MODE _mode = MATERIAL_EFFECT_MODE::FORWARD;
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Vector3 _direction{0.0f, 0.0f, 1.0f};
    float _edgeWidth = 0.03f;
    Engine::ExposedReference _camera;
    Engine::Color _albedoColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _solidColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _metallic = 0.0f;
    float _smoothness = 0.0f;
    float _solidColorFactor = 0.0f;
    float _metallicFactor = 0.0f;
    float _delay = 0.0f;
};

}  // namespace Torvik::Graphics
