/*
 * Plays timelines made of test clips and compares the callbacks they hear, in order, with an
 * expected list. The fixture registers the clip class and writes the timeline files, a Director
 * loads one, and playing it builds one behaviour per clip. Behaviours append "callback label time"
 * to `heard` and are kept in `built` in the order of their creation. Tests step frames or call the
 * director, then take what was heard since the last look.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/animation/director.h"
#include "engine/assets/built_in.h"
#include "engine/engine_types.h"
#include "engine/graphics/lighting.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::pair<std::string_view, std::string_view> kFiles[] = {
    {"cues.timeline", R"({"clips": [
        {"duration": 1, "asset": {"class": "Test.Cue", "label": "a"}},
        {"start": 0.5, "duration": 1, "asset": {"class": "Test.Cue", "label": "b", "target": "lamp"}},
    ]})"},
    {"signal.timeline", R"({"clips": [
        {"duration": 2, "asset": {"class": "Test.Cue", "label": "signal", "pauses": true}},
        {"duration": 2, "asset": {"class": "Test.Cue", "label": "after"}},
    ]})"},
    {"stopper.timeline", R"({"clips": [{"start": 0.5, "duration": 1, "asset": {"class": "Test.Cue", "label": "x",
                                                                            "stops": true}}]})"},
    {"loop.timeline",
     R"({"clips": [{"duration": 1, "asset": {"class": "Test.Cue", "label": "loop", "replays": true}}]})"},
    {"stage.prefab", R"({"components": [{"class": "Engine.Director", "timeline": "cues.timeline", "wrap": "None",
                                          "references": {"lamp": "#Lamp:Engine.Light"}}],
                         "children": [{"name": "Lamp", "components": [{"class": "Engine.Light"}]}]})"},
};

// Shared by the behaviours of every director in a test, so the list also shows the order between
// clips.
std::vector<std::string> heard;

/// Tells what it hears, and what its director and reference were.
struct CueBehaviour final : ClipBehaviour {
    void OnGraphStart(PlayingClip& clip) override { Hear("start", clip); }
    void OnGraphStop(PlayingClip& clip) override {
        Hear("stop", clip);
        if (replays) {
            // Called while the graph is still being stopped. "stop" is written before it, so it
            // stands ahead of the "start" of the new graph.
            clip.GetDirector()->Play();
        }
    }
    void OnPlay(PlayingClip& clip) override {
        Hear("play", clip);
        // As a signal does: the first play enters, the next leaves.
        if (pauses && (entered = !entered)) {
            clip.GetDirector()->Pause();
        }
        if (stops) {
            // The director stops inside this call, so "pause" and "stop" are heard before
            // "stopped".
            clip.GetDirector()->Stop();
            Hear("stopped", clip);
        }
    }
    void OnPause(PlayingClip& clip) override { Hear("pause", clip); }
    void PrepareFrame(PlayingClip& clip) override { Hear("frame", clip); }

    void Hear(std::string_view what, const PlayingClip& clip) {
        // The time is the clip's own and is negative before its start: b, which starts at 0.5,
        // reads -0.5 when the director is at 0.
        heard.push_back(fmt::format("{} {} {}", what, label, clip.Time()));
        director = clip.GetDirector();
        duration = clip.Duration();
    }

    std::string label;
    bool pauses = false;
    bool stops = false;
    bool replays = false;
    // Flips at each play of a clip that pauses: plays one and three set it and pause the director,
    // plays two and four clear it and let the director run.
    bool entered = false;
    Handle<Light> target;
    Handle<Director> director;
    double duration = 0.0;
};

// Holds the behaviours beyond the life of their graph, so that tests can still inspect them. With
// two clips, the first graph fills 0 and 1, the next 2 and 3.
std::vector<std::shared_ptr<CueBehaviour>> built;

struct Cue final : ClipAsset {
    std::shared_ptr<ClipBehaviour> CreateBehaviour(const Director& director) const override {
        auto behaviour = std::make_shared<CueBehaviour>();
        behaviour->label = label;
        behaviour->pauses = pauses;
        behaviour->stops = stops;
        behaviour->replays = replays;
        // The asset only carries the name of the reference; the object comes from the director
        // that is building the graph, so one timeline can serve several directors with different
        // lamps.
        behaviour->target = director.Resolve<Light>(target);
        built.push_back(behaviour);
        return behaviour;
    }

    std::string label;
    bool pauses = false;
    bool stops = false;
    bool replays = false;
    ExposedReference target;
};

class Timelines : public testing::Test {
protected:
    Timelines() {
        // Both lists are globals and outlive the fixture, so what an earlier test left in them
        // must go.
        heard.clear();
        built.clear();
        RegisterEngineTypes(Base::Types());
        Base::Types()
            .Class<Cue, ClipAsset>("Test.Cue")
            .Field("label", &Cue::label)
            .Field("pauses", &Cue::pauses)
            .Field("stops", &Cue::stops)
            .Field("replays", &Cue::replays)
            .Field("target", &Cue::target);
        for (const auto& [name, text] : kFiles) {
            Write(name, text);
        }
    }
    // A director that a test leaves behind would go on playing in the next one.
    ~Timelines() override { DestroyNow(Scene::Active()); }

    /// Before the first load.
    void Write(std::string_view name, std::string_view bytes) const {
        Base::WriteBytes(fmt::format("{}/Resources/{}", host.folders.data, name), bytes);
    }

    [[nodiscard]] static Handle<Director> Spawn() {
        // Each call clones the loaded prefab, giving every caller a director and a lamp of its
        // own.
        return Clone(*BuiltIn::Load<SceneObject>("stage"))->GetComponent<Director>();
    }

    [[nodiscard]] static Handle<Director> Direct(std::string_view timeline) {
        const auto director = Create<SceneObject>()->AddComponent<Director>();
        // Switched off before the first frame, so that nothing plays until the test calls Play.
        director->playOnAwake = false;
        director->SetTimeline(BuiltIn::Load<Timeline>(timeline));
        return director;
    }

    // Empties the list as it returns it, so each check covers only what came since the last one.
    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    LogCapture log;
    TestHost& host = TestHost::Install();
};

TEST_F(Timelines, ClipsHearTheirCallbacksInOrderFrameByFrameUntilTheEnd) {
    const Handle<Director> director = Spawn();
    EXPECT_EQ(director->Duration(), 1.5);
    EXPECT_FALSE(director->IsGraphValid());
    StepFrame(0.25f);
    // The graph is built at time 0 and then moved by the frame: both clips start, but only a is
    // playing and gets a frame.
    EXPECT_THAT(Heard(), ElementsAre("start a 0", "start b -0.5", "play a 0", "frame a 0.25"));
    StepFrame(0.25f);
    StepFrame(0.25f);
    // A clip plays from its start time on, inclusive. The clips are handled one after the other,
    // so at 0.5 a has its frame before b plays.
    EXPECT_THAT(Heard(), ElementsAre("frame a 0.5", "play b 0", "frame b 0", "frame a 0.75", "frame b 0.25"));
    StepFrame(0.25f);
    StepFrame(0.25f);
    // The end of a clip is exclusive while the timeline goes on: at 1.0, a gets a pause instead of
    // a frame.
    EXPECT_THAT(Heard(), ElementsAre("pause a 1", "frame b 0.5", "frame b 0.75"));
    ASSERT_EQ(built.size(), 2);
    EXPECT_EQ(built[1]->director, director);
    EXPECT_EQ(built[1]->duration, 1.0);

    // With no wrap, it stops at the end and goes back to the start.
    StepFrame(0.5f);
    // The step from 1.25 would reach 1.75 but is cut to the duration of 1.5, so b ends at 1 and
    // not at 1.25.
    EXPECT_THAT(Heard(), ElementsAre("pause b 1", "stop a 1.5", "stop b 1"));
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    EXPECT_EQ(director->Time(), 0.0);
    EXPECT_FALSE(director->IsGraphValid());
    StepFrame(0.25f);
    EXPECT_THAT(Heard(), IsEmpty());

    // Each build makes new behaviours; destroying the director stops them.
    director->SetTime(0.75);
    // A time set while stopped is where Play begins. 0.75 lies in both clips, so both play at
    // once, b at 0.75 - 0.5 = 0.25.
    director->Play();
    EXPECT_EQ(built.size(), 4);
    DestroyNow(director->Owner());
    EXPECT_THAT(Heard(), ElementsAre("start a 0.75", "start b 0.25", "play a 0.75", "play b 0.25", "pause a 0.75",
                                     "pause b 0.25", "stop a 0.75", "stop b 0.25"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Timelines, ResumingPlaysTheClipsAgainSoASignalThatPausedLeavesOnResume) {
    const Handle<Director> director = Direct("signal");
    director->Play();
    // The signal pauses its director in its first play, and the clip after it waits.
    EXPECT_THAT(Heard(), ElementsAre("start signal 0", "start after 0", "play signal 0", "pause signal 0"));
    EXPECT_EQ(director->GetState(), Director::State::Paused);
    StepFrame(0.5f);
    EXPECT_EQ(director->Time(), 0.0);
    EXPECT_THAT(Heard(), IsEmpty());

    director->Resume();
    StepFrame(0.25f);
    StepFrame(0.25f);
    // Resume itself plays both clips again at 0, before the two frames move them.
    EXPECT_THAT(Heard(), ElementsAre("play signal 0", "play after 0", "frame signal 0.25", "frame after 0.25",
                                     "frame signal 0.5", "frame after 0.5"));

    // A third play enters the signal again.
    director->Pause();
    director->Play();
    // Play on a paused director goes on with the same graph, so there is no "start". The signal
    // pauses again before the clip after it gets its turn.
    EXPECT_THAT(Heard(), ElementsAre("pause signal 0.5", "pause after 0.5", "play signal 0.5", "pause signal 0.5"));
    director->Resume();
    director->Stop();
    EXPECT_THAT(Heard(), ElementsAre("play signal 0.5", "play after 0.5", "pause signal 0.5", "pause after 0.5",
                                     "stop signal 0.5", "stop after 0.5"));

    // A clip may stop its director as it resumes.
    const Handle<Director> stopper = Direct("stopper");
    stopper->Play();
    stopper->Pause();
    // At 0 the clip has not begun, so Play only starts it. Moving the paused director to 0.75 puts
    // it inside the clip without a callback, and Resume then plays it at 0.25.
    stopper->SetTime(0.75);
    stopper->Resume();
    EXPECT_THAT(Heard(), ElementsAre("start x -0.5", "play x 0.25", "pause x 0.25", "stop x 0.25", "stopped x 0.25"));
    EXPECT_EQ(stopper->GetState(), Director::State::Stopped);

    // A clip that plays its director again as the graph stops at the end starts it over from the start.
    const Handle<Director> looper = Direct("loop");
    // Needed for the graph to stop at the end, as a director made by Direct otherwise holds there.
    looper->wrap = Director::Wrap::None;
    looper->Play();
    for (int frame = 0; frame < 3; ++frame) {
        StepFrame(0.25f);
    }
    Heard();
    // The fourth quarter reaches the end at 1. The clip's Play comes from within the stop, and the
    // director must end up playing at 0 rather than stopped.
    StepFrame(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("pause loop 1", "stop loop 1", "start loop 0", "play loop 0"));
    EXPECT_EQ(looper->GetState(), Director::State::Playing);
    EXPECT_EQ(looper->Time(), 0.0);
}

TEST_F(Timelines, RootSpeedHoldsTheTimeWithoutPausingAndHoldWrapStaysAtTheEnd) {
    const Handle<Director> director = Direct("cues");
    // The speed belongs to the graph, and before Play there is none.
    EXPECT_THROW((void)director->RootSpeed(), std::logic_error);
    director->Play();
    director->SetRootSpeed(0.0f);
    StepFrame(0.25f);
    StepFrame(0.25f);
    EXPECT_EQ(director->Time(), 0.0);
    EXPECT_EQ(director->GetState(), Director::State::Playing);
    // Frames still arrive at speed 0, with the time unchanged, and no clip is paused.
    EXPECT_THAT(Heard(), ElementsAre("start a 0", "start b -0.5", "play a 0", "frame a 0", "frame a 0"));

    director->SetRootSpeed(2.0f);
    StepFrame(0.25f);
    EXPECT_EQ(director->Time(), 0.5);
    for (int frame = 0; frame < 3; ++frame) {
        StepFrame(0.25f);
    }
    EXPECT_EQ(director->Time(), 1.5);
    EXPECT_EQ(director->GetState(), Director::State::Playing);
    // At speed 2 the frames reach 0.5, 1, 1.5 and again 1.5. Held at the end, b keeps getting
    // frames at its full length and is not paused.
    EXPECT_THAT(Heard(), ElementsAre("frame a 0.5", "play b 0", "frame b 0", "pause a 1", "frame b 0.5", "frame b 1",
                                     "frame b 1"));

    EXPECT_THROW(director->SetRootSpeed(-1.0f), std::invalid_argument);
    EXPECT_THROW(director->SetRootSpeed(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(director->SetTime(INFINITY), std::invalid_argument);
    director->Stop();
    director->Play();
    // Stop drops the graph together with its speed of 2; the new one starts at 1.
    EXPECT_EQ(director->RootSpeed(), 1.0f);

    // The graph plays on without its asset.
    DestroyNow(director->GetTimeline());
    Heard();
    StepFrame(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("frame a 0.25"));
    EXPECT_EQ(director->Duration(), 1.5);
}

TEST_F(Timelines, ExposedReferencesResolveThroughTheDirectorOfEachClone) {
    const Handle<Director> first = Spawn();
    const Handle<Director> second = Spawn();
    // Playing on awake waits for the first frame, so it can be switched off after a clone.
    Spawn()->playOnAwake = false;
    StepFrame(0.1f);
    // Two clips for each of the two directors that play; the third was switched off before its
    // first frame and built nothing.
    ASSERT_EQ(built.size(), 4);
    const auto lampOf = [](Handle<Director> director) {
        return director->GetTransform()->Find("Lamp")->Owner()->GetComponent<Light>();
    };
    EXPECT_EQ(built[1]->target, lampOf(first));
    EXPECT_EQ(built[3]->target, lampOf(second));
    // Clip a names no target, so it stays null without a binding being looked up.
    EXPECT_FALSE(built[0]->target);

    // A binding to an object of another class resolves as null, with a warning; a cleared one quietly.
    first->Stop();
    first->SetReference("lamp", first->Owner());
    first->Play();
    ASSERT_EQ(built.size(), 6);
    // The replay built entries 4 and 5, and 5 is clip b, the one that wants the lamp. It was bound
    // to a SceneObject where a Light is wanted.
    EXPECT_FALSE(built[5]->target);
    EXPECT_EQ(log.Count("where the timeline wants Engine.Light"), 1);
    first->Stop();
    first->SetReference("lamp", nullptr);
    first->Play();
    EXPECT_FALSE(built[7]->target);
    // The count is still the one from before, so the cleared reference added no warning.
    EXPECT_EQ(log.Count("where the timeline wants"), 1);
}

TEST_F(Timelines, AMalformedTimelineIsOneErrorAndNoAsset) {
    // One fault in each file: a negative start, a clip without an asset, an asset that is not a
    // clip, and an unknown key.
    const std::vector<std::pair<std::string, std::string>> files{
        {"early.timeline", R"({"clips": [{"start": -1, "duration": 1, "asset": {"class": "Test.Cue"}}]})"},
        {"bare.timeline", R"({"clips": [{"duration": 1}]})"},
        {"kind.timeline", R"({"clips": [{"duration": 1, "asset": {"class": "Engine.Light"}}]})"},
        {"key.timeline", R"({"clips": [], "loop": true})"},
    };
    for (const auto& [name, text] : files) {
        Write(name, text);
    }
    for (const auto& [name, text] : files) {
        log.Clear();
        // Loaded as EngineObject, so that the null cannot come from asking for the wrong class.
        // The log is cleared for each file, which must give exactly one error, with its name in
        // it.
        EXPECT_FALSE(BuiltIn::Load<EngineObject>(name)) << name;
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Engine
