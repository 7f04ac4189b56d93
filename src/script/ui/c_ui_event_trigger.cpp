/*
 * Turns pointer events into clicks, long presses and drags for one object. Receive only marks a
 * press as begun or ended; Update adds up its time and announces the long press, and ReportRelease
 * closes it with one callback at most. All three share m_press, which is empty while no press is
 * open.
 */
#include "script/ui/c_ui_event_trigger.h"

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

using Engine::Ui::EventKind;

Engine::Handle<CUIEventTrigger> CUIEventTrigger::Get(Engine::SceneObject& object) {
    return object.GetOrAddComponent<CUIEventTrigger>();
}

// These are the kinds that Receive acts on, so the two have to change together.
bool CUIEventTrigger::Accepts(EventKind kind) const {
    return kind == EventKind::Down || kind == EventKind::Up || kind == EventKind::Drag;
}

void CUIEventTrigger::Receive(EventKind kind, Engine::Ui::Pointer& pointer) {
    if (kind == EventKind::Down) {
        // The last press may have ended earlier in this very frame.
        if (m_press && !m_press->isPressedDown) {
            ReportRelease();
        }
        // A second finger joins the press that is under way.
        if (!m_press) {
            m_press = Press{};
        }
        m_press->isPressedDown = true;
    } else if (kind == EventKind::Up && m_press) {
        m_press->isPressedDown = false;
    } else if (kind == EventKind::Drag && OnEventDrag) {
        OnEventDrag(pointer);
    }
}

void CUIEventTrigger::Update() {
    if (!m_press) {
        return;
    }
    if (!m_press->isPressedDown) {
        ReportRelease();
        return;
    }
    m_press->pressedTime += Engine::Time::Delta();
    // With updates of 0.1 s, the second reaches 0.2, which is not yet over the limit, and the
    // third reports the long press. The exchange comes before the test of OnEventPressed, so the
    // press counts as long even with no handler set.
    if (m_press->pressedTime > kLongPressSeconds && !std::exchange(m_press->isCalledPressed, true) && OnEventPressed) {
        OnEventPressed(true, Owner());
    }
}

void CUIEventTrigger::ReportRelease() {
    const bool wasLong = m_press->isCalledPressed;
    // Cleared before the callbacks, so that a handler which leads back here finds no open press;
    // wasLong is read first for that reason.
    m_press.reset();
    if (wasLong && OnEventPressed) {
        OnEventPressed(false, Owner());
    } else if (OnEventClick) {
        OnEventClick(Owner());
    }
}
