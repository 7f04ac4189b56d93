/*
 * Keeps a toggle's state, its checkmark and the rest of its group in step. Changes of state go
 * through `Switch`, which stores the state, updates the checkmark, has the group turn the others
 * off and raises the event last. Membership is held twice, as the toggle's group handle and in the
 * group's member list, and `SetGroup` and `OnDestroy` keep the two matched.
 */
#include "engine/ui/widgets/toggle.h"

#include <algorithm>

#include "base/log.h"
#include "engine/ui/graphic.h"

namespace Engine::Ui {

bool ToggleGroup::AnyOn() const {
    return std::ranges::any_of(m_members, [](const Handle<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

std::vector<Handle<Toggle>> ToggleGroup::OnToggles() const {
    std::vector<Handle<Toggle>> on = Members();
    std::erase_if(on, [](const Handle<Toggle>& toggle) { return !toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllOff() {
    // A handler may move toggles in or out of the group: work on the members as they were.
    for (const Handle<Toggle>& toggle : Members()) {
        if (toggle) {
            toggle->SetIsOn(false);
        }
    }
}

void ToggleGroup::Join(Handle<Toggle> toggle) {
    if (std::ranges::find(m_members, toggle) == m_members.end()) {
        m_members.push_back(toggle);
    }
}

void ToggleGroup::Leave(const Toggle& toggle) {
    // Handles whose toggle is gone are dropped on the same pass.
    std::erase_if(m_members, [&](const Handle<Toggle>& member) { return !member || member.Get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    for (const Handle<Toggle>& toggle : Members()) {
        // The list is a copy, and a handler run by an earlier `Switch` may have moved a toggle to
        // another group, so membership is checked again for each one.
        if (toggle && toggle.Get() != &on && toggle->m_group == this) {
            toggle->Switch(false, notify);
        }
    }
}

std::vector<Handle<Toggle>> ToggleGroup::Members() const {
    std::vector<Handle<Toggle>> members = m_members;
    std::erase_if(members, [](const Handle<Toggle>& toggle) { return !toggle; });
    return members;
}

void Toggle::SetCheckmark(Handle<Graphic> checkmark) {
    m_checkmark = checkmark;
    ShowCheckmark();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    if (m_group == group) {
        return;
    }
    // The old group is left while `m_group` still names it.
    if (m_group) {
        m_group->Leave(*this);
    }
    m_group = group;
    if (m_group) {
        m_group->Join(Handle<Toggle>(this));
        if (m_on) {
            m_group->TurnOthersOff(*this, true);
        }
    }
}

void Toggle::Press() {
    if (!IsUsable()) {
        return;
    }
    if (m_on && m_group && !m_group->allowSwitchOff) {
        return;
    }
    SetIsOn(!m_on);
}

bool Toggle::Accepts(EventKind kind) const {
    return kind == EventKind::Submit || Control::Accepts(kind);
}

void Toggle::Receive(EventKind kind, Pointer& pointer) {
    Control::Receive(kind, pointer);
    if (kind == EventKind::Click || kind == EventKind::Submit) {
        Press();
    }
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowCheckmark();
}

void Toggle::OnDestroy() {
    if (m_group) {
        m_group->Leave(*this);
    }
    Control::OnDestroy();
}

void Toggle::Switch(bool on, bool notify) {
    // This also ends the recursion through the group: a member turned off from `TurnOthersOff` has
    // `m_on` false and does not call the group again.
    if (m_on == on) {
        return;
    }
    m_on = on;
    ShowCheckmark();
    // The others go off first, so that a handler of this one sees the group as it now is.
    if (m_on && m_group) {
        m_group->TurnOthersOff(*this, notify);
    }
    if (notify) {
        Base::RaiseGuarded(onValueChanged, m_on);
    }
}

void Toggle::ShowCheckmark() {
    if (m_checkmark) {
        m_checkmark->SetEnabled(m_on);
    }
}

}  // namespace Engine::Ui
