#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/events.h"

namespace Engine::Ui {

enum class Transition { None, ColorTint, SpriteSwap };
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// Each multiplies the colours of the control's graphic.
struct StateColors {
    Color normal = kWhite;
    Color highlighted{1.12f, 1.12f, 1.12f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color selected = kWhite;
    Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
};

/// Where one is null, the image shows its own sprite.
struct StateSprites {
    Handle<Sprite> highlighted;
    Handle<Sprite> pressed;
    Handle<Sprite> selected;
    Handle<Sprite> disabled;
};

/// What buttons, sliders and input fields share: following the pointers and the focus, and showing that state on a
/// graphic. One that is not interactable still stops the events that it would have had.
///
/// A subclass that overrides `Accepts`, `Receive`, `OnEnable` or `OnDisable` calls this class's too.
class Control : public Component, public Listener {
public:
    [[nodiscard]] bool IsInteractable() const noexcept { return m_interactable; }
    void SetInteractable(bool interactable) { Restyle(m_interactable, interactable); }
    /// Running and interactable, and not locked by a group.
    [[nodiscard]] bool IsUsable() const;
    [[nodiscard]] ControlState State() const;

    /// The graphic that shows the state. If it is null, the one on the same object does.
    [[nodiscard]] Handle<Graphic> GetGraphic() const { return m_graphic; }
    void SetGraphic(Handle<Graphic> graphic) { Restyle(m_graphic, graphic); }
    [[nodiscard]] Transition GetTransition() const noexcept { return m_transition; }
    void SetTransition(Transition transition) { Restyle(m_transition, transition); }
    [[nodiscard]] const StateColors& Colors() const noexcept { return m_colors; }
    void SetColors(const StateColors& colors) { Restyle(m_colors, colors); }
    [[nodiscard]] const StateSprites& Sprites() const noexcept { return m_sprites; }
    void SetSprites(const StateSprites& sprites) { Restyle(m_sprites, sprites); }

    /// Brings the graphic in line with `State`.
    void ShowState();

    [[nodiscard]] bool Accepts(EventKind kind) const override;
    void Receive(EventKind kind, Pointer& pointer) override;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnParentChanged() override { ShowState(); }

private:
    template <class T>
    void Restyle(T& member, const T& value) {
        member = value;
        ShowState();
    }

    bool m_interactable = true;
    Handle<Graphic> m_graphic;
    Transition m_transition = Transition::ColorTint;
    StateColors m_colors;
    StateSprites m_sprites;

    /// The graphic that shows a state now.
    Handle<Graphic> m_styled;
    int m_pointersOver = 0;
    int m_pointersDown = 0;
};

}  // namespace Engine::Ui
