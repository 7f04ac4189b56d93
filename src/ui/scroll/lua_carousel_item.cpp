/*
 * Looks up the state's hash once, and turns a position into a still pose by playing the state from
 * there at zero speed.
 */
#include "ui/scroll/lua_carousel_item.h"

#include "engine/animation/animation_controller.h"

int LuaCarouselItem::Scroll() {
    static const int hash = Engine::StateHash("scroll");
    return hash;
}

void LuaCarouselItem::UpdatePosition(float position) {
    mCurrentPosition = position;
    if (!mAnimator) {
        return;
    }
    if (mAnimator->IsRunning()) {
        mAnimator->PlayHash(Scroll(), Engine::AnimationController::kAllLayers, position);
    }
    mAnimator->speed = 0.0f;
}
