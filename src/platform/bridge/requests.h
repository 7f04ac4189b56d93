#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "base/value.h"
#include "platform/bridge/constants.h"
#include "platform/nullable_text.h"

/// The records that the bridge sends to the SDK. Their fields' names are the wire format.
namespace Calvenport::Engine::SDK {

using Platform::Text;
using TextCallback = Base::Action<const Text&>;
using TextList = std::vector<Text>;
using TextMap = Base::OrderedMap<std::string, Text>;
using IntMap = Base::OrderedMap<std::string, int>;
using ValueMap = Base::OrderedMap<std::string, Base::Value>;

/// Travels as a JSON object with a member for every field that its class registers, null or not.
struct Request : Base::Object {};

// Starting the SDK.

struct AIHelpInitType : Request {
    AIHelpInitType() = default;
    AIHelpInitType(bool inIndia, bool inChinaMainland) : isInIndia(inIndia), isInChinaMainland(inChinaMainland) {}

    bool isInIndia = false;
    bool isInChinaMainland = false;
};

struct InitEvent : Request {
    Text serverURL;
    std::optional<TextList> serverURLs;
    TextCallback autoLogoutCallback;
    Base::Nullable<AIHelpInitType> aihelp;
};

struct ConfigEvent : Request {
    Text channelType;
    std::optional<ValueMap> configContent;
};

// Who the player is.

struct YiDunEvent : Request {
    Text type;
};

struct YiDunFaceDetect : YiDunEvent {
    Text faceTrackId;
    Text authMsgOne;
    Text authMsgTwo;
};

struct YiDunCaptcha : YiDunEvent {
    Text captchaTrackId;
    Text captchaId;
};

struct YiDunLoginConfig : YiDunEvent {
    Text orientation;
    std::optional<TextList> hideLogin = TextList();
    std::optional<TextMap> privacy = TextMap();
};

struct CertificationEvent : Request {
    Text citizenId;
    Text citizenName;
    Text oldId;
    Text oldName;
};

struct AgeRangeType : Request {
    int testMode = 0;
    int threshold1 = 0;
    std::optional<int> threshold2;
    std::optional<int> threshold3;
};

// Logging in.

struct LoginEvent : Request {
    Text loginType;
    Text token;
    Text extraParams;
};

struct PhoneCodeLogin : LoginEvent {
    Text phoneNumber;
    Text phoneCode;
    VerifyCodeType verifyCodeType = VerifyCodeType::Login;
};

struct PhonePwdLogin : LoginEvent {
    Text phoneNumber;
    Text password;
    Text resetCode;
};

struct EmailCodeLogin : LoginEvent {
    Text emailNumber;
    Text emailCode;
    VerifyCodeType verifyCodeType = VerifyCodeType::Login;
};

struct EmailPwdLogin : LoginEvent {
    Text emailNumber;
    Text password;
    Text resetCode;
};

struct YiDunLogin : LoginEvent {
    Base::Nullable<YiDunEvent> yiDunEvent;
};

struct UidPwdLogin : LoginEvent {
    Text uid;
    Text password;
};

// Accounts.

struct BindEvent : Request {
    Text loginType;
    Text userId;
    Text token;
    Text phoneNumber;
};

struct EmailCodeBind : BindEvent {
    Text emailNumber;
    Text emailCode;
};

struct PhoneCodeBind : BindEvent {
    Text phoneCode;
};

struct DYTrackEvent : Request {
    Text userId;
    Text extraJson;
    Text indieToken;
    Text loginToken;
    Text appId;
};

// Money.

struct PayEvent : Request {
    Text userId;
    Text productId;
    Text productName;
    Text productCount;
    Text chargeService;
    Text gameOrderId;
    Text serverAppInfo;
    Text gameId;
    Text productPrice;
    Text extraParams;
};

struct MchTransferEvent : Request {
    Text mch_id;
    Text package_info;
    Text game_order_id;
};

// Analytics.

struct ReportEvent : Request {
    Text typeName;
    Text eventName;
    Text profileType;
    Text profileSubjectType;
    Text profileSubjectPrimary;
    std::optional<TextMap> reportEvent = TextMap();
};

struct TxAdSDKReportEvent : Request {
    Text actionType;
    Text actionParams;
};

// Crash reports.

struct KeyValueType : Request {
    Text key;
    Text value;
};

struct MessageType : Request {
    Text message;
};

struct IdentifierType : Request {
    Text identifier;
};

struct FirebaseCrashCustomKeyType : KeyValueType {};

struct FirebaseCrashLogType : MessageType {};

struct FirebaseCrashUserIdentifierType : IdentifierType {};

struct FirebaseCrashExceptionType : Request {
    Text domain;
    int code = 0;
    Text name;
    Text message;
    Text stackTrace;
};

// Customer service.

struct AIHelpShowType : Request {
    Text entranceId;
    Text welcomeMsg;
};

struct AIHelpSetLoginUserInfoType : Request {
    Text userId;
    Text serverId;
    Text userName;
    Text customData;
    Text tag;
};

// Sharing.

struct Resource : Request {
    Text type;
    std::optional<TextMap> extra;
};

struct TextResource : Resource {
    TextResource() { type = ShareType::TEXT; }
};

struct LinkResource : Resource {
    LinkResource() { type = ShareType::LINK; }

    Text url;
    Text title;
    Text des;
    Text picResPath;
    Text picRes;
};

struct ImageResource : Resource {
    ImageResource() { type = ShareType::IMAGE; }

    Text path;
    Text des;
    Text title;
};

struct MiniDataResource : Resource {
    MiniDataResource() { type = ShareType::MiniData; }

    Text appId;
    Text miniPath;
    Text miniProgramType;
    Text title;
    Text desc;
    Text picResPath;
};

struct VideoResource : Resource {};

struct MediaResource : Resource {
    Text sharePoint;
    Text sharePointId;
    Text shareSchemeId;
    Text title;
    Text desc;
    Text path;
    Text content;
    Text bgImgUrl;
    Text scImgUrl;
    Text imageUrl;
    Text extraParams;
    Text activityData;
    Text shareTemplateId;
    Text shareTopic;
    Text videoContent;
    Text videoShareTemplateId;
    Text shareDefaultBgm;
    Text shareCutTemplateId;
    Text shareVideoPath;
    bool useDefault = false;
};

struct ShareEvent : Request {
    Text channel;
    Base::Nullable<Resource> resource;
};

// Mini-game hosts.

struct GridGameModule : Request {
    Text gridGamePanelId;
    Text gridCount;
    Text size;
    std::optional<IntMap> position;
    std::optional<TextMap> query;
};

struct WxUserInfo : Request {};

struct SetWxUserInfo : WxUserInfo {
    Text province;
    Text nickName;
    Text avatarUrl;
    Text gender;
    Text city;
    Text country;
    Text language;
};

struct SetWxEncData : WxUserInfo {
    Text encryptedData;
    Text iv;
    Text setattr;
};

struct SetThreeWxEncData : WxUserInfo {
    Text wxOpenId;
    Text unionId;
    Text session_key;
};

struct SetWxUserInfoEvent : Request {
    Base::Nullable<WxUserInfo> wxUserInfo;
};

}  // namespace Calvenport::Engine::SDK
