#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "engine/ui/events.h"

namespace Engine::Ui {
class Text;
}

/// Makes the links of the text on its object clickable. A click on a link hands the link's id to the listeners once
/// any has been installed, even after they have all been removed; before that, an id that is an HTTP or HTTPS address
/// is opened in the device's browser. Main thread only.
class HyperClickHelper final : public Engine::Component, public Engine::Ui::Listener {
public:
    using ClickLinkEvent = Base::Event<const std::string&>;

    /// Found when the component is created, and made to catch the pointer.
    Engine::Handle<Engine::Ui::Text> text;
    /// The camera of the nearest canvas above, taken whenever the component is enabled; null over the screen.
    Engine::Handle<Engine::Camera> ui_camera;
    /// Null until a listener is installed.
    std::unique_ptr<ClickLinkEvent> m_onClickLink;

    /// Replaces every listener by `call`, or by none.
    void OnClickLink(ClickLinkEvent::Handler call);
    /// The event stays, so that a click opens nothing.
    void RemoveAllListeners();

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override;
    void Receive(Engine::Ui::EventKind kind, Engine::Ui::Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
};
