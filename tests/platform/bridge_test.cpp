/*
 * Drives the SDK bridge from Lua and C++, with a recorded Java side in place of a virtual machine.
 * A request runs from the script through the bridge into a list of Java calls, which the tests
 * compare as text. Answers come back in two ways: by name, as text handed to the receiver object
 * through Answer, or through a proxy that a request gave to Java, invoked here from another
 * thread. Handlers made with `hear(name)` take down `name:data`, and Heard() hands over what has
 * gathered since the last look. Certification answers are queued and need a Step() before they are
 * heard.
 */
#include <thread>

#include "platform/bridge/native_interface.h"
#include "platform_fixture.h"
#include "support/wait.h"

namespace {

namespace SDK = Calvenport::Engine::SDK;
using Platform::Text;
using SDK::NativeCallBack;
using SDK::NativeInterface;
using namespace testing;

class Bridge : public Testing::RecordedPlatformFixture {
protected:
    // Both helpers return the builder, not the record, so a script can chain further setters
    // before Build().
    Bridge() {
        lua.Run(R"(
            function login(kind) return SDK.LoginEventBuilder.New():SetLoginType(kind) end
            function bind(kind) return SDK.BindEventBuilder.New():SetLoginType(kind) end
        )");
    }

    static void Answer(std::string method, std::string text) { Deliver("NativeCallBack", method, text); }

    /// Calls the proxy that `given` got, from another thread.
    void CallProxy(const std::string& given, const char* method, Java::Arguments arguments) {
        // The temporary thread is joined at the end of this statement, so the proxy call has
        // finished on return and the captured references to `method` and `arguments` stay valid.
        // The proxy is looked up before the thread starts; at() throws if no request has given one
        // under that name.
        std::jthread([&, proxy = java.proxies.at(given)] { proxy->Invoke(method, arguments); });
    }
};

TEST_F(Bridge, RoutesRequestsByTheirContent) {
    // The content picks the Java method: 'auto' takes the plain login, 'phoneCode' with nothing
    // set goes to loginByType, and 'uidPwd' with uid 7 goes to loginByTypeWithExtra with the
    // record as JSON. Unset fields are written as null, while the empty password stays an empty
    // string. Report entries keep the order in which they were added, z before a.
    ExpectCalls({
        {"Bridge.InitSDK(print)",
         R"(init('{"serverURL":null,"serverURLs":null,"autoLogoutCallback":null,"aihelp":null}', 'InitResult'))"},
        {"Bridge.Login(print); Bridge.LoginByType(login('auto'):Build())", "login('LoginResult')"},
        {"Bridge.LoginByType(login('phoneCode'):Build())", "loginByType('phoneCode', 'LoginResult')"},
        {"Bridge.LoginByType(login(nil):Build())", "loginByType(null, 'LoginResult')"},
        {"Bridge.LoginByType(login('uidPwd'):SetUidWithPwd('7', ''):Build())",
         R"(loginByTypeWithExtra('uidPwd', '{"uid":"7","password":"","loginType":"uidPwd","token":null,)"
         R"("extraParams":null}', 'LoginResult'))"},
        {"Bridge.Check(bind('wx'):Build())", "check('wx', 'Check')"},
        {"Bridge.Bind(bind('emailCode'):SetEmailCode('1'):Build())",
         R"(bindWithExtra('emailCode', '{"emailNumber":null,"emailCode":"1","loginType":"emailCode","userId":null,)"
         R"("token":null,"phoneNumber":null}', 'Bind'))"},
        {"Bridge.UpdateServerUrlList({'a', '中'})", R"(updateServerUrlList('["a","\u4E2D"]'))"},
        {"Bridge.GAEventTrack(SDK.ReportEventBuilder.New():setTypeName(SDK.ReportEventType.COIN)"
         ":addReportEvent('z', '1'):addReportEvent('a', nil):Build())",
         R"(gaEventTrack('coin', null, '{"z":"1","a":null}'))"},
        {"Bridge.RegisterAIHelpEventListener(SDK.AiHelpEventType.URL_CLICK)",
         "registerAiHelpAsyncEventListener('URL_CLICK', <RegisterAiHelpAsyncEventListener>)"},
    });
    // Java answers in text here, and of these three just the exact "true" counts as yes. Wrapping
    // the literal in std::string compares content; two char pointers would compare addresses.
    for (const char* answer : {"true", "True", "1"}) {
        java.answers["isCertificationEnable"] = answer;
        EXPECT_EQ(NativeInterface::IsCertificationEnable(), answer == std::string("true"));
    }
}

TEST_F(Bridge, WritesRecordsByTheirActualClass) {
    // The resource inside the share record is written with the fields of its own class, down to
    // the type "link". A threshold set to 0 is written as 0, the one left out as null. In the
    // privacy case the first SetType settles the record and the later one changes just its type
    // text, so 'x' passes there and the hidden 'wx' stays.
    ExpectCalls({
        {"Bridge.Share(SDK.ShareEventBuilder.New():SetChannel(SDK.ShareChannel.MINI)"
         ":SetResource(SDK.LinkResource.New()):Build())",
         R"(share('{"channel":"min","resource":{"url":null,"title":null,"des":null,"picResPath":null,"picRes":null,)"
         R"("type":"link","extra":null}}', 'ShareResult'))"},
        {"Bridge.CheckAgeRange(SDK.AgeRangeTypeBuilder.New():SetThreshold1(18):SetThreshold3(0):Build())",
         R"(checkAgeRange('{"testMode":0,"threshold1":18,"threshold2":null,"threshold3":0}', 'checkAgeRange'))"},
        {"Bridge.SendCode(login('phoneCode'):SetVerifyCodeType(SDK.VerifyCodeType.ResetPassword):Build())",
         R"(sendCode('{"phoneNumber":null,"phoneCode":null,"verifyCodeType":2,"loginType":"phoneCode","token":null,)"
         R"("extraParams":null}', 'SendCodeResult'))"},
        {"Bridge.SetPrivacy(SDK.YiDunEventBuilder.New():SetType('login'):AddHidenType('wx'):SetType('x'):Build())",
         R"(setPrivacy('{"orientation":null,"hideLogin":["wx"],"privacy":{},"type":"x"}', 'SetPrivacyResult'))"},
        {"Bridge.SetConfig(SDK.ConfigEventBuilder.New():SetConfigContent({a = {1, true, {b = 0.5}}}):Build())",
         R"(setConfig('{"channelType":null,"configContent":{"a":[1,true,{"b":0.5}]}}', 'SetConfig'))"},
    });
}

TEST_F(Bridge, BuildersHoldToTheKindOfTheirRecord) {
    // Build() hands out the builder's own record, not a copy: a phone number set afterwards shows
    // in the record built before. SetResetCode and SetEmailNumber raise nothing on this kind.
    // SetToken swaps in a new record of kind 'token', and a builder that was given no kind builds
    // nil.
    lua.Run(R"(
        local builder = login('phoneCode')
        local record = builder:Build()
        builder:SetPhoneNumber('555'):SetResetCode('ignored'):SetEmailNumber('ignored')
        assert(record == builder:Build() and record.phoneNumber == '555')
        assert(builder:SetToken('t'):Build() ~= record and builder:Build().loginType == 'token')
        assert(SDK.LoginEventBuilder.New():Build() == nil)
    )");
    // A setter can fail because the record is of another kind or because no kind was chosen yet.
    // SetType(nil) fails even after a valid kind.
    for (const char* misuse : {
             "login('phoneCode'):SetPhonePwd('p')",
             "bind('auto'):SetPhoneNumber('555')",
             "SDK.LoginEventBuilder.New():SetPhoneNumber('555')",
             "SDK.YiDunEventBuilder.New():SetType('other')",
             "SDK.YiDunEventBuilder.New():SetType('face'):SetType(nil)",
             "Bridge.Check(bind(nil):Build())",
             "Bridge.Pay(SDK.PayEventBuilder.New():Build())",
             "SDK.GridGamePanel.New():ShowGridGamePanel()",
         }) {
        EXPECT_THAT(lua.ErrorOf(misuse), HasSubstr("is null")) << misuse;
    }
    EXPECT_THAT(lua.ErrorOf("SDK.YiDunEventBuilder.New():SetType('other')"),
                AllOf(HasSubstr("\"other\""), HasSubstr("\"face\", \"captcha\" or \"login\"")));
    // A repeated key is refused even though both values are the same empty text.
    EXPECT_THAT(lua.ErrorOf("SDK.ReportEventBuilder.New():addReportEvent('k', ''):addReportEvent('k', '')"),
                HasSubstr("already"));
    EXPECT_THAT(lua.ErrorOf("SDK.AndroidInterface.New():RequestUserRiskRank()"), HasSubstr("not implemented"));
    EXPECT_THAT(lua.ErrorOf("Bridge.Share(nil)"), HasSubstr("argument 1"));
    // All the misuses above have to fail before anything reaches Java.
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(Bridge, SlotsAndKeyedEntriesStayAndOutliveTheReceiver) {
    // The handlers are registered before the receiver object is destroyed and must still answer
    // afterwards. The two bridge calls that follow have to leave exactly one receiver, neither
    // none nor a second.
    lua.Run(R"(
        Bridge.InitSDK(SDK.InitEventBuilder.New():SetAutoLogoutCallback(hear('logout')):Build(), hear('init'))
        Bridge.UnBind(bind('wx'):Build(), hear('unBind'))
        Bridge.SetCertificationListener(hear('proxy'))
        SDK.NativeCallBack.bindCallback = hear('bind')
        Engine.SceneObject.Find('NativeCallBack'):DestroyNow()
        Bridge.GAEventTrack(SDK.ReportEventBuilder.New():Build())
        Bridge.Init()
        assert(#Engine.SceneObject.FindComponents(SDK.NativeCallBack) == 1)
    )");
    // The second round shows that an answer does not use up these handlers.
    for (int round = 0; round < 2; ++round) {
        // onBindSucc and onGetSnsInfoFail both end in bindCallback, hence two bind:x in a round.
        // No handler was given for ShareResult, so it adds nothing and is no error either.
        for (const char* result : {"InitResult", "AutoLogoutResult", "onBindSucc", "onGetSnsInfoFail", "ShareResult"}) {
            Answer(result, "x");
        }
        // The certification listener is not reachable by its action name, so 'proxy' stays
        // unheard.
        Answer("UnifiedNativeCallback", R"({"action":"setCertificationListener"})");
        // The action is read from the JSON, yet the handler gets the text as it came, with the
        // space after the colon.
        Answer("UnifiedNativeCallback", R"({"action": "unBind"})");
        EXPECT_THAT(Heard(), ElementsAre("init:x", "logout:x", "bind:x", "bind:x", R"(unBind:{"action": "unBind"})"));
    }
    EXPECT_EQ(log.Count("InitResult------>in! result=x"), 2);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Bridge, AOneShotEntryGoesAfterItsAnswerUnlessItRetriedOrThrew) {
    // The second registration replaces the first under the same name. On 'retry' the handler
    // registers itself again while it is being called, so the removal that follows an answer must
    // spare that entry.
    lua.Run(R"(
        local function onAnswer(data)
            hear('second')(data)
            assert(data ~= 'throw')
            if data == 'retry' then Bridge.IsWxInstalled(onAnswer) end
        end
        Bridge.IsWxInstalled(hear('replaced'))
        Bridge.IsWxInstalled(onAnswer)
    )");
    // The bare name is not heard and leaves the entry in place. "retry" and "throw" are heard and
    // keep it too, the latter because the handler raised. "a;b" is split at the first semicolon
    // alone, arrives whole and uses the entry up, so "late" finds nothing.
    for (const char* data : {"", ";retry", ";throw", ";a;b", ";late"}) {
        Answer("onNativeCallback", std::string("IsWxInstalled") + data);
    }
    EXPECT_THAT(Heard(), ElementsAre("second:retry", "second:throw", "second:a;b"));
    EXPECT_THAT(log.Errors(), SizeIs(2));
    EXPECT_EQ(log.Messages().back(),
              "onNativeCallback------>in! result=IsWxInstalled;late, method=IsWxInstalled, contains=False");
}

TEST_F(Bridge, SecretsAreLeftOutOfTheLogByOperationNotByCallForm) {
    lua.Run(R"(
        local credentials = login('emailPwd'):SetEmailPwd('s3cret'):Build()
        for _, request in ipairs{'SilentLoginWithParam', 'LoginByType', 'SendCode', 'UpdatePassword'} do
            Bridge[request](credentials)
        end
        for _, request in ipairs{'Check', 'Bind', 'UnBind'} do
            Bridge[request](bind('emailCode'):SetEmailCode('s3cret'):Build())
        end
        for _, request in ipairs{'ResetUserInfo', 'GetUserInfo'} do
            Bridge[request](SDK.DYTrackEventBuilder.New():SetLoginToken('s3cret'):Build())
        end
        Bridge.SetServerLanguage(SDK.ServerLanguage.km_KH)
    )");
    for (const char* result : {"LoginResult", "SilentLoginResult", "RequestWXAuthorizeResult", "GetUserInfoResult"}) {
        Answer(result, "s3cret");
    }
    Answer("LiveDetectResult", R"({"token":"s3cret"})");
    // The closing quote and brace are missing, so this answer cannot be masked field by field and
    // must still stay out of the log.
    Answer("InitResult", R"({"token":"s3cret)");
    // The last answer has no method name before the secret, so there is no operation to judge it
    // by.
    for (const char* answer : {"Bind;s3cret", "updatePassword;s3cret", "s3cret"}) {
        Answer("onNativeCallback", answer);
    }
    // Java does get the secret: four login requests, three bind requests and two user info
    // requests make nine.
    EXPECT_THAT(java.TakeCalls(), Contains(HasSubstr("s3cret")).Times(9));
    EXPECT_EQ(log.Count("s3cret"), 0);
    // The operation is still logged without its secret, and a harmless argument such as km_KH
    // stays readable.
    EXPECT_THAT(log.Messages(), IsSupersetOf({"invokeWithAll: sendCode: SendCodeResult",
                                              "invokeWithAll: setServerLanguage: km_KH: SetServerLanguageResult"}));
}

TEST_F(Bridge, AQueuedActionThatThrowsLeavesTheRestForTheNextFrame) {
    // The handler queues another action before it fails on nil, so the queue grows even in the
    // call that throws.
    lua.Run(R"(
        Bridge.Certificate(SDK.CertificationEventBuilder.New():Build(), function(data)
            hear('answer')(data)
            SDK.NativeCallBack.Enqueue(hear('nested'))
            assert(data)
        end)
    )");
    CallProxy("certificate", "onFail", {nullptr});
    CallProxy("certificate", "onSuccess", {"ok"});
    // CallProxy has already joined its threads, so silence here means that the answers wait in the
    // queue, not that they are late.
    EXPECT_THAT(Heard(), IsEmpty());
    Step();
    // The throw ends the work of this frame; the "ok" answer and the first nested action stay
    // queued.
    EXPECT_THAT(Heard(), ElementsAre("answer:nil"));
    Step();
    // The queue starts as "ok" and one nested action. Answering "ok" adds a second nested action,
    // which still runs in the same frame.
    EXPECT_THAT(Heard(), ElementsAre("answer:ok", "nested:", "nested:"));
}

TEST_F(Bridge, DeliveriesRunOnTheSdksThreadWhileTheCallbackIsReplaced) {
    constexpr int kDeliveries = 200;
    // Answers on the calling thread, which must not be the main one: deliveries do not pass
    // through the frame queue.
    const auto deliver = [](const Text& param, const SDK::ConfirmAction&, const SDK::CancelAction& cancel) {
        EXPECT_FALSE(Base::IsMainThread());
        cancel(param, std::nullopt);
    };
    // A null listener still gives Java a proxy, and a delivery through it must pass quietly.
    NativeInterface::SetLocalDeliverListener(nullptr);
    CallProxy("setLocalDeliverListener", "notifyDeliver", {"unheard", java.Self()});
    NativeInterface::SetLocalDeliverListener(deliver);
    // Drops the calls recorded so far, so that the count at the end covers the deliveries alone.
    java.TakeCalls();

    // Declared before the thread that writes it, so it is destroyed after that thread has been
    // joined.
    std::atomic<bool> done = false;
    const std::jthread sdk([&, proxy = java.proxies.at("setLocalDeliverListener")] {
        for (int i = 0; i < kDeliveries; ++i) {
            proxy->Invoke("notifyDeliver", Java::Arguments{"full", java.Self()});
        }
        done = true;
    });
    // The condition itself replaces the callback on each try, so replacements and deliveries
    // overlap. Both callbacks are the same function, so a delivery is answered alike whichever one
    // it meets.
    ASSERT_TRUE(Testing::WaitUntil([&] {
        NativeCallBack::SetDeliverResultCallback(deliver);
        Step();
        return done.load();
    }));
    Step();
    EXPECT_THAT(java.TakeCalls(), AllOf(SizeIs(kDeliveries), Each("onCancel('full', null)")));
}

// Counts how often the singleton base calls RegisterMsg, which tells a fresh creation from a mere
// lookup.
struct Radar final : SDK::BehaviourSingleton<Radar> {
    void RegisterMsg() override { ++registrations; }

    int registrations = 0;
};

TEST(BehaviourSingleton, IsCreatedOnceUnderBootAndAgainAfterItsEnd) {
    const auto radar = Radar::Instance();
    EXPECT_EQ(Radar::Instance(), radar);
    EXPECT_EQ(radar->registrations, 1);
    EXPECT_EQ(Engine::SceneObject::Find("/Boot/Radar"), radar->Owner());
    EXPECT_EQ(radar->Owner()->GetScene(), Engine::Scene::Persistent());

    // `radar` is const and still turns false, so it is a handle that notices the end of its
    // object. Instance() must then make a new one instead of returning the dead one.
    radar->DestroySelf();
    Engine::CollectDestroyed();
    EXPECT_FALSE(radar);
    EXPECT_TRUE(Radar::Instance());
}

}  // namespace
