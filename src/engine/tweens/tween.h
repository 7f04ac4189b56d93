#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/value.h"
#include "engine/maths/maths.h"
#include "engine/scene/engine_object.h"
#include "engine/tweens/easing.h"

namespace Engine {

class RectTransform;
class Transform;

/// Changes a value over time, in each frame's animation phase. A tween plays from the moment it is made, whether or not
/// anyone holds it; set its fields straight away. It is killed when it completes (unless `keep` is set), when its
/// target is destroyed and when it fails. Main thread only.
class Tween final : public Base::Object {
public:
    /// Shows the state at a progress that runs from 0 to 1, and beyond for a curve that overshoots.
    using Apply = std::function<void(float progress)>;
    /// Runs once, when the delay is first over, so that it can note the value to start from.
    using Begin = std::function<Apply()>;

    /// Throws unless `seconds` is finite and not negative.
    static std::shared_ptr<Tween> Start(Begin begin, float seconds, Handle<EngineObject> target = nullptr);

    /// From whatever `get` gives when the tween begins. `T` is a float, a vector or a colour.
    template <class T>
    static std::shared_ptr<Tween> To(Base::Delegate<T()> get, Base::Action<T> set, T end, float seconds,
                                     Handle<EngineObject> target = nullptr) {
        const auto begin = [=] {
            return [set, end, from = get()](float t) { set(t == 1.0f ? end : LerpUnclamped(from, end, t)); };
        };
        return Start(begin, seconds, target);
    }

    /// From `from`, whatever the value is when the tween begins.
    template <class T>
    static std::shared_ptr<Tween> FromTo(Base::Action<T> set, T from, T end, float seconds,
                                         Handle<EngineObject> target = nullptr) {
        const auto apply = [set, from, end](float t) { set(t == 1.0f ? end : LerpUnclamped(from, end, t)); };
        return Start([apply] { return apply; }, seconds, target);
    }

    static std::shared_ptr<Tween> Scale(Transform& transform, Vector3 end, float seconds);
    static std::shared_ptr<Tween> AnchoredPosition(RectTransform& rect, Vector2 end, float seconds);
    /// Leaves Y to others.
    static std::shared_ptr<Tween> AnchoredX(RectTransform& rect, float end, float seconds);
    /// Any registered field that holds a float, a vector or a colour. Throws for another.
    static std::shared_ptr<Tween> Field(EngineObject& object, std::string_view name, const Base::Value& end,
                                        float seconds);

    /// The living tweens, playing or not, with that id and that target. An empty id or a null target matches any, and a
    /// scene object also matches its components.
    [[nodiscard]] static std::vector<std::shared_ptr<Tween>> Find(std::string_view id,
                                                                  Handle<EngineObject> target = nullptr);
    static void KillAll(std::string_view id, Handle<EngineObject> target = nullptr);

    /// Of one loop.
    [[nodiscard]] float Duration() const noexcept { return m_duration; }
    [[nodiscard]] bool IsPlaying() const noexcept { return m_state == State::Playing; }
    /// Completed or killed.
    [[nodiscard]] bool IsDone() const noexcept { return m_state == State::Completed || m_state == State::Killed; }

    // None of these does anything to a tween that has been killed.
    void Pause();
    void Resume();
    /// Plays again from the value that it first started from.
    void Restart(bool withDelay = true);
    /// Jumps to the end and raises `onComplete`.
    void Complete();
    /// Stops where it is, for good.
    void Kill();

    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    /// How many times it plays; negative for no end.
    int loops = 1;
    /// Plays every second loop backwards.
    bool backAndForth = false;
    bool unscaledTime = false;
    /// Stays, once completed, to be restarted.
    bool keep = false;
    std::string id;
    Handle<EngineObject> target;
    Base::Event<> onComplete;

private:
    enum class State { Playing, Paused, Completed, Killed };

    Tween(Begin begin, float seconds) : m_begin(std::move(begin)), m_duration(seconds) {}

    static void AdvanceAll();
    void Advance(float seconds);
    /// `fraction` is of that loop, which counts from 0.
    void Show(double loop, float fraction);
    [[nodiscard]] bool HasLostTarget() const { return !target && target.Id() != Base::EntityId{}; }

    Begin m_begin;
    Apply m_apply;
    float m_duration;
    /// Counts the delay too.
    double m_elapsed = 0.0;
    State m_state = State::Playing;
};

}  // namespace Engine
