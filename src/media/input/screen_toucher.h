#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Framework::Utils::EngineEx {

/// Turns each frame's touches into the global "SCREEN_TOUCH_..." notifications. A touch counts from the first frame
/// after the one in which it begins; one that is cancelled is forgotten without a word. The mouse counts while it acts
/// as a touch. A listener's failure is logged.
class ScreenToucher final : public Engine::Component {
public:
    /// By finger.
    using Positions = std::map<int, Engine::Vector2>;

    /// Where the touches went down: those that were not over the UI, and all.
    [[nodiscard]] const Positions& PointerDownPositions() const noexcept { return _pointerDownPosi; }
    [[nodiscard]] const Positions& PointerDownPositionsIgnoreUI() const noexcept { return _pointerDownPosiIgnoreUI; }
    /// Where they were last reported.
    [[nodiscard]] const Positions& MovePositions() const noexcept { return _tempMovePosi; }

    /// The fingers on the screen go down anew.
    void Clear();

    /// Goes by the finger alone.
    [[nodiscard]] bool IsPointerOverUIObject(int fingerID, Engine::Vector2 screenPosition) const;
    /// The fallback for when that fails, so a hit logs a warning.
    [[nodiscard]] bool IsPointerOverUIObject(Engine::Vector2 screenPosition) const;

private:
    /// The farthest that a click may travel, in pixels squared.
    static constexpr float CLICK_JUDGE = 200.0f;

    void Update() override;

    void Register(const Engine::Touch& touch);
    void CallTouchMoveEvent(const Engine::Touch& touch);
    void CallTouchUpEvent(const Engine::Touch& touch) const;
    void CallTouchClickEvent(const Engine::Touch& touch) const;
    void Forget(int finger);

    Positions _pointerDownPosi;
    Positions _pointerDownPosiIgnoreUI;
    Positions _tempMovePosi;
};

}  // namespace Framework::Utils::EngineEx
