#include "engine/tweens/tween_types.h"

#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void RegisterTweenTypes(Base::TypeRegistry& types) {
    using enum Ease;
    // clang-format off
    types.Enum<Ease>("Engine.Ease", {
        {"Linear", Linear},
        {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
        {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
        {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
        {"InQuart", InQuart}, {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart},
        {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack}}).Doc("The easing curves of tweens.");
    // clang-format on

    types.Class<Tween>("Engine.Tween")
        .Doc("Changes a value over time; made by the tween functions and played at once.")
        .Static("To", &Tween::To<float>, {nullptr})
        .Static("Scale", &Tween::Scale)
        .Static("AnchoredPosition", &Tween::AnchoredPosition)
        .Static("AnchoredX", &Tween::AnchoredX)
        .Static("Field", &Tween::Field)
        .Static("Find", &Tween::Find, {nullptr})
        .Static("KillAll", &Tween::KillAll, {nullptr})
        .Property("ease", &Tween::ease)
        .Property("delay", &Tween::delay)
        .Property("loops", &Tween::loops)
        .Property("backAndForth", &Tween::backAndForth)
        .Property("unscaledTime", &Tween::unscaledTime)
        .Property("keep", &Tween::keep)
        .Property("id", &Tween::id)
        .Property("target", &Tween::target)
        .ReadOnly("duration", &Tween::Duration)
        .ReadOnly("isPlaying", &Tween::IsPlaying)
        .ReadOnly("isDone", &Tween::IsDone)
        .Event("onComplete", &Tween::onComplete)
        .Method("Pause", &Tween::Pause)
        .Method("Resume", &Tween::Resume)
        .Method("Restart", &Tween::Restart, {true})
        .Method("Complete", &Tween::Complete)
        .Method("Kill", &Tween::Kill);
}

}  // namespace Engine
