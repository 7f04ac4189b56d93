/*
 * Plays small clips on a body with an arm and reads from the arm's position which clips are heard
 * and at what time and weight. The fixture launches the clips from memory, clones the body through
 * a script and gives a player its animation controller. Players made by hand move when a test
 * ticks them, while stepping frames lets loads finish, so the tests can put a load and a tick in a
 * chosen order. Reference counts, log entries and the list of finished paths show what a player
 * leaves behind. The layer player and the agent are driven from scripts instead.
 */
#include "core/events/game_event_manager.h"
#include "engine/scene/scene_object.h"
#include "media/animation/animation_components.h"
#include "media/animation/animation_player_types.h"
#include "resources/content.h"
#include "resources/resources_types.h"
#include "support/lua_fixture.h"

namespace Framework::Animation {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Step;

constexpr float kNear = 1e-4f;

// "Arm" shows which clips play, and how far they have come: Right along X, Up along Y, and Out along Z.
const std::string kRight = "Clips/Right.motion";
const std::string kUp = "Clips/Up.motion";
const std::string kOut = "Extras/Out.motion";
// The file is there, but its tracks are a number instead of a list, so reading it as a clip fails.
const std::string kBroken = "Clips/Broken.motion";
// No entry of kFiles has this path, so here the file itself is missing.
const std::string kUnknown = "clips/unknown.motion";

// Right runs for 1 second and stops, Up loops over 2 seconds, and all three move the arm one unit
// per second. Played as the extra clip, Out adds its change since its first key, so its start at 5
// does not show: after 1 second it gives z = 1, not 6. A coordinate therefore reads as clip time
// multiplied by weight.
const Testing::Files kFiles{
    {kRight, R"({"tracks": [{"path": "Arm", "field": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}],
                 "events": [{"time": 0, "method": "GameEvent", "argument": "SWING"},
                            {"time": 0.2, "method": "GameEvent", "argument": "HIT"}]})"},
    {kUp, R"({"looping": true,
              "tracks": [{"path": "Arm", "field": "position", "keys": [[0, [0, 0, 0]], [2, [0, 2, 0]]]}]})"},
    {kOut, R"({"tracks": [{"path": "Arm", "field": "position", "keys": [[0, [0, 0, 5]], [9, [0, 0, 14]]]},
                          {"path": "Leg", "field": "position", "keys": [[0, [0, 0, 5]], [9, [0, 0, 14]]]}]})"},
    {kBroken, R"({"tracks": 7})"},
    {"Models/Body.prefab",
     R"({"components": [{"class": "Engine.AnimationController"}, {"class": "Framework.Animation.AnimationGameMsgEvent"}],
         "children": [{"name": "Arm"}, {"name": "Leg"}]})"},
};

class AnimationPlayers : public Testing::DeviceTest {
protected:
    // Launch has to come before the script, which loads the prefab from those files. The script
    // leaves resources, body and controller as globals, and later scripts in the tests rely on
    // them.
    AnimationPlayers() {
        Launch(kFiles);
        body = lua.Run<Handle<SceneObject>>(R"(
            resources = Ilvo.ResourceManager.Instance
            body = resources:Load("Models/Body.prefab", Engine.SceneObject).raw:Clone()
            controller = body:GetComponent(Engine.AnimationController)
            return body)");
        player = std::make_shared<AnimationPlayer>(body->GetComponent<Engine::AnimationController>(), "Test");
        // The path is empty when nothing played before, which the list records as "none".
        player->OnAnimFinished += [this](const auto& path) { finished.push_back(path.value_or("none")); };
    }

    [[nodiscard]] testing::AssertionResult ArmIsAt(Vector3 expected) const {
        const Vector3 arm = body->GetTransform()->Find("Arm")->LocalPosition();
        return testing::AssertionResult(glm::distance(arm, expected) < kNear)
               << fmt::format("it is at {}, {}, {}", arm.x, arm.y, arm.z);
    }

    /// The handle, without a reference of the test's own.
    static Ilvo::ResourcePtr HandleOf(const std::string& path) {
        // Loading takes a reference and Release returns it at once, so count shows what others
        // hold at that moment.
        const auto resource = Testing::Manager().LoadAsync(path, Base::TypeOf<Engine::MotionClip>());
        resource->Release();
        return resource;
    }

    static void AwaitLoads(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            ASSERT_TRUE(Testing::StepUntil([resource = HandleOf(path)] { return resource->isDone(); }));
        }
        // Two more frames give whoever waits for these loads the time to take up the result before
        // the test goes on.
        Step(2);
    }

    Testing::Lua lua{&Ilvo::RegisterResourcesTypes, &RegisterAnimationPlayerTypes};
    Handle<SceneObject> body;
    std::vector<std::string> finished;
    // Declared last and so released first: its callback writes to finished, which must still exist
    // then.
    std::shared_ptr<AnimationPlayer> player;
};

TEST_F(AnimationPlayers, ACrossFadeIsLinearOnThePlayersClock) {
    player->PushAnimQuest(kUp, 0.5f, false, 1.0f);
    player->SetPlayerSpeed(2.0f);
    // At speed 2 a tick of 0.125 moves the clips by 0.25 seconds. The first tick still has weight
    // 0 for Right, so Up stands alone at 1 + 0.25. At the second the weight is 0.5, with Right at
    // 0.5 and Up at 1.5. At the third, the fade of 0.5 seconds on the player's clock is over.
    player->PushAnimQuest(kRight, 0.5f, false, 0.0f);
    player->Tick(0.125f);
    EXPECT_TRUE(ArmIsAt({0, 1.25f, 0}));
    player->Tick(0.125f);
    EXPECT_TRUE(ArmIsAt({0.5f * 0.5f, 0.5f * 1.5f, 0}));
    player->Tick(0.125f);
    EXPECT_TRUE(ArmIsAt({0.75f, 0, 0}));

    player->SetAnimTime(0.25);
    // The pair has weight 0.5 at its first tick already. Right has come to 0.25 + 0.25 = 0.5, and
    // so have Up and Out, so each axis shows 0.5 * 0.5.
    player->PushAnimQuestWithExt(kUp, kOut, 0.5f, false, 0.25f);
    player->Tick(0.125f);
    EXPECT_TRUE(ArmIsAt({0.25f, 0.25f, 0.25f}));
    // A second fade drops the first one's outgoing clip.
    player->PushAnimQuest(kRight, 0.5f, false, 0.0f);
    player->Tick(0.125f);
    // Up and Out stand at 0.5 + 0.25 with full weight, as the new Right starts at 0. Were the old
    // Right still fading out, x would not be 0.
    EXPECT_TRUE(ArmIsAt({0, 0.75f, 0.75f}));
}

TEST_F(AnimationPlayers, EachAnimationReportsFinishedOnce) {
    player->PushAnimQuest("CLIPS/right.motion", 0.0f, false, 0.0f);
    player->Tick(0.75f);
    // The path differs from the first in case alone and counts as a repeat, so the clip runs on.
    // Had it restarted, the arm would end at 0.75 instead of 1.
    player->PushAnimQuest(kRight, 0.0f, false, 0.0f);
    player->Tick(0.25f);
    // The clip has reached its length of 1 second exactly, which does not yet count as finished;
    // the next tick passes it, and the one after must not report it again.
    EXPECT_FALSE(player->IsAnimFinished());
    player->Tick(0.25f);
    player->Tick(0.25f);
    EXPECT_THAT(std::exchange(finished, {}), ElementsAre("none", kRight));
    EXPECT_TRUE(ArmIsAt({1, 0, 0}));

    // With true the same clip starts over, so it can be reported a second time, here because Up
    // replaces it.
    player->PushAnimQuest(kRight, 0.0f, true, 0.0f);
    player->PushAnimQuest(kUp, 0.0f, false, 0.0f);
    player->Tick(5.0f);
    player->Tick(5.0f);
    EXPECT_THAT(std::exchange(finished, {}), ElementsAre(kRight));
    // Clips that were replaced stay referenced until the player is disposed.
    EXPECT_EQ(HandleOf(kRight)->count, 2);

    // Disposal ends Up, which as a looping clip had not reported in ten seconds. The second call
    // and the late tick must add no further report.
    player->Dispose();
    player->Dispose();
    player->Tick(0.5f);
    EXPECT_THAT(finished, ElementsAre(kUp));
    EXPECT_EQ(HandleOf(kRight)->count + HandleOf(kUp)->count, 0);
}

TEST_F(AnimationPlayers, OnlyTheLastRequestPlaysAndItMakesUpForItsLoad) {
    player->PushAnimQuestAsync(kUp, 0.0f, false, 0.0f);
    player->PushAnimQuestAsync(kRight, 0.0f, false, 0.0f);
    player->PushAnimQuestAsyncWithExt(kUp, kOut, 0.0f, false, 0.0f);
    // The time is set and ticked on while nothing has loaded. The clips start with that time made
    // up: 0.5 + 0.25 + 0.25 = 1.
    player->SetAnimTime(0.5);
    player->Tick(0.25f);
    EXPECT_TRUE(ArmIsAt({0, 0, 0}));
    AwaitLoads({kUp, kRight, kOut});
    player->Tick(0.25f);
    EXPECT_TRUE(ArmIsAt({0, 1, 1}));

    const auto twin = std::make_shared<AnimationPlayer>(body->GetComponent<Engine::AnimationController>(), "Twin");
    player->SetPlayerSpeed(2.0f);
    // The twin takes over clips, time and speed. After the first player is gone, a tick of 0.25 at
    // speed 2 brings it from 1 to 1.5.
    player->SyncAnimPlayer(*twin, {}, {});
    // One that goes while it is loading leaves no reference behind.
    player->PushAnimQuestAsync(kRight, 0.0f, false, 0.0f);
    player.reset();
    Step(3);
    twin->Tick(0.25f);
    EXPECT_TRUE(ArmIsAt({0, 1.5f, 1.5f}));
    EXPECT_EQ(HandleOf(kRight)->count, 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AnimationPlayers, AClipThatFailsIsLoggedAndTheOldOnePlaysOn) {
    player->PushAnimQuest(kUp, 0.0f, false, 0.0f);
    player->PushAnimQuest(kUnknown, 0.0f, false, 0.0f);
    // One missing half refuses the whole pair, so Right must not start alone.
    player->PushAnimQuestWithExt(kRight, kUnknown, 0.0f, false, 0.0f);
    player->PushAnimQuestAsyncWithExt(kBroken, kOut, 0.0f, false, 0.0f);
    AwaitLoads({kBroken, kOut});
    EXPECT_EQ(log.Count("Load Animation Failed : " + kUnknown), 1);
    EXPECT_EQ(log.Count("Load Ext Animation Failed : " + kUnknown), 1);
    EXPECT_EQ(log.Count("Load Animation Failed : " + kBroken), 1);

    // The half that came for one request must not complete the next.
    player->PushAnimQuestAsyncWithExt(kRight, kUnknown, 0.0f, false, 0.0f);
    Step(3);
    player->PushAnimQuestAsyncWithExt(kUnknown, kOut, 0.0f, false, 0.0f);
    Step(3);
    EXPECT_EQ(log.Count("play anim:" + kUnknown + " failed! Asset not exist!"), 2);
    player->Tick(0.5f);
    EXPECT_TRUE(ArmIsAt({0, 0.5f, 0}));
    EXPECT_THAT(lua.ErrorOf("Framework.Animation.AnimationPlayer.New(nil, '')"),
                HasSubstr("AnimationPlayer animator can't be null."));
}

TEST_F(AnimationPlayers, AnAgentTicksItselfAndClipEventsBecomeGameEvents) {
    std::vector<std::string> events;
    GameEventManager::Instance().RegisterSendHandlerEvent(
        [&](const std::string& name, const auto&) { events.push_back(name); });
    // The callback is added after both requests, so it does not hear the reports that the requests
    // themselves cause; otherwise the body would be gone before Right plays. It destroys the body,
    // and with it the agent, while the player is still reporting.
    lua.Run(R"(
        local player = body:AddComponent(Framework.Animation.AnimationPlayerAgent).animPlayer
        player:SetPlayerSpeed(1.7)
        player:PushAnimQuest("Clips/Up.motion", 0, false, 0)
        player:PushAnimQuest("Clips/Right.motion", 0.3, false, 0)
        player.OnAnimFinished:Add(function() body:DestroyNow() end))");
    Step(30);
    // Clip events wait in the manager until it is ticked.
    GameEventManager::Instance().Tick();
    EXPECT_THAT(events, ElementsAre("SWING", "HIT"));
    EXPECT_FALSE(body);
    EXPECT_EQ(HandleOf(kRight)->count, 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(AnimationPlayers, TheLayerPlayerMasksItsExtraClipAndIgnoresARepeatedPair) {
    // The mask names the arm alone, so Out's track for the leg must not move it. The repeated pair
    // is ignored: after two ticks the clips stand at 0.5 with weight 0.5. Taken as a new request,
    // it would have sent them back to 0. A main clip is required, so nil in its place is an error
    // even with an extra clip.
    lua.Run(R"(
        local function clip(path) return resources:Load(path, Engine.MotionClip).raw end
        right, up, out = clip "Clips/Right.motion", clip "Clips/Up.motion", clip "Extras/Out.motion"
        local mask = Engine.BoneMask.New()
        mask.include = {"Arm"}
        layers = Torvik.Experimental.Animation.AnimationLayerPlayer.New(controller, mask, "Test")
        layers:CrossFade(right, nil, 0.5, 0)
        layers:CrossFade(up, out, 0.5, 0)
        layers:Tick(0.25)
        layers:CrossFade(up, out, 0.5, 0, false)
        layers:Tick(0.25)
        assert(body.transform:Find("Leg").localPosition.z == 0)
        assert(not pcall(layers.PlayAnim, layers, nil, out, 0)))");
    EXPECT_TRUE(ArmIsAt({0.25f, 0.25f, 0.25f}));
    // PlayAnim cuts, so neither the long fade begun just before nor its extra clip leaves a trace:
    // Up alone goes from 1 to 1.5.
    lua.Run("layers:CrossFade(right, out, 9, 0) layers:PlayAnim(up, nil, 1) layers:Tick(0.5)");
    EXPECT_TRUE(ArmIsAt({0, 1.5f, 0}));
}

// Whatever stands in for the player, each call is an error, also while the collector finalises what the calls before
// it dropped: players, their clips and the objects that they animate.
TEST_F(AnimationPlayers, TheLayerPlayerRefusesEveryWrongSelfWhileTheCollectorRuns) {
    // Objects that merely wear the metatable of a player show that the metatable alone must not
    // make something a valid self. A disposed player, in contrast, is a valid self, and calls on
    // it succeed without effect on the outcome. The collector runs after every refused call, fully
    // for a third of the combinations and by a small step for the rest, so that finalisers fall
    // between different calls. In even rounds the copy is destroyed before its player is ticked,
    // in odd rounds the two are just dropped.
    lua.Run(R"(
        local Player = Torvik.Experimental.Animation.AnimationLayerPlayer
        local function clip(path) return resources:Load(path, Engine.MotionClip).raw end
        local right, out = clip "Clips/Right.motion", clip "Extras/Out.motion"
        local function player(animated)
            local made = Player.New(animated:GetComponent(Engine.AnimationController), Engine.BoneMask.New(), "Test")
            made:CrossFade(right, out, 0.5, 0)
            return made
        end
        local disposed = player(body)
        disposed:Dispose()
        local gone = Engine.SceneObject("Gone")
        local goneTransform = gone.transform
        gone:DestroyNow()
        local selves = {
            Player, Engine.SceneObject, gone, goneTransform, Engine.BoneMask.New(), right, Engine.Vector3(1, 2, 3),
            setmetatable({}, {__index = Player}), newproxy(true), io and io.stdout or 0, {}, "text", 1, true,
        }
        -- Tables and userdata that wear the metatables of our instances and classes.
        for _, model in ipairs({disposed, Player, goneTransform}) do
            selves[#selves + 1] = setmetatable({}, debug.getmetatable(model))
            local proxy = newproxy()
            debug.setmetatable(proxy, debug.getmetatable(model))
            selves[#selves + 1] = proxy
        end
        local calls = {
            PlayAnim = function(method, self) return method(self, right, out, 0) end,
            CrossFade = function(method, self) return method(self, right, out, 0.5, 0, false) end,
            Tick = function(method, self) return method(self, 0.1) end,
            Dispose = function(method, self) return method(self) end,
        }
        local living = player(body)
        for round = 1, 40 do
            -- Garbage for the collector: players whose object is destroyed before or after they go.
            local copy = body:Clone()
            local dropped = player(copy)
            if round % 2 == 0 then copy:DestroyNow() end
            dropped:Tick(0.1)
            for name, call in pairs(calls) do
                for at, self in ipairs(selves) do
                    local ok, message = pcall(call, Player[name], self)
                    assert(not ok and type(message) == "string", name .. " on self " .. at .. ": " .. tostring(message))
                    if (round + at) % 3 == 0 then collectgarbage("collect") else collectgarbage("step", 1) end
                end
                assert(pcall(call, living[name], disposed), name .. " on a disposed player")
            end
            living:Tick(0.1)
        end)");
    // The body is still referenced, so the many collections must have left it alive.
    EXPECT_TRUE(lua.Run<bool>("return Engine.Object.IsAlive(body)"));
}

}  // namespace
}  // namespace Framework::Animation
