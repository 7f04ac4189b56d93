/*
 * Checks small scene components by building objects in code, stepping the engine by fixed times
 * and then reading transforms, component fields, captured log lines or a drawn picture. The
 * fixtures share one log capture and shut the application down after each test, so scene state
 * does not carry over. Components are filled in before the frames that act on them, and input is
 * injected just before the frame that should see it. The curve fixture builds on the general one
 * with a ready-made tool and a loop that records one segment.
 */
#include <clocale>

#include "core/core_types.h"
#include "core/events/game_event_manager.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"
#include "media/behaviours/curve_tool.h"
#include "media/behaviours/fps_display.h"
#include "media/behaviours/scene_behaviours.h"
#include "media/media_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace {

using namespace testing;
using namespace Testing;
using Engine::Create;
using Engine::Handle;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Framework::Utils::EngineEx::CoroutineProxy;
using Framework::Utils::EngineEx::FPSDisplay;

// The frame counts for DelayDisable depend on this step: 0.2 seconds are six such frames.
constexpr float kFrame = 1.0f / 30.0f;

class Behaviours : public Test {
protected:
    // A destructor body runs before the members are destroyed, so the log still captures while the
    // application shuts down.
    ~Behaviours() override { Engine::Application::Shutdown(); }

    // The parent is set before the position, so the given position is the last thing written to
    // the transform.
    static Handle<Transform> Place(std::string name, Vector3 position, Handle<Transform> parent = nullptr) {
        const auto object = Create<SceneObject>(std::move(name));
        object->GetTransform()->SetParent(parent, false);
        object->GetTransform()->SetPosition(position);
        return object->GetTransform();
    }

    static void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            Engine::StepFrame(seconds);
        }
    }

    LogCapture log;
};

// The direction may have any length except zero: normalizing zero gives NaN, and a comparison with
// NaN is false, so the match fails. Roll about the direction is not looked at.
MATCHER_P(Faces, direction, "") {
    return glm::length(arg * Engine::kForward - glm::normalize(direction)) < 1e-5f;
}

TEST_F(Behaviours, TheLookingComponentsTurnToTheirTargetsAndKeepTheirTurnOnTopOfOne) {
    const auto target = Place("Target", {3, 4, 0});
    // The turn has a roll as well, so a component that copied only the forward direction would
    // fail the check of the up vector below.
    target->SetRotation(Engine::FromEuler({0, 90, 30}));
    const auto camera = Place("Camera", {0, 0, -5});
    camera->Owner()->AddComponent<Engine::Camera>();
    const auto bone = Place("Bone", {1, 0, 0});
    const auto binder = camera->Owner()->AddComponent<CameraAnimationBinder>();
    binder->cameraBone = bone;
    binder->cameraTargetBone = target;
    const auto looking = Place("Looking", {0, 0, 0});
    looking->Owner()->AddComponent<LookAt>()->target = target;
    const auto copying = Place("Copying", {9, 9, 9});
    copying->Owner()->AddComponent<LookBack>()->target = target;
    Frames(1);

    // The camera has moved from (0, 0, -5) to the bone at (1, 0, 0). From there the target at (3,
    // 4, 0) lies along (2, 4, 0), which is the direction expected next.
    EXPECT_THAT(camera->Position(), Eq(bone->Position()));
    EXPECT_THAT(camera->Rotation(), Faces(Vector3{2, 4, 0}));
    EXPECT_THAT(looking->Rotation(), Faces(Vector3{3, 4, 0}));
    // Forward and up together fix the whole rotation, roll included.
    EXPECT_LT(glm::length(copying->Forward() - target->Forward()), 1e-5f);
    EXPECT_LT(glm::length(copying->Up() - target->Up()), 1e-5f);

    // A target where the object stands leaves the object as it was turned.
    const Quaternion before = looking->Rotation();
    const Quaternion cameraBefore = camera->Rotation();
    target->SetPosition(looking->Position());
    // The camera takes its place from the bone, so the bone has to stand on the target too before
    // the camera's direction becomes zero.
    bone->SetPosition(looking->Position());
    Frames(1);
    // Compared exactly, without a tolerance: the rotation has to be left alone, not computed again
    // to nearly the same value.
    EXPECT_EQ(looking->Rotation(), before);
    EXPECT_EQ(camera->Rotation(), cameraBefore);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// For 0.2 seconds, five frames make 0.167 and the object is still active; two more make 0.233 and
// it is off. Whether rounding puts the sixth frame just before or just after the limit does not
// matter.
TEST_F(Behaviours, DelayDisableWaitsItsTimeAfterEachEnable) {
    struct Case {
        float time;
        // Frames after which the object must still be active. Zero means that there is no such
        // moment to check, as for times of zero or less.
        int framesActive;
    };
    for (const Case& test : {Case{0.2f, 5}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
        const auto object = Create<SceneObject>();
        object->AddComponent<DelayDisable>()->time = test.time;
        // The second round shows that enabling starts the wait afresh. Time left over from the
        // first round would switch the object off too early.
        for (int enable = 0; enable < 2; ++enable) {
            object->SetActive(true);
            Frames(test.framesActive);
            EXPECT_TRUE(test.framesActive == 0 || object->IsActiveSelf()) << test.time;
            Frames(2);
            EXPECT_FALSE(object->IsActiveSelf()) << test.time;
        }
    }
}

TEST_F(Behaviours, BoneBinderMapsOnlyWholePairsAndElseLooksUnderItsObject) {
    const auto model = Place("Model", {});
    const auto arm = Place("arm", {}, model);
    const auto hand = Place("hand", {}, arm);
    const auto extra = Place("extra", {});

    // The lists are filled while the object is inactive, so the component already has both when
    // the object is activated.
    const auto binder = [&](std::vector<std::string> names, std::vector<Handle<Transform>> bones) {
        const auto object = Create<SceneObject>("Binder");
        object->SetActive(false);
        object->GetTransform()->SetParent(model->Parent(), false);
        const auto component = object->AddComponent<BoneBinder>();
        component->boneNames = std::move(names);
        component->boneTrans = std::move(bones);
        object->SetActive(true);
        return component;
    };
    // Names and bones pair up by index. The repeated "b" keeps its later bone, hand, so three
    // pairs leave two entries in the map.
    const auto whole = binder({"arm", "b", "b"}, {extra, arm, hand});
    EXPECT_EQ(whole->GetBone("arm"), extra);
    EXPECT_EQ(whole->GetBone("b"), hand);
    EXPECT_EQ(whole->m_boneMap.size(), 2);

    const auto spoilt = model->Owner()->AddComponent<BoneBinder>();
    spoilt->boneNames = {"x", "y", "z"};
    // Three names against two bones: no pair is used, not even "x" with arm. GetBone then has to
    // search below the model instead.
    spoilt->boneTrans = {arm, hand};
    // A name is taken as a path from the component's object. "arm/hand" reaches the grandchild,
    // but "hand" alone is no direct child, so it gives the model itself, as do an unknown name and
    // an empty one.
    for (const auto& [name, bone] : std::vector<std::pair<std::string, Handle<Transform>>>{
             {"arm", arm}, {"arm/hand", hand}, {"x", model}, {"hand", model}, {"", model}}) {
        EXPECT_EQ(spoilt->GetBone(name), bone) << name;
    }
    EXPECT_THAT(spoilt->m_boneMap, IsEmpty());
}

TEST_F(Behaviours, TheCoroutineProxyIsOneUntilItsObjectIsDestroyed) {
    const auto first = CoroutineProxy::Instance();
    EXPECT_EQ(CoroutineProxy::Instance(), first);
    EXPECT_EQ(first->Owner()->Name(), "coroutine_proxy");
    EXPECT_EQ(first->Owner()->GetScene(), Engine::Scene::Persistent());

    // The frame after Destroy lets the removal finish before the proxy is asked for again.
    Engine::Destroy(first->Owner());
    Frames(1);
    const auto second = CoroutineProxy::Instance();
    EXPECT_TRUE(second);
    EXPECT_NE(second, first);
}

TEST(FrameRate, IsWrittenWithoutTheLocaleAndColouredByHowGoodItIs) {
    // German writes a decimal comma, so formatting that followed the C locale would give "30,0"
    // here.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct Case {
        float rate;
        int decimals;
        std::string text;
        Engine::Color color;
    };
    const Engine::Color yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    // The colour goes by the rate itself, not by the rounded text: 29.96 reads "30.0" but is
    // yellow, and 10.01 reads "10" but is not yet red. Decimals are held between 0 and 10, so -3
    // gives none and 12 gives ten digits.
    for (const Case& test : {
             Case{std::nanf(""), 1, "NaN", kGreen},
             Case{30.0f, 1, "30.0", kGreen},
             Case{29.96f, 1, "30.0", yellow},
             Case{10.01f, 0, "10", yellow},
             Case{10.0f, -3, "10", kRed},
             Case{0.5f, 12, "0.5000000000", kRed},
         }) {
        EXPECT_EQ(FPSDisplay::FormatRate(test.rate, test.decimals), test.text) << test.rate;
        EXPECT_EQ(FPSDisplay::RateColor(test.rate), test.color) << test.rate;
    }
    // The locale belongs to the whole process and would otherwise stay in force for later tests.
    std::setlocale(LC_ALL, "C");
}

TEST_F(Behaviours, TheFrameRateWindowMeasuresShowsItsColourAndCanBeDragged) {
    TestScreen screen{200, 100};
    Lua lua{&Framework::RegisterMediaTypes};
    lua.Run(R"(
        fps = Engine.SceneObject.New('FPS'):AddComponent(Framework.Utils.EngineEx.FPSDisplay)
        fps.frequency, fps.setTargetFrameRate, fps.targetFrameRate = 0.5, true, 24)");
    const auto display = lua.Run<Handle<FPSDisplay>>("return fps");
    // Frames of a 64th of a second, which add up without rounding.
    screen.Frame(1.0f / 64.0f);
    // No measuring period has ended after one frame, so there is no rate to show yet.
    EXPECT_EQ(display->sFPS, "NaN");
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 24);

    // 32 frames of 1/64 second are exactly the 0.5 seconds set as the frequency.
    for (int i = 0; i < 32; ++i) {
        screen.Frame(1.0f / 64.0f);
    }
    EXPECT_EQ(display->sFPS, "64.0");
    const Engine::Image picture = screen.Frame(1.0f / 64.0f);
    KeepPicture(picture, "fps");
    // The window is at (10, 10, 75, 50) from the top-left corner, and its text is centred in it.
    const Engine::Rect text = AreaOf(picture, kGreen);
    // Across, 10 + 75 / 2 = 47.5. Down, 10 + 50 / 2 = 35 from the top, which is 100 - 35 = 65 in a
    // picture whose y counts from the bottom.
    EXPECT_NEAR(text.Center().x, 47.5f, 3);
    EXPECT_NEAR(text.Center().y, 100 - 35, 3);

    // Four seconds of slow frames cover several measuring periods, so the fast frames no longer
    // count and the rate is 1 / 0.2 = 5, which is red.
    for (int i = 0; i < 20; ++i) {
        screen.Frame(0.2f);
    }
    EXPECT_EQ(display->sFPS, "5.0");
    // What others draw after it keeps its own colour.
    struct After final : Engine::Component {
        void OnGui() override { Engine::Gui::Label({0, 80, 200, 20}, "after"); }
    };
    Create<SceneObject>()->AddComponent<After>();
    const Engine::Image slow = screen.Frame(0.2f);
    EXPECT_GT(CountPixels(slow, kRed), 20);
    // The label is white only if the display puts the GUI colour back after drawing its red text.
    EXPECT_GT(CountPixels(slow, Engine::kWhite), 20);

    // Each phase gets a frame of its own, so the window sees press, move and release one after
    // another.
    const auto touch = [&](Engine::TouchPhase phase, Engine::Vector2 at) {
        Engine::Input::InjectTouch(0, phase, at);
        screen.Frame(0.2f);
    };
    // Touches count y from the bottom, the window from the top: (20, 80) is 20 below the top edge
    // and so inside the window. The finger travels 100 right and 40 down, which takes the corner
    // from (10, 10) to (110, 50).
    touch(Engine::TouchPhase::Began, {20, 80});
    touch(Engine::TouchPhase::Moved, {70, 60});
    touch(Engine::TouchPhase::Ended, {120, 40});
    EXPECT_EQ(display->startRect, (Engine::Rect{110, 50, 75, 50}));
    lua.Run("fps.allowDrag = false");
    // This point is inside the window's new place, so it stays put because of the flag and not
    // because the touch missed.
    touch(Engine::TouchPhase::Began, {120, 40});
    touch(Engine::TouchPhase::Ended, {20, 80});
    EXPECT_EQ(display->startRect, (Engine::Rect{110, 50, 75, 50}));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

class CurveTool : public Behaviours {
protected:
    CurveTool() {
        tool = Create<SceneObject>("Tool")->AddComponent<Other::CustomAniCurve>();
        tool->timer = 1.0f;
        tool->height = 2.0f;
    }

    /// Records until the tool stops, at most `limit` frames.
    int Record(int limit = 100) {
        tool->StartSegment();
        int frames = 0;
        // The limit turns a tool that never stops into a wrong frame count instead of an endless
        // loop.
        while (tool->_count_down && frames < limit) {
            Frames(1, kStep);
            ++frames;
        }
        return frames;
    }

    [[nodiscard]] std::vector<std::pair<float, float>> Keys() const {
        std::vector<std::pair<float, float>> keys;
        for (const Engine::CurveKey& key : tool->animationCurve.Keys()) {
            keys.emplace_back(key.time, key.value);
        }
        return keys;
    }

    /// Exact in binary, so that the times add up without rounding.
    static constexpr float kStep = 0.125f;

    // One tool serves the whole test, so its keys and elapsed time pile up from segment to segment
    // until ClearCurve.
    Handle<Other::CustomAniCurve> tool;
};

// Pointwise passes each actual key with its expected one as a pair, and itself demands that both
// lists have the same length.
MATCHER(KeyNear, "") {
    const auto [key, expected] = arg;
    return std::abs(key.first - expected.first) < 1e-4f && std::abs(key.second - expected.second) < 1e-4f;
}

TEST_F(CurveTool, RecordsASegmentOfEachShapeUntilItsTimeAndSaysWhenItStartsAndEnds) {
    struct Case {
        Other::CurveType type;
        std::vector<float> values;
    };
    // With height 2 and t running from 0 to 1, the values are 2 for Liner, 8t(1 - t) for Curve1,
    // 2t(2 - t) for Up and 2(1 - t * t) for Down. At t = 0.125, Curve1 gives 8 * 0.125 * 0.875 =
    // 0.875.
    for (const Case& test : {
             Case{Other::CurveType::Liner, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
             Case{Other::CurveType::Curve1, {0, 0.875f, 1.5f, 1.875f, 2, 1.875f, 1.5f, 0.875f, 0}},
             Case{Other::CurveType::Up, {0, 0.46875f, 0.875f, 1.21875f, 1.5f, 1.71875f, 1.875f, 1.96875f, 2}},
             Case{Other::CurveType::Down, {2, 1.96875f, 1.875f, 1.71875f, 1.5f, 1.21875f, 0.875f, 0.46875f, 0}},
         }) {
        tool->ClearCurve();
        tool->curveType = test.type;
        log.Clear();
        // The first key is at time 0, so the eight steps of 0.125 up to 1.0 take nine frames.
        EXPECT_EQ(Record(), 9);
        std::vector<std::pair<float, float>> expected;
        for (std::size_t i = 0; i < test.values.size(); ++i) {
            expected.emplace_back(kStep * i, test.values[i]);
        }
        EXPECT_THAT(Keys(), Pointwise(KeyNear(), expected)) << Other::NameOf(test.type);
        const std::string name(Other::NameOf(test.type));
        // The tool reports its start and its end at error level, which is why they are looked for
        // among the errors.
        EXPECT_THAT(log.Errors(), ElementsAre("开始添加曲线:" + name, "结束添加曲线:" + name));
    }
}

TEST_F(CurveTool, AStartAfterTheEndStopsAtOnceAndAClearStartsAgainFromNothing) {
    Record();
    const std::size_t keys = Keys().size();
    log.Clear();
    // The curve's time is already used up. The segment ends in its first frame without a new key,
    // yet still logs both lines.
    EXPECT_EQ(Record(), 1);
    EXPECT_EQ(Keys().size(), keys);
    EXPECT_THAT(log.Errors(), ElementsAre("开始添加曲线:Liner", "结束添加曲线:Liner"));

    // A segment that lasts no time gives no shaped key and no number that is not one.
    for (const Other::CurveType type : {Other::CurveType::Curve1, Other::CurveType::Up, Other::CurveType::Down}) {
        tool->curveType = type;
        Record();
        EXPECT_EQ(Keys().size(), keys);
    }

    tool->ClearCurve();
    tool->timer = 0.25f;
    tool->curveType = Other::CurveType::Up;
    // Two steps of 0.125 fill the 0.25 seconds, so there are three keys. The middle one is at t =
    // 0.5, where Up gives 2 * 0.5 * 1.5 = 1.5.
    EXPECT_EQ(Record(), 3);
    EXPECT_THAT(Keys(), Pointwise(KeyNear(), std::vector<std::pair<float, float>>{{0, 0}, {0.125f, 1.5f}, {0.25f, 2}}));
}

TEST_F(CurveTool, ItsButtonsRecordClearAndSendTheDropToTheScriptsOnce) {
    TestScreen screen{640, 240};
    Lua lua{&Framework::RegisterCoreTypes, &Framework::RegisterMediaTypes};
    lua.Run(R"(
        drops = {}
        GameEventManager.Instance:RegisterSendHandlerEvent(function(name, values)
            table.insert(drops, name .. ' ' .. table.concat(values, ' '))
        end))");
    // A tap needs its press and its release in separate frames. Height 140 from the bottom of 240
    // is 100 from the top, the middle of a button.
    const auto tap = [&](float x) {
        // The buttons are 200 pixels square along the top.
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, {x, 140});
        screen.Frame(0.1f);
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, {x, 140});
        screen.Frame(0.1f);
    };
    tap(520);
    GameEventManager::Instance().Tick();
    // The second tick would deliver the event again if the first had left it queued.
    GameEventManager::Instance().Tick();
    const auto drops = lua.Run<std::vector<std::string>>("return drops");
    ASSERT_THAT(drops, SizeIs(1));
    EXPECT_THAT(drops[0], StartsWith("UI_BOSS_DROP 7 0.8"));
    // Lua prints 14 significant digits, which shows 0.4 as the nearest float once it is widened to
    // a double.
    EXPECT_THAT(drops[0], EndsWith(" 0.40000000596046"));

    tap(100);
    screen.Frame(0.1f);
    EXPECT_TRUE(tool->_count_down);
    EXPECT_THAT(Keys(), Not(IsEmpty()));
    tap(310);
    screen.Frame(0.1f);
    // Clearing sets the time back while the recording goes on. The one frame after the tap writes
    // the first key at time 0 and then adds its 0.1 seconds.
    EXPECT_EQ(tool->_ori_timer, 0.1f);
    EXPECT_THAT(Keys(), ElementsAre(Pair(0.0f, 2.0f)));
}

}  // namespace
