#pragma once

#include "engine/graphics/renderer.h"

namespace Torvik::Graphics {

/// "_CustomTime", a clock that a shader uses in place of the global one while "_EnableCustomTime" is 1.
[[nodiscard]] Engine::PropertyId CustomTimeId();
[[nodiscard]] Engine::PropertyId EnableCustomTimeId();

/// What "_CustomTime" holds at that time.
[[nodiscard]] inline Engine::Vector4 CustomTimeVector(float time) {
    return {time * 0.05f, time, time * 2.0f, time * 3.0f};
}

/// Feeds a clock to one renderer, leaving the rest of its property block alone.
class CustomTimeFeed {
public:
    /// Takes the renderer of the component's object, if there is one, and switches its shader to the custom clock.
    void Attach(const Engine::Component& component);
    [[nodiscard]] Engine::Handle<Engine::Renderer> GetRenderer() const { return _renderer; }
    /// Throws without a renderer.
    void Publish(Engine::Vector4 time) { Write(CustomTimeId(), time); }

private:
    void Write(Engine::PropertyId id, Engine::Vector4 value);

    Engine::Handle<Engine::Renderer> _renderer;
    Engine::PropertySet _block;
};

/// Gives the renderer of its object a clock of its own, which runs at the speed of the effect that it is part of.
class MaterialCustomTimer final : public Engine::Component {
public:
    [[nodiscard]] float Speed() const noexcept { return _speed; }
    /// A negative one becomes 0 in the next frame.
    void SetSpeed(float speed) noexcept { _speed = speed; }

    bool resetTimeWhenEnable = false;

private:
    void Start() override { m_feed.Attach(*this); }
    void OnEnable() override;
    void Update() override;

    CustomTimeFeed m_feed;
    float _timer = 0.0f;
    float _speed = 1.0f;
};

}  // namespace Torvik::Graphics
