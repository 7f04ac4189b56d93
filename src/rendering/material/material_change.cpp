/*
 * Runs a timed change of three material values and pools the objects that do it. Init binds a
 * change to a controller and reads the start values, Play takes the targets and times from a
 * tuple, each Tick turns elapsed time into a ratio, and ExecutePresent writes the blend of start
 * and target to the model's materials. When the time is up the change marks itself dead, and its
 * owner hands it back through Recycle. Init must come before the first write, since the blend
 * needs the start values.
 */
#include "rendering/material/material_change.h"

#include "engine/loop/application.h"
#include "rendering/material/material_controller.h"

namespace Torvik::Graphics::MaterialChange {
namespace {

const Engine::PropertyId& MetallicFactorId() {
    static const Engine::PropertyId id("_MetallicFactor");
    return id;
}

float Lerp(float from, float to, float ratio) {
    return from + (to - from) * ratio;
}

}  // namespace

void MaterialChangeBase::Init(Engine::Handle<MaterialController> controller) {
    _controller = controller;
    OnInit();
}

void MaterialChangeBase::EnterPresent() {
    // The hook runs only on the step from not presenting to presenting, so a repeated call does
    // not run it again.
    if (!_isPresenting) {
        OnEnterPresent();
    }
    _isPresenting = true;
}

void MaterialChangeBase::ExitPresent() {
    if (_isPresenting) {
        OnExitPresent();
    }
    _isPresenting = false;
}

void MaterialChangeBase::Play(const Tuple& tuple) {
    isAlive = true;
    OnPlay(tuple);
}

void MaterialChangeBase::Release() {
    // The hook runs first, while the controller is still bound.
    OnRelease();
    _controller = nullptr;
}

// Each renderer's first material speaks for it, and the last renderer's for the model.
void MaterialChange::OnInit() {
    using Ids = ShaderPropertyIDs::Standard;
    for (const auto& row : _controller->cachedSlots) {
        const auto first = std::ranges::find_if(row, [](const MaterialSlot& slot) { return bool(slot.material); });
        if (first != row.end()) {
            // Read from the live material, not from its snapshot, so a change begun after another
            // starts where that one left the model.
            _original_metallic = first->material->GetFloat(Ids::METALLIC);
            _original_smoothness = first->material->GetFloat(Ids::GLOSSINESS);
            _original_metallic_factor = first->material->GetFloat(MetallicFactorId());
        }
    }
}

void MaterialChange::OnPlay(const Tuple& tuple) {
    _time = tuple.Get<float>(0);
    _metallic_factor = tuple.Get<float>(1);
    _metallic = tuple.Get<float>(2);
    _smoothness = tuple.Get<float>(3);
    _textureChangeTime = tuple.Get<float>(4);
    _delay = tuple.Get<float>(5);
    _isLerping = true;
    _ratio = 0.0f;
    _canChangeTexture = 0;
    _executedTime = 0.0f;
}

void MaterialChange::OnTick(float deltaTime) {
    if (!_isLerping) {
        return;
    }
    _executedTime += deltaTime;
    // Once raised, the flag stays up until the next play or StopTimer.
    if (_canChangeTexture == 0 && _executedTime >= _textureChangeTime) {
        _canChangeTexture = 1;
    }
    if (_time > 0.0f && _executedTime <= _time) {
        // With a time of 2 and a delay of 0.5, an elapsed 1.25 gives 0.75 / 1.5 = 0.5. A delay at
        // or beyond the time never reaches the division, whose divisor would then be zero or
        // negative.
        _ratio = _executedTime <= _delay ? 0.0f : (_executedTime - _delay) / (_time - _delay);
        return;
    }
    _isLerping = false;
    _executedTime = _time;
    // Left at 1, so that the write after this tick puts down the end values.
    _ratio = 1.0f;
    isAlive = false;
}

void MaterialChange::OnExecutePresent(float) {
    using Ids = ShaderPropertyIDs::Standard;
    const float ratio = std::clamp(_ratio, 0.0f, 1.0f);
    _controller->SetAllMaterialFloat(MetallicFactorId(), Lerp(_original_metallic_factor, _metallic_factor, ratio));
    _controller->SetAllMaterialFloat(Ids::METALLIC, Lerp(_original_metallic, _metallic, ratio));
    _controller->SetAllMaterialFloat(Ids::GLOSSINESS, Lerp(_original_smoothness, _smoothness, ratio));
}

void MaterialChange::OnExitPresent() {
    StopTimer();
}

void MaterialChange::StopTimer() {
    _isLerping = false;
    _ratio = 0.0f;
    _canChangeTexture = 0;
    _executedTime = 0.0f;
}

MaterialChangeFactory& MaterialChangeFactory::instance() {
    // The handler below is added once, on the first call; at shutdown it drops the idle changes
    // for a newly filled pool.
    static MaterialChangeFactory factory;
    // A restart begins with fresh changes.
    static const bool kRefilledAtShutdown = (
        Engine::Application::OnShutDown() += [] { factory = MaterialChangeFactory(); }, true);
    (void)kRefilledAtShutdown;
    return factory;
}

MaterialChangeFactory::MaterialChangeFactory() {
    for (int made = 0; made < POOL_INIT_NUM; ++made) {
        _pool.push_back(CreateNew());
    }
}

std::unique_ptr<MaterialChangeBase> MaterialChangeFactory::CreateNew() {
    return std::make_unique<MaterialChange>();
}

std::unique_ptr<MaterialChangeBase> MaterialChangeFactory::Get(Engine::Handle<MaterialController> controller) {
    std::unique_ptr<MaterialChangeBase> change;
    if (!_pool.empty()) {
        // Taken from the front and returned to the back, so the change idle longest goes out
        // first. An empty pool is no limit: a new change is made instead.
        change = std::move(_pool.front());
        _pool.pop_front();
    }
    if (!change) {
        change = CreateNew();
    }
    change->Init(controller);
    return change;
}

void MaterialChangeFactory::Recycle(std::unique_ptr<MaterialChangeBase> change) {
    if (change) {
        // Released before it rests in the pool, so an idle change holds no controller.
        change->Release();
        _pool.push_back(std::move(change));
    }
}

}  // namespace Torvik::Graphics::MaterialChange
