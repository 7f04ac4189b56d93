// The game root's remote-info step: which version to fetch, and from which hosts.

#include "base/json.h"
#include "core/files/file_helper.h"
#include "core/settings/settings.h"
#include "platform/facade/log_statistics.h"
#include "platform/facade/platform_manager.h"
#include "platform/sdk_json.h"
#include "resources/file_system/file_system.h"
#include "resources/http/http_client.h"
#include "resources/manager/resource_manager.h"
#include "shell/launcher/game_root.h"
#include "shell/loading_screen/game_updater.h"

namespace {

using Engine::Task;
using Framework::FileSys::FileHelper;
using Framework::FileSys::FileSystem;
using Ilvo::Settings;
using Platform::LogStatistics;
using Platform::PlatformManager;

bool HasScheme(std::string_view address) {
    const std::size_t colon = address.find("://");
    return colon != std::string_view::npos && colon < address.find('/');
}

std::string MediaContentHost() {
    return HasScheme(Settings::kMediaContentHost) ? Settings::kMediaContentHost
                                                  : "https://" + Settings::kMediaContentHost;
}

/// The first of the record's entries, under each host. An entry that is a whole address already needs none.
std::vector<std::string> PrefixHosts(std::vector<std::string> hosts, const std::vector<std::string>& cdns) {
    // An empty list is refused even where the entry would need no host. `at` below throws as well
    // if the record has no entry. `OnHostList` turns either failure into its retry dialog.
    if (hosts.empty()) {
        throw Base::FormatError("the list names no host");
    }
    const std::string& first = cdns.at(0);
    if (HasScheme(first)) {
        return {first};
    }
    // The strings are joined as they are, so the entry must bring its own leading slash: hosts "a"
    // and "b" with the entry "/game" give "a/game" and "b/game".
    for (std::string& host : hosts) {
        host += first;
    }
    return hosts;
}

void FillFixedRecord(Ilvo::RemoteInfo& record) {
    record.versionApp = 1;
    record.versionChannel = 0;
    record.versionResource = 2;
    record.updateMode = Ilvo::AppUpdateMode::IGNORE;
    // This entry has a scheme already, so `PrefixHosts` later returns it unchanged and the hosts
    // it is given do not matter.
    record.cdns = {MediaContentHost() + "/game/android"};
}

/// A player who has chosen the old version asks for the resource number before the installed one.
std::string VersionServiceUrl(const std::string& installed, GameRoot::OldNewType choice) {
    // Pieces after the third are ignored, and fewer than three are refused here, before the
    // indexing below.
    const std::vector<std::string> numbers = Base::Split(installed, ".");
    if (numbers.size() < 3) {
        throw Base::FormatError(fmt::format("The installed version \"{}\" is not three numbers", installed));
    }
    std::string error;
    const std::string pattern = FileHelper::ReadAllText(FileSystem::UPDATE_CONFIG_PLATFORM_TYPE_FILEPATH, error);
    if (!error.empty()) {
        throw std::runtime_error("The version service's address is unknown: " + error);
    }
    const std::int64_t resource = Base::Parse<int>(numbers[2]);
    // The pattern's arguments are the second number, the first and then the resource number. An
    // installed "3.5.12" fills it with 5, 3 and 12, or with 5, 3 and 11 if the player chose the
    // old version.
    return Base::Format(Base::Trim(pattern), Base::Parse<int>(numbers[1]), Base::Parse<int>(numbers[0]),
                        choice == GameRoot::OldNewType::OLD ? resource - 1 : resource);
}

// The answer comes to `OnHostList`, which is still registered because `_RequestCdnUrl` keeps
// waiting while the dialog is up.
void RequestHostsAgain(bool /*confirmed*/) {
    PlatformManager::GetCDNPath();
}

}  // namespace

Task GameRoot::_InitRemoteInfo() {
    ReportStage(EStatus::QueryRemoteVersionInfo);
    // The version goes first: it creates the record and fills in the path that the second step
    // puts under the hosts.
    co_await _RequestRemoteVersion();
    co_await _RequestCdnUrl();
}

Task GameRoot::_RequestRemoteVersion() {
    const std::string installed = Ilvo::ResourceManager::Instance().GetVersionInstall();
    m_updater->versionTxt->SetText(installed);
    PlatformManager::GameLogEventStart("10030001_6", "连接资源服，获取版本号及资源地址");
    // A new record is made before the request, because `OnVersionResponse` writes into it and does
    // not create one.
    m_remoteInfo = std::make_shared<RemoteInfo>();
    if (!Settings::kResourceUseGmVersion) {
        FillFixedRecord(*m_remoteInfo);
        co_return;
    }

    const std::string url = VersionServiceUrl(installed, GetVersionCache());
    Base::LogDebug("remote_res_url: {}", url);
    LogStatistics::Instance->Begin("10031000_3", "请求资源服");
    m_versionAccepted = false;
    // Only `OnVersionResponse` sets the flag, so a missing, empty or unreadable answer counts as a
    // failure. There is no limit on the attempts, but each new one waits until the player has
    // confirmed the dialog. The address is built once and used again.
    while (!m_versionAccepted) {
        Task request = Ilvo::HttpClient::GetTextCoroutine(url, {this, &GameRoot::OnVersionResponse});
        co_await std::move(request);
        if (!m_versionAccepted) {
            Base::LogError("请求中心服版本信息失败!");
            PlatformManager::GameLogEventStart("10030001_7", "请求资源服失败",
                                               {"local", m_updater->versionTxt->GetText()});
            co_await AwaitConfirmation(EErrorCode::NetworkInvalid);
        }
    }
    LogStatistics::Instance->End("");
}

void GameRoot::OnVersionResponse(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return;
    }
    try {
        const auto showVersion = [this] { m_updater->versionTxt->SetText(m_remoteInfo->manifestURL()); };
        Ilvo::ReadRemoteInfo(*text, *m_remoteInfo, *this, showVersion);
        // Set only once the whole answer has been read. If reading throws, the flag stays false
        // and the loop in `_RequestRemoteVersion` asks again.
        m_versionAccepted = true;
        PlatformManager::SetGameResVersion(m_remoteInfo->manifestURL());
    } catch (const std::exception& failure) {
        Base::LogError("解析{}出错{}", *text, failure.what());
    }
}

Task GameRoot::_RequestCdnUrl() {
    // Without a platform there is no SDK to ask, so the configured media host stands in for its
    // list.
    if (!PlatformManager::activePlatform) {
        m_remoteInfo->cdns = PrefixHosts({MediaContentHost()}, m_remoteInfo->cdns);
        co_await Engine::NextFrame{};
        co_return;
    }

    // Kept in a variable because the same handler is needed again to remove it at the end.
    const PlatformManager::Handler hostList(this, &GameRoot::OnHostList);
    // The flag is cleared and the handler registered before the request goes out, so an answer
    // that arrives during the call is neither missed nor wiped out.
    m_hostsAccepted = false;
    PlatformManager::RegistCallBack("getcdn", hostList);
    LogStatistics::Instance->Begin("10031000_4", "请求CDN地址");
    PlatformManager::GetCDNPath();
    PlatformManager::GameLogEventStart("10030001_11", "从SDK获取CDN地址");

    // A bad answer does not end this wait. `OnHostList` shows a dialog that asks the SDK again,
    // and only a usable list sets the flag.
    while (!m_hostsAccepted) {
        co_await Engine::NextFrame{};
    }
    LogStatistics::Instance->End("");
    PlatformManager::RemoveCallBack("getcdn", hostList);
}

void GameRoot::OnHostList(Text message) {
    Base::LogDebug("remote_res_cdn: {}", message);
    // The record's path is gone once it has hosts, so a second answer in the same frame has nothing to prefix.
    if (m_hostsAccepted) {
        return;
    }
    try {
        const std::string hosts = Platform::TextMember(Base::ParseJson(message, "the host list"), "data");
        // Empty pieces are dropped, so "a,,b" names two hosts, and an empty string names none and
        // is refused. The record is assigned only after `PrefixHosts` has returned, so a failure
        // leaves the path in place for the next answer.
        m_remoteInfo->cdns = PrefixHosts(Base::Split(hosts, ",", Base::EmptyPieces::Drop), m_remoteInfo->cdns);
    } catch (const std::exception& failure) {
        Base::LogError("{} 解析cdn地址错误 {}", message, failure.what());
        PlatformManager::GameLogEventStart("10030001_13", "从SDK获取CDN地址失败", {"error", failure.what()});
        // This returns while the dialog is still up; its button calls `RequestHostsAgain`.
        LaunchError(EErrorCode::NetworkInvalid, &RequestHostsAgain);
        return;
    }
    m_hostsAccepted = true;
    // An SDK may try again by itself, while the dialog about its last answer is still up.
    if (m_updater->dialogRoot && m_updater->dialogRoot->IsActiveSelf()) {
        m_updater->CloseDialog();
    }
    PlatformManager::GameLogEventStart("10030001_12", "从SDK获取CDN地址成功", {"result", message});
}
