#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/file_writer.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/files/file_helper.h"
#include "core/logging/c_logger.h"
#include "engine/host/host.h"
#include "engine/loop/time.h"
#include "resources/file_system/file_system.h"
#include "resources/file_system/task_downloads.h"
#include "resources/resource_hooks.h"

namespace Framework::FileSys {
namespace {

using Engine::NextFrame;
using Ilvo::ResourceHooks;
using Log::CLogger;
using ManifestPtr = std::shared_ptr<FileManifest>;

constexpr const char* kTrack = "GAME";
/// The share of the progress bar that the asset map takes.
constexpr float kAssetMapShare = 0.2f;

/// The time that a long walk may take out of one frame.
class TimeSlice {
public:
    [[nodiscard]] bool IsOver() const { return Engine::Time::Real() - m_began > kSeconds; }

private:
    static constexpr double kSeconds = 0.02;
    double m_began = Engine::Time::Real();
};

void Fail(const ErrorCallback& onError, int phase, const std::string& message) {
    if (onError) {
        onError(phase, message);
    }
}

/// False if `step` throws, which is then reported as an error of `phase`.
template <class Step>
bool Attempt(const ErrorCallback& onError, int phase, const Step& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Fail(onError, phase, failure.what());
        return false;
    }
}

void ReportAssetMap(const ProgressCallback& onProgress, float progress) {
    if (onProgress) {
        onProgress(UpdatePhase::kBuildAsset, progress, 0, 0, 0, 0, 0);
    }
}

void ReportFunnel(const char* event) {
    ResourceHooks::Get().reportJson(kTrack, event, "platform", Engine::CurrentHost().Device().operatingSystem);
}

void ReportInitStep(int step, double began) {
    const std::string event = fmt::format("game_init_step_{}", step);
    const std::string seconds = Base::FormatNumber(static_cast<float>(Engine::Time::Real() - began));
    const struct mallinfo2 memory = mallinfo2();
    ResourceHooks::Get().reportJson3(kTrack, event, "total_usage", Base::FormatNumber(memory.uordblks + memory.hblkhd),
                                     "heap_usage", Base::FormatNumber(memory.uordblks), "cost_time", seconds);
    Base::LogDebug("{} cost: {}", event, seconds);
}

/// Deletes every file of the persistent folder if it holds the marker. The folders stay, and no link is followed.
void ClearIfForced() {
    const std::filesystem::path marker = FileSystem::LOCAL_ROOT() + "forceclear";
    if (!Base::FileExists(marker)) {
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FileSystem::LOCAL_ROOT())) {
        if (entry.path() != marker && (entry.is_symlink() || !entry.is_directory())) {
            files.push_back(entry.path());
        }
    }
    // Last, so that a clear that is cut short is done again: it may have left a catalogue without its files.
    files.push_back(marker);
    for (const std::filesystem::path& file : files) {
        std::filesystem::remove(file);
    }
}

/// Empty if the file cannot be read.
std::string TextOrEmpty(const std::string& path) {
    std::string error;
    return FileHelper::ReadAllText(path, error);
}

/// Throws for what is not a whole catalogue, such as an error page or a file cut short, and for an entry that could
/// not be stored inside its folder.
ManifestPtr ParseManifest(std::string_view text, FileLocate locate, std::string_view fileName) {
    auto manifest = std::make_shared<FileManifest>();
    if (!manifest->LoadFromText(text, locate)) {
        throw Base::FormatError(fmt::format("\"{}\" has no {}", fileName, FileManifest::END_FILE_LIST_SIGN));
    }
    for (const auto& [name, entry] : manifest->resources()) {
        std::ignore = entry->targetPath();
    }
    return manifest;
}

ManifestPtr ParseRemoteManifest(std::string_view text) {
    return ParseManifest(text, FileLocate::Remote, FileSystem::REMOTE_RES_FILE_NAME());
}

/// A package without a catalogue has no bundles of this kind.
ManifestPtr ReadPackageManifest() {
    const std::string text = TextOrEmpty(FileSystem::PACKAGE_FILES_MD5_PATH());
    return text.empty() ? std::make_shared<FileManifest>()
                        : ParseManifest(text, FileLocate::Package, FileSystem::FILES_MD5_NAME);
}

/// A damaged copy is deleted, so that the next update fetches the catalogue again.
ManifestPtr ReadSavedRemoteManifest(const std::string& path) {
    const std::string text = Base::ReadText(path);
    try {
        return ParseRemoteManifest(text);
    } catch (const std::exception&) {
        Base::RemoveFile(path);
        throw;
    }
}

std::string LegacyManifestPath() {
    return FileSystem::LOCAL_ROOT() + FileSystem::FILES_MD5_NAME;
}

/// Null if there is none.
ManifestPtr ReadLocalManifest(bool& isLegacy) {
    if (const std::string path = FileSystem::LOCAL_FILES_MD5_PATH(); Base::FileExists(path)) {
        const std::string text = Base::ReadText(path);
        try {
            return ParseManifest(text, FileLocate::Local, FileSystem::LOCAL_RES_FILE_NAME());
        } catch (const std::exception&) {
            // Without its number, the next update reads the remote catalogue again and finds the files that are here.
            Base::RemoveFile(FileSystem::LOCAL_BUILD_NO_PATH());
            Base::RemoveFile(path);
            throw;
        }
    }
    if (!Base::FileExists(LegacyManifestPath())) {
        return nullptr;
    }
    auto manifest = std::make_shared<FileManifest>();
    manifest->LoadFromOldVersion(Base::ReadText(LegacyManifestPath()), FileLocate::Local);
    isLegacy = true;
    return manifest;
}

/// Gives a file of the old layout its stored name. False if it is missing or damaged: a stored copy without its old
/// file is not kept either.
bool MigrateFile(BundleFileInfo& entry) {
    const std::string source = Base::JoinContained(FileSystem::LOCAL_ROOT(), entry.name);
    entry.name = Base::ReplaceAll(entry.name, "/", "_");
    const std::string destination = entry.targetPath();
    if (!Base::FileExists(source)) {
        return false;
    }
    if (!Base::FileExists(destination)) {
        const std::string cached = FileHelper::ReadFileMd5Cache(source);
        if ((cached.empty() ? FileHelper::CalcFileMd5(source) : cached) == entry.md5) {
            Base::ReplaceFile(source, destination);
        }
    }
    FileHelper::RawDeleteFileMd5Cache(source);
    Base::RemoveFile(source);
    return Base::FileExists(destination);
}

ManifestPtr MigrateLegacyFiles(const FileManifest& legacy) {
    auto kept = std::make_shared<FileManifest>();
    for (const auto& named : legacy.resources()) {
        Base::Guarded([&] {
            if (MigrateFile(*named.second)) {
                kept->AddBundleFile(named.second);
            }
        });
    }
    Base::WriteAtomically(FileSystem::LOCAL_FILES_MD5_PATH(), kept->SerializeToString());
    Base::RemoveFile(LegacyManifestPath());
    return kept;
}

/// Copies a fetched file to its place. False, with the session's error set, if that fails.
bool Install(FileSession& session) {
    Base::LogDebug("success download: {}", session.name);
    std::string error;
    FileHelper::Copy(session.tempPath(), session.targetPath(), error);
    if (!error.empty()) {
        session.error = error;
        return false;
    }
    // The folder stays: expansion packs are downloaded into it too.
    Base::RemoveFile(session.tempPath());
    return true;
}

/// A copy, which a walk can keep across frames whatever is merged meanwhile.
std::vector<BundleFileInfoPtr> EntriesOf(const FileManifest& manifest) {
    std::vector<BundleFileInfoPtr> entries;
    for (const auto& [name, entry] : manifest.resources()) {
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

Engine::Task FileSystem::PreUpdate(ErrorCallback onError) {
    m_mergedResNo.reset();
    m_localInvalids.clear();
    m_replacedFiles.clear();
    downloadSessions.clear();
    extractSessions.clear();
    if (!Attempt(onError, UpdatePhase::kReadLocalMd5, ClearIfForced)) {
        co_return;
    }
    co_await NextFrame{};

    LOCAL_RES_NO = Base::TryParse<int>(TextOrEmpty(LOCAL_BUILD_NO_PATH())).value_or(0);
    co_await NextFrame{};

    const auto readPackage = [&] { m_manifest = ReadPackageManifest(); };
    if (!Attempt(onError, UpdatePhase::kReadPackageMd5, readPackage)) {
        co_return;
    }
    co_await NextFrame{};

    ManifestPtr local;
    bool isLegacy = false;
    if (LOCAL_RES_NO > 0 &&
        !Attempt(onError, UpdatePhase::kReadLocalMd5, [&] { local = ReadLocalManifest(isLegacy); })) {
        co_return;
    }
    co_await NextFrame{};

    if (isLegacy) {
        if (!Attempt(onError, UpdatePhase::kReadLocalMd5, [&] { local = MigrateLegacyFiles(*local); })) {
            co_return;
        }
        co_await NextFrame{};
    }

    if (CHECK_VERSION && REMOTE_RES_NO != LOCAL_RES_NO) {
        Engine::Task merging = MergeRemoteManifest(local, onError);
        co_await std::move(merging);
        if (!m_mergedResNo) {
            co_return;
        }
        co_await ValidateResource();
    } else if (local) {
        m_manifest->Merge(*local);
    }
    Plan();
}

Engine::Task FileSystem::MergeRemoteManifest(ManifestPtr local, ErrorCallback onError) {
    Base::LogDebug("LOCAL:{}  PACKAGE:{}  REMOTE:{}", LOCAL_RES_NO, PACKAGE_RES_NO, REMOTE_RES_NO);
    const int number = REMOTE_RES_NO;
    const std::string savedPath = LOCAL_ROOT() + LOCAL_REMOTE_RES_FILE_NAME();
    const bool isSaved = Base::FileExists(savedPath);
    std::string text;
    std::string error;
    if (!isSaved) {
        const auto keep = [&](const std::string& read, const std::string& failure) {
            text = read;
            error = failure;
        };
        Engine::Task reading = FileHelper::ReadAllText(GetRemoteResUrls(REMOTE_RES_FILE_NAME()), keep);
        co_await std::move(reading);
    }

    ManifestPtr remote;
    const auto load = [&] {
        if (!error.empty()) {
            throw std::runtime_error(error);
        }
        remote = isSaved ? ReadSavedRemoteManifest(savedPath) : ParseRemoteManifest(text);
        if (!isSaved) {
            Base::WriteAtomically(savedPath, text);
        }
    };
    if (!Attempt(onError, UpdatePhase::kReadRemoteMd5, load)) {
        co_return;
    }
    if (local) {
        local->Merge(*remote);
        m_localInvalids = local->resourceInvalids();
    }
    co_await NextFrame{};

    m_manifest->Merge(local ? *local : *remote);
    m_mergedResNo = number;
}

void FileSystem::Plan() {
    bool isLatest = true;
    GatherDownloadAndExtractRequests(downloadSessions, extractSessions, m_mergedResNo.has_value(), isLatest);
    if (m_mergedResNo && isLatest) {
        // In this order, the number on the disk always has its catalogue.
        CommitResourceNumber(*m_mergedResNo);
        Base::RemoveFile(LOCAL_FILES_MD5_PATH());
        LOCAL_RES_NO = *m_mergedResNo;
    }
}

void FileSystem::CommitResourceNumber(int number) {
    Base::WriteAtomically(LOCAL_BUILD_NO_PATH(), Base::FormatNumber(number));
    for (const std::string& path : std::exchange(m_replacedFiles, {})) {
        Base::Guarded([&] { Base::RemoveFile(path); });
    }
}

Engine::Task FileSystem::ValidateResource() {
    std::vector<BundleFileInfoPtr> entries = Manifest()->resourceInvalids();
    entries.insert(entries.end(), m_localInvalids.begin(), m_localInvalids.end());
    const std::int64_t invalids = std::ssize(entries);
    std::ranges::copy(EntriesOf(*m_manifest), std::back_inserter(entries));

    TimeSlice slice;
    for (std::int64_t index = 0; index < std::ssize(entries); ++index) {
        BundleFileInfo& entry = *entries[index];
        if (index < invalids) {
            if (entry.locate == FileLocate::Local) {
                Base::Guarded([&] { m_replacedFiles.push_back(entry.targetPath()); });
            }
        } else if (!entry.IsOnDevice() && Base::FileExists(entry.targetPath())) {
            entry.locate = FileLocate::Local;
        }
        if (slice.IsOver()) {
            ResourceHooks::Get().validationProgress(ShareOf(index + 1, std::ssize(entries)));
            co_await NextFrame{};
            slice = {};
        }
    }
}

void FileSystem::GatherDownloadAndExtractRequests(Sessions& downloads, Sessions& extractions, bool withDownloads,
                                                  bool& isLatest) {
    const NameList& copyList = Manifest()->copyFileBundleNameList();
    const std::set<std::string> toCopy =
        copyList ? std::set(copyList->begin(), copyList->end()) : std::set<std::string>();
    isLatest = true;
    for (const auto& [name, entry] : m_manifest->resources()) {
        if (withDownloads && entry->locate == FileLocate::Remote) {
            isLatest = false;
            downloads.push_back(std::make_shared<FileSession>(*entry));
        } else if (entry->locate == FileLocate::Package && toCopy.contains(name)) {
            if (Base::FileExists(entry->targetPath())) {
                entry->locate = FileLocate::Local;
            } else {
                extractions.push_back(std::make_shared<FileSession>(*entry));
            }
        }
    }
}

Engine::Task FileSystem::DoUpdate(ProgressCallback onProgress, ErrorCallback onError) {
    const auto errors = std::make_shared<std::string>();
    ReportFunnel("start_res_update");
    Engine::Task downloading = DoFileSessions(downloadSessions, onProgress, errors);
    co_await std::move(downloading);
    if (!errors->empty()) {
        Fail(onError, UpdatePhase::kDownloading, *errors);
        co_return;
    }
    ReportFunnel("complete_res_update");

    ReportFunnel("start_res_unzip");
    Engine::Task extracting = DoFileSessions(extractSessions, onProgress, errors);
    co_await std::move(extracting);
    if (!errors->empty()) {
        Fail(onError, UpdatePhase::kExtracting, *errors);
        co_return;
    }
    ReportFunnel("complete_res_unzip");

    ReportFunnel("start_game_init");
    ReportAssetMap(onProgress, 0);
    const double began = Engine::Time::Real();
    ReportInitStep(0, began);
    ReportInitStep(1, began);
    co_await NextFrame{};
    Engine::Task mapping = BuildAssetMap(onProgress);
    co_await std::move(mapping);
    ReportInitStep(2, began);
    co_await NextFrame{};
    co_await NextFrame{};
    ReportInitStep(5, began);
    co_await NextFrame{};

    if (m_mergedResNo && std::ranges::all_of(EntriesOf(*m_manifest), &BundleFileInfo::IsOnDevice)) {
        CommitResourceNumber(*m_mergedResNo);
    }
    ReportFunnel("complete_game_init");
    co_await NextFrame{};
    downloadSessions.clear();
    co_await NextFrame{};
    co_await NextFrame{};
}

Engine::Task FileSystem::DoFileSessions(Sessions sessions, ProgressCallback onProgress,
                                        std::shared_ptr<std::string> errors) {
    const std::int64_t total = TotalSize(sessions);
    const auto count = static_cast<int>(sessions.size());
    for (int index = 0; index < count; ++index) {
        const FileSessionPtr& session = sessions[index];
        const BundleFileInfoPtr entry = Manifest()->GetFile(session->name);
        if (!entry || entry->locate == FileLocate::Local) {
            continue;
        }
        const float before = ShareOf(TotalSize(std::span(sessions).first(index)), total);
        const auto report = [&](const FileSession& file) {
            if (onProgress) {
                onProgress(UpdatePhase::kDownloading, std::min(before + ShareOf(file.downloadBytes, total), 1.0f),
                           file.Progress(), count, index, file.size, file.downloadBytes);
            }
        };
        const auto download = std::make_shared<HttpDownLoad>();
        Engine::Task fetching = download->Start(session, report, nullptr, nullptr);
        co_await std::move(fetching);
        if (!download->done() || !Install(*session)) {
            CLogger::LogError("failed download: " + session->name);
            *errors += fmt::format("{}:{}\n", session->name, session->ErrorText());
            co_return;
        }
        entry->locate = FileLocate::Local;
    }
}

Engine::Task FileSystem::BuildAssetMap(ProgressCallback onProgress) {
    const std::vector<BundleFileInfoPtr> entries = EntriesOf(*Manifest());
    s_assetInfoMap.clear();
    TimeSlice slice;
    for (std::int64_t index = 0; index < std::ssize(entries); ++index) {
        MapAssetsOf(entries[index]);
        if (slice.IsOver()) {
            ReportAssetMap(onProgress, ShareOf(index + 1, std::ssize(entries)) * kAssetMapShare);
            co_await NextFrame{};
            slice = {};
        }
    }
    ReportAssetMap(onProgress, kAssetMapShare);
    co_await NextFrame{};
}

void FileSystem::MapAssetsOf(const BundleFileInfoPtr& entry) {
    if (!entry->assets) {
        return;
    }
    for (const std::string& path : *entry->assets) {
        if (!s_assetInfoMap.try_emplace(path, std::make_shared<AssetFileInfo>(path, entry)).second) {
            CLogger::LogError(fmt::format("Add asset map faild! bundle: {} asset: {} error: it is mapped already",
                                          entry->name, path));
        }
    }
}

}  // namespace Framework::FileSys
