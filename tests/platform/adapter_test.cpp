#include "platform_fixture.h"

namespace {

using namespace testing;

class Adapter : public Testing::RecordedPlatformFixture {
protected:
    Adapter() {
        lua.Run(R"(
            for method in ('certificate certificate_call ai_help_call push_receive push_click'):gmatch('%S+') do
                PlatformManager.RegistCallBack(method, hear('game'))
            end
        )");
    }

    static void Command(std::string json) { Deliver("OrvexSdk", "OnKeshHalcyraSDKCallback", json); }

    void CallProxy(const std::string& given, const char* method, Java::Arguments arguments) {
        java.proxies.at(given)->Invoke(method, arguments);
        Step();
    }
};

TEST_F(Adapter, TurnsCommandsIntoRequestsAndSendsTheAnswersBack) {
    struct Case {
        const char* command;
        const char* request;
        const char* answerMethod;
        const char* answer;
        std::vector<std::string> passedOn;
    };
    const Case cases[] = {
        {R"({"funName":"InitHalcyraSDK"})",
         R"(init('{"serverURL":null,"serverURLs":null,"autoLogoutCallback":null,)"
         R"("aihelp":{"isInIndia":false,"isInChinaMainland":true}}', 'InitResult'))",
         "AutoLogoutResult",
         "x",
         {"HalcyraAutoLogoutCallback('x')"}},
        {R"({"funName":"LoginHalcyraSDK","loginType":""})",
         "login('LoginResult')",
         "LoginResult",
         "x",
         {"HalcyraLoginCallBack('x')"}},
        {R"({"funName":"LogoutHalcyraSDK"})", "logout('LogoutResult')", "LogoutResult", "x", {}},
        {R"({"funName":"CheckBindHalcyraSDK","loginType":""})",
         "check('auto', 'Check')",
         "onNativeCallback",
         "Check;",
         {"HalcyraCheckBindCallBack('')"}},
        {R"({"funName":"BindAccountHalcyraSDK","loginType":"wx"})",
         "bind('wx', 'Bind')",
         "onNativeCallback",
         "Bind;x",
         {"HalcyraBindAccountCallBack('x')"}},
        {R"({"funName":"PayHalcyraSDK","productId":"p","chargeService":"auto","ServerAppInfo":"s","GameOrderId":"o"})",
         R"(pay('{"userId":null,"productId":"p","productName":null,"productCount":null,"chargeService":"",)"
         R"("gameOrderId":"o","serverAppInfo":"s","gameId":null,"productPrice":null,"extraParams":null}', 'PayResult'))",
         "PayResult",
         "x",
         {"HalcyraPayCallBack('x')"}},
        {R"({"funName":"GAEventTrackCyraSDK","eventName":"e"})",
         "gaEventTrack('game', 'e', '{}')",
         "ShareResult",
         "",
         {}},
        {R"({"funName":"GetLocalProductInfoHalcyraSDK"})",
         "getSkuDetailList('GetLocalProductInfoResult')",
         "GetLocalProductInfoResult",
         "x",
         {"HalcyraGetLocalProductInfoCallBack('x')"}},
        {R"({"funName":"SDKExitGame"})", "exitGame('ExitGameResult')", "ExitGameResult", "x", {"HalcyraExitGame('x')"}},
    };
    for (const Case& each : cases) {
        Command(each.command);
        EXPECT_THAT(java.TakeCalls(), ElementsAre(each.request));
        Deliver("NativeCallBack", each.answerMethod, each.answer);
        EXPECT_EQ(java.TakeCalls(), each.passedOn) << each.command;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Adapter, BadCommandsSendNothing) {
    for (const char* ignored : {R"({"funName":"ExitGameHalcyraSDK"})", R"({"funName":""})", R"({"funName":null})"}) {
        Command(ignored);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
    for (const char* refused : {"{", "{}", R"({"funName":1})", R"({"funName":"LoginHalcyraSDK"})",
                                R"({"funName":"PayHalcyraSDK","productId":"p","chargeService":7})"}) {
        Command(refused);
    }
    EXPECT_THAT(log.Errors(), SizeIs(5));
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(Adapter, ListensToCertificationOnlyAfterASuccessfulStartWithItEnabled) {
    Command(R"({"funName":"InitHalcyraSDK"})");
    const auto callsAfter = [&](const char* answer) {
        java.TakeCalls();
        Deliver("NativeCallBack", "InitResult", answer);
        return java.TakeCalls();
    };
    const auto forwarded = StartsWith("HalcyraInitCallBack(");
    EXPECT_THAT(callsAfter(R"({"code":0})"), ElementsAre(forwarded, "isCertificationEnable()"));
    java.answers["isCertificationEnable"] = "true";
    EXPECT_THAT(callsAfter(R"({"code":1})"), ElementsAre(forwarded));
    EXPECT_THAT(callsAfter("not JSON"), ElementsAre(forwarded));
    EXPECT_THAT(callsAfter(R"({"code":"0"})"),
                ElementsAre(forwarded, _, "setCertificationListener(<SurveyInterface$SurveyInfoChanged>)"));

    CallProxy("setCertificationListener", "onSuccess", {R"({"age": 18})"});
    EXPECT_THAT(Heard(), ElementsAre(R"(game:{"method":"certificate_call","data":{"age":18}})"));
}

TEST_F(Adapter, TranslatesCertificationAnswersIntoTheGamesCodes) {
    ExpectCalls({{"PlatformManager.CertificateCyraSDK('id', 'name')",
                  R"(certificate('{"citizenId":"id","citizenName":"name","oldId":null,"oldName":null}', )"
                  "<SurveyInterface$Result>)"}});
    const std::pair<const char*, const char*> answersAndMembers[] = {
        {R"({"code":0,"error":"e"})", R"("code":1)"},
        {R"({"code":"1","error":{"why":"e"}})", R"("code":0,"data":{"why":"e"})"},
        {R"({"code":2,"error":"e"})", R"("code":2,"data":"e")"},
        {R"({"code":"abc","error":"e"})", R"("code":-1,"data":"e")"},
        {R"({"code":2})", R"("code":2)"},
        {"{}", R"("code":-1)"},
    };
    for (const auto& [answer, members] : answersAndMembers) {
        CallProxy("certificate", "onFail", {answer});
        EXPECT_THAT(Heard(), ElementsAre(fmt::format(R"(game:{{"method":"certificate",{}}})", members)));
    }
}

TEST_F(Adapter, PassesOnHelpMessagesAndPushesAsTexts) {
    lua.Run("PlatformManager.RegisterAiHelpEvent(); PlatformManager.SetPushResultHandler()");
    CallProxy("registerAiHelpAsyncEventListener", "onEvent", {R"({"n":1})", true});
    Deliver("NativeCallBack", "onPushResultReceive", "a");
    Deliver("NativeCallBack", "onPushResultClick", "b");
    lua.Run("keshbasesdk.KeshBaseCallHalcyraSDK.getInstance().callBack = nil");
    Deliver("NativeCallBack", "onPushResultClick", "dropped");
    EXPECT_THAT(Heard(), ElementsAre(R"(game:{"method":"ai_help_call","code":1,"data":"{\"n\":1}"})",
                                     R"(game:{"method":"push_receive","code":1,"data":"a"})",
                                     R"(game:{"method":"push_click","code":1,"data":"b"})"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
