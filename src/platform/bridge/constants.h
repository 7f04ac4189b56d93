/*
 * Collects the fixed values that go into the fields of SDK requests: two enums and several
 * namespaces of words, one namespace for each kind of field. The words are inline constexpr
 * pointers, so the header can be included in many sources without duplicate definitions. Compare
 * them by content: == on two const char pointers compares addresses. A word's text is what the SDK
 * receives, so a constant can be renamed freely in C++ but its text cannot be changed.
 */
#pragma once

#include <cstdint>

/// The words and numbers that the SDK expects in the fields of requests.
namespace Calvenport::Engine::SDK {

// Values follow from the position: Login is 0, Bind 1, ResetPassword 2 and UnBind 3. Add new ones
// at the end, since an insertion shifts every number after it.
enum class VerifyCodeType : std::int32_t { Login, Bind, ResetPassword, UnBind };

/// Sent by name.
enum class AiHelpEventType : std::int32_t {
    // Because the name itself is sent, renaming an enumerator changes the request, whereas its
    // position matters only to code that uses the number.
    INITIALIZATION,
    USER_LOGIN,
    ENTERPRISE_AUTH,
    SESSION_OPEN,
    SESSION_CLOSE,
    MESSAGE_ARRIVAL,
    LOG_UPLOAD,
    URL_CLICK,
};

namespace SDKType {
// LoginEventBuilder has a setter that corresponds by name to each word in this group.
inline constexpr const char* TOKEN = "token";
inline constexpr const char* PHONE_CODE = "phoneCode";
inline constexpr const char* PHONE_PWD = "phonePwd";
inline constexpr const char* EMAIL_CODE = "emailCode";
inline constexpr const char* EMAIL_PWD = "emailPwd";
inline constexpr const char* UID_PWD = "uidPwd";
inline constexpr const char* YIDUN = "yidun";
}  // namespace SDKType

namespace LoginUIOrientation {
// The two sided values below are distinct words, not variants that can be derived from the plain
// landscape.
inline constexpr const char* PORTRAIT = "portrait";
inline constexpr const char* LANDSCAPE = "landscape";
inline constexpr const char* LANDSCAPE_LEFT = "landscapeLeft";
inline constexpr const char* LANDSCAPE_RIGHT = "landscapeRight";
}  // namespace LoginUIOrientation

namespace ShareChannel {
inline constexpr const char* WX = "wx";
inline constexpr const char* FB = "fb";
inline constexpr const char* MINI = "min";
}  // namespace ShareChannel

namespace ShareType {
inline constexpr const char* TEXT = "text";
inline constexpr const char* LINK = "link";
inline constexpr const char* IMAGE = "image";
inline constexpr const char* VIDEO = "video";
inline constexpr const char* MiniData = "miniData";
}  // namespace ShareType

namespace ReportEventType {
inline constexpr const char* TRACK = "track";
inline constexpr const char* GAME = "game";
inline constexpr const char* COIN = "coin";
inline constexpr const char* LOGIN = "login";
inline constexpr const char* PAY = "pay";
inline constexpr const char* PUSH = "push";
inline constexpr const char* PROFILE = "profile";
inline constexpr const char* PREFORMANCE = "preformance";
inline constexpr const char* ADBOX = "adbox";
inline constexpr const char* SDK = "sdk";
inline constexpr const char* ABTEST = "abtest";
}  // namespace ReportEventType

namespace ReportProfileType {
// The prefix belongs to the value. The plain word "profile" in ReportEventType names a kind of
// event, so the two groups cannot stand in for each other.
inline constexpr const char* PROFILE_SET = "profile_set";
inline constexpr const char* PROFILE_SET_ONCE = "profile_set_once";
inline constexpr const char* PROFILE_INCREMENT = "profile_increment";
inline constexpr const char* PROFILE_DELETE = "profile_delete";
inline constexpr const char* PROFILE_UNSET = "profile_unset";
}  // namespace ReportProfileType

namespace ReportProfileSubjectType {
inline constexpr const char* USERS = "users";
inline constexpr const char* DEVICES = "devices";
inline constexpr const char* ROLES = "roles";
}  // namespace ReportProfileSubjectType

/// For `SetServerLanguage`.
namespace ServerLanguage {
// Language and region are joined by an underscore, not the hyphen of web language tags. Chinese
// appears twice, so the language part alone does not identify an entry.
inline constexpr const char* zh_CN = "zh_CN";
inline constexpr const char* zh_TW = "zh_TW";
inline constexpr const char* en_US = "en_US";
inline constexpr const char* ja_JP = "ja_JP";
inline constexpr const char* ko_KR = "ko_KR";
inline constexpr const char* vi_VN = "vi_VN";
inline constexpr const char* tl_PH = "tl_PH";
// The only entry without a region; code that splits at the underscore must allow for its absence.
inline constexpr const char* ar = "ar";
inline constexpr const char* nl_NL = "nl_NL";
inline constexpr const char* fr_FR = "fr_FR";
inline constexpr const char* de_DE = "de_DE";
inline constexpr const char* it_IT = "it_IT";
inline constexpr const char* pt_PT = "pt_PT";
inline constexpr const char* es_ES = "es_ES";
inline constexpr const char* bn_BD = "bn_BD";
inline constexpr const char* hr_HR = "hr_HR";
inline constexpr const char* cs_CZ = "cs_CZ";
inline constexpr const char* da_DK = "da_DK";
inline constexpr const char* el_GR = "el_GR";
inline constexpr const char* hi_IN = "hi_IN";
inline constexpr const char* hu_HU = "hu_HU";
// Uses "in", the older ISO code for Indonesian, where newer lists have "id"; a locale taken from
// elsewhere may need mapping.
inline constexpr const char* in_ID = "in_ID";
inline constexpr const char* ms_MY = "ms_MY";
inline constexpr const char* fa_IR = "fa_IR";
inline constexpr const char* pl_PL = "pl_PL";
inline constexpr const char* ro_RO = "ro_RO";
inline constexpr const char* ru_RU = "ru_RU";
inline constexpr const char* sr_RS = "sr_RS";
inline constexpr const char* sv_SE = "sv_SE";
inline constexpr const char* th_TH = "th_TH";
inline constexpr const char* tr_TR = "tr_TR";
inline constexpr const char* fi_FI = "fi_FI";
inline constexpr const char* af_ZA = "af_ZA";
inline constexpr const char* km_KH = "km_KH";
}  // namespace ServerLanguage

}  // namespace Calvenport::Engine::SDK
