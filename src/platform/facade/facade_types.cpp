/*
 * Describes the platform layer to a type registry, so that scripts can reach its records,
 * operations, back-ends, platforms and callbacks by name. RegisterFacadeTypes is the way in and
 * runs one private function per group of types. The names given as text are what scripts use, and
 * the member pointers beside them tie each name to C++ code. Functions that expect parsed JSON are
 * wrapped first, so that a script may hand over text or a table. PlatformManager is described in
 * two steps, its forwarded operations first and its other members after them.
 */
#include "platform/facade/facade_types.h"

#include "base/json.h"
#include "base/json_value.h"
#include "platform/facade/log_statistics.h"
#include "platform/facade/platform_callback.h"
#include "platform/facade/platform_manager.h"
#include "platform/facade/publisher_platform.h"

namespace Platform {
namespace {

using Base::Value;

/// Where C++ takes parsed JSON, a script gives its text or a table.
Base::Json JsonArgument(const Value& value) {
    // Text is parsed and not wrapped: the text {"code":0} arrives as an object with the member
    // "code", the same as a table with that key. A script that means a plain JSON string must
    // therefore put the quotes inside its text.
    return value.GetKind() == Value::Kind::Text ? Base::ParseJson(value.AsText()) : Base::ValueToJson(value);
}

// Adapts a member function that takes JSON to one that takes a script value. Handler is deduced
// from the pointer, so a pointer to an interface's method accepts each implementation, and the
// call through it is still virtual.
template <class Handler>
auto TakingJson(void (Handler::*method)(const Base::Json&)) {
    // The pointer is captured by value because the parameter is gone once this function returns.
    // The converted JSON is a temporary that lives until the call ends, so a handler that needs
    // the message later must copy it.
    return [method](Handler& self, const Value& msg) { (self.*method)(JsonArgument(msg)); };
}

// The same adapter for static functions with a name in front. The name passes through unchanged,
// and only the second argument is converted.
auto TakingJson(void (*function)(const std::string&, const Base::Json&)) {
    // Here too the JSON lives only as long as the call.
    return [function](const std::string& name, const Value& data) { function(name, JsonArgument(data)); };
}

// Registers the records that scripts fill in and pass to the reporting and question operations.
// RoleReport comes before the two records that name it as their base.
void RegisterRecords(Base::TypeRegistry& types) {
    using Created = PlatformData_CreateRole;
    // This record stands apart from RoleReport and repeats five of its field names. It has no VIP
    // level or guild name, which is why the Android back-end sends fixed texts in those two
    // places.
    types.Class<Created>("PlatformData_CreateRole")
        .Doc("The report of a new role.")
        .Constructor()
        .Method("ToString", &Created::ToString)
        .Field("serverId", &Created::serverId)
        .Field("serverName", &Created::serverName)
        .Field("playerId", &Created::playerId)
        .Field("playerName", &Created::playerName)
        .Field("playerLevel", &Created::playerLevel);

    // No constructor is registered, so a script makes one of the derived records and not this one.
    // A field added here serves both of them.
    types.Class<RoleReport>("Platform.RoleReport")
        .Doc("What the reports about an existing role have in common.")
        .Method("ToString", &RoleReport::ToString)
        .Field("serverId", &RoleReport::serverId)
        .Field("serverName", &RoleReport::serverName)
        .Field("playerId", &RoleReport::playerId)
        .Field("playerName", &RoleReport::playerName)
        .Field("playerLevel", &RoleReport::playerLevel)
        .Field("playerVipLevel", &RoleReport::playerVipLevel)
        .Field("playerAccountId", &RoleReport::playerAccountId)
        .Field("playerAllSpend", &RoleReport::playerAllSpend)
        .Field("playerMonthSpent", &RoleReport::playerMonthSpent)
        .Field("playerGuildName", &RoleReport::playerGuildName);
    // Adds no fields of its own. It is a separate type because GameUserEnterGameReport accepts
    // this record and no other RoleReport.
    types.Class<PlatformData_EnterGameReport, RoleReport>("PlatformData_EnterGameReport")
        .Doc("The report of a role entering the game.")
        .Constructor();
    // Has the same content as the record for entering the game, but belongs to
    // GameUserInfoUpLoadReport. On Android both end in the same Report helper and differ only in
    // the Java method called.
    types.Class<PlatformData_UserInfoUpLoad, RoleReport>("PlatformData_UserInfoUpLoad")
        .Doc("The report of a role's details.")
        .Constructor();

    using Question = PlatformData_OpenQuestion;
    // On Android the four fields are sent to Java in the order in which they are listed here.
    types.Class<Question>("PlatformData_OpenQuestion")
        .Doc("A question to open in the customer service.")
        .Constructor()
        .Method("ToString", &Question::ToString)
        .Field("questionId", &Question::questionId)
        .Field("playerLevel", &Question::playerLevel)
        .Field("playerVipLevel", &Question::playerVipLevel)
        .Field("extension", &Question::extension);
}

// Registers the record for Pay. The registered names repeat the C++ member names exactly, uneven
// spelling included, so renaming a member means changing its text here and the scripts that use
// it.
void RegisterPayRequest(Base::TypeRegistry& types) {
    using Request = PlatformData_PayRequest;
    // The Android back-end passes twelve of these eighteen fields to Java as arguments. The
    // server, the player's id and name, the order id, the server time and the order type are not
    // among them. Both currencyType and productCurrency are sent, one directly after the other.
    types.Class<Request>("PlatformData_PayRequest")
        .Doc("A payment request.")
        .Constructor()
        .Method("ToString", &Request::ToString)
        .Field("serverId", &Request::serverId)
        .Field("playerId", &Request::playerId)
        .Field("playerName", &Request::playerName)
        .Field("productId", &Request::productId)
        .Field("productName", &Request::productName)
        .Field("productPrice", &Request::productPrice)
        .Field("productNum", &Request::productNum)
        .Field("productCurrency", &Request::productCurrency)
        .Field("productDes", &Request::productDes)
        .Field("orderId", &Request::orderId)
        .Field("serverTime", &Request::serverTime)
        .Field("orderType", &Request::orderType)
        .Field("currencyType", &Request::currencyType)
        .Field("playerLv", &Request::playerLv)
        .Field("playerVipLv", &Request::playerVipLv)
        .Field("extension", &Request::extension)
        .Field("callBackUrl", &Request::callBackUrl)
        .Field("setisUserSubFree", &Request::setisUserSubFree);
}

/// Each operation is a static function of the facade and a method of the back-ends.
void RegisterOperations(Base::TypeRegistry& types) {
    // Opens the description of PlatformManager and gives it its doc text. RegisterManager opens
    // the same name again for the remaining members and sets no doc.
    auto facade =
        types.Class<PlatformManager>("PlatformManager").Doc("The one door between the game and the publisher's SDKs.");
    // SDKBase can be constructed, so it is a working back-end by itself and not an abstract class.
    // It is registered here, ahead of RegisterPlatforms, which names it as the base of the
    // system-specific back-ends.
    auto backEnd = types.Class<SDKBase>("SDKBase")
                       .Doc("Everything the game can ask of a publisher's SDK; the base of the back-ends.")
                       .Constructor();
    // Registers each operation twice under one name. For M::Login, the object M::Login itself
    // becomes a static function of PlatformManager, and its `member` becomes a method of SDKBase.
    // The first fold handles the whole list for the facade before the second starts on the
    // back-end, and taking both names from the same object keeps the two sides from drifting
    // apart.
    const auto declare = [&](const auto&... operations) {
        (facade.Static(operations.name, operations), ...);
        (backEnd.Method(operations.name, operations.member), ...);
    };
    using M = PlatformManager;
    // A new operation has to be added to this list to get its two script names. An entry needs
    // both `name` and `member`, or the folds above do not compile, so functions without a back-end
    // counterpart go to RegisterManager.
    declare(M::Init, M::Login, M::Logout, M::SwitchAccount, M::ExitGame, M::GameCreateRoleReport,
            M::GameUserEnterGameReport, M::GameUserInfoUpLoadReport, M::Pay, M::SetLogs, M::GetServiceId,
            M::GetDeviceGroupId, M::SendGameProcessInSelectServer, M::SendGameProcessExitSelectServer, M::OpenFeedBack,
            M::OpenUserCenter, M::OpenUserAgreement, M::OpenWebView, M::OpenGooglePlay, M::OpenGameNotice,
            M::OpenAppStore, M::OpenAppStoreReview, M::IsLogoutEnable, M::IsSwitchAccountEnable, M::IsUserCenterEnable,
            M::IsFeedbackEnable, M::IsSpeedUser, M::LogEvent, M::GetClientIp, M::GetCDNPath, M::OpenQuestion,
            M::GiftCodeExchange, M::SendLogWithFile, M::SendAnalyticsInfoLog, M::SetGameResVersion, M::LocalPush,
            M::SetPushLabel, M::RemoveLocalNotification, M::RemoveAllLocalNotification, M::RemoveLocalPush,
            M::RemoveAllLocalPush, M::OpenForum, M::OpenForumByParas, M::SwitchLanguage, M::CanOpenRustore,
            M::OpenRustoreShop, M::GetPayCurrency, M::GetIPCountry, M::OpenNaverHome, M::IsCertificationEnable,
            M::CertificateCyraSDK, M::RefreshCertificationCyraSDK, M::ShowCollectUserInfoCyraSDK,
            M::ShowCollectThirdInfoCyraSDK, M::GetCustomValue, M::OpenAiHelpPage, M::SetAiHelpUserInfo,
            M::LogoutAiHelpUser, M::RegisterAiHelpEvent, M::FetchAiHelpUnreadMsgCount, M::SetPushResultHandler,
            M::GetAFValue, M::GetGameNotice, M::SetLoginUIOrientation, M::SetLoginUIShowWXLogin, M::CheckUserWendal,
            M::ShowWendalCheckWebview, M::ShowSubManageView, M::GoogleUnLock, M::GoogleUnLockAdd,
            M::OpenGoogleAchievement, M::OpenGoogleRank, M::SetGoogleRankValue, M::AddGoogleEventValue,
            M::SetGoogleEvent, M::QueryGooglePlayPoints, M::GooglePlayPointRedeem);
}

// Registers what PlatformManager has beyond the forwarded operations: its state, its life cycle,
// logging, callback registration and the game's event log.
void RegisterManager(Base::TypeRegistry& types) {
    using M = PlatformManager;
    // One empty list serves as the default details of three logging functions, so a script may
    // leave that argument out. GameLogEventError gets no default and needs its arguments spelled
    // out.
    const Value noDetails(Value::List{});
    // Call and PlatformCallBack take parsed JSON in C++ and so go through TakingJson.
    // OnOrvexCallback is registered directly, because it takes the message as text, just as
    // PlatformCallback passes it on.
    types.Class<M>("PlatformManager")
        .StaticField("activePlatform", &M::activePlatform)
        .StaticField("enableLog", &M::enableLog)
        .StaticField("sdkInit", &M::sdkInit)
        .Static("CreatePlatform", &M::CreatePlatform)
        .Static("Release", &M::Release)
        .Static("GetDeviceId", &M::GetDeviceId)
        .Static("GetPayCallBackUrl", &M::GetPayCallBackUrl)
        .Static("ChangeLanguageToSDK", &M::ChangeLanguageToSDK)
        .Static("GA_ReportJson", &M::GA_ReportJson)
        .Static("GA_ReportJson2", &M::GA_ReportJson2)
        .Static("GA_ReportJson3", &M::GA_ReportJson3)
        .Static("GA_ReportJson4", &M::GA_ReportJson4)
        .Static("Log", &M::Log, {""})
        .Static("LogError", &M::LogError, {""})
        .Static("RegistCallBack", &M::RegistCallBack)
        .Static("RemoveCallBack", &M::RemoveCallBack)
        .Static("Call", TakingJson(&M::Call))
        .Static("PlatformCallBack", TakingJson(&M::PlatformCallBack))
        .Static("OnOrvexCallback", &M::OnOrvexCallback)
        .Static("GameLogEvent", &M::GameLogEvent, {noDetails})
        .Static("GameLogUpdate", &M::GameLogUpdate, {noDetails})
        .Static("GameLogEventStart", &M::GameLogEventStart, {noDetails})
        .Static("GameLogEventError", &M::GameLogEventError);

    // The only constructor registered takes a text and a handler, so a script cannot make an event
    // without giving both.
    types.Class<M::SDKEvent>("PlatformManager.SDKEvent")
        .Doc("The handlers of one callback name.")
        .Constructor<std::string, M::Handler>()
        .Field("key", &M::SDKEvent::key)
        .Method("Add", &M::SDKEvent::Add)
        .Method("Remove", &M::SDKEvent::Remove)
        .Method("Dispatch", &M::SDKEvent::Dispatch);
}

// Registers the languages, the platforms and the back-ends. In each chain the base is registered
// before the classes that name it.
void RegisterPlatforms(Base::TypeRegistry& types) {
    using enum Language;
    // The pairs are written out by hand, so a language added to the C++ enum has no script name
    // until it is added here as well.
    types
        .Enum<Language>("Language", {{"en_US", en_US},
                                     {"zh_CN", zh_CN},
                                     {"zh_TW", zh_TW},
                                     {"ko_KR", ko_KR},
                                     {"ja_JP", ja_JP},
                                     {"fr_FR", fr_FR},
                                     {"de_DE", de_DE},
                                     {"ru_RU", ru_RU},
                                     {"th_TH", th_TH},
                                     {"vi_VN", vi_VN}})
        .Doc("The game's languages.");

    // An interface without a registered constructor: scripts make one of the two platforms below
    // and use it through GetSDK and Init.
    types.Class<IPlatform>("IPlatform")
        .Doc("A distribution channel: chooses the SDK back-end and connects it to the game.")
        .Method("GetSDK", &IPlatform::GetSDK)
        .Method("Init", &IPlatform::Init);
    // Adds no methods, so scripts drive it through those of IPlatform.
    types.Class<Platform_Publisher, IPlatform>("Platform_Publisher")
        .Doc("The publisher's platform, which the platform manager makes.")
        .Constructor();
    // Its back-end is also reached through the inherited GetSDK.
    types.Class<Platform_Orvex, IPlatform>("Platform_Orvex")
        .Doc("The platform for builds with the overseas SDK alone.")
        .Constructor();

    // The back-ends register a constructor and no methods, because RegisterOperations has already
    // put the operations on SDKBase.
    types.Class<OrvexSdk_Android, SDKBase>("OrvexSdk_Android")
        .Doc("The overseas SDK on Android, through the activity's Java methods.")
        .Constructor();
    types.Class<OrvexSdk_IOS, SDKBase>("OrvexSdk_IOS").Doc("The overseas SDK on iOS.").Constructor();
    types.Class<OrvexSdk_Harmony, SDKBase>("OrvexSdk_Harmony").Doc("The overseas SDK on HarmonyOS.").Constructor();
    // Each publisher back-end extends the overseas one for the same system, so this chain runs
    // from PublisherSdk_Android through OrvexSdk_Android to SDKBase.
    types.Class<PublisherSdk_Android, OrvexSdk_Android>("PublisherSdk_Android")
        .Doc("The publisher SDK on Android.")
        .Constructor();
    types.Class<PublisherSdk_IOS, OrvexSdk_IOS>("PublisherSdk_IOS").Doc("The publisher SDK on iOS.").Constructor();
    types.Class<PublisherSdk_Harmony, OrvexSdk_Harmony>("PublisherSdk_Harmony")
        .Doc("The publisher SDK on HarmonyOS.")
        .Constructor();
}

// Registers the receiving side: the component that the SDKs' messages reach, and the handler
// classes that act on them.
void RegisterCallbacks(Base::TypeRegistry& types) {
    // Both methods take the raw text, so no JSON adapter is needed. OrvexSdk_Android::Init gives
    // Java the name "OnOrvexCallback" as text, so renaming that method means changing both places.
    types.Class<PlatformCallback, Engine::Component>("PlatformCallback")
        .Doc("Where the SDKs' messages arrive, on the boot scene's object.")
        .StaticField("Instance", &PlatformCallback::Instance)
        .Method("OnOrvexCallback", &PlatformCallback::OnOrvexCallback)
        .Method("OnKeshHalcyraSDKCallback", &PlatformCallback::OnKeshHalcyraSDKCallback);

    using Handler = IPlatformCallbackHandler;
    // The six methods are pure virtual in C++, and the wrapped pointers dispatch to whatever class
    // the object really has. That is why the class below does not register them again.
    types.Class<Handler>("IPlatformCallbackHandler")
        .Doc("What the game does with the SDK's callbacks: init, login, logout, pay and the rest.")
        .Method("OnInit", TakingJson(&Handler::OnInit))
        .Method("OnLogin", TakingJson(&Handler::OnLogin))
        .Method("OnLogout", TakingJson(&Handler::OnLogout))
        .Method("OnExitGame", TakingJson(&Handler::OnExitGame))
        .Method("OnSwitchLogin", TakingJson(&Handler::OnSwitchLogin))
        .Method("OnPay", TakingJson(&Handler::OnPay));
    // Adds just the product list. The six inherited callbacks do nothing in this class.
    types.Class<OrvexSDKCallBackHandlers, Handler>("OrvexSDKCallBackHandlers")
        .Doc("The overseas SDK's callbacks: passes the store's product list on to the scripts.")
        .Constructor()
        .Method("OrvexProductListCallBack", TakingJson(&OrvexSDKCallBackHandlers::OrvexProductListCallBack));
    types.Class<OrvexSdkWindowsCallBackHandlers, Engine::Component>("OrvexSdkWindowsCallBackHandlers")
        .Doc("Marks the object that would receive a desktop SDK's callbacks.");
}

// What a report is filed under can be written by scripts, while the measured values are read-only,
// so a script cannot alter a running measurement except through Begin, End and Clear.
void RegisterLogStatistics(Base::TypeRegistry& types) {
    // The default that C++ gives the argument of End is not part of a member pointer, so it does
    // not reach the registry from here.
    types.Class<LogStatistics, Engine::Component>("LogStatistics")
        .Doc("Times one activity at a time, and reports its length and frame rate to analytics.")
        .StaticField("Instance", &LogStatistics::Instance)
        .Field("eventId", &LogStatistics::eventId)
        .Field("eventKey", &LogStatistics::eventKey)
        .Field("classifiedId", &LogStatistics::classifiedId)
        .Field("classifiedName", &LogStatistics::classifiedName)
        .ReadOnly("cur_act_id", &LogStatistics::cur_act_id)
        .ReadOnly("cur_act_name", &LogStatistics::cur_act_name)
        .ReadOnly("start_time", &LogStatistics::start_time)
        .ReadOnly("total_time", &LogStatistics::total_time)
        .ReadOnly("total_frames", &LogStatistics::total_frames)
        .ReadOnly("avg_fps", &LogStatistics::avg_fps)
        .Method("Begin", &LogStatistics::Begin)
        .Method("End", &LogStatistics::End)
        .Method("Clear", &LogStatistics::Clear);
}

}  // namespace

// Call it with the registry that the scripts use. It keeps no state of its own; what it registers
// goes into `types`.
void RegisterFacadeTypes(Base::TypeRegistry& types) {
    RegisterRecords(types);
    RegisterPayRequest(types);
    // Runs before RegisterManager, which continues PlatformManager, and before RegisterPlatforms,
    // which derives from SDKBase.
    RegisterOperations(types);
    RegisterManager(types);
    RegisterPlatforms(types);
    RegisterCallbacks(types);
    RegisterLogStatistics(types);
}

}  // namespace Platform
