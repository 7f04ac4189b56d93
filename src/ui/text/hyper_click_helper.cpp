/*
 * Turns a click on a link in the object's text into a call of the listener event, or into opening
 * a web address while no event exists. Creation finds the text, each enabling takes the canvas
 * camera, and a click uses both for its hit test. Whether the event has been allocated decides
 * between the two outcomes, so removing listeners empties the event and keeps it.
 */
#include "ui/text/hyper_click_helper.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/text.h"

void HyperClickHelper::OnCreate() {
    text = Owner()->GetComponent<Engine::Ui::Text>();
    // A text lets pointers through unless told otherwise, and the clicks must reach this object.
    if (text) {
        text->catchesPointer = true;
    }
}

void HyperClickHelper::OnEnable() {
    const auto canvas = Owner()->GetComponent<Engine::Ui::Canvas>(Engine::SceneObject::Search::AllParents);
    ui_camera = canvas ? canvas->Viewer() : nullptr;
}

// An empty `call` clears an existing event but allocates none, so before the first listener it
// leaves web addresses opening.
void HyperClickHelper::OnClickLink(ClickLinkEvent::Handler call) {
    if (m_onClickLink) {
        m_onClickLink->Clear();
    }
    if (call) {
        if (!m_onClickLink) {
            m_onClickLink = std::make_unique<ClickLinkEvent>();
        }
        *m_onClickLink += std::move(call);
    }
}

void HyperClickHelper::RemoveAllListeners() {
    if (m_onClickLink) {
        m_onClickLink->Clear();
    }
}

bool HyperClickHelper::Accepts(Engine::Ui::EventKind kind) const {
    using enum Engine::Ui::EventKind;
    return kind == Click || kind == Down || kind == Up;
}

void HyperClickHelper::Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) {
    // Another kind of event, a missing text and a miss all end as 0, which FindLink gives for no
    // link.
    const int link = kind == Engine::Ui::EventKind::Click && text ? text->FindLink(pointer.position, ui_camera) : 0;
    if (link == 0) {
        return;
    }
    const std::string id = text->LinkId(link);
    if (m_onClickLink) {
        (*m_onClickLink)(id);
        return;
    }
    // Without a colon the scheme is the whole id, so a bare "https" would pass the scheme test;
    // hence the separate test for the colon. "HTTPS:" in capitals passes, while "item:42" is
    // logged.
    const std::string scheme = Base::ToLower(id.substr(0, id.find(':')));
    if (id.find(':') == id.npos || (scheme != "http" && scheme != "https")) {
        Base::LogWarning("HyperClickHelper: the link {} of {} is not a web address to open", id,
                         GetTransform()->Path());
        return;
    }
    Engine::CurrentHost().OpenUrl(id);
}
