#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A place and a lens that a rigged camera can take. It draws nothing itself.
class CameraMount final : public Component {
public:
    int priority = 0;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the camera of its object on the live mount, once everything else has been updated.
class CameraRig final : public Component {
public:
    /// The running mount of the highest priority, and the newest of several; null if none runs.
    [[nodiscard]] static Handle<CameraMount> LiveMount();

private:
    void LateUpdate() override;
};

}  // namespace Engine
