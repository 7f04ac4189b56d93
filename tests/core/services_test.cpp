/*
 * Tests the services that live as long as the process or a run of the game: settings read from a
 * JSON file, singletons, and the two loggers. The fixture supplies a host with folders, a Lua
 * state and a log that records messages, and the tests drive the services from C++ and from
 * scripts alike. Most of the state is static, so several tests check what a shutdown or the end of
 * a frame resets and what survives it.
 */
#include "base/files.h"
#include "base/text.h"
#include "core/logging/c_logger.h"
#include "core/logging/logger.h"
#include "core/settings/settings.h"
#include "core/singletons/runtime.h"
#include "core/singletons/singleton.h"
#include "core_fixture.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "support/own_process.h"

namespace {

using Framework::Log::CLogger;
using Framework::Log::e_LogLevel;
using Ilvo::Settings;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Values = Base::Value::List;

struct Environment : CoreFixture {
    // Settings::Init reads the file when it is called, so the JSON has to be written first.
    void Init(std::string_view json) {
        Base::WriteBytes(host.folders.data + "/Resources/Config/app_environment.json", json);
        Settings::Init();
    }
};

TEST_F(Environment, AbsentKeysHaveDefaultsOfTheirOwn) {
    // The defaults for keys missing from a file differ from the values held before any file is
    // read: kAndroidLRUCount becomes 20 here but is 40 without a readable file, and
    // kDebugEnableConsole turns from true to false. Unknown keys are ignored without an error.
    Init(R"({"money_type": 3, "unknown": []})");
    EXPECT_THAT(log.Errors(), IsEmpty());
    lua.Run(R"(
        local settings = Ilvo.Settings
        assert(settings.kVersionMoneyType == 3 and settings.kAndroidLRUCount == 20 and settings.kDownloadTaskMax == 2)
        assert(settings.kCreatePlatformSdk and not settings.kResourceLogAssetBundleOrder)
        assert(not settings.kDebugEnableConsole)
        settings.kDownloadRetryTimes = 9
    )");
    EXPECT_EQ(Settings::kDownloadRetryTimes, 9);
    EXPECT_EQ(Settings::kResourceExternalPath(), host.folders.persistent + "/data/");
    EXPECT_EQ(Settings::kResourceLogAssetBundleOrderPath(), host.folders.data + "/../resource_order.txt");
}

TEST_F(Environment, AnUnreadableFileIsLoggedOnceAndChangesNothing) {
    // The last text is valid JSON, but a list where an object is needed. The values checked below
    // are those from before any file, which shows that the defaults for absent keys were not
    // applied either.
    for (const char* text : {"", "{", "[]"}) {
        log.Clear();
        Init(text);
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("app_environment"))) << text;
        EXPECT_EQ(Settings::kAndroidLRUCount, 40);
        EXPECT_TRUE(Settings::kDebugEnableConsole);
    }
}

TEST_F(Environment, AWrongTypeKeepsTheKeysBeforeItAndStops) {
    // Values are stored as they are read, with no rollback: enable_update has taken effect when
    // log_bundle_order fails, and money_type is never reached, so it keeps 1.
    Init(R"({"enable_update": false, "log_bundle_order": 0, "money_type": 3})");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("log_bundle_order")));
    EXPECT_FALSE(Settings::kResourceEnableUpdate);
    EXPECT_EQ(Settings::kVersionMoneyType, 1);
}

TEST_F(Environment, TheShutdownPutsBackWhatTheRunChanged) {
    const std::string standalone = Settings::kScriptStandalonePath();
    // The changes come by three routes that the shutdown must all undo: from the file, from the
    // defaults for absent keys (40 becomes 20), and from direct assignment, including one through
    // the reference that kScriptStandalonePath returns.
    Init(R"({"money_type": 3})");
    Settings::kDownloadRetryTimes = 9;
    Settings::kScriptStandalonePath() = "elsewhere";
    Engine::Application::Shutdown();
    EXPECT_EQ(Settings::kVersionMoneyType, 1);
    EXPECT_EQ(Settings::kAndroidLRUCount, 40);
    EXPECT_EQ(Settings::kDownloadRetryTimes, 3);
    EXPECT_EQ(Settings::kScriptStandalonePath(), standalone);
}

using Singletons = CoreFixture;

TEST_F(Singletons, ADisposedInstanceLastsOutTheFrameAndIsReplaced) {
    struct Audio : Framework::Utils::NonEngine::Singleton<Audio> {
        int volume = 0;
    };
    Audio& first = Audio::Instance();
    const std::weak_ptr<Audio> watch = Base::Share(&first);
    // Dispose gives up the instance at once but destroys it only when the frame ends, so
    // references taken earlier in the frame stay usable. The write of 7 goes to the old object,
    // and the new one starts at 0.
    first.Dispose();
    first.volume = 7;
    EXPECT_EQ(Audio::Instance().volume, 0);
    Engine::StepFrame(0.1f);
    EXPECT_TRUE(watch.expired());
}

TEST_F(Singletons, ALazyOneIsMadeOnlyOnRequestAndOnlyOnce) {
    struct CGame : Framework::Utils::NonEngine::LazySingleton<CGame> {};
    EXPECT_EQ(CGame::Instance(), nullptr);
    CGame::CreateInstance();
    CGame* first = CGame::Instance();
    // A second CreateInstance logs an error and keeps the existing instance.
    CGame::CreateInstance();
    EXPECT_EQ(CGame::Instance(), first);
    EXPECT_THAT(log.Errors(), ElementsAre("Duplicate Lazy Singleton Instance: CGame"));
    first->Dispose();
    EXPECT_EQ(CGame::Instance(), nullptr);
}

TEST_F(Singletons, ComponentsShareOnePersistentObjectThatComesBackWhenDestroyed) {
    struct Downloads : Ilvo::SingletonBehaviour<Downloads> {};
    struct Requests : Ilvo::SingletonBehaviour<Requests> {};
    // IsValid only looks, while Instance creates what is missing. The order matters here: a call
    // to Instance before this line would make the shared object.
    EXPECT_FALSE(Downloads::IsValid() || Ilvo::Runtime::isValid());
    const auto object = Downloads::Instance().Owner();
    EXPECT_EQ(Requests::Instance().Owner(), object);
    EXPECT_EQ(object->Name(), "__ilvo__runtime__");
    EXPECT_EQ(object->GetScene(), Engine::Scene::Persistent());

    Engine::DestroyNow(object);
    EXPECT_FALSE(Requests::IsValid() || Ilvo::Runtime::isValid());
    // Asking for one component after the object was destroyed makes a new object and a running
    // component on it.
    EXPECT_TRUE(Requests::Instance().IsRunning());
}

using Logging = CoreFixture;

TEST_F(Logging, LevelsFormatsAndAssertsReachTheEngineUntilSwitchedOff) {
    CLogger::Log("{0} of {1}", {"one", "two"});
    // The value 2.25 lies midway between two results of one decimal, so the expectation below
    // checks no more than the "2.".
    CLogger::LogFormat(e_LogLevel::Error, nullptr, "{0:f1}", Values{0.25 + 2});
    // The Exception level without an exception writes nothing, and the placeholder {9} without a
    // value does no harm there.
    CLogger::Log(e_LogLevel::Exception, nullptr, "no exception");
    CLogger::LogFormat(e_LogLevel::Exception, nullptr, "{9}", {});
    CLogger::Assert(true);
    // Without values the text is taken as it stands, braces included. With too few values, as in
    // the next call, only the prefix is left.
    CLogger::Assert(false, "{0}");
    CLogger::Assert(false, "{0} {1}", Values{1});
    lua.Run(R"(
        local logger = Framework.Log.CLogger
        logger.LogWarning("careful")
        logger.Assert(false, "hp {0}", 3)
        logger.Assert(false)
        Ilvo.Settings.kBattleLogger = false
        logger.LogError("unheard")
        logger.LogException("unheard")
    )");
    EXPECT_THAT(log.Messages(),
                ElementsAre("one of two", StartsWith("2."), "Assert failed! {0}", "Assert failed!", "careful",
                            "Assert failed! hp 3", StartsWith("Assert failed!  no assert detail, stacktrace is :")));
    // The five are the formatted error and the four failed asserts that were logged; the plain
    // message and the warning do not count.
    EXPECT_EQ(log.Errors().size(), 5U);
}

TEST_F(Logging, ABadChoiceThrowsAndIsTriedAgainAndAGoodOneStays) {
    // The logger is chosen once in a process, and kept through every run of the game.
    if (!Testing::InAProcessOfItsOwn()) {
        return;
    }
    // A failed choice is not remembered: each call reads the file again and throws again, which
    // leaves room for the good name below.
    for (const char* name : {"No.Such.Class", "Framework.Noti.NotiCenter"}) {
        folder.Write("DI/Logger.txt", name);
        EXPECT_ANY_THROW(CLogger::Log("lost")) << name;
    }
    folder.Write("DI/Logger.txt", "Framework.Log.EmptyLogger\n");
    {
        // Two threads compete for the first successful choice. The jthread joins at the closing
        // brace, so both calls are over before the shutdown.
        const std::jthread racer([] { CLogger::LogError("unheard"); });
        CLogger::LogError("unheard");
    }
    Engine::Application::Shutdown();
    folder.Write("DI/Logger.txt", "Framework.Log.EngineLogger");
    // Had the choice been made again after the shutdown, this message would reach the log.
    CLogger::LogError("unheard");
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(Logging, ObserversAreKeptByExactClassAndMayLeaveWhileShown) {
    struct Console : Ilvo::ILoggerObserver {
        void Show(const Ilvo::LogInfo& info) override {
            shown.push_back(info);
            // The observer removes itself in the middle of a dispatch, so the logger has to
            // tolerate its list changing while it walks it. The test's own shared_ptr keeps the
            // object alive through the call.
            Ilvo::Logger::RemoveObserver(*this);
        }
        std::vector<Ilvo::LogInfo> GetLogInfo() override { return shown; }
        void OnDispose() override {}
        std::vector<Ilvo::LogInfo> shown;
    };
    const auto first = std::make_shared<Console>();
    const auto second = std::make_shared<Console>();
    Ilvo::Logger::AddObserver(first);
    // The same class again replaces the first observer, which therefore sees nothing. Looking up
    // the base class finds nothing either, as the key is the exact class.
    Ilvo::Logger::AddObserver(second);
    EXPECT_EQ(Ilvo::Logger::GetObserver<Console>(), second);
    EXPECT_EQ(Ilvo::Logger::GetObserver<Ilvo::ILoggerObserver>(), nullptr);

    Ilvo::Logger::DispatchLog({12, "text", "stack", Base::LogKind::Warning});
    // The observer left during the first dispatch, so this one must not reach it and the count
    // stays at 1.
    Ilvo::Logger::DispatchLog({});
    EXPECT_TRUE(first->shown.empty());
    ASSERT_EQ(second->shown.size(), 1U);
    EXPECT_EQ(second->shown[0].ToSaveString(), "Warning-Frame:12  text/n stack");
}

}  // namespace
