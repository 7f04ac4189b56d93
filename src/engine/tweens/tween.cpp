/*
 * Plays tweens from one shared list. The factories wrap reading and writing a value in closures
 * and hand them to `Start`, which appends the tween to `Living`. In the animation phase
 * `AdvanceAll` steps the list: `Advance` turns elapsed time into a loop and a fraction, and `Show`
 * eases the fraction and applies it. `Kill` only marks a tween; the end of the pass drops it from
 * the list and frees its closures.
 */
#include "engine/tweens/tween.h"

#include <cmath>

#include "base/log.h"
#include "base/type_registry.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Allocated and not freed, so that no static destructor ends it while something may still use it.
// The shut-down handler in `Start` empties it instead.
std::vector<std::shared_ptr<Tween>>& Living() {
    static auto& tweens = *new std::vector<std::shared_ptr<Tween>>;
    return tweens;
}

/// Null unless the field holds a `T`.
template <class T>
std::shared_ptr<Tween> TryField(EngineObject& object, const Base::FieldInfo& field, const Base::Value& end,
                                float seconds) {
    const Base::Shape& wanted = Base::Converter<T>::kShape;
    if (field.shape->kind != wanted.kind || field.shape->type != wanted.type) {
        return nullptr;
    }
    // The closures keep their own copy of `self` but refer to `field`, so the registered
    // description must outlive the tween.
    Base::Value self = Base::ToValue(object);
    return Tween::To<T>([self, &field] { return Base::FromValue<T>(field.Get(self)); },
                        [self, &field](T value) mutable { field.Set(self, Base::ToValue(value)); },
                        Base::FromValue<T>(end), seconds, &object);
}

}  // namespace

std::shared_ptr<Tween> Tween::Start(Begin begin, float seconds, Handle<EngineObject> target) {
    // NaN compares false with everything, so only the finite test catches it. Zero is allowed, and
    // completes in the first step after the delay.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(fmt::format("a tween cannot last {} seconds", seconds));
    }
    [[maybe_unused]] static const bool subscribed = [] {
        OnPhase(Phase::Animation) += &AdvanceAll;
        Application::OnShutDown() += [] { Living().clear(); };
        return true;
    }();
    const std::shared_ptr<Tween> tween(new Tween(std::move(begin), seconds));
    tween->target = target;
    return Living().emplace_back(tween);
}

std::shared_ptr<Tween> Tween::Scale(Transform& transform, Vector3 end, float seconds) {
    return To<Vector3>({&transform, &Transform::LocalScale}, {&transform, &Transform::SetLocalScale}, end, seconds,
                       &transform);
}

std::shared_ptr<Tween> Tween::AnchoredPosition(RectTransform& rect, Vector2 end, float seconds) {
    return To<Vector2>({&rect, &RectTransform::AnchoredPosition}, {&rect, &RectTransform::SetAnchoredPosition}, end,
                       seconds, &rect);
}

std::shared_ptr<Tween> Tween::AnchoredX(RectTransform& rect, float end, float seconds) {
    const Handle<RectTransform> moved = &rect;
    // Y is read again at each step, so another tween may move it meanwhile: if that one sets Y to
    // 40, the next step here writes 40 back.
    const auto set = [moved](float x) { moved->SetAnchoredPosition({x, moved->AnchoredPosition().y}); };
    return To<float>([moved] { return moved->AnchoredPosition().x; }, set, end, seconds, moved);
}

std::shared_ptr<Tween> Tween::Field(EngineObject& object, std::string_view name, const Base::Value& end,
                                    float seconds) {
    const Base::TypeInfo& type = Base::Types().Of(object);
    if (const Base::FieldInfo* field = type.FindField(name); field && field->setter) {
        for (const auto attempt :
             {&TryField<float>, &TryField<Vector2>, &TryField<Vector3>, &TryField<Vector4>, &TryField<Color>}) {
            if (auto tween = attempt(object, *field, end, seconds)) {
                return tween;
            }
        }
    }
    throw std::invalid_argument(fmt::format("{} has no number, vector or colour '{}' to tween", type.name, name));
}

std::vector<std::shared_ptr<Tween>> Tween::Find(std::string_view id, Handle<EngineObject> target) {
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& tween : Living()) {
        const Handle<Component> component = tween->target.As<Component>();
        // A handle that was never set matches all, while one whose object has been destroyed keeps
        // its id and does not. A tween of an object's component is found by the object too.
        const bool aimed =
            target.Id() == Base::EntityId{} || tween->target == target || (component && component->Owner() == target);
        if (aimed && (id.empty() || tween->id == id) && tween->m_state != State::Killed && !tween->HasLostTarget()) {
            found.push_back(tween);
        }
    }
    return found;
}

void Tween::KillAll(std::string_view id, Handle<EngineObject> target) {
    for (const auto& tween : Find(id, target)) {
        tween->Kill();
    }
}

void Tween::Pause() {
    if (m_state == State::Playing) {
        m_state = State::Paused;
    }
}

void Tween::Resume() {
    if (m_state == State::Paused) {
        m_state = State::Playing;
    }
}

void Tween::Restart(bool withDelay) {
    if (m_state == State::Killed || HasLostTarget()) {
        return;
    }
    m_state = State::Playing;
    // With a delay of 0.5, skipping it starts the count at 0.5, so that `Advance` sees 0 seconds
    // played.
    m_elapsed = withDelay ? 0.0 : delay;
    // Without `m_apply` the tween has not begun, so there is no start value to put back yet.
    if (m_apply) {
        Show(0, 0.0f);
    }
}

void Tween::Complete() {
    if (IsDone() || HasLostTarget()) {
        return;
    }
    // Set before the handlers run, so that a `Complete` from one of them returns at once. A
    // handler may also call `Restart`, which the test after the event respects.
    m_state = State::Completed;
    // Three loops end on loop 2; endless ones end on loop 0. Back and forth, two loops end on a
    // backward one, and so at the start value.
    Show(std::max(loops, 1) - 1, 1.0f);
    Base::RaiseGuarded(onComplete);
    if (m_state == State::Completed && !keep) {
        Kill();
    }
}

void Tween::Kill() {
    m_state = State::Killed;
    onComplete.Clear();
}

void Tween::AdvanceAll() {
    // Those that start during the pass wait for the next.
    for (std::size_t i = 0, count = Living().size(); i < count; ++i) {
        // An index and a reference to the tween itself, since a callback that starts a tween may
        // reallocate the list.
        Tween& tween = *Living()[i];
        const float seconds = tween.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        if (tween.HasLostTarget() || !Base::Guarded([&] { tween.Advance(seconds); })) {
            tween.Kill();
        }
    }
    std::erase_if(Living(), [](const std::shared_ptr<Tween>& tween) {
        if (tween->m_state == State::Killed) {
            // Only here, where neither can be running. A script's closure may hold the tween in turn.
            tween->m_begin = nullptr;
            tween->m_apply = nullptr;
        }
        return tween->m_state == State::Killed;
    });
}

void Tween::Advance(float seconds) {
    if (m_state != State::Playing) {
        return;
    }
    m_elapsed += seconds;
    const double played = m_elapsed - delay;
    if (!(played >= 0.0)) {
        return;
    }
    // Zero duration must be caught before the division below, and completes even an endless tween.
    // A count of 0 plays once.
    if (m_duration == 0.0f || (loops >= 0 && played >= static_cast<double>(m_duration) * std::max(loops, 1))) {
        Complete();
        return;
    }
    // At 2 seconds a loop, 5 seconds played give 2.5: loop 2, fraction 0.5.
    const double loop = std::floor(played / m_duration);
    Show(loop, static_cast<float>(played / m_duration - loop));
}

void Tween::Show(double loop, float fraction) {
    if (!m_apply) {
        m_apply = m_begin();
    }
    const bool backwards = backAndForth && std::fmod(loop, 2.0) == 1.0;
    // The fraction is turned round before easing, so a backward loop retraces the same curve: 0.25
    // into it shows the eased 0.75.
    m_apply(Eased(ease, backwards ? 1.0f - fraction : fraction));
}

}  // namespace Engine
