/*
 * Runs a clock per object and writes it into the renderer's property block, where the shader reads
 * it.
 */
#include "media/effects/material_custom_timer.h"

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Graphics {

Engine::PropertyId CustomTimeId() {
    static const Engine::PropertyId id("_CustomTime");
    return id;
}

Engine::PropertyId EnableCustomTimeId() {
    static const Engine::PropertyId id("_EnableCustomTime");
    return id;
}

void CustomTimeFeed::Attach(const Engine::Component& component) {
    _renderer = component.Owner()->GetComponent<Engine::Renderer>();
    if (_renderer) {
        Write(EnableCustomTimeId(), {1.0f, 0.0f, 0.0f, 0.0f});
    }
}

void CustomTimeFeed::Write(Engine::PropertyId id, Engine::Vector4 value) {
    // Reads the current block first, because setting a block replaces it whole and other
    // properties would be lost.
    _renderer->GetBlock(_block);
    _block.SetVector(id, value);
    _renderer->SetBlock(&_block);
}

void MaterialCustomTimer::OnEnable() {
    if (resetTimeWhenEnable) {
        _timer = 0.0f;
    }
}

void MaterialCustomTimer::Update() {
    _speed = std::max(_speed, 0.0f);
    if (m_feed.GetRenderer()) {
        // Published before it advances, so a reset clock shows 0 for one frame. A time of 2 gives
        // 0.1, 2, 4 and 6.
        m_feed.Publish(CustomTimeVector(_timer));
        _timer += Engine::Time::Delta() * _speed;
    }
}

}  // namespace Torvik::Graphics
