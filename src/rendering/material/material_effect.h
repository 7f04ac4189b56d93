#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/value.h"
#include "core/pools/tuple.h"
#include "engine/scene/engine_object.h"

namespace Torvik::Graphics {

class MaterialController;

enum class MATERIAL_EFFECT_TYPE : std::int32_t {
    NONE,
    FREEZE,
    PETRIFIED,
    RIM_LIGHT,
    OPTICAL_CAMOUFLAGE,
    DISSOLVE,
    GHOST,
    SOLID_DISSOLVE,
    JADE_PETRIFIED,
    DISSOLVE_ADVANCED,
    RIM_LIGHT_SPARKLE,
    COUNT,
};

/// Any value but `FORWARD` plays back.
enum class MATERIAL_EFFECT_MODE : std::int32_t { BACK, FORWARD };

/// A timed change of a model's look, played forward to set in and back to go away. It runs on one controller at a
/// time, from the pool's `Get` to its `Recycle`; only the head of the controller's list is presented, the others tick
/// unseen. Main thread only.
///
/// The typed parameters come in a pooled tuple that the caller closes when `Play` returns, so an effect copies what it
/// needs and keeps no reference to it.
class MaterialEffectBase {
public:
    using Tuple = Framework::Utils::NonEngine::ITuple;
    using Arguments = std::vector<Base::Value>;

    MaterialEffectBase() = default;
    MaterialEffectBase(const MaterialEffectBase&) = delete;
    MaterialEffectBase& operator=(const MaterialEffectBase&) = delete;
    virtual ~MaterialEffectBase() = default;

    [[nodiscard]] virtual MATERIAL_EFFECT_TYPE type() const { return MATERIAL_EFFECT_TYPE::NONE; }

    void Init(Engine::Handle<MaterialController> controller);
    void Tick(float deltaTime) { OnTick(deltaTime); }
    /// Applies the look unless it is applied already.
    void EnterPresent();
    /// Takes the look off if it is applied.
    void ExitPresent();
    void ExecutePresent(float deltaTime) { OnExecutePresent(deltaTime); }
    void UpdateHue() { OnUpdateHue(); }
    /// Marks it alive first. A tuple that lacks a value, or holds one of the wrong type, throws and changes nothing.
    void Play(MATERIAL_EFFECT_MODE mode, const Tuple& tuple);
    /// The scripts' form. Marks it alive first, so an effect that has no such form keeps playing as it was.
    void PlayByParams(MATERIAL_EFFECT_MODE mode, const Arguments& args);
    /// Gives back what this use took, and unbinds it.
    void Release();
    /// It is retired at its controller's next frame step.
    void Destroy() { isAlive = false; }

    [[nodiscard]] bool IsPresenting() const noexcept { return _isPresenting; }

    bool isAlive = false;

protected:
    virtual void OnInit() {}
    virtual void OnTick(float /*deltaTime*/) {}
    virtual void OnRelease() {}
    virtual void OnEnterPresent() {}
    virtual void OnExecutePresent(float /*deltaTime*/) {}
    virtual void OnExitPresent() {}
    virtual void OnUpdateHue() {}
    virtual void OnPlay(MATERIAL_EFFECT_MODE /*mode*/, const Tuple& /*tuple*/) {}
    virtual void OnPlayByParams(MATERIAL_EFFECT_MODE /*mode*/, const Arguments& /*args*/) {}

    /// Set from `Init` to `Release`.
    Engine::Handle<MaterialController> _controller;
    bool _isPresenting = false;
    /// Whether it was alive before the play that is running.
    bool _wasAlive = false;
};

/// The process's idle effects, a queue for each type, oldest first. Every effect ever made comes back to it, so once
/// warm, playing effects makes none. Main thread only.
class MaterialEffectFactory {
public:
    using Maker = std::unique_ptr<MaterialEffectBase> (*)();
    static constexpr int POOL_INIT_NUM = 5;
    static constexpr auto kTypes = static_cast<std::size_t>(MATERIAL_EFFECT_TYPE::COUNT);

    /// Made on first use, with the classes of the effects and `POOL_INIT_NUM` idle effects of each.
    [[nodiscard]] static MaterialEffectFactory& instance();

    /// Null for a type whose class is not defined.
    [[nodiscard]] std::unique_ptr<MaterialEffectBase> CreateNew(MATERIAL_EFFECT_TYPE type) const;
    /// An idle effect bound to `controller` and initialised; null where `CreateNew` gives null.
    [[nodiscard]] std::unique_ptr<MaterialEffectBase> Get(MATERIAL_EFFECT_TYPE type,
                                                          Engine::Handle<MaterialController> controller);
    void Recycle(std::unique_ptr<MaterialEffectBase> effect);

    /// Names the class that plays `type` and makes its first `POOL_INIT_NUM`, in place of any idle ones.
    void Define(MATERIAL_EFFECT_TYPE type, Maker maker);
    [[nodiscard]] int IdleCount(MATERIAL_EFFECT_TYPE type) const;

private:
    MaterialEffectFactory() = default;

    std::array<Maker, kTypes> m_makers{};
    std::array<std::deque<std::unique_ptr<MaterialEffectBase>>, kTypes> _pool;
};

}  // namespace Torvik::Graphics
