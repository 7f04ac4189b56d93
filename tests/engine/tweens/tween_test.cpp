/*
 * Checks the easing curves and the tweens made in code. The fixture's value is both what a tween
 * reads its start from and what it writes to, so Trace, which steps the frame loop by quarter
 * seconds, shows the whole course as a list of numbers. Options are set on a tween after it is
 * made, before the steps they should affect.
 */
#include "engine/tweens/tween.h"

#include <gmock/gmock.h>

#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

class Tweens : public testing::Test {
protected:
    std::shared_ptr<Tween> Linear(float end, float seconds) {
        auto tween = Tween::To<float>([this] { return value; }, [this](float now) { value = now; }, end, seconds);
        tween->ease = Ease::Linear;
        tween->onComplete += [this] { ++completions; };
        return tween;
    }

    /// The value after each of that many quarter seconds.
    std::vector<float> Trace(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            StepFrame(0.25f);
            values.push_back(value);
        }
        return values;
    }

    float value = 0.0f;
    int completions = 0;
};

TEST(Easing, CurvesPassThroughKnownPoints) {
    // OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
    // OutBack passes 1 on its way, and a time of 2 is held at the end of the curve.
    const std::tuple<Ease, float, float> points[] = {
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.75f, 0.8536f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 2.0f, 1.0f},
    };
    for (const auto& [ease, t, expected] : points) {
        EXPECT_NEAR(Eased(ease, t), expected, 1e-4f);
    }
}

TEST_F(Tweens, StartsFromTheValueAtTheEndOfItsDelayAndCompletesOnce) {
    Linear(8.0f, 0.5f)->delay = 0.5f;
    // Set after the tween was made but before its delay is over, so it moves from 4 by 2 in each
    // step. Had it read its start when made, the third value would be 4.
    value = 4.0f;
    EXPECT_THAT(Trace(5), testing::ElementsAre(4, 4, 6, 8, 8));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Tween::Find(""), testing::IsEmpty());
}

TEST_F(Tweens, LoopsBackAndForthOnUnscaledTime) {
    Time::SetScale(0.0f);
    const auto tween = Linear(2.0f, 0.5f);
    tween->loops = 2;
    tween->backAndForth = true;
    // At a scale of 0 the tween stands still. On unscaled time, one loop climbs through 1 to 2 and
    // the next comes back through 1 to 0.
    EXPECT_THAT(Trace(1), testing::ElementsAre(0));
    tween->unscaledTime = true;
    EXPECT_THAT(Trace(4), testing::ElementsAre(1, 2, 1, 0));
    EXPECT_TRUE(tween->IsDone());
}

TEST_F(Tweens, AKeptTweenIsFoundByIdAndObjectAndRestartsFromItsFirstValue) {
    const auto object = Create<SceneObject>();
    const auto tween = Linear(2.0f, 0.5f);
    tween->id = "open";
    tween->target = object->GetTransform();
    // Leaves the finished tween to be found, by the object whose transform it targets. It restarts
    // from 0, its first value, and not from the 2 where it ended.
    tween->keep = true;
    Trace(3);
    EXPECT_THAT(Tween::Find("close", object), testing::IsEmpty());
    EXPECT_THAT(Tween::Find("open", Create<SceneObject>()), testing::IsEmpty());
    Tween::Find("open", object).at(0)->Restart();
    EXPECT_THAT(Trace(2), testing::ElementsAre(1, 2));
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, OneThatLosesItsTargetOrFailsEndsAlone) {
    const Testing::LogCapture log;
    const auto object = Create<SceneObject>();
    const auto orphan = Tween::Scale(*object->GetTransform(), Vector3(2.0f), 1.0f);
    // The setter throws, which ends this tween and is logged once, while the one made next runs on
    // undisturbed.
    Tween::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("broken"); }, 1.0f, 1.0f);
    Linear(2.0f, 0.5f);
    DestroyNow(object);
    EXPECT_THAT(Trace(2), testing::ElementsAre(1, 2));
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("broken")));
    EXPECT_THROW(Linear(1.0f, -1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
