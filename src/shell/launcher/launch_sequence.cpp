/*
 * Runs the launch as five coroutine steps, one after another, that hand control back a frame at a
 * time while they wait. A derived launcher can replace steps, as the game root does for the SDK
 * and the remote info. The remote-info step must leave a filled `m_remoteInfo`, because the
 * manifest update reads its versions and hosts from it. Progress goes out through `LaunchStatus`;
 * a failed manifest or download goes to `LaunchError`, whose callback starts the next attempt.
 */
#include "core/settings/settings.h"
#include "engine/loop/application.h"
#include "platform/facade/log_statistics.h"
#include "platform/facade/platform_manager.h"
#include "resources/download/download_manager.h"
#include "resources/manager/resource_manager.h"
#include "shell/launcher/byte_text.h"
#include "shell/launcher/download_error_report.h"
#include "shell/launcher/launcher.h"

namespace Ilvo {
namespace {

using Engine::NextFrame;
using Engine::Task;
using Platform::LogStatistics;
using Platform::PlatformManager;

constexpr int kLaunchFrameRate = 30;
constexpr const char* kDevelopmentContentServer = "http://127.0.0.1:8000";

void ReportUpdate(const char* id, const char* key) {
    PlatformManager::GameLogUpdate(id, key, "", "", "");
}

// Goes in a pair with `EndUpdateReports`, which takes the same handler off again, so failed
// downloads are reported only while the update runs.
void BeginUpdateReports() {
    LogStatistics::Instance->Begin("10031000_7", "热更下载资源");
    ReportUpdate("4001", "resource-update-start");
    DownloadManager::errorCallback() += &ReportDownloadError;
}

void EndUpdateReports(std::int64_t bytes) {
    DownloadManager::errorCallback() -= &ReportDownloadError;
    ReportUpdate("4002", "resource-update-success");
    // Doubled braces stand for single ones in the format, so the result is a small JSON object
    // with the size as readable text.
    LogStatistics::Instance->End(fmt::format(R"({{"total_size":"{}"}})", ByteText(static_cast<float>(bytes))));
}

}  // namespace

Task Launcher::LaunchGame() {
    co_await _InitAppConfig();
    co_await _InitSDK();
    co_await _InitRemoteInfo();
    co_await _InitResourceSystem();
    co_await _UpdateVersion();
}

// Tweens have no settings, and no text format looks at the locale, so the frame rate is all that there is to set.
Task Launcher::_InitAppConfig() {
    co_await NextFrame{};
    Engine::Application::SetTargetFrameRate(kLaunchFrameRate);
}

Task Launcher::_InitSDK() {
    ReportStage(EStatus::InitializeSDK);
    // Gives up one frame, so that the stage just reported can be drawn before the launch moves on.
    co_await NextFrame{};
}

Task Launcher::_InitRemoteInfo() {
    ReportStage(EStatus::QueryRemoteVersionInfo);
    co_await NextFrame{};
    m_remoteInfo = std::make_shared<RemoteInfo>();
    m_remoteInfo->versionApp = ResourceManager::Instance().GetVersionApp();
    m_remoteInfo->versionChannel = ResourceManager::Instance().GetVersionChannel();
    m_remoteInfo->versionResource = 2;
    m_remoteInfo->cdns.emplace_back(kDevelopmentContentServer);
}

Task Launcher::_InitResourceSystem() {
    PlatformManager::GameLogEventStart("10030001_8", "检测资源版本更新");
    // Initialised once, outside the loop: a retry repeats only the manifest update.
    ResourceManager::Instance().Init();

    while (true) {
        if (Settings::kResourceEnableUpdate) {
            PlatformManager::GameLogEventStart("10030001_10", "检测资源版本完成");
            ReportStage(EStatus::DownloadResourceManifest);
            co_await NextFrame{};
        }
        // Has three states: empty while the update runs, then true or false. It is shared with the
        // callback, which can therefore still write to it if this coroutine is gone.
        const auto sucessed = std::make_shared<std::optional<bool>>();
        StartManifestUpdate([sucessed](bool ok) { *sucessed = ok; });
        // The wait comes before the check, so at least one frame passes even if the callback ran
        // inside `StartManifestUpdate`.
        do {
            co_await NextFrame{};
        } while (!sucessed->has_value());

        if (sucessed->value_or(false)) {
            co_return;
        }
        PlatformManager::GameLogEventStart("10030001_9", "检测资源版本失败", {"error_code", "NetworkInvalid"});
        // Once the player confirms, the loop starts over with a new, empty result.
        co_await AwaitConfirmation(EErrorCode::NetworkInvalid);
    }
}

void Launcher::StartManifestUpdate(Base::Action<bool> finish) {
    constexpr auto kMode = EResourceManifestUpdateMode::CheckFileName;
    const ValidationProgress progress(this, &Launcher::ReportValidation);
    ResourceManager& resources = ResourceManager::Instance();
    // With updates off, the local manifest is enough and the remote record is not read, so it may
    // be missing. Either branch passes `finish` on once.
    if (!Settings::kResourceEnableUpdate) {
        resources.UpdateLocalManifestAsync(progress, std::move(finish), "cmp", kMode);
        return;
    }
    const RemoteInfo& remote = Base::Require(m_remoteInfo, "the remote version record");
    resources.UpdateRemoteManifestAsync(remote.versionApp, remote.versionChannel, remote.versionResource, remote.cdns,
                                        progress, std::move(finish), remote.manifestURL(),
                                        remote.manifestMD5.value_or(""), ".cmp", kMode);
}

void Launcher::ReportValidation(int checked, int total) {
    const float fraction = total <= 0 ? 0.0f : static_cast<float>(checked) / static_cast<float>(total);
    // The sizes are -1 because validation counts files, not bytes. The fraction is 0 while the
    // total is zero or less; 3 of 12 files give 0.25.
    LaunchStatus(EStatus::ValidateResource, fraction, checked, total, -1, -1, 0);
}

Task Launcher::_UpdateVersion() {
    const int defaultDownloadTaskMax = Settings::kDownloadTaskMax;
    // The limit is doubled for this download only and put back afterwards: a setting of 4 becomes
    // 8 and then 4 again. The old value is kept in a local for that.
    Settings::kDownloadTaskMax = defaultDownloadTaskMax * 2;
    const ResourceDownloadTaskPtr downloading =
        ResourceManager::Instance().DownloadResourcesByGroup(Settings::kResourcePreloadGroup, false, true, true);

    // Read once before the download, so that the reports are ended exactly when they were begun,
    // whatever the task's count says later. With nothing to fetch, neither is sent.
    const bool hasItems = downloading->itemTotal() > 0;
    if (hasItems) {
        BeginUpdateReports();
    }
    Task download = FollowDownload(downloading);
    co_await std::move(download);
    Settings::kDownloadTaskMax = defaultDownloadTaskMax;
    if (hasItems) {
        EndUpdateReports(downloading->sizeTotal());
    }
}

Task Launcher::FollowDownload(ResourceDownloadTaskPtr downloading) {
    // True while an error waits for the player's answer. The task stays in error over many frames,
    // and without this flag each of them would open another dialog. Flag and task are held by the
    // callback too, since it is called after `LaunchError` has returned.
    const auto wait = std::make_shared<bool>(false);
    const Base::Action<bool> retry = [wait, downloading](bool) {
        *wait = false;
        downloading->Retry();
    };
    // An error does not end the loop, only a finished task does. Progress is still reported while
    // the dialog is up.
    while (!downloading->isFinish()) {
        LaunchStatus(EStatus::UpdateResource, downloading->sizeProgress(), downloading->itemDownloaded(),
                     downloading->itemTotal(), downloading->sizeDownloaded(), downloading->sizeTotal(),
                     downloading->speed());
        if (!*wait && downloading->isError()) {
            *wait = true;
            ReportUpdate("4003", "resource-update-fail");
            LaunchError(EErrorCode::DownloadFailed, retry);
        }
        co_await NextFrame{};
    }
}

// `LaunchError` must call back for the `error` given here, or this never ends. The answer's value
// is ignored: any answer means go on. At least one frame passes, even if the callback comes at
// once.
Task Launcher::AwaitConfirmation(EErrorCode error) {
    const auto wait = std::make_shared<bool>(true);
    LaunchError(error, [wait](bool) { *wait = false; });
    do {
        co_await NextFrame{};
    } while (*wait);
}

}  // namespace Ilvo
