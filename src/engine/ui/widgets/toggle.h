#pragma once

#include <vector>

#include "engine/ui/widgets/control.h"

namespace Engine::Ui {

class Toggle;

/// Toggles that are on one at a time: one that turns on turns the others off. Main thread only.
class ToggleGroup : public Component {
public:
    /// Whether a pointer may turn off the toggle that is on, leaving none on. Code always may.
    bool allowSwitchOff = false;

    [[nodiscard]] bool AnyOn() const;
    /// The members that are on, in the order they joined.
    [[nodiscard]] std::vector<Handle<Toggle>> OnToggles() const;
    /// Turns every member off, each raising its own `onValueChanged`.
    void SetAllOff();

private:
    friend Toggle;

    void Join(Handle<Toggle> toggle);
    void Leave(const Toggle& toggle);
    /// Turns off all members but `on`.
    void TurnOthersOff(const Toggle& on, bool notify);
    [[nodiscard]] std::vector<Handle<Toggle>> Members() const;

    std::vector<Handle<Toggle>> m_members;
};

/// A control that a click or Enter switches on and off. It shows its state by enabling its checkmark graphic while
/// it is on.
///
/// Widgets that are toggles with more to them derive from it and listen to `onValueChanged`.
class Toggle : public Control {
public:
    [[nodiscard]] bool IsOn() const noexcept { return m_on; }
    /// Raises `onValueChanged` if the state changes. Turning on turns the rest of the group off.
    void SetIsOn(bool on) { Switch(on, true); }
    /// The same, raising nothing here or in the group.
    void SetIsOnWithoutNotify(bool on) { Switch(on, false); }

    /// Enabled exactly while the toggle is on.
    [[nodiscard]] Handle<Graphic> Checkmark() const { return m_checkmark; }
    void SetCheckmark(Handle<Graphic> checkmark);
    [[nodiscard]] Handle<ToggleGroup> Group() const { return m_group; }
    /// Joining while on turns the group's other members off.
    void SetGroup(Handle<ToggleGroup> group);

    /// What a click does: switches the state if the toggle is usable. In a group that does not allow switching off,
    /// the toggle that is on stays on.
    void Press();

    [[nodiscard]] bool Accepts(EventKind kind) const override;
    void Receive(EventKind kind, Pointer& pointer) override;

    Base::Event<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend ToggleGroup;

    void Switch(bool on, bool notify);
    void ShowCheckmark();

    bool m_on = false;
    Handle<Graphic> m_checkmark;
    Handle<ToggleGroup> m_group;
};

}  // namespace Engine::Ui
