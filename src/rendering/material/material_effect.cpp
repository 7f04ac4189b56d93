/*
 * Runs the life cycle that effects share and the pool that they come from. Get takes the oldest
 * idle effect, or makes one, and binds it with Init; Recycle releases it and queues it at the back
 * of its type's row. In between, the play calls restore the alive flag if a hook throws, and the
 * present calls keep applying and removing the look in pairs.
 */
#include "rendering/material/material_effect.h"

#include <fmt/format.h>

#include "engine/loop/application.h"
#include "rendering/material/material_controller.h"
#include "rendering/material/material_effects.h"

namespace Torvik::Graphics {
namespace {

std::size_t Row(MATERIAL_EFFECT_TYPE type) {
    return static_cast<std::size_t>(type);
}

bool IsPlayable(MATERIAL_EFFECT_TYPE type) {
    return type > MATERIAL_EFFECT_TYPE::NONE && type < MATERIAL_EFFECT_TYPE::COUNT;
}

}  // namespace

void MaterialEffectBase::Init(Engine::Handle<MaterialController> controller) {
    _controller = controller;
    OnInit();
}

void MaterialEffectBase::EnterPresent() {
    if (!_isPresenting) {
        OnEnterPresent();
    }
    _isPresenting = true;
}

void MaterialEffectBase::ExitPresent() {
    if (_isPresenting) {
        OnExitPresent();
    }
    _isPresenting = false;
}

// The plays read all their values before they change anything, so one that throws has only to be marked as it was.
void MaterialEffectBase::Play(MATERIAL_EFFECT_MODE mode, const Tuple& tuple) {
    // Keeps the old flag, so that the hook too can put it back when a backward play finds nothing
    // to undo.
    _wasAlive = std::exchange(isAlive, true);
    try {
        OnPlay(mode, tuple);
    } catch (...) {
        isAlive = _wasAlive;
        throw;
    }
}

void MaterialEffectBase::PlayByParams(MATERIAL_EFFECT_MODE mode, const Arguments& args) {
    _wasAlive = std::exchange(isAlive, true);
    try {
        OnPlayByParams(mode, args);
    } catch (...) {
        isAlive = _wasAlive;
        throw;
    }
}

void MaterialEffectBase::Release() {
    // The hook runs while the controller is still bound, because overrides write values back
    // through it.
    OnRelease();
    _controller = nullptr;
}

MaterialEffectFactory& MaterialEffectFactory::instance() {
    // The lambda runs only on the first call, so the shutdown handler is added once.
    static MaterialEffectFactory& factory = []() -> MaterialEffectFactory& {
        static MaterialEffectFactory made;
        DefineTimedMaterialEffects(made);
        // A restart begins with fresh effects of the classes that the run began with.
        Engine::Application::OnShutDown() += [] {
            // Assigning into the same object keeps its address, so references taken from
            // instance() earlier stay valid.
            made = MaterialEffectFactory();
            DefineTimedMaterialEffects(made);
        };
        return made;
    }();
    return factory;
}

std::unique_ptr<MaterialEffectBase> MaterialEffectFactory::CreateNew(MATERIAL_EFFECT_TYPE type) const {
    // The range check comes first, since COUNT or a negative value would index outside the array.
    return IsPlayable(type) && m_makers[Row(type)] ? m_makers[Row(type)]() : nullptr;
}

std::unique_ptr<MaterialEffectBase> MaterialEffectFactory::Get(MATERIAL_EFFECT_TYPE type,
                                                               Engine::Handle<MaterialController> controller) {
    std::unique_ptr<MaterialEffectBase> effect;
    if (IsPlayable(type) && !_pool[Row(type)].empty()) {
        effect = std::move(_pool[Row(type)].front());
        _pool[Row(type)].pop_front();
    }
    if (!effect) {
        effect = CreateNew(type);
    }
    if (effect) {
        effect->Init(controller);
    }
    return effect;
}

void MaterialEffectFactory::Recycle(std::unique_ptr<MaterialEffectBase> effect) {
    // An effect that reports an unplayable type is destroyed on return, without Release.
    if (!effect || !IsPlayable(effect->type())) {
        return;
    }
    effect->Release();
    // std::move is only a cast here; the pointer is emptied inside push_back, after type() has
    // chosen the row.
    _pool[Row(effect->type())].push_back(std::move(effect));
}

void MaterialEffectFactory::Define(MATERIAL_EFFECT_TYPE type, Maker maker) {
    if (!IsPlayable(type)) {
        throw std::invalid_argument(fmt::format("No effect is played as type {}", static_cast<int>(type)));
    }
    m_makers[Row(type)] = maker;
    auto& idle = _pool[Row(type)];
    idle.clear();
    // A null maker leaves the row empty, and CreateNew then returns null for the type.
    for (int made = 0; maker && made < POOL_INIT_NUM; ++made) {
        idle.push_back(maker());
    }
}

int MaterialEffectFactory::IdleCount(MATERIAL_EFFECT_TYPE type) const {
    return IsPlayable(type) ? static_cast<int>(_pool[Row(type)].size()) : 0;
}

}  // namespace Torvik::Graphics
