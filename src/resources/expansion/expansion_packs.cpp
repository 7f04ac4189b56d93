/*
 * Takes expansion packs from a table of names, addresses and MD5s to installed files. The main
 * thread fills the table and starts tasks, which the downloader knows by MD5. When a task ends,
 * the downloader's thread looks up the pack by that MD5, installs the file or starts the task
 * again, and passes the final result to the main thread as an event. Both threads use the table,
 * so it is locked for each access and the work is done on copies.
 */
#include "resources/expansion/expansion_packs.h"

#include <algorithm>

#include "base/file_writer.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/dispatch/expansion_pack_main_thread_task.h"
#include "core/events/game_event_manager.h"
#include "core/files/file_helper.h"
#include "resources/file_system/file_system.h"

namespace Framework::FileSys {
namespace {

using Torvik::NetworkDownloader::DownloadTaskStatus;

/// The downloader knows a pack by its MD5, which it takes in lower case only.
std::string TaskKeyOf(const ExpansionPackInfo& pack) {
    return Base::ToLower(pack.md5);
}

std::string InstalledPathOf(const ExpansionPackInfo& pack) {
    return Base::JoinContained(ExpansionPackSystem::LOCAL_ROOT(), pack.name);
}

/// If this fails, an older pack of that name is still there.
void Install(const std::string& downloaded, const ExpansionPackInfo& pack) {
    const std::string destination = InstalledPathOf(pack);
    // The name may contain folders: "voice/en.pak" needs "voice" to exist before the file can move
    // there.
    FileHelper::CreateDirectoriesByPath(destination);
    Base::ReplaceFile(downloaded, destination);
}

/// Never destroyed: the application's shutdown stops its thread.
std::shared_ptr<ExpansionPackSystem>& TheSystem() {
    static auto& system = *new std::shared_ptr<ExpansionPackSystem>;
    return system;
}

}  // namespace

std::string ExpansionPackSystem::LOCAL_ROOT() {
    return FileSystem::LOCAL_ROOT();
}

std::string ExpansionPackSystem::TEMP_LOCAL_ROOT() {
    return FileSystem::TEMP_LOCAL_ROOT();
}

void ExpansionPackSystem::Init() {
    if (m_downloadManager) {
        return;
    }
    m_downloadManager = std::make_unique<Downloader>(TEMP_LOCAL_ROOT());
    // Not a method delegate: that would let the downloader's thread become this object's last owner.
    m_downloadManager->TaskEndEvent += [this](Downloader& downloader, const Downloader::TaskEndArgs& args) {
        OnDownloadTaskEnd(downloader, args.TaskInfo);
    };
    ExpansionPackMainThreadTask::Init();
}

ExpansionPackSystem::Downloader& ExpansionPackSystem::GetDownloader() const {
    return Base::Require(m_downloadManager, "until Init, the expansion packs' downloader");
}

ExpansionPackSystem::Packs ExpansionPackSystem::PackInfoDict() const {
    const std::lock_guard lock(m_lock);
    return m_packs;
}

// The downloader's tasks stay as they are. If a task's pack is missing from the new table, the
// task still runs, but its end is ignored.
void ExpansionPackSystem::SetPackInfoDict(Packs packs) {
    const std::lock_guard lock(m_lock);
    m_packs = std::move(packs);
}

// A copy, because a pointer into the table could dangle once the lock is released and
// SetPackInfoDict replaces the contents.
std::optional<ExpansionPackInfo> ExpansionPackSystem::FindPack(const std::string& packName) const {
    const std::lock_guard lock(m_lock);
    const ExpansionPackInfo* pack = m_packs.Find(packName);
    return pack ? std::optional(*pack) : std::nullopt;
}

void ExpansionPackSystem::AddAllTaskToDownloadManager() {
    for (const auto& [name, pack] : PackInfoDict()) {
        GetDownloader().AddTask(TaskKeyOf(pack), pack.url);
    }
}

bool ExpansionPackSystem::IsPackInstalled(const std::string& packName, bool deleteIfMd5Error) const {
    const std::optional<ExpansionPackInfo> pack = FindPack(packName);
    if (!pack || !Base::FileExists(InstalledPathOf(*pack))) {
        return false;
    }
    // The table's MD5 may be in either case, hence the loose comparison. On a mismatch the answer
    // is false whether or not the file is deleted.
    const bool matches = Base::EqualsIgnoringCase(FileHelper::CalcFileMd5(InstalledPathOf(*pack)), pack->md5);
    if (!matches && deleteIfMd5Error) {
        Base::RemoveFile(InstalledPathOf(*pack));
    }
    return matches;
}

bool ExpansionPackSystem::StartDownload(const std::string& packName, bool quiet, bool retry, bool autoSpeedLimit) {
    const std::optional<ExpansionPackInfo> pack = FindPack(packName);
    return pack && GetDownloader().StartTask(TaskKeyOf(*pack), quiet, retry, autoSpeedLimit);
}

void ExpansionPackSystem::PauseAllTask() {
    GetDownloader().PauseAllTask(true);
}

bool ExpansionPackSystem::GetDownloadingInfo(const std::string& packName, TaskInfo& info) const {
    // Cleared first, so that a caller who reuses the struct finds no values of another pack in it
    // after a false.
    info = {};
    const std::optional<ExpansionPackInfo> pack = FindPack(packName);
    return pack && GetDownloader().FindTask(TaskKeyOf(*pack), info);
}

void ExpansionPackSystem::RaiseDownloadEndEvent(const std::string& packName, bool succeeded, ErrorCode errorCode) {
    DownloadEndEvent(*this, {packName, succeeded, errorCode});
}

void ExpansionPackSystem::OnDownloadTaskEnd(Downloader& downloader, const TaskInfo& task) {
    const Packs packs = PackInfoDict();
    // The task carries the lower-case key from AddTask, so the pack's MD5 goes through TaskKeyOf
    // as well; compared raw, one written in upper case would never match.
    const auto found = std::ranges::find(packs, task.md5, [](const auto& named) { return TaskKeyOf(named.second); });
    if (found == packs.end()) {
        return;
    }
    const ExpansionPackInfo& pack = found->second;
    ErrorCode errorCode = task.errorCode;
    // An exception from Install becomes an IOError, so a failed move is retried just as a failed
    // download is.
    if (task.status == DownloadTaskStatus::Finished && !Base::Guarded([&] { Install(task.localPath, pack); })) {
        errorCode = ErrorCode::IOError;
    }
    const bool mayPass = errorCode == ErrorCode::NetworkError || errorCode == ErrorCode::IOError;
    // If StartTask accepts, nothing is reported yet. If it refuses, a quiet task ends here, while
    // any other goes on to the event below. Codes other than these two, Success included, are
    // reported at once.
    if (mayPass && (downloader.StartTask(task.md5, task.quiet_mode, true, true) || task.quiet_mode)) {
        return;
    }
    // The weak pointer lets the system go while this call waits, and the event is then dropped.
    // The name is copied because `packs` ends with this method.
    ExpansionPackMainThreadTask::RunAsync([owner = weak_from_this(), name = pack.name, errorCode] {
        if (const auto self = std::static_pointer_cast<ExpansionPackSystem>(owner.lock())) {
            self->RaiseDownloadEndEvent(name, errorCode == ErrorCode::Success, errorCode);
        }
    });
}

void ExpansionPackUtil::Init() {
    if (!TheSystem()) {
        // It must be made as a shared pointer: otherwise weak_from_this in OnDownloadTaskEnd would
        // be empty and no end would be reported.
        TheSystem() = std::make_shared<ExpansionPackSystem>();
        System().Init();
        System().DownloadEndEvent += &OnDownloadedCallback;
    }
}

ExpansionPackSystem& ExpansionPackUtil::System() {
    return Base::Require(TheSystem(), "until ExpansionPackUtil.Init, the expansion pack system");
}

void ExpansionPackUtil::OnDownloadedCallback(ExpansionPackSystem& /*sender*/,
                                             const ExpansionPackSystem::DownloadEndEventArgs& args) {
    GameEventManager::Instance().SendEvent("C_EXPANSION_PACK_DOWNLOADED_CALLBACK",
                                           {args.id, args.bSucceeded, static_cast<int>(args.errorCode)});
}

void ExpansionPackUtil::StartDownload(const std::string& packName, bool quiet, bool retry, bool autoSpeedLimit) {
    System().StartDownload(packName, quiet, retry, autoSpeedLimit);
}

void ExpansionPackUtil::PauseAllTask() {
    System().PauseAllTask();
}

void ExpansionPackUtil::IsPackInstalled(const std::string& packName, bool deleteIfMd5Error) {
    System().IsPackInstalled(packName, deleteIfMd5Error);
}

DownloadTaskStatus ExpansionPackUtil::GetDownloadingInfo(const std::string& packName) {
    ExpansionPackSystem::TaskInfo info;
    return System().GetDownloadingInfo(packName, info) ? info.status : DownloadTaskStatus::Failed;
}

double ExpansionPackUtil::GetDownloadingProgress(const std::string& packName) {
    ExpansionPackSystem::TaskInfo info;
    // The size check prevents a division by zero. With 50 of 200 bytes finished the result is
    // 0.25.
    const bool isKnown = System().GetDownloadingInfo(packName, info) && info.totalSize > 0;
    return isKnown ? static_cast<double>(info.finishedSize) / static_cast<double>(info.totalSize) : 0;
}

}  // namespace Framework::FileSys
