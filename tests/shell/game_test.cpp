/*
 * Runs the whole game on a test device, frame by frame, and checks the order of its ticks, its
 * state changes, its services and above all how it ends. StartWithStates fills the state machine
 * with Lua states that write down what they are told, and TakeNotes reads and empties those notes.
 * Many tests dispose of the game from an awkward place, such as a state's update or a listener,
 * and check that the release waits until the running script is done. Others shut the application
 * down and start it again, to show that nothing stays behind from the earlier run.
 */
#include <gmock/gmock.h>

#include "base/digest.h"
#include "core/events/game_event_manager.h"
#include "engine/graphics/screen.h"
#include "media/effects/remains.h"
#include "network/messages/message_sessions.h"
#include "network/network_types.h"
#include "rendering/lights/control_center.h"
#include "rendering/studio/photostudio.h"
#include "scenes/character/character_ui_model_mgr.h"
#include "shell/game/c_game.h"
#include "shell/running_game.h"
#include "support/loopback_port.h"
#include "support/wait.h"

namespace {

using Gameplay::CGame;
using testing::HasSubstr;

/// A WAV file: 8,000 samples a second, of eight bits, on one channel.
std::string SecondOfSilence() {
    // The length is given because the header contains NUL bytes, at the first of which a plain
    // literal would end. The first size is 8,036, which is the 8,000 bytes of data plus the 36
    // header bytes that follow the size field.
    const std::string header(
        "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x40\x1f\0\0", 44);
    // Eight-bit samples are unsigned, so silence is the middle value, 0x80, and not 0.
    return header + std::string(8000, '\x80');
}

class Game : public Testing::GameTest {
protected:
    Game() : GameTest(Files{{"hum.wav", SecondOfSilence()}}) {}

    /// Starts the game with a state under every name, each of which notes what it is told.
    void StartWithStates() {
        // The game has to run first, because the states are added to its machine. In note,
        // select("#") also counts nil arguments, so a missing parameter shows as "nil". The notes
        // are emptied at the end to hide the entry into the login state.
        StartGame();
        Run(R"(
            notes = {}
            function note(...)
                local words = {...}
                for i = 1, select("#", ...) do words[i] = tostring(words[i]) end
                notes[#notes + 1] = table.concat(words, " ")
            end
            for name in ("LOGIN HOME CHARACTER BATTLE MAZE TRIAL SUMMON DUNGEONS WORLD"):gmatch("%S+") do
                name = name == "WORLD" and name or name .. "_LOADING"
                game.m_machine:AddState {
                    Name = Gameplay.E_Game_State[name],
                    Enter = function(_, parameter) note("enter", name, parameter) end,
                    Exit = function(_, _, parameter) note("exit", parameter) end,
                    Update = function(_, seconds) note("update", seconds); if onUpdate then onUpdate() end end,
                    LateUpdate = function(_, seconds) note("late", seconds) end,
                    FixedTick = function(_, step) note("fixed", step == Gameplay.GP_Consts.FIXED_LOGIC_INTERVAL) end,
                }
            end
            game:GoToLogin()
            notes = {})");
    }

    std::string TakeNotes() {
        return Run<std::string>("local all = table.concat(notes, ', '); notes = {}; return all");
    }
};

TEST_F(Game, TicksInOrderAndScalesOnlyWorldTime) {
    StartWithStates();
    Run(R"(
        GameEventManager.Instance:RegisterSendHandlerEvent(function(name, values) note(name, values[1]) end)
        Util.SetChatBadWordsFilter(true)
        game.deltaTimeScale = 2)");
    // Sent events are delivered between the state's update and its late update, as the order of
    // the notes shows.
    Frame();
    EXPECT_EQ(TakeNotes(), "fixed true, update 0.5, C_UI_CHAT_DABWORDS_FILTER true, late 0.5");

    CGame& game = *CGame::Instance();
    game.battleTimeScaler->PushTask(0.5f, 1.0f, 10.0f, 1.0f);
    // The first update shows the start of the ramp and adds half a second; the second is halfway
    // from 1 to 0.5, at 0.75. Effects get this times deltaTimeScale, 1.5, while the battle's own
    // scale stays at 0.75.
    game.battleTimeScaler->Update();
    game.battleTimeScaler->Update();
    EXPECT_EQ(Framework::Sfx::TotalTimeScaleSource()(), 1.5f);
    EXPECT_EQ(game.GetFPBattleTimeScale(), FixedPoint::FP::FromFloat(0.75f));

    // A pause does not stop the ticks: the fixed tick still runs, and the two updates are told 0
    // seconds.
    game.paused = true;
    Frame();
    EXPECT_EQ(TakeNotes(), "fixed true, update 0, late 0");
    EXPECT_EQ(game.GetBattleTimeScale(), 0.0f);
    EXPECT_EQ(game.GetFPBattleTimeScale(), FixedPoint::FP::_0);
}

TEST_F(Game, EachJumpEntersItsStateWithItsParameters) {
    StartWithStates();
    // The first parameter goes to the state that is entered, the second to the one that is left;
    // GoToSummon passes its single one to the latter. Jumping to the current state or to an
    // unknown name does nothing. The jumps build on each other, as each leaves the state that the
    // one before entered.
    const std::pair<const char*, const char*> jumps[] = {
        {"Util.GoToLogin()", ""},
        {"game:ChangeState('NOWHERE')", ""},
        {"Util.GoToHome(1, 2)", "exit 2, enter HOME_LOADING 1"},
        {"Util.GoToCharacter(1, 2)", "exit 2, enter CHARACTER_LOADING 1"},
        {"Util.GoToBattle(1, 2)", "exit 2, enter BATTLE_LOADING 1"},
        {"Util.GoToMaze(1)", "exit nil, enter MAZE_LOADING 1"},
        {"game:GoToTrial(1, 2)", "exit 2, enter TRIAL_LOADING 1"},
        {"game:GoToSummon(2)", "exit 2, enter SUMMON_LOADING nil"},
        {"Util.GoToDungeons()", "exit nil, enter DUNGEONS_LOADING nil"},
        {"Util.GoToNewWorld()", "exit nil, enter WORLD nil"},
    };
    for (const auto& [jump, notes] : jumps) {
        Run(jump);
        // No frame is stepped in between, so a jump outside the ticks takes effect at once.
        EXPECT_EQ(TakeNotes(), notes) << jump;
    }
}

TEST_F(Game, AStateMayDisposeOfTheGameFromItsOwnUpdate) {
    StartWithStates();
    // Kept in C++, since the Lua state and its tables are gone by the time of the check.
    std::vector<std::string> steps;
    host.luaState()->Globals()->Set(
        "step", Base::ToValue(Base::Action<std::string>([&](std::string step) { steps.push_back(std::move(step)); })));
    // Dispose makes the game invalid at once, but the farewell function runs only after the update
    // has returned. There a second Dispose must not start the release again, and the error must
    // not stop it.
    Run(R"(
        function onUpdate() game:Dispose(); step("disposed " .. tostring(Gameplay.CGame.isValid)) end
        function ExitGameState() step("exit"); game:Dispose(); error("the farewell fails") end)");
    Frame();
    // A second frame shows that the ended game is no longer ticked: the steps stay at two.
    Frame();

    EXPECT_THAT(steps, testing::ElementsAre("disposed false", "exit"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("the farewell fails")));
    EXPECT_EQ(CGame::Instance(), nullptr);
    EXPECT_FALSE(host.IsValid());
    // An empty event means that the game has taken its handler off the launcher, which lives on.
    EXPECT_TRUE(launcher->onTick.Empty());
}

TEST_F(Game, AListenerOutsideTheTicksMayDropItselfAndDisposeOfTheGame) {
    StartWithStates();
    // The listener goes on using the game after disposing of it, so the game and its battle proxy
    // must last until the outermost script call returns.
    Run(R"(
        function ExitGameState() Util.Log("exit after " .. table.concat(notes, ", ")) end
        local function leave()
            game.notiCenter:RemoveListener("leave", leave)
            game:Dispose()
            game:GoToHome(game.LuaBattleProxy.round)
        end
        BattleProxy = {round = 3}
        game.notiCenter:AddListener("leave", leave))");
    // The second dispatch finds no listener. "returned" is noted before the farewell function
    // runs, which proves that the release waits for this whole script.
    Run("Util.DispatchNotiCenterBool('leave', true); Util.DispatchNotiCenterBool('leave', true); note 'returned'");

    EXPECT_EQ(log.Count("exit after exit nil, enter HOME_LOADING 3, returned"), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_EQ(CGame::Instance(), nullptr);
    EXPECT_FALSE(host.IsValid());
}

TEST_F(Game, TicksTheSessionsThatScriptsConnectAndOnlyWithoutItAreTheyWarned) {
    // These types are registered after the host was started, so they have to be bound to its state
    // once more.
    Torvik::Network::RegisterNetworkTypes(Base::Types());
    host.luaState()->BindTypes();
    const Testing::LoopbackPort refusing;
    const auto connectAndFail = [&] {
        // Set inside the lambda because the second call works on a new Lua state, which has no
        // globals of the first.
        host.luaState()->Globals()->Set("port", Base::ToValue(refusing.Number()));
        StartGame();
        Run(R"(
            session = Torvik.Network.TorvikSession()
            session.OnException:Add(function(text) failure = text end)
            session:Connect("127.0.0.1", port))");
        EXPECT_TRUE(Testing::WaitUntil([&] {
            // The failure reaches the script through the session's ticks, so frames have to run
            // while waiting.
            Frame();
            return Run<bool>("return failure ~= nil");
        }));
        EXPECT_EQ(log.Count("nothing ticks the network manager"), 0);
    };
    connectAndFail();

    // The game's release takes the script host with it.
    Run("session:Disconnect(); game:Dispose()");
    // Without a game nothing ticks the session, and connecting gives the warning.
    std::make_shared<Torvik::Network::TorvikSession>()->Connect("127.0.0.1", refusing.Number());
    EXPECT_EQ(log.Count("nothing ticks the network manager"), 1);

    // A restart in the same process ticks them again.
    Frame();
    host.Init();
    host.luaState()->BindTypes();
    connectAndFail();
}

TEST_F(Game, TheApplicationsShutdownEndsAGameThatTheScriptsLeftRunningSoARestartMakesANewOne) {
    StartGame();
    Run("function ExitGameState() Engine.Log.Info('the game exits') end");
    // Ends the game without a Dispose from the scripts; their farewell function must still run,
    // and once.
    Engine::Application::Shutdown();
    EXPECT_EQ(CGame::Instance(), nullptr);
    EXPECT_FALSE(CGame::isValid());
    EXPECT_EQ(log.Count("the game exits"), 1);

    Restart();
    StartGame();
    // The global must be the new instance, not a leftover of the first run.
    EXPECT_TRUE(Run<bool>("return Gameplay.CGame.isValid and game == Gameplay.CGame.Instance"));
    Frame();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Game, TicksTheHeroModelsAfterTheLateUpdateAndReleasesThemAfterTheExitState) {
    StartWithStates();
    // The hero is opened for root 5 before that root exists. The root stays inactive until its ID
    // is set, so that it is not announced with a wrong one. The replaced note records just the
    // late updates, and whether the hero has a parent by then.
    Run(R"(
        models = game.uiModelMgr
        hero = models:OpenUIModelOnCharacterRoot(1, 5)
        announced = {}
        GameEventManager.Instance:RegisterSendHandlerEvent(function(name) announced[#announced + 1] = name end)
        root = Engine.SceneObject("Root")
        root:SetActive(false)
        root:AddComponent(Gameplay.Character.CharacterRoot).ID = 5
        root:SetActive(true)
        local plainNote = note
        function note(what) -- the late update, and whether the hero had gone to its root by then
            if what == "late" then plainNote("attached", hero.rootTrans.parent ~= nil) end
        end
        function ExitGameState()
            Engine.Log.Info(("the game exits: %s %s"):format(models.isRunning, hero.isReleased))
            root:DestroyNow() -- the game is no longer valid: nobody is told
            Engine.Log.Info("announced: " .. table.concat(announced, " "))
        end)");
    Frame();
    // The models are ticked after the late update, so the hero's new parent first shows in the
    // second frame.
    EXPECT_EQ(TakeNotes(), "attached false");
    Frame();
    EXPECT_EQ(TakeNotes(), "attached true");
    EXPECT_TRUE(Engine::SceneObject::Find("UIModelCache"));

    // Held here so that both can still be asked about their state once the game is gone.
    const auto models = CGame::Instance()->uiModelMgr;
    const auto hero = models->openModels().at(0);
    Run("game:Dispose()");
    // While the farewell function runs, the models are still running and the hero is not yet
    // released.
    EXPECT_EQ(log.Count("the game exits: true false"), 1);
    EXPECT_EQ(log.Count("announced: REG_CHARACTER_ROOT"), 1);
    EXPECT_EQ(log.Count("UNREG_CHARACTER_ROOT"), 0) << "a root that goes after the game is not announced";
    EXPECT_TRUE(hero->isReleased());
    EXPECT_FALSE(models->isRunning());
    EXPECT_FALSE(Engine::SceneObject::Find("UIModelCache"));
}

TEST_F(Game, SoundsGoOnWhileItIsPausedAndStopWithTheMaze) {
    StartGame();
    // The fourth argument makes a sound repeat. A second sound with the tag "wind" takes the place
    // of the first, while "once" plays for its one second and ends.
    Run(R"(
        function hum(tag) return Util.PlaySound("hum.wav", "Effect", tag, true) end
        function plays(id) return game.AudioMgr:GetSound(id) ~= nil end
        replaced, latest, other, once = hum "wind", hum "wind", hum(), Util.PlaySound("hum.wav", "UI")
        assert(replaced ~= -1 and game.AudioMgr:GetSound("wind").ID == latest and plays(once))
        game.paused = true)");
    // The sound running out during the pause shows that playback does not follow the game's time.
    // The rest makes sense only after that, hence the assertion.
    ASSERT_TRUE(Testing::WaitUntil([&] {
        Frame();
        return Eval("plays(once)") == "false";
    }));
    Run("assert(plays(latest) and plays(other)); Util.DisposeMaze(); assert(not plays(other))");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Game, TheFacadeStopsSoundsAndTakesNilForNoText) {
    StartGame();
    // A nil tag stops nothing, not even the sound that was played without one. An unknown group
    // gives -1, and asking for the music that is already playing gives false.
    Run(R"(
        local audio = game.AudioMgr
        local tagged, plain = Util.PlaySound("hum.wav", "UI", "wind", true), Util.PlaySound("hum.wav", "UI", nil, true)
        Util.StopSoundByTag(nil)
        Util.StopSoundByTag("wind")
        assert(audio:GetSound(plain) and not audio:GetSound(tagged))
        Util.StopSound(plain)
        assert(not audio:GetSound(plain) and Util.PlaySound("hum.wav", "Nowhere") == -1)
        assert(Util.PlayBGMSync("hum.wav") and not Util.PlayBGMSync("hum.wav"))
        Util.DrawOn(false, nil))");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Game, MeasuresTheScreenAndKeepsTheUiCamera) {
    // The scale is 1920 / 1024 = 1.875.
    Engine::Screen::SetResolution(1024, 768);
    // Created before the start, because the game looks for this camera by name and then moves it
    // to the persistent scene.
    const auto camera = Engine::Create<Engine::SceneObject>("UICamera_Front")->AddComponent<Engine::Camera>();
    StartGame();
    Frame();

    const CGame& game = *CGame::Instance();
    EXPECT_EQ(game.resolutionScale, 1.875f);
    EXPECT_EQ(game.resolutionRatio, 1.0f);
    EXPECT_EQ(game.uiCamera_front, camera);
    EXPECT_EQ(camera->Owner()->GetScene(), Engine::Scene::Persistent());
    // A point straight ahead lies in the middle of the screen, at 512 pixels, and 512 * 1.875 is
    // 960. The position is the second result.
    EXPECT_EQ(Eval("select(2, Util.WorldPosToScreenPos(game.uiCamera_front, {0, 0, 5})).x"), "960");
    EXPECT_THAT(Eval("game:Init()"), HasSubstr("already"));
}

TEST_F(Game, TracksMaterialControllersFromItsStart) {
    StartGame();
    EXPECT_EQ(Eval("Torvik.Graphics.MaterialControllerMgr.current.name"), "MaterialControllerMgr");
}

TEST_F(Game, ConfigurationMakesTheSceneLightServicesThatAreMissing) {
    // Made before the game starts, so the configuration has to keep it and not add another.
    const auto center = Torvik::Graphics::ControlCenter::Create();
    StartGame();
    Frame();

    EXPECT_EQ(Torvik::Graphics::ControlCenter::current(), center);
    EXPECT_EQ(Engine::SceneObject::FindComponents(Base::TypeOf<Torvik::Graphics::ControlCenter>()).size(), 1U);
    const auto group = Torvik::Graphics::RealtimeLightGroup::current();
    // Stops the test here, since the next line would use an empty handle.
    ASSERT_TRUE(group);
    EXPECT_NE(group->Owner()->GetScene(), Engine::Scene::Persistent()) << "the group goes with its scene";
    const auto studio = Torvik::Graphics::Photostudio::current();
    ASSERT_TRUE(studio);
    EXPECT_FALSE(studio->Owner()->IsActiveSelf());
    EXPECT_EQ(studio->Owner()->GetScene(), Engine::Scene::Persistent());
}

TEST_F(Game, SceneNamesComeFromTheTableOnceItIsSound) {
    // The table function returns rows as it is at the time of the call, so the repair below
    // reaches the next query.
    Run(R"(
        rows = {{templateID = 1, battleScene = "Harbour"}, {templateID = 1}, {templateID = 3, battleScene = "Inn"}}
        g_game = {datapool = {global_scene_list = function() return rows end}})");
    // A repeated templateID raises an error. The failed attempt must not be remembered, or the
    // queries after the repair would fail too.
    EXPECT_THAT(Eval("Gameplay.GP_Consts.Get_SCENE_NAME(1)"), HasSubstr("twice"));

    Run("rows[2] = {templateID = 2, battleScene = ''}");
    EXPECT_EQ(Eval("Gameplay.GP_Consts.TABLE_SCENE_NAME"), "Inn");
    EXPECT_EQ(Eval("Gameplay.GP_Consts.CHARACTER_SCENE_NAME"), "interface01_character");
    // An id that is not in the table gives nil and no error.
    EXPECT_EQ(Eval("Gameplay.GP_Consts.Get_SCENE_NAME(99)"), "nil");

    // A game started again in the same process reads its own tables.
    Engine::Application::Shutdown();
    Restart();
    Run(R"(g_game = {datapool = {global_scene_list = function() return {{templateID = 3, battleScene = "Mill"}} end}})");
    // "Inn" here would mean that names were kept from the run before.
    EXPECT_EQ(Eval("Gameplay.GP_Consts.TABLE_SCENE_NAME"), "Mill");
}

}  // namespace
