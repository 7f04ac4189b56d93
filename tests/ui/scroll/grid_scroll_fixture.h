#pragma once

#include "base/type_registry.h"
#include "engine/engine_types.h"
#include "engine/graphics/screen.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "support/log_capture.h"
#include "ui/ui_types.h"

namespace Engine::Ui {

/// A scroll rect whose viewport sits at the bottom-left corner of an 800 × 600 screen, with a content pinned to the
/// viewport's top-left corner.
class ScrollTest : public UiTest {
protected:
    explicit ScrollTest(Vector2 viewport = {300, 200}) {
        // Cloning copies what the types declare.
        RegisterEngineTypes(Base::Types());
        UI::RegisterUiTypes(Base::Types());
        Screen::SetResolution(800, 600);
        const auto view = Add<Image>({0, 0, viewport.x, viewport.y}, nullptr, "View");
        scroll = view->Owner()->AddComponent<ScrollRect>();
        content = Add<RectTransform>({}, view, "Content");
        content->Pin({0, 1});
        content->SetSize(viewport);
        scroll->content = content;
    }

    Handle<ScrollRect> scroll;
    Handle<RectTransform> content;
    Testing::LogCapture log;
};

}  // namespace Engine::Ui
