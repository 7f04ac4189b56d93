#pragma once

#include <optional>

#include "base/type_registry.h"
#include "platform/nullable_text.h"

/// The game's identity at the publisher, and its settings for each web mini-game host. Fields are named as their keys.
namespace Calvenport::Engine::Plugins::WebGL {

using Platform::Text;

struct HalcyraParam {
    Text appId;
    Text gameId;
    Text projectId;
    Text clientId;
    Text cloudId;
    Text serverUrl;
    Text channelType;
};

struct Aliminigame {
    Text ali_appId;
    Text sdkVersion;
};

struct WxMinigame {
    Text wx_appId;
    Text sdkVersion;
    Text shareManagerUrl;
    int txAdSetId = 0;
    Text txAdSetKey;
    bool openFeatureFilter = false;
    bool wxShareEnable = true;
    bool pullShareConfig = false;
    bool adManagerMode = false;
    bool txAdEventReportMode = true;
    bool errorLogMode = false;
};

struct Zijieminigame {
    Text bytedanceAppId;
    Text sdkVersion;
    Text shareManagerUrl;
    bool pullShareConfig = false;
};

struct JingdongMinigame {
    Text jingdongAppId;
    Text sdkVersion;
    Text packageType = "wasmsplit";
};

struct OppoMinigame {
    Text oppoAppId;
    Text sdkVersion;
    Text packageType = "wasmsplit";
};

struct MeituanMinigame {
    Text meituanAppId;
    Text sdkVersion;
};

struct KuaishouMinigame {
    Text kuaishouAppId;
    Text sdkVersion;
};

struct Xiaomiminigame {
    Text xiaomiAppId;
    Text sdkVersion;
};

struct Login {
    Aliminigame aliminigame;
    WxMinigame wxminigame;
    Zijieminigame zijieminigame;
    JingdongMinigame jingdongminigame;
    OppoMinigame oppominigame;
    MeituanMinigame meituanminigame;
    KuaishouMinigame kuaishouminigame;
    Xiaomiminigame xiaomiminigame;
};

struct ConfigData {
    Text package;
    Text debug;
    HalcyraParam halcyraParam;
    Login login;
};

class MiniGameConfigManager {
public:
    MiniGameConfigManager() = delete;

    /// Both null until loaded, and again after the application's shutdown.
    static inline std::optional<ConfigData> configData;
    static inline Text configJsonString;

    /// Reads the built-in resource "minigameconfig". Unknown keys are ignored, and missing ones keep their defaults.
    /// Changes nothing if the resource is missing, which is logged, or malformed, which throws.
    static void LoadConfig();
    /// Throws `Base::NullError` until a configuration is loaded.
    [[nodiscard]] static Text GetChannelType();
};

/// `LoadConfig` finds the fields through these.
void RegisterMiniGameTypes(Base::TypeRegistry& types);

}  // namespace Calvenport::Engine::Plugins::WebGL
