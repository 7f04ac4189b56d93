/*
 * Describes the mini-game records to the type registry, so that a configuration can be filled from
 * JSON by field name. The string given for each field is the very key that `KnownMembers` looks
 * up, which makes its spelling part of the configuration format. The host records come first, then
 * the publisher's record, the two that nest the others, and last the manager with its static
 * state. A member added to a struct but not listed here is ignored on loading and keeps its
 * default.
 */
#include "platform/services/mini_game_config.h"

namespace Calvenport::Engine::Plugins::WebGL {
namespace {

// The prefix is the C++ namespace written with dots: "Login" becomes
// "Calvenport.Engine.Plugins.WebGL.Login".
std::string FullName(const char* name) {
    return std::string("Calvenport.Engine.Plugins.WebGL.") + name;
}

// The name is passed beside the type, and nothing ties the two together: a wrong pairing still
// compiles. The builder is returned so that the caller can chain the fields onto it.
template <class Record>
Base::TypeBuilder<Record> Declare(Base::TypeRegistry& types, const char* name) {
    return types.Record<Record>(FullName(name));
}

void RegisterHosts(Base::TypeRegistry& types) {
    // Each host spells its id key in its own way, so a plain "appId" in this object would be
    // ignored.
    Declare<Aliminigame>(types, "Aliminigame")
        .Doc("The mini-game settings for the Alipay host.")
        .Field("ali_appId", &Aliminigame::ali_appId)
        .Field("sdkVersion", &Aliminigame::sdkVersion);
    // Leaving out "wxShareEnable" or "txAdEventReportMode" means true, while the other switches
    // here default to false. To turn those two off, the configuration must say so.
    Declare<WxMinigame>(types, "WxMinigame")
        .Doc("The mini-game settings for the WeChat host.")
        .Field("wx_appId", &WxMinigame::wx_appId)
        .Field("sdkVersion", &WxMinigame::sdkVersion)
        .Field("shareManagerUrl", &WxMinigame::shareManagerUrl)
        .Field("txAdSetId", &WxMinigame::txAdSetId)
        .Field("txAdSetKey", &WxMinigame::txAdSetKey)
        .Field("openFeatureFilter", &WxMinigame::openFeatureFilter)
        .Field("wxShareEnable", &WxMinigame::wxShareEnable)
        .Field("pullShareConfig", &WxMinigame::pullShareConfig)
        .Field("adManagerMode", &WxMinigame::adManagerMode)
        .Field("txAdEventReportMode", &WxMinigame::txAdEventReportMode)
        .Field("errorLogMode", &WxMinigame::errorLogMode);
    Declare<Zijieminigame>(types, "Zijieminigame")
        .Doc("The mini-game settings for the ByteDance host.")
        .Field("bytedanceAppId", &Zijieminigame::bytedanceAppId)
        .Field("sdkVersion", &Zijieminigame::sdkVersion)
        .Field("shareManagerUrl", &Zijieminigame::shareManagerUrl)
        .Field("pullShareConfig", &Zijieminigame::pullShareConfig);
    // Without "packageType" the struct's initial "wasmsplit" stands, and the same goes for the
    // OPPO record.
    Declare<JingdongMinigame>(types, "JingdongMinigame")
        .Doc("The mini-game settings for the JD host.")
        .Field("jingdongAppId", &JingdongMinigame::jingdongAppId)
        .Field("sdkVersion", &JingdongMinigame::sdkVersion)
        .Field("packageType", &JingdongMinigame::packageType);
    Declare<OppoMinigame>(types, "OppoMinigame")
        .Doc("The mini-game settings for the OPPO host.")
        .Field("oppoAppId", &OppoMinigame::oppoAppId)
        .Field("sdkVersion", &OppoMinigame::sdkVersion)
        .Field("packageType", &OppoMinigame::packageType);
    Declare<MeituanMinigame>(types, "MeituanMinigame")
        .Doc("The mini-game settings for the Meituan host.")
        .Field("meituanAppId", &MeituanMinigame::meituanAppId)
        .Field("sdkVersion", &MeituanMinigame::sdkVersion);
    Declare<KuaishouMinigame>(types, "KuaishouMinigame")
        .Doc("The mini-game settings for the Kuaishou host.")
        .Field("kuaishouAppId", &KuaishouMinigame::kuaishouAppId)
        .Field("sdkVersion", &KuaishouMinigame::sdkVersion);
    Declare<Xiaomiminigame>(types, "Xiaomiminigame")
        .Doc("The mini-game settings for the Xiaomi host.")
        .Field("xiaomiAppId", &Xiaomiminigame::xiaomiAppId)
        .Field("sdkVersion", &Xiaomiminigame::sdkVersion);
}

}  // namespace

// Has to run before `MiniGameConfigManager::LoadConfig`, which reads the field lists built here.
void RegisterMiniGameTypes(Base::TypeRegistry& types) {
    RegisterHosts(types);
    Declare<HalcyraParam>(types, "HalcyraParam")
        .Doc("The publisher's ids in the mini-game configuration.")
        .Field("appId", &HalcyraParam::appId)
        .Field("gameId", &HalcyraParam::gameId)
        .Field("projectId", &HalcyraParam::projectId)
        .Field("clientId", &HalcyraParam::clientId)
        .Field("cloudId", &HalcyraParam::cloudId)
        .Field("serverUrl", &HalcyraParam::serverUrl)
        .Field("channelType", &HalcyraParam::channelType);
    // The keys are all lower case although the type names are not: the settings of "WxMinigame"
    // are read from "wxminigame". Each value must be a JSON object or be left out, as anything
    // else but null makes the load throw.
    Declare<Login>(types, "Login")
        .Doc("The login settings of each mini-game host.")
        .Field("aliminigame", &Login::aliminigame)
        .Field("wxminigame", &Login::wxminigame)
        .Field("zijieminigame", &Login::zijieminigame)
        .Field("jingdongminigame", &Login::jingdongminigame)
        .Field("oppominigame", &Login::oppominigame)
        .Field("meituanminigame", &Login::meituanminigame)
        .Field("kuaishouminigame", &Login::kuaishouminigame)
        .Field("xiaomiminigame", &Login::xiaomiminigame);
    // The root of the configuration. A value such as the WeChat "sdkVersion" is reached through
    // three records, `ConfigData`, `Login` and `WxMinigame`, with one call of `KnownMembers` for
    // each. Here "debug" is a text, unlike the hosts' switches, which are booleans.
    Declare<ConfigData>(types, "ConfigData")
        .Doc("The mini-game configuration: package, debug switch, publisher and login settings.")
        .Field("package", &ConfigData::package)
        .Field("debug", &ConfigData::debug)
        .Field("halcyraParam", &ConfigData::halcyraParam)
        .Field("login", &ConfigData::login);

    using Manager = MiniGameConfigManager;
    // The manager cannot be constructed, so all that it offers is registered as static.
    types.Class<Manager>(FullName("MiniGameConfigManager"))
        .Doc("Loads the mini-game configuration, and tells the channel.")
        .StaticField("configData", &Manager::configData)
        .StaticField("configJsonString", &Manager::configJsonString)
        .Static("LoadConfig", &Manager::LoadConfig)
        .Static("GetChannelType", &Manager::GetChannelType);
}

}  // namespace Calvenport::Engine::Plugins::WebGL
