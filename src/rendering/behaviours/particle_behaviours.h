#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/particles/effect_renderers.h"
#include "engine/particles/particle_emitter.h"

/// Settings for previewing an effect. It does nothing by itself.
class ParticleSimulateTest final : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::ParticleEmitter>> particleSystems;
    std::vector<Engine::Handle<Engine::AnimationController>> animators;
    float playSpeed = 1.0f;
    float timer = 0.0f;
};

/// Marks an emitter that is never switched off for the sake of a slow device.
class ParticleForceShow final : public Engine::Component {};

/// Holds an emitter back for `_delay` seconds each time it is enabled.
class ParticelDelay final : public Engine::Component {
public:
    Engine::Handle<Engine::ParticleEmitter> particle;
    /// Has no effect.
    int delayTicks = 1;
    float _delay = 0.1f;

private:
    void OnEnable() override;
    void OnDisable() override { Silence(); }
    void Update() override;

    void Silence();

    float _timer = 0.0f;
    bool _playing = false;
};

/// Fades the particles below it with the UI groups at and above it, through "_EndAlpha" of their own materials.
class AlphaEffectHandler final : public Engine::Component {
public:
    /// The renderers are collected on creation, and only if this is set by then.
    bool FollowAlpha = true;

private:
    void OnCreate() override;
    void Update() override;

    std::vector<Engine::Handle<Engine::ParticleRenderer>> m_particleRenderList;
};

/// Ties the life of a particle renderer's own material to its own.
class ParticleCacheMaterial final : public Engine::Component {
public:
    void CacheMaterial();

    Engine::Handle<Engine::Material> m_clone_mat;

private:
    void OnDestroy() override { Engine::DestroyNow(m_clone_mat); }
};

/// Lists the shader properties that are to be carried from a property block to a material.
class ParticleEffectMatModify final : public Engine::Component {
public:
    enum class ENUM_MAT_PROPERTY_TYPE { Color = 0, Vector = 1, Float = 2 };

    struct Modify {
        /// Does nothing unless both are there and the material's shader declares the property.
        void CopyBlockToMat(const Engine::PropertySet* block, Engine::Handle<Engine::Material> material) const;

        std::string Name;
        ENUM_MAT_PROPERTY_TYPE PropertyType = ENUM_MAT_PROPERTY_TYPE::Color;
    };

    std::vector<Modify> Modifies;
};
