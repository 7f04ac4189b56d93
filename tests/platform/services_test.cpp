/*
 * Runs the script-facing services against a local HTTP server, a live scene and config files
 * written by the tests. Translation tests queue texts from Lua, step frames until the server or
 * the log shows progress, and then read the resulting game events out of `heard`. The server's
 * stalls hold a reply back, which lets a test reset or destroy the translator while its request is
 * under way. The agent and mini game tests work mostly through assertions inside the Lua chunk,
 * where a failed `assert` is a script error.
 */
#include "base/files.h"
#include "base/log.h"
#include "engine/loop/application.h"
#include "platform/facade/platform_manager.h"
#include "platform/services/translate_util.h"
#include "platform_fixture.h"
#include "support/http_server.h"
#include "support/wait.h"

namespace {

using namespace testing;

class Translation : public Testing::PlatformFixture {
protected:
    static constexpr const char* kPath = "translate_a/single";

    // The server member is built before this body runs, so its port is known by the time the
    // address is set. The address is static and outlives the fixture object.
    Translation() {
        ThirdSDK::TranslateUtil::serviceUrl = fmt::format("http://127.0.0.1:{}", server.Port());
        lua.Run("T = ThirdSDK.TranslateUtil; Engine.SceneObject.New():AddComponent(T)");
    }

    template <class Condition>
    [[nodiscard]] static bool StepUntil(Condition condition) {
        // The condition steps a frame before it looks, because replies are taken in and the next
        // request is sent as frames go by.
        return Testing::WaitUntil([&] {
            Step();
            return condition();
        });
    }

    Testing::HttpServer server;
};

// Both switches are static, so a value set by one run would carry into the next unless the
// shutdown put it back.
TEST(ScriptSwitches, EndWithTheRun) {
    Platform::PlatformManager::enableLog = false;
    ThirdSDK::TranslateUtil::serviceUrl = "http://127.0.0.1:1";
    Engine::Application::Shutdown();
    EXPECT_TRUE(Platform::PlatformManager::enableLog);
    EXPECT_EQ(ThirdSDK::TranslateUtil::serviceUrl, ThirdSDK::TranslateUtil::kServiceUrl);
}

// Five texts get five replies, of which the second (status 500) and the fourth (no text in it)
// yield no event. The notes therefore carry the numbers 1, 3 and 5. The pieces "Hello, " and
// "world" of the first reply are joined into one text.
TEST_F(Translation, TheQueueGoesOnAfterAFailedRequest) {
    server.Once(kPath, {.body = R"([[["Hello, ", "x"], ["world", "y"]], null, "zh"])"});
    server.Once(kPath, {.status = 500});
    server.Once(kPath, {.body = R"([[["drei"]]])"});
    server.Once(kPath, {.body = "[null]"});
    server.Once(kPath, {.body = R"([[["five"]]])"});
    host.device.language = Engine::Language::ChineseTraditional;
    // A failed request is the only sign that the scripts never get their text.
    Base::SetLogLevel(Base::LogLevel::Warning);
    testing::internal::CaptureStderr();
    lua.Run(R"(
        T.SetEnable(false)
        assert(T.TranslateProcess('你 &', 'auto') == 1 and T.TranslateProcess('two', 'de&q=x') == 2)
        T.TranslateProcess('three', 'de'); T.TranslateProcess('four', 'de'); T.TranslateProcess('five', 'de')
    )");
    // With the translator switched off, a frame must start nothing: there is no current task and
    // the five are still queued.
    Step();
    lua.Run("assert(T.Current == nil and #T.translateTask == 5); T.SetEnable(true)");

    EXPECT_THAT(AwaitHeard(3), ElementsAre("GOOGLE_TRANSLATE_TEXT:1|Hello, world", "GOOGLE_TRANSLATE_TEXT:3|drei",
                                           "GOOGLE_TRANSLATE_TEXT:5|five"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("[warning] ======  webRequest :"));
    const auto requests = server.Requests();
    ASSERT_THAT(requests, SizeIs(5));
    // The target 'auto' becomes the device's language, here zh-TW. Text and target are both
    // percent-encoded, so the "&q=x" in the second target stays part of `tl` and adds no parameter
    // of its own.
    EXPECT_EQ(requests[0].query, "client=gtx&sl=auto&tl=zh-TW&dt=t&q=%E4%BD%A0%20%26");
    EXPECT_EQ(requests[1].query, "client=gtx&sl=auto&tl=de%26q%3Dx&dt=t&q=two");
    EXPECT_THAT(requests[0].Header("User-Agent"), Optional(StartsWith("Mozilla/5.0 (Windows NT 6.1;")));
    // Just the 500 reply is logged as a failed request; the reply without text is passed over
    // without this line.
    EXPECT_EQ(log.Count("======  webRequest :"), 1);
}

// The reset starts the numbering again, so 'new' gets number 1 although a reply for 'old' is still
// to come. The number alone cannot tell the two apart, and the late "stale" must not be reported
// as the answer to 'new'.
TEST_F(Translation, AResultFromBeforeAResetIsNotTakenForALaterRequests) {
    server.Once(kPath, {.body = R"([[["stale"]]])", .stallBeforeHead = true});
    server.Once(kPath, {.body = R"([[["fresh"]]])", .stallBeforeHead = true, .stallAfter = 1});
    lua.Run("T.TranslateProcess('old', 'de')");
    ASSERT_TRUE(StepUntil([&] { return server.Stalled() == 1; }));
    lua.Run("T.Reset(); assert(T.TranslateProcess('new', 'de') == 1)");
    ASSERT_TRUE(StepUntil([&] { return server.Stalled() == 2; }));

    server.Resume();
    ASSERT_TRUE(StepUntil([&] { return log.Count("Translate OK") == 1; }));
    // The second reply is set up with a further stall, so the server is resumed on each step until
    // that reply has come through as well.
    ASSERT_TRUE(StepUntil([&] {
        server.Resume();
        return log.Count("Translate OK") == 2;
    }));
    EXPECT_THAT(Heard(), ElementsAre("GOOGLE_TRANSLATE_TEXT:1|fresh"));
}

// The first component is destroyed while its request hangs. The queue outlives it: the new
// component goes on with 'two', which keeps its number 2, and 'one' is never reported.
TEST_F(Translation, ANewComponentCarriesOnWhereADestroyedOneStopped) {
    server.Once(kPath, {.stallBeforeHead = true});
    server.Once(kPath, {.body = R"([[["zwei"]]])"});
    lua.Run("T.TranslateProcess('one', 'de'); T.TranslateProcess('two', 'de')");
    ASSERT_TRUE(StepUntil([&] { return server.Stalled() == 1; }));
    lua.Run("T.Instance.owner:DestroyNow(); Engine.SceneObject.New():AddComponent(T)");
    EXPECT_THAT(AwaitHeard(1), ElementsAre("GOOGLE_TRANSLATE_TEXT:2|zwei"));
}

using Services = Testing::PlatformFixture;

// A repeated `Init` keeps the agent that is there, while `Release` followed by `Init` gives a
// different one. `Drive` runs the callback before it returns, since the note is there without a
// frame in between. The agents are counted after a frame, when just the newest is left.
TEST_F(Services, ThereIsOneAgentAtATimeAndItSeesAndDrivesTheScene) {
    lua.Run(R"(
        local A = ThirdSDK.AgentUtil
        A.Init()
        local first = A.agentMgr
        A.Init()
        assert(A.agentMgr == first)
        A.Release(); A.Init()
        assert(A.agentMgr ~= first)
        assert(A.agentMgr:Describe():find('"name":"OrvexSdk","active":true', 1, true))
        PlatformManager.RegistCallBack('m', hear('driven'))
        assert(A.agentMgr:Drive('OrvexSdk', 'OnOrvexCallback', '{"method":"m"}') and #heard == 1)
    )");
    Step();
    lua.Run("assert(#Engine.SceneObject.FindComponents(ThirdSDK.AutomationAgent) == 1)");
}

class MiniGameConfig : public Testing::PlatformFixture {
protected:
    MiniGameConfig() { lua.Run("M = Calvenport.Engine.Plugins.WebGL.MiniGameConfigManager"); }

    void Ship(std::string_view json) const {
        Base::WriteBytes(host.folders.data + "/Resources/minigameconfig.json", json);
    }
};

// Loading lays the file over the defaults: a section that sets only its app id keeps the package
// type 'wasmsplit', another replaces it with 'plain', and unknown keys do no harm. When the reload
// fails to parse, both the values and the raw text of the earlier load stay in place.
TEST_F(MiniGameConfig, KeepsDefaultsIgnoresStrangersAndSurvivesABadReload) {
    Ship(R"({"extra": 1, "halcyraParam": {"channelType": "web", "extra": {}},
             "login": {"jingdongminigame": {"jingdongAppId": "jd"}, "oppominigame": {"packageType": "plain"}}})");
    lua.Run(R"(
        M.LoadConfig()
        local login = M.configData.login
        assert(login.wxminigame.wxShareEnable and not login.wxminigame.errorLogMode and not login.wxminigame.wx_appId)
        assert(login.jingdongminigame.packageType == 'wasmsplit' and login.oppominigame.packageType == 'plain')
    )");
    Ship("{");
    EXPECT_THAT(lua.ErrorOf("M.LoadConfig()"), HasSubstr("minigameconfig:1"));
    lua.Run("assert(M.GetChannelType() == 'web' and M.configJsonString:find('extra'))");
}

TEST_F(MiniGameConfig, AMissingOneIsLoggedAndHasNoChannel) {
    EXPECT_THAT(lua.ErrorOf("M.LoadConfig(); M.GetChannelType()"), HasSubstr("is null"));
    EXPECT_THAT(log.Errors(), ElementsAre("Failed to load config.json from Resources."));
}

}  // namespace
