/*
 * Builds a tween from the component's authored fields when it is created, and kills it when the
 * component is destroyed. `OnCreate` settles which object to animate, validates the duration, has
 * `Make` build the tween for `kind` and then copies the playback settings onto it.
 */
#include "engine/tweens/authored_tween.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// With `useFrom` the start value is passed in; otherwise `Tween::To` receives the getter instead.
template <class T>
std::shared_ptr<Tween> Between(Base::Delegate<T()> get, Base::Action<T> set, bool useFrom, T from, T end, float seconds,
                               Handle<EngineObject> target) {
    return useFrom ? Tween::FromTo<T>(set, from, end, seconds, target) : Tween::To<T>(get, set, end, seconds, target);
}

// Throws instead of returning null, so `Make` can use the result unchecked.
template <class T>
Handle<T> Require(SceneObject& object, std::string_view what) {
    const Handle<T> found = object.GetComponent<T>();
    if (!found) {
        throw std::invalid_argument(
            fmt::format("the tween '{}' needs {} on '{}'", what, Base::TypeOf<T>().name, object.Name()));
    }
    return found;
}

}  // namespace

void AuthoredTween::OnCreate() {
    Handle<SceneObject> object = Owner();
    if (const Handle<Component> component = target.As<Component>()) {
        object = component->Owner();
    } else if (const Handle<SceneObject> named = target.As<SceneObject>()) {
        object = named;
    } else if (target.Id() != Base::EntityId{}) {
        // An id that is set but leads to neither a component nor an object is an error; only an
        // unset target falls back to the owner.
        throw std::invalid_argument(fmt::format("the tween '{}' on '{}' has lost its target", id, Name()));
    }
    // NaN compares false with 0, so the finiteness test is what catches it. A duration of 0
    // passes.
    if (!std::isfinite(duration) || duration < 0.0f) {
        throw std::invalid_argument(
            fmt::format("the tween '{}' on '{}' cannot last {} seconds", id, object->Name(), duration));
    }
    m_tween = Make(*object);
    m_tween->id = id;
    m_tween->delay = delay;
    // The `ease` field has no effect on text tweens, which keep what `Type` gave them.
    if (kind != Kind::Text) {
        m_tween->ease = ease;
    }
    m_tween->loops = loops;
    m_tween->keep = true;
    if (!autoPlay) {
        m_tween->Pause();
    }
}

void AuthoredTween::OnDestroy() {
    // There is no tween if `OnCreate` threw before `Make` returned.
    if (m_tween) {
        m_tween->Kill();
        m_tween = nullptr;
    }
}

std::shared_ptr<Tween> AuthoredTween::Make(SceneObject& object) const {
    switch (kind) {
        case Kind::Scale: {
            const Handle<Transform> moved = object.GetTransform();
            return Between<Vector3>({moved.Get(), &Transform::LocalScale}, {moved.Get(), &Transform::SetLocalScale},
                                    useFrom, from, to, duration, moved);
        }
        case Kind::AnchoredPosition: {
            const Handle<RectTransform> rect = Require<RectTransform>(object, id);
            return Between<Vector2>({rect.Get(), &RectTransform::AnchoredPosition},
                                    {rect.Get(), &RectTransform::SetAnchoredPosition}, useFrom, Vector2(from),
                                    Vector2(to), duration, rect);
        }
        case Kind::Text:
            return Require<Ui::Text>(object, id)->Type(text, duration, richText, scramble);
    }
    // Reached when `kind` matches no case above, since each of them returns.
    throw std::invalid_argument(fmt::format("the tween '{}' has no kind {}", id, static_cast<int>(kind)));
}

}  // namespace Engine
