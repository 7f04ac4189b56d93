/*
 * Runs the platform code against a real Java virtual machine and a sample SDK, so that calls,
 * values, errors and object lifetimes cross JNI for real. The fixture sets the runtime,
 * CreatePlatform starts the machine, and StartSdk registers the Lua handlers and waits for the two
 * start messages. Java's answers come in their own time, so tests wait with AwaitHeard for the
 * number they expect instead of reading at once. The last two tests walk the reflected method
 * tables, so an operation added there is tried without a test of its own.
 */
#include <dlfcn.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "platform/adapter/base_layer_link.h"
#include "platform/bridge/native_interface.h"
#include "platform/java/jni_runtime.h"
#include "platform_fixture.h"

namespace {

using Base::Shape;
using Base::Value;
using Platform::PlatformManager;
using namespace testing;

/// A real virtual machine with the sample's stand-ins.
class Jvm : public Testing::PlatformFixture {
protected:
    // Setting the runtime does not load the machine yet, which leaves time to put the file path
    // into the environment before Java starts.
    Jvm() {
        setenv("SAMPLE_SDK_ANALYTICS", analyticsFile.c_str(), 1);
        Java::SetRuntime(Java::MakeDesktopRuntime(SAMPLE_SDK_JAR));
    }

    void StartSdk() {
        CreatePlatform();
        // The pattern %S+ splits at spaces alone; %w+ would break certificate_call at its
        // underscore. Handlers have to be registered before Init, whose answers are awaited next.
        lua.Run(R"(
            for method in ('userAgree init login pay certificate certificate_call'):gmatch('%S+') do
                PlatformManager.RegistCallBack(method, hear('game'))
            end
            PlatformManager.Init('')
        )");
        // Takes the two start messages out of the way, so that later waits in a test count its own
        // answers alone.
        EXPECT_THAT(AwaitHeard(2),
                    ElementsAre(R"(game:{"method":"userAgree","code":1})", R"(game:{"method":"init","code":1})"));
    }

    // Initialized before the constructor body runs, which already needs the path.
    const std::string analyticsFile = host.folders.persistent + "/analytics.txt";
};

bool IsMachineLoaded() {
    // With RTLD_NOLOAD, dlopen gives a handle if the library is already in the process and does
    // not load it otherwise.
    return dlopen("libjvm.so", RTLD_NOLOAD | RTLD_LAZY) != nullptr;
}

/// Something that a parameter accepts.
Value Sample(const Shape& shape, const Value& callback) {
    // Chooses by the shape's kind. Enums share the 1 of the integers, and a function parameter
    // gets the given callback, which may be an empty value.
    switch (shape.kind) {
        case Shape::Kind::Bool:
            return true;
        case Shape::Kind::Integer:
        case Shape::Kind::Enum:
            return 1;
        case Shape::Kind::List:
            return Value(Value::List());
        case Shape::Kind::Function:
            return callback;
        case Shape::Kind::Object: {
            Value record = shape.type().Create();
            // Fills just the text fields; the others keep what Create() gave them. Some requests
            // refuse a missing text, such as a payment without a product id.
            for (const Base::FieldInfo* field : shape.type().AllFields()) {
                if (field->shape->kind == Shape::Kind::Text) {
                    field->Set(record, "text");
                }
            }
            return record;
        }
        default:
            return "text";
    }
}

void CallWithSamples(const Base::MethodInfo& operation, const Value& callback) {
    Value::List arguments;
    // Takes the parameters of the last overload. The bridge test below decides from the same
    // overload whether to expect an answer, so the two have to agree.
    for (const Shape* parameter : operation.overloads.back()->parameters) {
        arguments.push_back(Sample(*parameter, callback));
    }
    // The empty first argument stands for the instance: the operations passed in here are static
    // ones.
    operation.Call({}, arguments);
}

TEST_F(Jvm, IsLoadedOnlyWithThePlatform) {
    // Needs a process in which nothing has loaded the machine yet, so it comes ahead of the tests
    // that start a platform.
    lua.Run("PlatformManager.CreatePlatform(); PlatformManager.Login()");
    EXPECT_FALSE(IsMachineLoaded());
    CreatePlatform();
    EXPECT_TRUE(IsMachineLoaded());
}

TEST_F(Jvm, LoginPaymentAndCertificationComeBackToLuaWithNoSecretInTheLog) {
    StartSdk();
    lua.Run("PlatformManager.Login()");
    EXPECT_THAT(AwaitHeard(1),
                ElementsAre(HasSubstr(R"("login","code":1,"data":{"uid":"1001","uidV1":"1001","token":"session-)")));

    // The gem emoji lies outside the 16-bit range and must come back as the surrogate pair D83D
    // DE00, not as one damaged character.
    lua.Run(R"(
        local order = PlatformData_PayRequest.New()
        order.productId = '宝石😀'
        PlatformManager.Pay(order)
    )");
    EXPECT_THAT(
        AwaitHeard(1),
        ElementsAre(HasSubstr(R"("pay","code":1,"data":{"userId":null,"productId":"\u5B9D\u77F3\uD83D\uDE00")")));

    lua.Run(R"(
        assert(PlatformManager.IsCertificationEnable())
        PlatformManager.CertificateCyraSDK('too short', 'Name')
        PlatformManager.CertificateCyraSDK('123456789012345678', 'Name')
    )");
    // Two calls give three messages: the malformed id gives code 0 and nothing more, while the id
    // of 18 digits gives code 1 and then the certificate_call.
    EXPECT_THAT(AwaitHeard(3),
                ElementsAre(R"(game:{"method":"certificate","code":0,"data":"the citizen id is malformed"})",
                            R"(game:{"method":"certificate","code":1})",
                            R"(game:{"method":"certificate_call","data":{"certified":true}})"));

    // The bridge and the facade use the same machine side by side; this answer goes to the
    // request's own handler and not to 'game'.
    lua.Run(R"(
        local credentials = SDK.LoginEventBuilder.New():SetLoginType('uidPwd'):SetUidWithPwd('1001', 's3cret'):Build()
        Bridge.LoginByType(credentials, hear('bridge'))
    )");
    EXPECT_THAT(AwaitHeard(1), ElementsAre(HasSubstr("session-")));

    // One line from each layer that the logins passed through proves that logging was on, so the
    // zero below means something.
    EXPECT_THAT(log.Messages(),
                IsSupersetOf({"==Platform== OrvexSdk_Android login", "KeshBaseCallHalcyraSDK LoginHalcyraSDK ",
                              "invokeWithCallback: login: LoginResult", "CallJavaHalcyraLoginCallBack()"}));
    // Covers the password sent to Java and the session tokens that came back.
    EXPECT_EQ(log.Count("session-") + log.Count("s3cret"), 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Jvm, TheBaseLayerGivesTheGameItsCodeAsANumberWhateverTheSdkGave) {
    StartSdk();
    // The game's code for success is 1: both "0" and 0 turn into 1. Another code keeps its value
    // and becomes a number, as "7" gives 7, and the data goes along untouched.
    for (const char* answer : {R"({"code":"0"})", R"({"code":"7","data":1})", R"({"code":0})"}) {
        // Calls the base layer directly, in the place where Java's answer would enter it.
        keshbasesdk::KeshHalcyraSDK::getInstance().CallJavaInitCallBack(answer);
    }
    EXPECT_THAT(AwaitHeard(3),
                ElementsAre(R"(game:{"method":"init","code":1})", R"(game:{"method":"init","code":7,"data":1})",
                            R"(game:{"method":"init","code":1})"));
}

TEST_F(Jvm, TheAnalyticsOfAStartArriveByteForByte) {
    CreatePlatform();
    // The first event is written at once; Begin just opens a measurement, which is written at End.
    lua.Run(R"(
        PlatformManager.GameLogEventStart('10030001_1', '启动游戏')
        Engine.SceneObject.New():AddComponent(LogStatistics):Begin('10031000_1', '初始化SDK')
    )");
    Step();
    // One frame over 0.25 seconds gives the average of 4 frames per second expected below.
    host.Advance(0.25);
    // Set after the first event, so that line has no game_res_version. The measurement was begun
    // earlier but is written later, so it does have one.
    PlatformManager::resVersionSource = [] { return "1.2.3"; };
    // The flat list {'code', '0'} is read as pairs and becomes an object with the key "code".
    lua.Run("LogStatistics.Instance:End(''); PlatformManager.GameLogEventStart('10030001_18', 'x', {'code', '0'})");

    const std::string head = "1003\trole-act\t";
    const std::string funnel =
        head + R"({"classifiedId":"10030001","classifiedName":"\u8FDB\u5165\u6E38\u620F\u524D",)";
    // The detail is JSON kept as text inside JSON, hence its escaped quotes and its numbers in
    // text form.
    EXPECT_THAT(
        Base::SplitLines(Base::ReadText(analyticsFile)),
        ElementsAre(
            funnel + R"("actId":"10030001_1","actName":"\u542F\u52A8\u6E38\u620F"})",
            head + R"({"classifiedId":"10031000","classifiedName":"\u6E38\u620F\u573A\u666F\u7EDF\u8BA1",)"
                   R"("actId":"10031000_1","actName":"\u521D\u59CB\u5316SDK","game_res_version":"1.2.3",)"
                   R"("detail":"{\"avg_fps\":\"4\",\"total_time\":\"0.25\",\"total_frames\":\"1\"}"})",
            funnel + R"("actId":"10030001_18","actName":"x","game_res_version":"1.2.3","detail":"{\"code\":\"0\"}"})"));
}

TEST_F(Jvm, AScriptDeliversAPurchaseOnTheMainThread) {
    // The listener has to be set before the payments, since it decides on them: 'gems' is
    // confirmed and ends with code 0, 'junk' is cancelled and ends with code 2 and the given error
    // code 7.
    lua.Run(R"(
        Bridge.SetLocalDeliverListener(function(purchase, confirm, cancel)
            if purchase:find('gems') then confirm() else cancel('7', nil) end
        end)
        for _, product in ipairs{'gems', 'junk'} do
            Bridge.Pay(SDK.PayEventBuilder.New():SetProductId(product):SetChargeService(''):Build(), hear('pay'))
        end
    )");
    EXPECT_THAT(AwaitHeard(2),
                ElementsAre(StartsWith(R"(pay:{"code":0,)"), R"(pay:{"code":2,"error":{"code":"7","info":null}})"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Jvm, JavasFailuresBecomeErrorsAndTheNextCallbackIsServed) {
    StartSdk();
    // The first handler asks for a Java method that does not exist; the second calls one that
    // throws, because the record has no product id.
    lua.Run(R"(
        PlatformManager.RegistCallBack('missing', function() SDK.EnginePlayerUtils.invokeWithParams('absent', '') end)
        PlatformManager.RegistCallBack('throwing', function() PlatformManager.Pay(PlatformData_PayRequest.New()) end)
    )");
    Deliver("OrvexSdk", "OnOrvexCallback", R"({"method":"missing"})");
    Deliver("OrvexSdk", "OnOrvexCallback", R"({"method":"throwing"})");
    // Both errors are logged with Java's own class and text, in the order of delivery, and do not
    // escape from Deliver.
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("NoSuchMethodException"), HasSubstr("absent(String)")),
                                          HasSubstr("IllegalArgumentException: a payment needs a product id")));
    EXPECT_THROW((void)Java::FindClass("no.such.Class"), Java::Error);

    // A Java exception left pending would upset the JNI calls that follow, so an ordinary login
    // has to work after the failures.
    PlatformManager::Login();
    EXPECT_THAT(AwaitHeard(1), ElementsAre(HasSubstr("login")));
}

TEST_F(Jvm, ValuesCrossUnchangedOnAnyThread) {
    // Found on this thread and used on another, which a JNI local reference would not allow.
    const auto number = Java::FindClass("java.lang.Long");
    std::jthread([&] {
        // The length is given because the text holds a zero byte: 1 for the letter, 1 for the zero
        // and 4 for the emoji make 6. JNI's modified UTF-8 encodes both of the latter differently
        // from plain UTF-8.
        const std::string text("a\0😀", 6);
        // Objects.toString returns its second argument when the first is null, so the text crosses
        // in both directions.
        EXPECT_EQ(Java::FindClass("java.util.Objects")->Call("toString", {nullptr, text}).AsText(), text);
        EXPECT_EQ(number->Call("toString", {number->Field("MIN_VALUE")}).AsText(), "-9223372036854775808");

        // The 7 is boxed to go into the list and has to come out as a 32-bit integer again.
        const auto list = Java::FindClass("java.util.Collections")->Call("singletonList", {7}).AsObject();
        EXPECT_EQ(std::get<std::int32_t>(list->Call("get", {0}).Get()), 7);
        EXPECT_TRUE(list->Call("equals", {list}).AsBool());
        // Asking for text where Java returned a number throws instead of converting.
        EXPECT_THROW((void)list->Call("size").AsText(), Java::Error);
    });
}

TEST_F(Jvm, AProxyLivesUntilJavaLetsGoOfIt) {
    struct Job final : Java::Proxy {
        Job() : Proxy("java.lang.Runnable") {}
        void Invoke(std::string_view, std::span<const Java::Value>) override { throw std::runtime_error("it ran"); }
    };
    // Requests a collection and then hands a fresh proxy to Java, so a new hand-over follows the
    // collection before the test looks.
    const auto collect = [] {
        Java::FindClass("java.lang.System")->Call("gc");
        Java::FindClass("java.util.Objects")->Call("hashCode", {std::make_shared<Job>()});
    };
    auto job = std::make_shared<Job>();
    // Watches the job without keeping it alive.
    const std::weak_ptr<Job> watched = job;
    // The job is moved away, so the test keeps no native reference. requireNonNull returns its
    // argument, which leaves `held` as a Java reference to the same proxy.
    auto held = Java::FindClass("java.util.Objects")->Call("requireNonNull", {std::move(job)}).AsObject();
    collect();
    // The proxy must have outlived the collection. What Invoke throws is logged and does not come
    // back out of this call.
    held->Call("run");
    EXPECT_THAT(log.Errors(), ElementsAre("it ran"));

    // Lets go of the reference that kept the proxy reachable, so the next collection may end the
    // job.
    held = nullptr;
    collect();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Jvm, EveryOperationOfTheFacadeFindsItsJavaMethod) {
    // Without a platform the facade would give its fixed answers and not reach Java at all.
    StartSdk();
    const auto& operations = Base::TypeOf<Platform::SDKBase>().methods;
    // The exact count keeps the loop from passing on an empty or shortened table; it has to change
    // along with the operations.
    EXPECT_THAT(operations, SizeIs(77));
    for (const auto& [name, method] : operations) {
        EXPECT_NO_THROW(CallWithSamples(*Base::TypeOf<PlatformManager>().FindStatic(name), {})) << name;
    }
}

TEST_F(Jvm, EveryRequestOfTheBridgeIsAnsweredOrRefused) {
    namespace SDK = Calvenport::Engine::SDK;
    // These take a function as their last parameter but do not answer the request with it, so
    // waiting for them would fail.
    const std::set<std::string> unanswered = {"Login", "SetPushResultHandler", "SetLocalDeliverListener",
                                              "SetCertificationListener", "RegisterAIHelpEventListener"};
    std::set<std::string> refused;
    for (const auto& [name, operation] : Base::TypeOf<SDK::NativeInterface>().statics) {
        const auto& parameters = operation.overloads.back()->parameters;
        const bool answered =
            !parameters.empty() && parameters.back()->kind == Shape::Kind::Function && !unanswered.contains(name);
        try {
            // The handler bears the request's name, so an answer that reaches the wrong one is
            // noticed. Other requests get an empty callback.
            CallWithSamples(operation, answered ? lua.Run<Value>(fmt::format("return hear('{}')", name)) : Value());
            if (answered) {
                // Waits before the next request is made, so answers cannot mix.
                EXPECT_THAT(AwaitHeard(1), ElementsAre(StartsWith(name + ":")));
            }
        } catch (const SDK::NotImplementedError&) {
            refused.insert(name);
        }
    }
    // The set is in byte order, with capitals before small letters, which puts setWxUserInfo last.
    EXPECT_THAT(refused, ElementsAre("CreateGridGamePanel", "DestroyGridGamePanel", "GetAdInfoFromMarketService",
                                     "GetDeviceLevel", "GetShareInfoFromMarketService", "HideGridGamePanel",
                                     "IsEligibleForAgeFeatures", "SetDefaultShareInfo", "ShowGridGamePanel",
                                     "TxAdSDKReport", "setWxUserInfo"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
