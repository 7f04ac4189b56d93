#include "../launch_fixture.h"
#include "base/files.h"
#include "base/text.h"
#include "core/settings/settings.h"
#include "engine/loop/application.h"

namespace {

using namespace testing;
using Choice = Ilvo::Launcher::OldNewType;
using Testing::ScriptedSdk;

class Launch : public Testing::LaunchFixture {
protected:
    /// A platform, on a day on which old accounts are offered the choice of version.
    ScriptedSdk& OpenTheChoice() {
        Ilvo::Settings::kUseNewOrOldCheck = true;
        host.Advance(2 * 366 * 86400.0);
        return UseSdk();
    }

    void AddLibrary(std::string_view path, std::string_view name) const {
        AddAsset(path, Base::ReadBytes(Base::JoinPath(HOT_LIBRARIES, name)));
    }
};

/// Without the steps that the manifest update reports by itself.
std::string Funnel(std::vector<std::string> events) {
    std::erase_if(events, [](const std::string& id) {
        return id == "10031000_5" || id == "10031000_6" ||
               (id.starts_with("10030001_10_") && Base::Parse<int>(id.substr(12)) < 13);
    });
    return Base::ReplaceAll(Base::ReplaceAll(Base::Join(events, " "), "10030001_", ""), "10031000_", "t");
}

TEST_F(Launch, GoesThroughTheFunnelInOrderAndKeepsTheRecord) {
    ScriptedSdk& sdk = UseSdk();
    const std::string first = fmt::format("http://127.0.0.1:{}", server.Port());
    sdk.answers["getcdn"] = {fmt::format(R"("data":"{},,https://spare.invalid")", first)};
    server.Serve(kVersionPath,
                 {.body = std::string(kRecord) + R"(,"serverState":1,"loginserver":"[1,{\"a\":2}]","ext1":"EN||JP"})"});
    Boot();
    AwaitStartup();

    EXPECT_EQ(Funnel(sdk.events),
              "1 2 3 4 t1 5 6 t3 12 11 t4 8 10 t4 4001 4002 t7 10_13 10_14 t8 10_15 10_16 10_17 10_18 t9");
    EXPECT_THAT(sdk.contents, Contains(ContainsRegex(R"(total_size\\":\\"[0-9]\.[0-9][0-9]KB)")));
    EXPECT_THAT(Root().remoteInfo()->cdns, ElementsAre(first + "/network", "https://spare.invalid/network"));
    EXPECT_EQ(sdk.resVersion, "3.7.20");
    EXPECT_EQ(Screen().versionTxt->GetText(), "3.7.20");
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(Ilvo::Settings::kDownloadTaskMax, 2);
    EXPECT_EQ(log.Count("started"), 1);
    EXPECT_THAT(log.Errors(), IsEmpty());
    Lua(R"(
        local launcher = Ilvo.Launcher.Instance
        assert(launcher.versionChannel == 7 and launcher.remoteInfo.updateMode == 0)
        assert(launcher.versionServer == '{"a":2}' and table.concat(launcher.versionUseENLanguages, "+") == "EN++JP")
        assert(launcher:GetVersionCache() == Ilvo.Launcher.OldNewType.NEW and launcher.sdkUserInfo == nil)
        assert(not pcall(launcher.StatusBarSetpInfo, launcher, ""))
    )");
}

TEST_F(Launch, EachBadAnswerWaitsForThePlayerAndIsAskedForAgain) {
    const char* badRecords[] = {"", "<html>", R"({"app":"3","cha":7,"res":"20","cdn_url":["/network"]})",
                                R"({"app":"3","cha":"7","res":"20","cdn_url":[]})"};
    for (const char* record : badRecords) {
        server.Once(kVersionPath, {.body = record});
    }
    ScriptedSdk& sdk = UseSdk();
    auto& hostLists = sdk.answers["getcdn"];
    hostLists.insert(hostLists.begin(), {R"("data":",,")", R"("data":7)"});
    Boot();

    for (std::size_t failures = 1; failures <= std::size(badRecords) + 2; ++failures) {
        EXPECT_THAT(AwaitDialog(), HasSubstr("cannot be reached"));
        Step();
        EXPECT_EQ(server.Requests(kVersionPath).size(), std::min<std::size_t>(failures, std::size(badRecords) + 1));
        Screen().dialogBtnOk->Click();
    }
    AwaitStartup();
    EXPECT_EQ(sdk.asked["getcdn"], 3);
    EXPECT_EQ(std::ranges::count(sdk.events, "10030001_7"), 4);
    EXPECT_EQ(std::ranges::count(sdk.events, "10030001_13"), 2);
}

TEST_F(Launch, AnUnaskedHostListClosesTheDialogAndLaterOnesChangeNothing) {
    ScriptedSdk& sdk = UseSdk();
    const std::string first = fmt::format("http://127.0.0.1:{}", server.Port());
    const std::string good = fmt::format(R"("data":"{},https://spare.invalid")", first);
    sdk.answers["getcdn"] = {R"("data":"")", good, good, R"("data":"")"};
    Boot();
    AwaitDialog();
    for (int answers = 0; answers < 3; ++answers) {
        sdk.GetCDNPath();
    }
    AwaitStartup();
    EXPECT_FALSE(Screen().dialogRoot->IsActiveSelf());
    EXPECT_THAT(Root().remoteInfo()->cdns, ElementsAre(first + "/network", "https://spare.invalid/network"));
}

TEST_F(Launch, AMissingManifestAndThenAFailedDownloadAreRetriedOnConfirmation) {
    const auto refused = std::make_shared<std::atomic<const char*>>("3.7.20");
    server.HandleOthers([refused, root = folder / "out"](const Testing::ServedRequest& request) {
        return Base::Contains(request.path, refused->load()) ? Testing::Reply{.status = 404}
                                                             : Testing::HttpServer::FileReply(root, request);
    });
    ScriptedSdk& sdk = UseSdk();
    Boot();
    EXPECT_THAT(AwaitDialog(), HasSubstr("cannot be reached"));
    *refused = "b_hotcode";
    Screen().dialogBtnOk->Click();

    EXPECT_THAT(AwaitDialog(), HasSubstr("download failed"));
    EXPECT_EQ(Ilvo::Settings::kDownloadTaskMax, 4);
    StepUntil([&] { return Value(sdk.contents, Contains(HasSubstr(R"("dataCDNIP":"ip:127.0.0.1 ")"))); });
    *refused = "nothing";
    Screen().dialogBtnOk->Click();

    AwaitStartup();
    EXPECT_THAT(Funnel(sdk.events), HasSubstr(" 9 10 "));
    EXPECT_THAT(Funnel(sdk.events), HasSubstr(" 4001 4003 4003 4002 "));
}

TEST_F(Launch, WithoutTheVersionServiceTheFixedAddressGetsNoSecondHost) {
    AddBuiltIn("Config/app_environment.json", R"({"use_gm_version": false, "enable_update": false,
        "create_platform": false, "media_content_host": "media.invalid"})");
    bool failed = false;
    Ilvo::Launcher::OnLaunchFailed() += [&] { failed = true; };
    Boot();
    AwaitStartup();
    EXPECT_THAT(Root().remoteInfo()->cdns, ElementsAre("https://media.invalid/game/android"));
    EXPECT_EQ(Root().remoteInfo()->manifestURL(), "1.0.2");
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_TRUE(failed) << "nothing is installed, so there is no first script";
}

TEST_F(Launch, AnOldAccountChoosesItsVersionAfterAFailedLoginIsRetriedInTheNextFrame) {
    ScriptedSdk& sdk = OpenTheChoice();
    sdk.answers["login"] = {R"("code":5)", R"("code":5)",
                            R"("code":1,"data":{"uid":"ada","token":"hush","firstLoginTimestamp":1718186399999})"};
    server.Serve("/version/3/7/14", {.body = std::string(kRecord) + "}"});
    Boot();
    StepUntil([&] { return sdk.asked["login"] > 0; });
    EXPECT_EQ(sdk.asked["login"], 1);

    EXPECT_THAT(AwaitDialog(), HasSubstr("new version"));
    EXPECT_EQ(Screen().dialogBtnNoLabel->GetText(), "Old version");
    Screen().dialogBtnNo->Click();
    AwaitStartup();
    EXPECT_THAT(Funnel(sdk.events), HasSubstr(" 5 17 18 18 19 35 36 t2 6 "));
    EXPECT_EQ(server.Requests("/version/3/7/14").size(), 1U);
    EXPECT_EQ(std::pair(Root().GetUserCache(), Root().GetVersionCache()), std::pair(Choice::OLD, Choice::OLD));
    EXPECT_EQ(Root().sdkUserInfo->token, "hush");
    EXPECT_EQ(log.Count("hush"), 0);
}

TEST_F(Launch, ANewAccountIsNotAsked) {
    OpenTheChoice().answers["login"] = {R"("code":1,"data":{})"};
    Boot();
    AwaitStartup();
    EXPECT_EQ(std::pair(Root().GetUserCache(), Root().GetVersionCache()), std::pair(Choice::NEW, Choice::NEW));
}

TEST_F(Launch, AStoredChoiceNeedsNoLogin) {
    ScriptedSdk& sdk = OpenTheChoice();
    Boot();
    Root().SetVersionCache(Choice::NEW);
    AwaitStartup();
    EXPECT_EQ(sdk.asked["login"], 0);
}

TEST_F(Launch, ARestartInTheSameProcessBeginsWithoutThePlatformOrTheHandlersOfTheRunThatEnded) {
    using Platform::PlatformManager;
    ScriptedSdk& first = UseSdk();
    const auto keepFirst = PlatformManager::activePlatform->GetSDK();
    first.answers["getcdn"] = {R"("data":",,")"};
    bool heardFailure = false;
    Ilvo::Launcher::OnLaunchFailed() += [&] { heardFailure = true; };
    Boot();
    EXPECT_THAT(AwaitDialog(), HasSubstr("cannot be reached"));
    Engine::Application::Shutdown();
    EXPECT_EQ(PlatformManager::activePlatform, nullptr);
    EXPECT_FALSE(PlatformManager::sdkInit);
    heardFailure = false;
    Ilvo::Launcher::OnLaunchFailed()();
    EXPECT_FALSE(heardFailure);

    // The root that waited for the host list is gone; only the new one hears the new SDK.
    const ScriptedSdk& second = UseSdk();
    Boot();
    AwaitStartup();
    EXPECT_EQ(first.asked.at("getcdn"), 1);
    EXPECT_EQ(second.asked.at("getcdn"), 1);
}

TEST_F(Launch, MetadataLoadsFirstTheLastAssemblyStartsAndOnlyAPatchForThisClientApplies) {
    AddLibrary("Hot/HotfixA.bytes", "first");
    AddLibrary("Hot/HotfixB.bytes", "second");
    AddAsset("Hot/Rubbish.bytes", "not a library");
    AddLibrary("Hot/Support.bytes", "support");
    AddLibrary("Patches/Stale.bytes", "stale_patch");
    AddLibrary("Patches/Good.bytes", "patch");
    Boot();
    AwaitStartup();
    EXPECT_EQ(log.Count("first entry"), 0);
    EXPECT_EQ(log.Count("second entry"), 1);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Rubbish cannot be loaded")));
    Lua(R"(
        local launcher, ask = Ilvo.Launcher.Instance, Hotfix.Oracle.Ask
        launcher:LoadCsHotfix("Patches/Missing.bytes")
        local applied, reason = pcall(launcher.LoadCsHotfix, launcher, "Patches/Stale.bytes")
        assert(not applied and reason:find("made for the client 0.0.1") and ask() == 42)
        launcher:LoadCsHotfix("Patches/Good.bytes")
        assert(ask() == 43)
    )");
}

TEST_F(Launch, ABrokenAssemblyIsLoggedAndTheScriptsStillStart) {
    AddLibrary("Hot/HotfixA.bytes", "first");
    AddLibrary("Hot/HotfixB.bytes", "unresolved");
    Boot();
    AwaitStartup();
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("HotfixB"), HasSubstr("UnshippedAnswer"))));
    EXPECT_EQ(log.Count(" entry"), 0);
    EXPECT_EQ(log.Count("started"), 1);
}

}  // namespace

namespace {

TEST_F(Launch, AFailingFirstScriptEndsTheLaunchWithItsTracebackInTheLogAndOnTheOverlay) {
    AddAsset("Assets/_LuaBuild/Lua/startup.bytes", "local settings = {}\nsettings.window.width = 3\n");
    bool failed = false;
    Ilvo::Launcher::OnLaunchFailed() += [&] { failed = true; };
    Boot();
    StepUntil([&] { return failed; });

    EXPECT_THAT(log.Errors(), Contains(AllOf(StartsWith("The game did not start: startup.lua:2:"),
                                             HasSubstr("stack traceback:"), HasSubstr("in main chunk"))));
    EXPECT_FALSE(Ilvo::Settings::kDebugDisplayInfo);
    EXPECT_THAT(Root().overlay().errorMessage(),
                AllOf(HasSubstr("startup.lua:2: attempt to index field 'window'"), HasSubstr("stack traceback:")));
}

TEST_F(Launch, AnSdkCallbackWithAWrongValueNamesItAndEndsTheLaunchWithTheErrorDialog) {
    ScriptedSdk& sdk = UseSdk();
    sdk.answers["init"] = {R"("code":"0")"};
    bool failed = false;
    Ilvo::Launcher::OnLaunchFailed() += [&] { failed = true; };
    Boot();

    EXPECT_THAT(AwaitDialog(), HasSubstr("cannot be reached"));
    EXPECT_TRUE(failed);
    EXPECT_THAT(log.Errors(), Contains(AllOf(HasSubstr("\"init\""), HasSubstr("\"code\": \"0\""))));
    sdk.answers["init"] = {R"("code":1)"};
    Screen().dialogBtnOk->Click();
    AwaitStartup();
}

}  // namespace
