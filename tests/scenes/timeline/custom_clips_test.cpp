/*
 * Plays small timelines through a director and checks what their custom clips send to scripts, set
 * on an animation controller and change on the photostudio. The fixture writes the timelines and a
 * chart as resource files, then registers a Lua handler that notes each event and can resume or
 * destroy the director from inside the send. Tests make a director with Direct, move it with Play,
 * SetTime and Frames, and read the events with Heard. Since Heard also empties the list, each
 * expectation covers just what was sent since the one before.
 */
#include "scenes/timeline/custom_clips.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "core/core_types.h"
#include "core/events/game_event_manager.h"
#include "engine/assets/built_in.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "rendering/studio/photostudio.h"
#include "scenes/scenes_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/test_host.h"

namespace Gameplay::TimelineCustom {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Torvik::Graphics::Photostudio;

// Clip times are in seconds. Tests load these by name without the extension, so "flags" finds
// flags.timeline and "hero" finds hero.chart.
constexpr std::pair<std::string_view, std::string_view> kFiles[] = {
    // A line that runs on, then a line that waits for the scripts, then the end of the show.
    {"dialogue.timeline", R"({"clips": [
        {"duration": 0.5, "asset": {"class": "Gameplay.TimelineCustom.SingleAsset", "msgName": "LINE",
                                    "msgParam": "hello"}},
        {"start": 1, "duration": 1, "asset": {"class": "Gameplay.TimelineCustom.SingleAsset", "curType": "Pause",
                                              "msgName": "WAIT", "msgParam": "answer me"}},
        {"start": 2.5, "duration": 0.5, "asset": {"class": "Gameplay.Character.HeroShowEndAsset"}},
    ]})"},
    {"flags.timeline", R"({"clips": [
        {"duration": 1, "asset": {"class": "Gameplay.TimelineCustom.AniStateCtrlAsset", "animator": "hero",
                                  "targetParam2": "waving", "targetParamValue2": true}},
        {"start": 1, "duration": 1, "asset": {"class": "Gameplay.TimelineCustom.AniStateCtrlAsset",
                                              "animator": "hero", "targetParam1": "waving", "targetParam2": "sitting",
                                              "targetParamValue2": true}},
    ]})"},
    {"hero.chart", R"({"parameters": {"waving": false, "sitting": false, "ready": true},
                       "layers": [{"states": [{"name": "Idle"}]}]})"},
    {"slow_end.timeline", R"({"clips": [{"duration": 1, "asset": {"class": "Gameplay.Character.HeroShowEndAsset",
        "changePhotostudioLerpSpeed": true, "photostudioLerpSpeed": 0.3}}]})"},
};

class CustomClips : public testing::Test {
protected:
    CustomClips() {
        for (const auto& [name, text] : kFiles) {
            Base::WriteBytes(fmt::format("{}/Resources/{}", host.folders.data, name), text);
        }
        // The handler runs inside the send, so its Resume or DestroyNow reaches the director while
        // the clip is still signalling. Both switches are plain globals, unset and therefore false
        // until a test sets them.
        lua.Run(R"lua(
            heard = {}
            GameEventManager.Instance:RegisterSendHandlerEvent(function(name, arguments)
                heard[#heard + 1] = name .. "(" .. table.concat(arguments, ",") .. ")"
                if name == "WAIT" and resumeAtOnce then director:Resume() end
                if name == "WAIT" and destroyAtOnce then director.owner:DestroyNow() end
            end)
        )lua");
    }
    // This body runs before the members are destroyed, so the event manager's run ends and the
    // scene goes while the Lua state behind the registered handler still exists.
    ~CustomClips() override {
        GameEventManager::Instance().EndRun();
        DestroyNow(Scene::Active());
    }

    // Makes a director that waits for Play and stops at the end of its timeline. It is also
    // published as the Lua global that the handler resumes or destroys, so a later call replaces
    // the one the handler acts on.
    Handle<Director> Direct(std::string_view timeline) {
        const auto director = Create<SceneObject>("Hero")->AddComponent<Director>();
        director->playOnAwake = false;
        director->wrap = Director::Wrap::None;
        director->SetTimeline(BuiltIn::Load<Timeline>(timeline));
        lua.Set("director", director);
        return director;
    }

    // Swaps in an empty list before returning the old one, so an event is reported once.
    std::vector<std::string> Heard() {
        return lua.Run<std::vector<std::string>>("local h = heard heard = {} return h");
    }

    static void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            StepFrame(seconds);
        }
    }

    // Members are built in this order: the host is installed before the script state starts and
    // before the constructor body asks it for the data folder.
    Testing::TestHost& host = Testing::TestHost::Install();
    Testing::LogCapture log;
    Testing::Lua lua{&Framework::RegisterCoreTypes, &Gameplay::RegisterScenesTypes};
};

TEST_F(CustomClips, ASignalSendsOnceAndAPausingOneWaitsForTheScriptsWhoseResumeSendsNothingMore) {
    const Handle<Director> director = Direct("dialogue");
    director->Play();
    EXPECT_THAT(Heard(), ElementsAre("LINE(hello)"));
    // Nine frames reach about 0.9 s, past the end of the first clip at 0.5 and short of the
    // pausing one at 1.
    Frames(9);
    EXPECT_THAT(Heard(), IsEmpty()) << "the first signal only sends";
    EXPECT_EQ(director->GetState(), Director::State::Playing);

    // Two more frames cross 1 s, where the second clip sends its message and pauses the director.
    Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("WAIT(answer me)"));
    EXPECT_EQ(director->GetState(), Director::State::Paused);
    const double heldAt = director->Time();
    Frames(10);
    EXPECT_EQ(director->Time(), heldAt);

    lua.Run("director:Resume()");
    // Half a second after the resume the time is still inside the pausing clip, which ends at 2,
    // so a second signal would show up here.
    Frames(5);
    EXPECT_THAT(Heard(), IsEmpty()) << "resuming leaves the clip";
    EXPECT_EQ(director->GetState(), Director::State::Playing);
    // With the five frames before, these add 2 s to the held time. That carries the show past the
    // end clip's start at 2.5 to its end at 3, where the director stops by itself.
    Frames(15);
    EXPECT_THAT(Heard(), ElementsAre("HERO_SHOW_TIMELINE_END()"));
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CustomClips, PlayCallbacksTakeTurnsSoAThirdOneSignalsAgainEvenWhenTheScriptsResumeAtOnce) {
    const Handle<Director> director = Direct("dialogue");
    // Inside the pausing clip, which runs from 1 to 2, so Play enters it at once without stepping
    // a frame.
    director->SetTime(1.2);
    lua.Run("resumeAtOnce = true");
    director->Play();
    EXPECT_THAT(Heard(), ElementsAre("WAIT(answer me)"));
    EXPECT_EQ(director->GetState(), Director::State::Playing) << "the handler resumed it";

    // Pausing and playing inside the clip again: the second play leaves, the third enters.
    lua.Run("resumeAtOnce = false");
    director->Pause();
    director->Play();
    // The first Play entered and sent, the handler's Resume was the second and left, and this one
    // enters and sends again. With resumeAtOnce off nothing resumes it, so it stays paused.
    EXPECT_THAT(Heard(), ElementsAre("WAIT(answer me)"));
    EXPECT_EQ(director->GetState(), Director::State::Paused);

    // A handler may as well destroy the hero that plays the show.
    lua.Run("destroyAtOnce = true");
    director->Stop();
    director->SetTime(1.2);
    director->Play();
    // Had the turns run on across the Stop, this play would be the fourth and would leave in
    // silence. The message shows that the count starts over.
    EXPECT_THAT(Heard(), ElementsAre("WAIT(answer me)"));
    // A handle tests false once its object is destroyed, even though Play was still running on it
    // when the handler did so.
    EXPECT_FALSE(director);
    // Further frames would bring out an error from anything that still tried to drive the
    // destroyed director.
    Frames(2);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CustomClips, AnAnimationClipSetsOnlyTheFlagsItNamesAndWithoutAControllerLogsOnce) {
    const auto controller = Create<SceneObject>("Body")->AddComponent<AnimationController>();
    controller->SetChart(BuiltIn::Load<StateChart>("hero"));
    const Handle<Director> director = Direct("flags");
    director->SetReference("hero", controller);
    director->Play();
    // The first clip names only waving, so sitting keeps its false and ready its true from the
    // chart.
    EXPECT_TRUE(controller->GetFlag("waving"));
    EXPECT_FALSE(controller->GetFlag("sitting"));
    EXPECT_TRUE(controller->GetFlag("ready"));
    // Eleven frames reach about 1.1 s, inside the second clip. It names waving without giving
    // targetParamValue1, and the flag comes out false, while sitting gets the true that is written
    // out.
    Frames(11);
    EXPECT_FALSE(controller->GetFlag("waving")) << "an empty name still sets its value";
    EXPECT_TRUE(controller->GetFlag("sitting"));
    EXPECT_THAT(log.Errors(), IsEmpty());

    director->Stop();
    director->SetReference("hero", nullptr);
    director->Play();
    // Play starts at the first clip and no frame is stepped, so the second clip, which lacks the
    // controller as well, has no chance to log.
    EXPECT_EQ(log.Count("AniStateCtrlBehavior 没有设置animator"), 1);
}

TEST_F(CustomClips, TheShowEndSetsThePhotostudiosSpeedUntilTheGraphStopsAndAlwaysResetsIt) {
    const Handle<Photostudio> studio = Photostudio::Create();
    const Handle<Director> director = Direct("slow_end");
    director->Play();
    EXPECT_EQ(studio->lerpSpeed, 0.3f);
    EXPECT_THAT(Heard(), ElementsAre("HERO_SHOW_TIMELINE_END()"));
    // The clip lasts 1 s and no frame has passed, so the reset comes from the stop and not from
    // the clip running out.
    director->Stop();
    EXPECT_EQ(studio->lerpSpeed, Photostudio::DEFAULT_LERP_SPEED);

    // Without the flag it leaves the speed alone while it plays, and resets it all the same.
    director->SetTimeline(BuiltIn::Load<Timeline>("dialogue"));
    // Inside the dialogue's end clip, which runs from 2.5 to 3. Starting here skips the two
    // message clips.
    director->SetTime(2.6);
    studio->lerpSpeed = 0.5f;
    director->Play();
    EXPECT_THAT(Heard(), ElementsAre("HERO_SHOW_TIMELINE_END()"));
    EXPECT_EQ(studio->lerpSpeed, 0.5f);
    // Five frames go from 2.6 to about 3.1, past the end, so this time the director stops by
    // itself and the reset still happens.
    Frames(5);
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    EXPECT_EQ(studio->lerpSpeed, Photostudio::DEFAULT_LERP_SPEED);

    // With no photostudio it only sends.
    DestroyNow(studio->Owner());
    // The show has run out, so the time is put back inside the end clip before playing again.
    director->SetTime(2.6);
    director->Play();
    EXPECT_THAT(Heard(), ElementsAre("HERO_SHOW_TIMELINE_END()"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Gameplay::TimelineCustom
