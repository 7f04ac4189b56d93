#pragma once

#include <optional>

#include "engine/maths/curve.h"
#include "engine/ui/events.h"
#include "ui/scroll/carousel_view.h"

namespace Engine {
class AnimationController;
}

/// The carousel item that scripts fill: they set its contents through the view's callbacks, and its animator, which
/// plays the state "scroll" stopped at the item's position, places it. A click on it picks its entry.
class LuaCarouselItem final : public TavrelTools::CarouselItem, public Engine::Ui::Listener {
public:
    /// The hash of the animator's state "scroll".
    [[nodiscard]] static int Scroll();

    /// The scripts fill the item.
    void RefreshData(int /*index*/) override {}
    void RefreshDataSelectedState(bool /*isSelected*/) override {}
    /// Poses the item at that fraction of "scroll", while the animator runs, and holds the pose there.
    void UpdatePosition(float position) override;
    void OnPointerClick() { OnSelected(); }

    [[nodiscard]] bool Accepts(Engine::Ui::EventKind kind) const override {
        return kind == Engine::Ui::EventKind::Click;
    }
    void Receive(Engine::Ui::EventKind /*kind*/, Engine::Ui::Pointer& /*pointer*/) override { OnPointerClick(); }

    Engine::Handle<Engine::AnimationController> mAnimator;
    /// For the scripts' own use, as is `siblingIndex`.
    std::optional<Engine::Curve> curve;
    int siblingIndex = 0;
};
