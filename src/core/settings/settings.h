#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace Ilvo {

/// The process's tunables. Scripts may change them at any time; those that worker threads read are atomic, and the
/// rest belong to the main thread.
///
/// The values below hold until `Init` has read the application environment. A key that is absent there has a default
/// of its own, which is not always the one below.
class Settings {
public:
    static constexpr std::string_view kEnvironmentPath = "RES::Config/app_environment";

    /// Reads the JSON object at `kEnvironmentPath`. A failure is logged and ends the reading where it stands.
    static void Init();

    static inline bool kResourceEditorUseAB = false;
    static inline bool kResourceEditorUseLocalScript = true;
    static inline bool kResourceEnableLuaEncrypt = false;
    static inline bool kResourceEnableUpdate = true;
    static inline bool kResourceLogAssetBundleOrder = true;
    static inline bool kResourceUseGmVersion = false;
    static inline bool kDebugDisplayInfo = false;
    static inline bool kDebugEnableConsole = true;
    static inline int kVersionMoneyType = 1;
    static inline bool kVersionPaymentDirect = false;
    static inline bool kCreatePlatformSdk = false;
    static inline bool kSendVerifyExtraFile = true;
    static inline bool kUseNewOrOldCheck = false;
    static inline bool kIsCN = true;
    static inline bool kIsVN_Partner = false;
    static inline std::string kLocalResourceVersionKey = "ilvo_app_local_res_version";
    /// Where content comes from when no SDK names the hosts. Code is downloaded from it too, so an address without a
    /// scheme means HTTPS.
    static inline std::string kMediaContentHost = "https://content.invalid";

    static inline std::atomic<int> kHttpClientTimeOut = 15000;  ///< Milliseconds.
    static inline std::atomic<int> kHttpClientRetryTimes = 3;
    static inline std::atomic<int> kHttpConnectionLimit = 200;

    static inline bool kScriptEnableStandalone = true;
    static inline bool kScriptEnableNet = false;

    static inline int kDownloadTaskMax = 2;
    static inline int kDownloadTaskImmediateMax = 4;
    static inline std::atomic<int> kDownloadTimeOut = 15000;  ///< Milliseconds.
    static inline std::atomic<int> kDownloadRetryTimes = 3;
    static inline std::atomic<int> kDownloadSpeedLimit = 2 * 1024 * 1024;  ///< Bytes a second.
    static inline std::atomic<float> kDownloadSpeedCheckInterval = 0.2f;   ///< Seconds.

    static inline int kAssetBundleMaxLoadConcurrency = 6;
    static inline float kAssetBundleMaxLoadSize = 50.0f;
    static inline float kFileCacheSizeRatio = 20.0f;
    static inline int kDefaultResourcePoolCount = 5;
    static inline float kDefaultResourcePoolExistTime = 10.0f;  ///< Seconds.
    static inline std::string kCurrentLanguage = "cn";
    static inline bool kScripDebugNetEnableDefault = false;
    static inline std::string kScriptDebugNetURLDefault;
    static inline int kEditorLoadResAsyncDelayMinDefault = 2;
    static inline int kEditorLoadResAsyncDelayMaxDefault = 6;
    static inline int kAndroidLRUCount = 40;
    static inline int kIPhoneLRUCount = 15;
    /// The default logger's master switch.
    static inline std::atomic<bool> kBattleLogger = true;

    static constexpr int kResourcePreloadGroup = 0;
    static constexpr int kResourceNormalGroup = 1;
    static constexpr int kResourceHighestPriority = 999999;
    static constexpr int kResourceNormalPriority = 0;
    static constexpr bool kResourceIgnoreCase = true;
    static constexpr std::string_view kResourceLogAssetBundleOrderFile = "resource_order.txt";
    static constexpr std::string_view kResourceLogDirectBundleOrderFile = "resource_order_direct.txt";
    static constexpr int kPrefabCacheTimeoutDefault = 15;  ///< Seconds.
    static constexpr int kPrefabCacheOverflowDefault = 10;
    static constexpr float kPrefabCacheTickIntervalDefault = 1.0f;  ///< Seconds.

    /// Writable. It starts as "debug" in the persistent folder of the run, which is why it cannot be a plain variable.
    [[nodiscard]] static std::string& kScriptStandalonePath();

    // The host knows the folders, so these keep no copy of them. Any thread.
    /// Where downloaded content goes. Ends in "/".
    [[nodiscard]] static std::string kResourceExternalPath();
    /// The content that ships with the application. Does not end in "/".
    [[nodiscard]] static std::string kResourceInstallPath();
    [[nodiscard]] static std::string kResourceLogAssetBundleOrderPath();
    [[nodiscard]] static std::string kResourceLogDirectBundleOrderPath();
};

}  // namespace Ilvo
