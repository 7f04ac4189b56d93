#include "../launch_fixture.h"
#include "base/text.h"
#include "core/dispatch/synchronization_context.h"
#include "core/settings/settings.h"
#include "engine/assets/scene_loader.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "shell/launcher/download_error_report.h"

namespace {

using namespace testing;
using Launcher = Testing::LaunchFixture;

TEST_F(Launcher, ScriptsHearEveryEventAcrossSceneLoadsAndPostedWorkComesFirst) {
    Boot();
    AwaitStartup();
    Lua(R"(
        local launcher = Ilvo.Launcher.Instance
        heard = {}
        function hear(name) return function(...) heard[#heard + 1] = name .. " " .. tostring(select(-1, "-", ...)) end end
        launcher:ListenFixedUpdate(function(step, exact) assert(step == 50 and exact == FixedPoint.FP._0_05) hear "fixed" () end)
        launcher:ListenUpdate(function() hear "tick" () end)
        launcher:ListenLateUpdate(function() hear "late" () end)
        launcher:ListenPause(hear "pause")
        launcher:ListenFocus(hear "focus")
        launcher:ListenQuit(function() Engine.Log.Info("quit heard") end)
    )");
    Engine::SceneLoader::Load("Empty");
    std::jthread([this] { SynchronizationContext::Instance().Post([this] { Lua("hear 'posted' ()"); }); }).join();
    Step();
    Engine::Application::SetPaused(true);
    Engine::Application::SetFocused(false);
    EXPECT_EQ(Lua("return table.concat(heard, ',')").AsText(), "fixed -,posted -,tick -,late -,pause true,focus false");

    Engine::Application::Shutdown();
    EXPECT_EQ(log.Count("quit heard"), 1);
    EXPECT_FALSE(Ilvo::Launcher::Instance());
    EXPECT_TRUE(Base::MainThreadLog().Empty());
}

TEST_F(Launcher, AFailingHandlerIsReportedWithItsLineAndTheFramesGoOn) {
    Testing::ScriptedSdk& sdk = UseSdk();
    Boot();
    AwaitStartup();
    Ilvo::Settings::kDebugDisplayInfo = true;
    std::vector<std::string> reported;
    Root().onLogMessage += [&](const std::string& text) { reported.push_back(text); };
    Lua("ticks = 0\nIlvo.Launcher.Instance:ListenUpdate(function() ticks = ticks + 1 assert(ticks > 1, 'boom') end)");
    Base::LogWarning("harmless");
    Step();
    Step();
    EXPECT_EQ(Lua("return ticks").ToString(), "2");
    EXPECT_THAT(reported, ElementsAre(AllOf(HasSubstr(":2: boom\n"), HasSubstr("traceback"))));
    EXPECT_EQ(sdk.events.back(), "Game_Logic_Exception");
}

TEST_F(Launcher, TheBackKeyLeavesThroughTheSdkOnceThatHasStarted) {
    UseSdk().answers["init"] = {R"("code":0)", R"("code":1)"};
    const auto pressBack = [this] {
        for (const bool down : {true, false}) {
            Engine::Input::InjectKey(Engine::Key::Escape, down);
            Step();
        }
    };
    Boot();
    EXPECT_THAT(AwaitDialog(), HasSubstr("cannot be reached"));
    pressBack();
    EXPECT_EQ(Engine::Application::ExitCode(), std::nullopt);

    Screen().dialogBtnOk->Click();
    AwaitStartup();
    pressBack();
    EXPECT_EQ(Engine::Application::ExitCode(), 0);
}

TEST_F(Launcher, StampsTheFirstStartOnceAndOpensItsGatesOnTheirDates) {
    Boot();
    Step();
    EXPECT_EQ(Engine::Preferences::GetText("first_start_game"), "1704067200");

    const auto moveTo = [this](std::int64_t unixMilliseconds) {
        const std::chrono::duration<double> start = Testing::TestHost::kStartDate.time_since_epoch();
        host.Advance((static_cast<double>(unixMilliseconds) + 0.5) / 1000 - start.count() - host.Now());
        return std::pair(Root().CanPopCheckVersion(), Root().CheckAdjust());
    };
    EXPECT_EQ(moveTo(1718186399999), std::pair(false, false));
    EXPECT_EQ(moveTo(1718186400000), std::pair(true, false));
    EXPECT_EQ(moveTo(1762963199999), std::pair(true, false));
    EXPECT_EQ(moveTo(1762963200000), std::pair(true, true));

    const auto second = Engine::Create<Engine::SceneObject>()->AddComponent<GameRoot>();
    Step();
    EXPECT_EQ(Ilvo::Launcher::Instance(), second);
    EXPECT_EQ(Engine::Preferences::GetText("first_start_game"), "1704067200");
}

TEST(DebugOverlay, AFrameThatTookNoTimeIsLeftOutOfTheRate) {
    EXPECT_FLOAT_EQ(Ilvo::SmoothFrameRate(20, 0.025f), 21);
    EXPECT_FLOAT_EQ(Ilvo::SmoothFrameRate(20, 0), 20);
}

TEST(DownloadErrorReport, FindsTheHostInAnyAddress) {
    EXPECT_EQ(Ilvo::HostOfUrl("https://cdn.test/a@b:c"), "cdn.test");
    EXPECT_EQ(Ilvo::HostOfUrl("ftp://ada:secret@cdn.test:21?x"), "cdn.test");
    EXPECT_EQ(Ilvo::HostOfUrl("http://[::1]:80/"), "::1");
}

}  // namespace
