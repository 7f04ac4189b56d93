/*
 * Fills the tunables from the environment file, builds the paths that depend on the host's
 * folders, and puts the starting values back at shutdown. `kInitial` takes its copy before `Init`
 * can change anything, and the shutdown handler writes that copy back and empties the cached
 * standalone path. One macro list generates both the copy and the restore, so a tunable left out
 * of it would carry its last value into the next run of the same process.
 */
#include "core/settings/settings.h"

#include <fmt/format.h>

#include <optional>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "core/files/file_helper.h"
#include "engine/host/host.h"
#include "engine/loop/application.h"

namespace Ilvo {
namespace {

// Every tunable, for the copy of the values that a run starts with.
#define TORVIK_SETTINGS(FIELD)                \
    FIELD(kResourceEditorUseAB)               \
    FIELD(kResourceEditorUseLocalScript)      \
    FIELD(kResourceEnableLuaEncrypt)          \
    FIELD(kResourceEnableUpdate)              \
    FIELD(kResourceLogAssetBundleOrder)       \
    FIELD(kResourceUseGmVersion)              \
    FIELD(kDebugDisplayInfo)                  \
    FIELD(kDebugEnableConsole)                \
    FIELD(kVersionMoneyType)                  \
    FIELD(kVersionPaymentDirect)              \
    FIELD(kCreatePlatformSdk)                 \
    FIELD(kSendVerifyExtraFile)               \
    FIELD(kUseNewOrOldCheck)                  \
    FIELD(kIsCN)                              \
    FIELD(kIsVN_Partner)                      \
    FIELD(kLocalResourceVersionKey)           \
    FIELD(kMediaContentHost)                  \
    FIELD(kHttpClientTimeOut)                 \
    FIELD(kHttpClientRetryTimes)              \
    FIELD(kHttpConnectionLimit)               \
    FIELD(kScriptEnableStandalone)            \
    FIELD(kScriptEnableNet)                   \
    FIELD(kDownloadTaskMax)                   \
    FIELD(kDownloadTaskImmediateMax)          \
    FIELD(kDownloadTimeOut)                   \
    FIELD(kDownloadRetryTimes)                \
    FIELD(kDownloadSpeedLimit)                \
    FIELD(kDownloadSpeedCheckInterval)        \
    FIELD(kAssetBundleMaxLoadConcurrency)     \
    FIELD(kAssetBundleMaxLoadSize)            \
    FIELD(kFileCacheSizeRatio)                \
    FIELD(kDefaultResourcePoolCount)          \
    FIELD(kDefaultResourcePoolExistTime)      \
    FIELD(kCurrentLanguage)                   \
    FIELD(kScripDebugNetEnableDefault)        \
    FIELD(kScriptDebugNetURLDefault)          \
    FIELD(kEditorLoadResAsyncDelayMinDefault) \
    FIELD(kEditorLoadResAsyncDelayMaxDefault) \
    FIELD(kAndroidLRUCount)                   \
    FIELD(kIPhoneLRUCount)                    \
    FIELD(kBattleLogger)

// `Initial` uses this both for a tunable's value and, through `decltype`, for the type of its
// copy.
template <class T>
T ValueOf(const T& field) {
    return field;
}

// Overload resolution prefers this form for an atomic, as the more specialized one. The form above
// would try to copy the atomic itself, which does not compile.
template <class T>
T ValueOf(const std::atomic<T>& field) {
    return field.load();
}

/// What the tunables hold before anything has changed them. The application's shutdown puts them back, so that the
/// next start, in the same process, begins as a new process would.
struct Initial {
// Makes a member of the same name for each tunable, so `kIsCN` becomes
// `decltype(ValueOf(Settings::kIsCN)) kIsCN = ValueOf(Settings::kIsCN);`.
#define TORVIK_INITIAL(name) decltype(ValueOf(Settings::name)) name = ValueOf(Settings::name);
    TORVIK_SETTINGS(TORVIK_INITIAL)
#undef TORVIK_INITIAL

    void Restore() const {
// The bare name on the right is this struct's member, and the qualified one on the left is the
// live tunable.
#define TORVIK_RESTORE(name) Settings::name = name;
        TORVIK_SETTINGS(TORVIK_RESTORE)
#undef TORVIK_RESTORE
    }
};

/// Made at its first read, from the folders of the host of that run.
std::optional<std::string>& StandalonePath() {
    static std::optional<std::string> path;
    return path;
}

// Both are made before main, after the tunables, which the header defines ahead of this file's own variables.
const Initial kInitial;
// A statement cannot stand at namespace scope, so the subscription runs inside an initializer; the
// comma expression discards its result and yields `true`.
const bool kRestoredAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        kInitial.Restore();
        // Destroys the cached text, so a reference obtained from `kScriptStandalonePath` must not
        // be kept past the shutdown.
        StandalonePath().reset();
    },
    true);

// Goes up one level without normalizing: a data folder "/app/data" and a file "order.txt" give
// "/app/data/../order.txt".
std::string BesideDataFolder(std::string_view file) {
    return fmt::format("{}/../{}", Engine::CurrentHost().Folders().data, file);
}

bool ParseBool(const boost::json::object& environment, std::string_view key, bool fallback) {
    // Only an absent key takes the fallback. A key that is present must have the right type, so 1,
    // "true" and null all throw here.
    const Base::Json* value = environment.if_contains(key);
    if (value && !value->is_bool()) {
        throw Base::FormatError(fmt::format("{}: \"{}\" must be true or false", Settings::kEnvironmentPath, key));
    }
    return value ? value->get_bool() : fallback;
}

int ParseInt(const boost::json::object& environment, std::string_view key, int fallback) {
    const Base::Json* value = environment.if_contains(key);
    // The kind is tested before the range, because `get_int64` requires a value of that kind.
    // 3000000000 passes the first test but does not fit an int, so it throws instead of being cut
    // short by the cast below.
    if (value && !(value->is_int64() && std::in_range<int>(value->get_int64()))) {
        throw Base::FormatError(fmt::format("{}: \"{}\" must be a 32-bit integer", Settings::kEnvironmentPath, key));
    }
    return value ? static_cast<int>(value->get_int64()) : fallback;
}

std::string ParseString(const boost::json::object& environment, std::string_view key, const std::string& fallback) {
    const Base::Json* value = environment.if_contains(key);
    if (value && !value->is_string()) {
        throw Base::FormatError(fmt::format("{}: \"{}\" must be a text", Settings::kEnvironmentPath, key));
    }
    return value ? std::string(value->get_string()) : fallback;
}

boost::json::object ReadEnvironment() {
    std::string ignored;
    const std::string path(Settings::kEnvironmentPath);
    const Base::Json environment = Base::ParseJson(Framework::FileSys::FileHelper::ReadAllText(path, ignored), path);
    // An array or a bare number is valid JSON too, but has no keys to look up, and `get_object`
    // needs an object.
    if (!environment.is_object()) {
        throw Base::FormatError(path + " must hold a JSON object");
    }
    return environment.get_object();
}

}  // namespace

void Settings::Init() {
    Base::Guarded([] {
        // Read before the first assignment, so a file that cannot be read as an object changes no
        // tunable. A value of the wrong type throws later, midway: the assignments above it have
        // then taken effect, and those below it have not.
        const boost::json::object environment = ReadEnvironment();

        // These four are switched off whatever the file says; no key is read for them.
        kResourceEditorUseAB = false;
        kResourceEditorUseLocalScript = false;
        kDebugDisplayInfo = false;
        kDebugEnableConsole = false;

        // An absent key sets the literal given here, not the tunable's previous value, so a second
        // `Init` does not inherit from the first.
        kResourceUseGmVersion = ParseBool(environment, "use_gm_version", true);
        kResourceEnableUpdate = ParseBool(environment, "enable_update", true);
        kResourceLogAssetBundleOrder = ParseBool(environment, "log_bundle_order", false);
        kResourceEnableLuaEncrypt = ParseBool(environment, "enable_lua_encrypt", true);
        kVersionMoneyType = ParseInt(environment, "money_type", 1);
        kVersionPaymentDirect = ParseBool(environment, "payment_direct", false);
        kCreatePlatformSdk = ParseBool(environment, "create_platform", true);
        kSendVerifyExtraFile = ParseBool(environment, "send_verify_extra_file", true);
        kAndroidLRUCount = ParseInt(environment, "android_lru_count", 20);
        kIPhoneLRUCount = ParseInt(environment, "iphone_lru_count", 15);
        kBattleLogger = ParseBool(environment, "battle_logger", true);
        // The exception: without its key the host keeps the value it already has.
        kMediaContentHost = ParseString(environment, "media_content_host", kMediaContentHost);
    });
}

std::string& Settings::kScriptStandalonePath() {
    std::optional<std::string>& path = StandalonePath();
    // Fills only an empty cache. A path that a caller assigns through the returned reference
    // therefore stays until the shutdown.
    if (!path) {
        path = Base::JoinPath(Engine::CurrentHost().Folders().persistent, "debug");
    }
    return *path;
}

// Asks the current host at each call, as do the functions below, so nothing here needs resetting
// between runs.
std::string Settings::kResourceExternalPath() {
    return Engine::CurrentHost().Folders().persistent + "/data/";
}

std::string Settings::kResourceInstallPath() {
    return Engine::CurrentHost().Folders().packaged;
}

std::string Settings::kResourceLogAssetBundleOrderPath() {
    return BesideDataFolder(kResourceLogAssetBundleOrderFile);
}

std::string Settings::kResourceLogDirectBundleOrderPath() {
    return BesideDataFolder(kResourceLogDirectBundleOrderFile);
}

}  // namespace Ilvo
