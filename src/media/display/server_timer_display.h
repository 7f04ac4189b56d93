#pragma once

#include <optional>
#include <string>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"

/// Draws a text, usually the server's time, over the top-left corner of the screen.
class ServerTimerDisplay final : public Engine::Component {
public:
    ServerTimerDisplay();

    void Show(bool isShow, std::optional<std::string> msg);

    std::string content;
    /// Has no effect.
    bool allowDrag = false;
    bool bShow = false;
    /// Does not follow later changes of the screen's size.
    Engine::Rect rect;

private:
    void OnGui() override;
};
