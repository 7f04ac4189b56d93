/*
 * Plays a one-second timeline from a Lua script and checks what playing, pausing and the root
 * speed do to it. The clip's behaviour gets its light through the reference "lamp", which the
 * script sets on the director before Play, so the light's intensity shows whether the clip is
 * running. Frames are stepped by hand, which makes the director's time exact.
 */
#include "engine/animation/director.h"
#include "engine/graphics/lighting.h"
#include "engine/loop/frame_loop.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace {

using namespace Engine;

/// Lights its lamp while it plays.
struct LampBehaviour final : ClipBehaviour {
    void OnPlay(PlayingClip&) override { Set(2.0f); }
    void OnPause(PlayingClip&) override { Set(0.0f); }
    void Set(float intensity) const {
        if (lamp) {
            lamp->intensity = intensity;
        }
    }

    Handle<Light> lamp;
};

struct LampClip final : ClipAsset {
    std::shared_ptr<ClipBehaviour> CreateBehaviour(const Director& director) const override {
        auto behaviour = std::make_shared<LampBehaviour>();
        behaviour->lamp = director.Resolve<Light>({"lamp"});
        return behaviour;
    }
};

TEST(LuaDirector, AScriptBindsPlaysPausesAndSlowsATimeline) {
    const Testing::LogCapture log;
    Testing::Lua lua;
    lua.Set("timeline", Create<Timeline>(std::vector<Timeline::Clip>{{0.0, 1.0, std::make_shared<LampClip>()}}));
    lua.Run(R"(
        local object = Engine.SceneObject.New("Show")
        lamp = object:AddComponent(Engine.Light)
        lamp.intensity = 0
        director = object:AddComponent(Engine.Director)
        director.playOnAwake = false
        director.wrap = "None"
        director.timeline = timeline
        director:SetReference("lamp", lamp)
        assert(not director.graphValid and director.duration == 1)
        director:Play()
        assert(lamp.intensity == 2 and director.state == Engine.Director.State.Playing and director.rootSpeed == 1)
    )");
    StepFrame(0.25f);
    lua.Run(R"(
        assert(director.time == 0.25)
        director.rootSpeed = 0
        director:Pause()
        assert(lamp.intensity == 0 and director.state == Engine.Director.State.Paused)
        director:Resume()
        assert(lamp.intensity == 2)
    )");
    // The speed of 0 set before the pause outlasts the resume, so this frame leaves the time at
    // 0.25.
    StepFrame(0.25f);
    lua.Run("assert(director.time == 0.25) director.rootSpeed = 4");
    // At speed 4 the frame adds 0.25 * 4 = 1 to 0.25, which passes the end at 1. As the timeline
    // does not wrap, the clip pauses, the graph goes and the time returns to 0.
    StepFrame(0.25f);
    lua.Run("assert(lamp.intensity == 0 and not director.graphValid and director.time == 0)");
    EXPECT_THAT(lua.ErrorOf("director.rootSpeed = 1"), testing::HasSubstr("has no graph"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
