/*
 * Checks the static PlatformManager facade in three settings: with no platform, over a recorded
 * Java side, and for messages coming in from the platform. Calls go from Lua through the facade
 * and the active platform's back-end to Java, and each layer writes its own log line, which the
 * tests use to see how far a call got. Incoming JSON is handed to the "OrvexSdk" object, which
 * passes it by its "method" field to the registered handlers. Two of the fixture names stand for
 * the same class and serve to group the tests.
 */
#include "platform_fixture.h"

namespace {

using Platform::PlatformManager;
using namespace testing;

using NoPlatform = Testing::PlatformFixture;
using Facade = Testing::RecordedPlatformFixture;
using Callbacks = Testing::PlatformFixture;

TEST_F(NoPlatform, GivesFixedAnswersWithoutAWordAndLogsAnalytics) {
    // Without a platform the facade answers by itself: GetCustomValue gives an empty text and not
    // the caller's default, and IsSpeedUser is true although the SDKBase object says false.
    // Creating a platform from the script leaves activePlatform nil here.
    lua.Run(R"(
        local P = PlatformManager
        P.CreatePlatform()
        assert(P.activePlatform == nil)
        P.Init(''); P.Login(); P.Pay(nil); P.GA_ReportJson4('t', 'e', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h')
        assert(P.IsSpeedUser() and P.IsLogoutEnable() and not P.IsCertificationEnable())
        assert(P.GetClientIp() == '' and P.GetCustomValue('key', 'default') == '' and P.GetDeviceId() == '')
        assert(P.ChangeLanguageToSDK(Engine.Language.Chinese) == Language.en_US)
        assert(P.ChangeLanguageToSDK(Engine.Language.ChineseSimplified) == 1)
        assert(not SDKBase.New():IsSpeedUser() and PublisherSdk_Harmony.New():GetCustomValue('a', 'b') == '')
        P.LogEvent('7', nil, 'text')
        P.SendAnalyticsInfoLog('key', 'text')
        assert(P.GetPayCallBackUrl() == nil)
    )");
    // ElementsAre allows no further lines, so Init, Login, Pay and the queries must have logged
    // nothing. The nil key of LogEvent is written as empty text.
    EXPECT_THAT(log.Messages(),
                ElementsAre("==Platform== 埋点 id:7 key: content:text", "==Platform== 第三方平台打点：key：text",
                            "==Platform== Framework.FileSys.FileSystem.PAY_CALLBACK_URL:"));
}

TEST_F(NoPlatform, APlatformWithoutJavaSaysSoOnceAndAnswersNull) {
    CreatePlatform();
    // As the launcher does: reporting the error must not make a second back-end.
    const Base::Action<const std::string&, const std::string&, Base::LogKind> report =
        [](const std::string& text, const std::string&, Base::LogKind kind) {
            // The report goes back into the facade, and so to the back-end whose failed start is
            // just being logged. Reporting errors alone also keeps ordinary lines from calling the
            // facade again.
            if (kind == Base::LogKind::Error) {
                PlatformManager::GameLogEventError(text);
            }
        };
    Base::MainThreadLog() += report;
    lua.Run("PlatformManager.Login(); assert(PlatformManager.GetClientIp() == nil)");
    // One error for two operations and the report itself: the failed start is remembered and not
    // tried again.
    EXPECT_THAT(log.Errors(), ElementsAre("OrvexSdk_Android::S_Init init javaClass failed"));
    EXPECT_THAT(lua.ErrorOf("PlatformManager.LogoutAiHelpUser()"), HasSubstr("needs Java"));
    // The log is shared beyond this test, so the listener has to come off again; the named
    // `report` is what makes it possible to find it.
    Base::MainThreadLog() -= report;
}

TEST_F(Facade, KeepsOnePlatformAndOneBackEndUntilReleased) {
    const auto platform = PlatformManager::activePlatform;
    CreatePlatform();
    EXPECT_EQ(PlatformManager::activePlatform, platform);
    EXPECT_EQ(platform->GetSDK(), platform->GetSDK());

    // False differs from the answer given without a platform, so the two checks below can tell
    // Java's answer from the fixed one.
    java.answers["isLogoutEnable"] = false;
    EXPECT_FALSE(PlatformManager::IsLogoutEnable());
    PlatformManager::Logout();
    PlatformManager::Release();
    // Java would still say false; true shows that the released platform is no longer asked.
    EXPECT_TRUE(PlatformManager::IsLogoutEnable());
    // Two lines for each of the two calls made before Release, one per layer. The query after it
    // adds none, nor does the second CreatePlatform.
    EXPECT_THAT(
        log.Messages(),
        ElementsAre("==Platform== PlatformManager IsLogoutEnable", "==Platform== OrvexSdk_Android isLogoutEnable",
                    "==Platform== PlatformManager LogOut", "==Platform== OrvexSdk_Android logout"));
}

TEST_F(Facade, ArrangesArgumentsAsJavaExpectsThem) {
    // `named` fills each listed field with its own name, so a swapped argument shows up in the
    // call text. The names are global because the scripts below run as separate chunks and could
    // not see locals.
    lua.Run(R"(
        P = PlatformManager
        function named(class, fields)
            local record = class.New()
            for field in fields:gmatch('%w+') do record[field] = field end
            return record
        end
        role = 'serverId serverName playerId playerName playerLevel'
    )");
    // Java's order differs from the records': the player's name comes before the id. LocalPush
    // turns its delay of 30 into 30000L, a factor of 1000. The object and method names given to
    // init are the ones that the callback tests deliver to.
    ExpectCalls({
        {"P.Init('')", "init('OrvexSdk', 'OnOrvexCallback', '')"},
        {"P.OpenWebView(nil)", "openWebView(null)"},
        {"P.SwitchLanguage(Language.ja_JP)", "swithchLanguage(4)"},
        {"P.LocalPush(7, 't', 'c', '', nil, 'n', 30)", "localPush(7L, 't', 'c', '', null, 'n', 30000L)"},
        {"P.GameCreateRoleReport(named(PlatformData_CreateRole, role))",
         "createRole('playerName', 'playerId', 'playerLevel', '0', 'serverId', 'serverName', '')"},
        {"P.GameUserInfoUpLoadReport(named(PlatformData_UserInfoUpLoad, role .. ' playerVipLevel'))",
         "lvUpRole('playerName', 'playerId', 'playerLevel', 'playerVipLevel', 'serverId', 'serverName', null)"},
        {"P.OpenQuestion(named(PlatformData_OpenQuestion, 'questionId'))",
         "openQuestion('questionId', null, null, '')"},
        {"P.Pay(named(PlatformData_PayRequest, 'orderId productId productDes currencyType productCurrency extension'))",
         "pay('productId', '', 'productDes', '', '', 'currencyType', 'productCurrency', '', '', '', 'extension', "
         "false)"},
        {"P.SetAiHelpUserInfo('data', 'id', 'name', 'server', nil)",
         R"(setLoginUserInfo('{"userId":"id","serverId":"server","userName":"name","customData":"data","tag":null}'))"},
    });
    // The log line for a payment names its fields, leaving the unset ones empty.
    EXPECT_THAT(log.Messages(),
                Contains("==Platform== OrvexSdk_Android pay :serverId: playerId: playerName: productId:productId "
                         "productName: productPrice: productNum: productCurrency:productCurrency orderId:orderId "
                         "serverTime: orderType: setisUserSubFree:False"));
}

TEST_F(Facade, RefusesMissingRecordsAndPassesOnJavasFailures) {
    // A missing payment record is logged and the script goes on, whereas a missing role record
    // raises an error in the caller.
    lua.Run("PlatformManager.Pay(nil)");
    EXPECT_THAT(log.Errors(), ElementsAre("==Platform== OrvexSdk_Android::Pay data is null"));
    EXPECT_THAT(lua.ErrorOf("PlatformManager.GameCreateRoleReport(nil)"), HasSubstr("is null"));
    // Takes the method away from the recorded Java side, so the call fails there and the failure
    // must reach the script.
    java.missing.insert("login");
    EXPECT_THAT(lua.ErrorOf("PlatformManager.Login()"), HasSubstr("no method login"));
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(Facade, WithoutAnActivityOnlyLogs) {
    // The fixture has made the platform by now, yet this still takes effect, so the activity is
    // not looked up before the first operation.
    java.hasActivity = false;
    PlatformManager::Login();
    // No value, unlike the empty text that the facade gives when there is no platform at all.
    EXPECT_EQ(PlatformManager::GetClientIp(), std::nullopt);
    EXPECT_TRUE(PlatformManager::IsFeedbackEnable());
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    // Three operations, one error: the failed lookup is reported once.
    EXPECT_THAT(log.Errors(), ElementsAre("OrvexSdk_Android::S_Init init javaObject failed"));
}

TEST_F(Callbacks, ReachTheirHandlersInOrderAsCompactAsciiJson) {
    // The handlers are twice, a remover, once, and twice again. The remover runs in the middle of
    // a delivery, which must go on over the list as it was at the start. Removing from a method
    // that has no handlers does nothing.
    lua.Run(R"(
        local twice = hear('twice')
        PlatformManager.RegistCallBack('login', twice)
        PlatformManager.RegistCallBack('login', function() PlatformManager.RemoveCallBack('login', twice) end)
        PlatformManager.RegistCallBack('login', hear('once'))
        PlatformManager.RegistCallBack('login', twice)
        PlatformManager.RemoveCallBack('never', twice)
    )");
    const std::string rewritten = R"({"z":1.5,"method":"login","data":"\u4E2D\u00E9"})";
    Deliver("OrvexSdk", "OnOrvexCallback", R"({ "z": 1.5, "method": "login", "data": "中\u00e9" })");
    EXPECT_THAT(Heard(), ElementsAre("twice:" + rewritten, "once:" + rewritten, "twice:" + rewritten));

    lua.Run("PlatformManager.Call('login', {code = 1})");
    // The first delivery removed the last `twice`, not the first, or it would now be heard after
    // `once`. This call's own removal comes too late to silence the remaining one.
    EXPECT_THAT(Heard(), ElementsAre(R"(twice:{"code":1})", R"(once:{"code":1})"));
}

TEST_F(Callbacks, BadOnesAreLoggedAndTheNextIsServed) {
    // The second handler of 'broken' must not run once the first has failed; the exact list
    // checked in the loop would show it.
    lua.Run(R"(
        PlatformManager.RegistCallBack('good', hear('good'))
        PlatformManager.RegistCallBack('broken', function() error('handler failed') end)
        PlatformManager.RegistCallBack('broken', hear('skipped'))
    )");
    // Pairs a message with its number of errors: text cut short, a value that is no object, a
    // method that is no text and a failing handler count as one each. An unknown or empty method
    // is no error.
    const std::pair<const char*, int> messagesAndErrors[] = {
        {R"({"method":"good")", 1},     {"[]", 1},
        {R"({"method":7})", 1},         {R"({"method":"broken"})", 1},
        {R"({"method":"unknown"})", 0}, {R"({"method":"","code":1})", 0},
    };
    for (const auto& [message, errors] : messagesAndErrors) {
        log.Clear();
        Deliver("OrvexSdk", "OnOrvexCallback", message);
        // Checked before the next delivery, so the one line belongs to this message; it is written
        // even when the message cannot be parsed.
        EXPECT_EQ(log.Count("PlatformCallback::OnOrvexCallback: "), 1) << message;
        EXPECT_THAT(log.Errors(), SizeIs(errors)) << message;
        Deliver("OrvexSdk", "OnOrvexCallback", R"({"method":"good"})");
        EXPECT_THAT(Heard(), ElementsAre(R"(good:{"method":"good"})")) << message;
    }
}

TEST_F(Callbacks, TokensReachTheHandlerButNotTheLog) {
    lua.Run("PlatformManager.RegistCallBack('login', hear('login'))");
    // The token sits in a plain field, under a longer key inside a list and with an object as its
    // value, in JSON kept as text, and in text that is not JSON at all.
    for (const char* message : {
             R"({"method":"login","data":{"uid":"7","token":"s3cret"}})",
             R"({"method":"login","data":[{"accessToken":{"value":"s3cret"}}]})",
             R"({"method":"login","data":"{\"token\":\"s3cret\"}"})",
             R"({"method":"login","data":"{token=s3cret}"})",
         }) {
        Deliver("OrvexSdk", "OnOrvexCallback", message);
        // Masking applies to the log copy; the handler gets the token unchanged.
        EXPECT_THAT(Heard(), ElementsAre(std::string("login:") + message));
    }
    Deliver("OrvexSdk", "OnOrvexCallback", R"({"token":"s3cret")");
    EXPECT_EQ(log.Count("s3cret"), 0);
    EXPECT_EQ(log.Count(R"({"method":"login","data":{"uid":"7","token":"***"}})"), 1);
    // With the closing brace missing, the log gives the length alone: 1 for the brace, 7 for the
    // quoted key, 1 for the colon and 8 for the quoted value make 17.
    EXPECT_EQ(log.Count("<17 bytes, not JSON>"), 1);
}

TEST_F(Callbacks, AProductListBecomesAGameEvent) {
    // Code 0 succeeds if data.items is there, and without it gives a failure that says what is
    // null. Code 3 gives a failure with the whole answer in compact form. A code in text form
    // raises an error.
    lua.Run(R"(
        handlers = OrvexSDKCallBackHandlers.New()
        handlers:OrvexProductListCallBack('{"code": 0, "data": {"items": [1, 2]}}')
        handlers:OrvexProductListCallBack('{"code": 0}')
        handlers:OrvexProductListCallBack('{"code": 3}')
        assert(not pcall(handlers.OrvexProductListCallBack, handlers, '{"code": "0"}'))
    )");
    Step();
    // Three events for four answers: the one that raised has sent nothing.
    EXPECT_THAT(Heard(), ElementsAre("CALLBACK_PLATFORM_PRODUCT_LIST:true|[1,2]",
                                     "CALLBACK_PLATFORM_PRODUCT_LIST:false|nil|data is null or data.items is null",
                                     R"(CALLBACK_PLATFORM_PRODUCT_LIST:false|nil|{"code":3})"));
}

}  // namespace
