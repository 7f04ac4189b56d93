/*
 * Describes the tween classes and enums to the type registry under the names by which they are
 * looked up. It runs no tween itself: it pairs strings with members, default arguments and short
 * docs. `Tween` is exposed as functions, properties and an event, `AuthoredTween` as fields to be
 * filled in.
 */
#include "engine/tweens/tween_types.h"

#include "engine/scene/transform.h"
#include "engine/tweens/authored_tween.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// `Eased` computes with the numeric order of `Ease`: `InQuart` is 10, so its index is 9, family 3,
// form 0. A new family therefore needs three enumerators in a row, a curve at the matching place
// in `kCurves`, and three names here. Of the `To` template only the float form is registered;
// vectors and colours go through `Field`.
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

    // The names are paired with the enumerators by hand, so a kind added to the enum needs its own
    // entry here.
    types
        .Enum<AuthoredTween::Kind>("Engine.AuthoredTween.Kind",
                                   {{"Scale", AuthoredTween::Kind::Scale},
                                    {"AnchoredPosition", AuthoredTween::Kind::AnchoredPosition},
                                    {"Text", AuthoredTween::Kind::Text}})
        .Doc("What an authored tween moves: its target's scale, its rectangle's anchored position, or its text.");
    // `DocMember` describes the member registered just before it, so the pairs must stay together
    // when fields are moved or added. `tween` is read only: a caller can restart the tween that it
    // gets but not put another in its place.
    types.Class<AuthoredTween, Component>("Engine.AuthoredTween")
        .Doc("A tween written into a template, made when its object is created and kept to be found by id and "
             "restarted.")
        .Field("kind", &AuthoredTween::kind)
        .Field("id", &AuthoredTween::id)
        .Field("target", &AuthoredTween::target)
        .DocMember("The object that moves; this one when nil.")
        .Field("to", &AuthoredTween::to)
        .Field("from", &AuthoredTween::from)
        .Field("useFrom", &AuthoredTween::useFrom)
        .DocMember("Starts from `from`, not from the value that it finds.")
        .Field("text", &AuthoredTween::text)
        .Field("richText", &AuthoredTween::richText)
        .Field("scramble", &AuthoredTween::scramble)
        .Field("duration", &AuthoredTween::duration)
        .Field("delay", &AuthoredTween::delay)
        .Field("ease", &AuthoredTween::ease)
        .Field("loops", &AuthoredTween::loops)
        .Field("autoPlay", &AuthoredTween::autoPlay)
        .DocMember("Off: the tween waits, paused, for a Restart.")
        .ReadOnly("tween", &AuthoredTween::GetTween);
}

}  // namespace Engine
