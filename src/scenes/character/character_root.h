#pragma once

#include "core/notifications/noti_center.h"
#include "engine/graphics/box_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Gameplay::Character {

/// A numbered anchor of a screen, on which the character UI model manager puts heroes. It registers with the manager
/// when it is created (set `ID` before that: on the template, or on an inactive object) and unregisters when it is
/// destroyed while the game runs, that is from the manager's `Init` to its `Release`. Main thread only.
class CharacterRoot final : public Engine::Component {
public:
    /// Turns about Y to `eulerY` degrees, keeping the other two angles.
    void Reset(float eulerY);
    /// With `lerpSpeed` 1 or more, jumps there; below that, covers `lerpSpeed` of the remaining way in each sixtieth of
    /// a second until it is within 0.001. Throws `std::invalid_argument` for a number that is not finite, and changes
    /// nothing.
    void SetLocalPosition(Engine::Vector3 pos, float lerpSpeed);

    [[nodiscard]] bool IsLerping() const noexcept { return _lerping; }
    [[nodiscard]] Engine::Vector3 targetPos() const noexcept { return _targetPos; }

    int ID = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    bool _lerping = false;
    Engine::Vector3 _targetPos{0.0f};
    float _lerpSpeed = 0.0f;
};

/// Turns its object about its own up axis as the first finger drags across the screen: 0.8 degrees a pixel, against
/// the drag. With a `touchCollider`, only a drag that starts on it counts. Main thread only.
class CharacterTouchRotate final : public Engine::Component {
public:
    static constexpr float DEGREES_PER_PIXEL = -0.8f;

    void OnTouchDown(Framework::Noti::INotification& noti);
    void OnTouchUp(Framework::Noti::INotification& noti);
    void OnTouchMove(Framework::Noti::INotification& noti);

    [[nodiscard]] bool IsDragging() const noexcept { return _dragging; }

    /// May be null: then every touch counts.
    Engine::Handle<Engine::BoxCollider> touchCollider;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _dragging = false;
};

}  // namespace Gameplay::Character
