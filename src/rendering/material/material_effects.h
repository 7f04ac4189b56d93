#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/graphics/material.h"

namespace Engine {
class Camera;
class CommandList;
}  // namespace Engine
#include "rendering/material/material_effect.h"

namespace Torvik::Graphics {

/// Gives the pool the classes of the effects below. The pool's first use calls it.
void DefineTimedMaterialEffects(MaterialEffectFactory& factory);

/// What the timed effects share: a ramp, shared assets, and a look that is put on and taken off. Most swap the model's
/// shaders: while presented, every material of the model takes the effect's shader and a few fixed values, and one
/// animated value goes through the property blocks each frame; when it is taken off, the shaders (and for some the
/// standard properties) come back and the blocks are dropped.
///
/// Forward plays count against back plays: only the back play that undoes the last forward one acts, and one that finds
/// none does nothing at all. An effect whose shader or texture is missing ends at its play without touching the model;
/// what is missing is logged once, by name. The shaders come from the resource manager under
/// "Assets/TorvikGraphics/Shaders/MaterialEffect/", the textures from the built-in "Inhouse/Textures/".
class TimedMaterialEffect : public MaterialEffectBase {
protected:
    /// Loads the shared assets where they are missing, and resets the count.
    void OnInit() final;
    void OnEnterPresent() final;
    void OnExecutePresent(float deltaTime) final;
    void OnExitPresent() final;
    void OnUpdateHue() final;

    /// False where a shared asset is missing.
    [[nodiscard]] virtual bool LoadAssets() = 0;
    virtual void Apply() = 0;
    virtual void Animate() {}
    virtual void TakeOff() = 0;
    /// Works out the colours for the active hue; `present` says whether to apply them.
    virtual void AdaptHue(bool /*present*/) {}

    /// The forward count after a forward play.
    void CountForward() { ++_forwardPlayCount; }
    /// Whether this back play undoes the last forward one. One that finds none leaves a dead effect dead.
    [[nodiscard]] bool CountBack();
    /// False, and the effect is dead, when its assets are missing.
    [[nodiscard]] bool CanPlay();
    /// Whether this play acts, and counted: a forward play where the assets are there, a back play where it undoes the
    /// last forward one.
    [[nodiscard]] bool Counts(MATERIAL_EFFECT_MODE mode);
    void StartRamp(MATERIAL_EFFECT_MODE mode);
    void StopRamp();
    /// Moves the ramp on: its progress from 0 to 1 while it runs, none once it has run its time. A duration of 0 or
    /// less, or none at all, is over at the first tick.
    [[nodiscard]] std::optional<float> Advance(float deltaTime);
    /// The active hue, if any.
    [[nodiscard]] std::optional<Engine::Color> Hue() const;
    /// `base` times the active hue, part by part, or `base` alone.
    [[nodiscard]] Engine::Color Tinted(Engine::Color base) const;
    /// One block float for the whole model.
    void SetBlockFloat(Engine::PropertyId id, float value);

    float _time = 0.0f;
    float _executedTime = 0.0f;
    MATERIAL_EFFECT_MODE _mode = MATERIAL_EFFECT_MODE::BACK;
    bool _isLerping = false;
    int _forwardPlayCount = 0;
    bool _ready = false;
};

/// Ice spreading over the model, with particle effects as it sets in, holds and thaws. Played with a duration and the
/// ice's direction; there is no thaw ramp: the last back play takes the ice off at the next frame.
class FreezeEffect final : public TimedMaterialEffect {
public:
    static constexpr Engine::Color MAIN_COLOR{0.6f, 0.9f, 1.0f, 1.0f};
    static inline const std::string BEGIN_SFX_PATH = "Assets/InBundle/Battle/Sfx/public/ep_public_frozen_begin.prefab";
    static inline const std::string END_SFX_PATH = "Assets/InBundle/Battle/Sfx/public/ep_public_frozen_end.prefab";
    static inline const std::string LOOP_SFX_PATH = "Assets/InBundle/Battle/Sfx/public/ep_public_frozen_loop.prefab";

    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::FREEZE; }

    void PlayBeginSFX();
    void PlayEndSFX();
    /// Only while none plays.
    void PlayLoopSFX();
    void StopLoopSFX();
    void ClearSFX();

private:
    bool LoadAssets() override;
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override;
    void OnTick(float deltaTime) override;
    void OnRelease() override;
    void Apply() override;
    void Animate() override;
    void TakeOff() override;
    void AdaptHue(bool present) override;

    int _beginSFXID = 0;
    int _endSFXID = 0;
    int _loopSFXID = 0;
    float _frozen = 0.0f;
    Engine::Vector3 _frozenDir{0.0f, 0.0f, -1.0f};
    Engine::Color _color = MAIN_COLOR;
};

/// The model turning to stone through a mask, with particle effects as it sets in and as it ends. Played with a
/// duration; the last back play takes the stone off at the next frame.
class PetrifiedEffect : public TimedMaterialEffect {
public:
    static constexpr Engine::Color PETRIFIED_MAIN_COLOR{0.3f, 0.3f, 0.3f, 1.0f};

    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::PETRIFIED; }

    PetrifiedEffect() = default;

    void PlayBeginSFX();
    void PlayEndSFX();
    void ClearSFX();

protected:
    explicit PetrifiedEffect(Engine::Color mainColor) : _petrifiedColor(mainColor) {}

    struct Look {
        std::string_view shaderFile;
        Engine::Color mainColor;
        const std::string& beginSfx;
        const std::string& endSfx;
    };
    [[nodiscard]] virtual const Look& Kind() const;

    bool LoadAssets() override;
    void Apply() override;

private:
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override;
    void OnTick(float deltaTime) override;
    void OnRelease() override;
    void Animate() override;
    void TakeOff() override;
    void AdaptHue(bool present) override;

    int _beginSFXID = 0;
    int _endSFXID = 0;
    float _petrified = 0.0f;
    Engine::Color _petrifiedColor = PETRIFIED_MAIN_COLOR;
};

/// Petrification in green jade, with a glowing edge and light shining through the outline.
class JadePetrifiedEffect final : public PetrifiedEffect {
public:
    static constexpr Engine::Color JADE_PETRIFIED_MAIN_COLOR{0.037f, 0.415f, 0.172f, 1.0f};

    JadePetrifiedEffect() : PetrifiedEffect(JADE_PETRIFIED_MAIN_COLOR) {}

    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::JADE_PETRIFIED; }

private:
    const Look& Kind() const override;
    bool LoadAssets() override;
    void Apply() override;
};

/// The model dissolving through a mask behind a glowing edge, and coming back when played back. Played with a duration,
/// an edge width and an edge colour; scripts give those three as a list.
class DissolveEffect final : public TimedMaterialEffect {
public:
    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::DISSOLVE; }

private:
    bool LoadAssets() override;
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override;
    void OnPlayByParams(MATERIAL_EFFECT_MODE mode, const Arguments& args) override;
    void OnTick(float deltaTime) override;
    void Apply() override;
    void Animate() override;
    void TakeOff() override;

    float _dissolveFactor = 0.0f;
    float _dissolveEdgeWidth = 0.0f;
    Engine::Color _dissolveEdgeColor{1.5f, 1.382353f, 0.023529414f, 1.5f};
};

/// The model turning into a glowing ghost and back. While it changes one shader shows the seam between model and
/// ghost; once it is a ghost another draws it see-through. Played with a duration, an edge width and a colour.
class GhostEffect final : public TimedMaterialEffect {
public:
    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::GHOST; }

private:
    bool LoadAssets() override;
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override;
    void OnTick(float deltaTime) override;
    void Apply() override;
    void Animate() override;
    void TakeOff() override;
    void AdaptHue(bool present) override;
    [[nodiscard]] Engine::Handle<Engine::Shader> ShaderNow() const;
    void SetColors();

    float _ghostFactor = 0.0f;
    float _ghostEdgeWidth = 0.0f;
    Engine::Color _initGhostColor{1.5f, 0.0f, 0.0f, 1.5f};
    Engine::Color _initGhostEdgeColor{1.5f, 0.0f, 0.0f, 1.5f};
    Engine::Color _ghostColor{1.5f, 0.0f, 0.0f, 1.5f};
    Engine::Color _ghostEdgeColor{2.25f, 0.0f, 0.0f, 2.25f};
    Engine::Handle<Engine::Shader> _curShader;
    bool _isInGhost = false;
};

/// A glow at the model's outline that rises and fades. Played with a duration and the glow's colour; a hue takes the
/// colour's place.
class RimLightEffect : public TimedMaterialEffect {
public:
    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::RIM_LIGHT; }

protected:
    bool LoadAssets() override;
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override;
    void OnTick(float deltaTime) override;
    void Apply() override;
    void Animate() override;
    void TakeOff() override;
    void AdaptHue(bool present) override;
    void Start(MATERIAL_EFFECT_MODE mode, float duration, Engine::Color color);
    /// After the forward ramp.
    virtual void Hold(float /*deltaTime*/) {}

    Engine::Color _initTargetRimColor = Engine::kBlack;
    Engine::Color _targetRimColor = Engine::kBlack;
    float _rimFactor = 0.0f;
};

/// A rim light that keeps pulsing between a lower bound and full once it has risen, with a period of its duration. A
/// model's shader has a variant of its own where one is found, named after the part of its name after the last "/"
/// followed by "_RimLightSparkle". Scripts give the duration, the colour and the lower bound (0.5 without).
class RimLightSparkleEffect final : public RimLightEffect {
public:
    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::RIM_LIGHT_SPARKLE; }

    /// The variant for a model's shader, or the generic one; null for null.
    [[nodiscard]] Engine::Handle<Engine::Shader> GetRelpaceShader(Engine::Handle<Engine::Shader> shader);

private:
    bool LoadAssets() override;
    void OnPlayByParams(MATERIAL_EFFECT_MODE mode, const Arguments& args) override;
    void Apply() override;
    void Hold(float deltaTime) override;

    float _loopColorFactor = 0.0f;
    float _loopTime = 0.0f;
    float _loopRimFactor = 1.0f;
};

/// Draws the model a second time, after the opaque geometry of chosen cameras, as a solid coat that dissolves through a
/// mask to show the model again, and back; the model's own materials are left alone. Played with eight items: duration,
/// edge width, edge colour, the cameras (a forward play takes the main camera when the first is missing or disabled),
/// the coat's colour, metallic, smoothness and a delay. A delay at or beyond the duration holds the start until the
/// duration has passed.
class SolidDissolveEffect final : public TimedMaterialEffect {
public:
    using Cameras = std::vector<Engine::Handle<Engine::Camera>>;

    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::SOLID_DISSOLVE; }

private:
    bool LoadAssets() override;
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override;
    void OnTick(float deltaTime) override;
    void OnRelease() override;
    void Apply() override;
    void Animate() override;
    void TakeOff() override;
    void BuildSolidMaterials();
    void SetSolidValues();
    template <class Visitor>
    void ForEachSolidMaterial(Visitor visit) const;

    float _dissolveFactor = 0.0f;
    float _dissolveEdgeWidth = 0.0f;
    Engine::Color _dissolveEdgeColor{1.5f, 1.382353f, 0.023529414f, 1.5f};
    Cameras _renderingCameras;
    Engine::Color _albedoColor = Engine::kWhite;
    float _metallic = 0.0f;
    float _smoothness = 0.0f;
    float _delay = 0.0f;
    std::optional<std::vector<std::vector<Engine::Handle<Engine::Material>>>> _solidMaterials;
    std::shared_ptr<Engine::CommandList> _commandBuffer;
    /// Those that the draw list is on, which a later play may no longer name.
    Cameras _attachedCameras;
};

/// Drives the dissolve that the model's own shaders have ("_DissolveMask", "_DissolveFactor", "_DissolveEdgeWidth",
/// "_DissolveEdgeColor", "_SolidColor", "_SolidColorFactor"), on the materials themselves, and puts back the values
/// that it found when it ends. Played with a duration, an edge width, an edge colour, a solid colour and its factor, in
/// both directions every time: it keeps no count, and it stays, dissolved or whole, until it is closed or cleared.
class DissolveAdvanceEffect final : public TimedMaterialEffect {
public:
    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::DISSOLVE_ADVANCED; }

private:
    bool LoadAssets() override;
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override;
    void OnTick(float deltaTime) override;
    void OnRelease() override;
    void Apply() override;
    void Animate() override;
    void TakeOff() override {}

    float _dissolveFactor = 0.0f;
    float _dissolveEdgeWidth = 0.0f;
    Engine::Color _dissolveEdgeColor{1.5f, 1.382353f, 0.023529414f, 1.5f};
    Engine::Color _solidColor = Engine::kWhite;
    float _solidColorFactor = 0.0f;
    Engine::Handle<Engine::Texture> _oriDissolveMask;
    float _oriDissolveFactor = 0.0f;
    float _oriDissolveEdgeWidth = 0.0f;
    Engine::Color _oriDissolveEdgeColor{1.5f, 1.382353f, 0.023529414f, 1.5f};
    Engine::Color _oriSolidColor = Engine::kWhite;
    float _oriSolidColorFactor = 0.0f;
};

/// All but invisible: only a rippling outline shows. Played with the outline's colour; it has no ramp.
class OpticalCamouflageEffect final : public TimedMaterialEffect {
public:
    [[nodiscard]] MATERIAL_EFFECT_TYPE type() const override { return MATERIAL_EFFECT_TYPE::OPTICAL_CAMOUFLAGE; }

private:
    bool LoadAssets() override;
    void OnPlay(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) override;
    void Apply() override;
    void TakeOff() override;
    void AdaptHue(bool present) override;

    Engine::Color _rimColor = Engine::kWhite;
};

}  // namespace Torvik::Graphics
