#pragma once

#include <deque>
#include <memory>

#include "core/pools/tuple.h"
#include "engine/scene/engine_object.h"

namespace Torvik::Graphics {

class MaterialController;

namespace MaterialChange {

/// A timed, one-way change of a model's look, which runs beside its effects and writes its values every frame until
/// it ends. From the pool's `Get` to its `Recycle` it belongs to one controller. Main thread only.
class MaterialChangeBase {
public:
    using Tuple = Framework::Utils::NonEngine::ITuple;

    MaterialChangeBase() = default;
    MaterialChangeBase(const MaterialChangeBase&) = delete;
    MaterialChangeBase& operator=(const MaterialChangeBase&) = delete;
    virtual ~MaterialChangeBase() = default;

    void Init(Engine::Handle<MaterialController> controller);
    void Tick(float deltaTime) { OnTick(deltaTime); }
    void EnterPresent();
    void ExitPresent();
    void ExecutePresent(float deltaTime) { OnExecutePresent(deltaTime); }
    void UpdateHue() { OnUpdateHue(); }
    /// Marks it alive first.
    void Play(const Tuple& tuple);
    void Release();
    /// It is retired at its controller's next frame step.
    void Destroy() { isAlive = false; }

    bool isAlive = false;

protected:
    virtual void OnInit() {}
    virtual void OnTick(float /*deltaTime*/) {}
    virtual void OnRelease() {}
    virtual void OnEnterPresent() {}
    virtual void OnExecutePresent(float /*deltaTime*/) {}
    virtual void OnExitPresent() {}
    virtual void OnUpdateHue() {}
    virtual void OnPlay(const Tuple& /*tuple*/) {}

    Engine::Handle<MaterialController> _controller;
    bool _isPresenting = false;
};

/// Moves "_MetallicFactor", "_Metallic" and "_Glossiness" of all the model's materials from where they were at its
/// start to its targets, after a delay, and leaves them there. Played with six floats: the duration, the three targets
/// in that order, the time after which a texture may change, and the delay. A delay at or beyond the duration holds
/// the start until the duration has passed; a duration of 0 ends at the first tick.
class MaterialChange final : public MaterialChangeBase {
public:
    [[nodiscard]] float Ratio() const noexcept { return _ratio; }
    [[nodiscard]] bool CanChangeTexture() const noexcept { return _canChangeTexture != 0; }

private:
    void OnInit() override;
    void OnPlay(const Tuple& tuple) override;
    void OnTick(float deltaTime) override;
    void OnExecutePresent(float deltaTime) override;
    void OnExitPresent() override;
    void StopTimer();

    float _time = 0.0f;
    float _metallic_factor = 0.0f;
    float _metallic = 0.0f;
    float _smoothness = 0.0f;
    float _textureChangeTime = 0.0f;
    float _delay = 0.0f;
    bool _isLerping = false;
    int _canChangeTexture = 0;
    float _executedTime = 0.0f;
    float _original_metallic_factor = 0.0f;
    float _original_metallic = 0.0f;
    float _original_smoothness = 0.0f;
    float _ratio = 0.0f;
};

/// The process's idle changes, oldest first; every change ever made comes back to it. Main thread only.
class MaterialChangeFactory {
public:
    static constexpr int POOL_INIT_NUM = 4;

    [[nodiscard]] static MaterialChangeFactory& instance();

    [[nodiscard]] static std::unique_ptr<MaterialChangeBase> CreateNew();
    /// Bound to `controller` and initialised.
    [[nodiscard]] std::unique_ptr<MaterialChangeBase> Get(Engine::Handle<MaterialController> controller);
    void Recycle(std::unique_ptr<MaterialChangeBase> change);
    [[nodiscard]] int IdleCount() const noexcept { return static_cast<int>(_pool.size()); }

private:
    MaterialChangeFactory();

    std::deque<std::unique_ptr<MaterialChangeBase>> _pool;
};

}  // namespace MaterialChange
}  // namespace Torvik::Graphics
