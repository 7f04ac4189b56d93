/*
 * Locates the main expansion file on external storage and replaces it from the content network.
 * PreUpdate reads a small text record and keeps its MD5 and length in static fields; DoUpdateOBB
 * then downloads the file, checks it against that MD5 and copies it into place, so PreUpdate must
 * come first. Failures reach the caller through the error callback, with the name of the stage.
 * Where there is no external storage, both end without calling it.
 */
#include "resources/expansion/obb.h"

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "core/files/file_helper.h"
#include "core/logging/c_logger.h"
#include "engine/host/app_info.h"
#include "engine/host/host.h"
#include "resources/file_system/file_system.h"
#include "resources/file_system/task_downloads.h"

namespace Torvik::GooglePlay {
namespace {

using Engine::NextFrame;
using Framework::FileSys::FileHelper;
using Framework::FileSys::FileSession;
using Framework::FileSys::FileSystem;
using Framework::Log::CLogger;

constexpr const char* kRecordStage = "remote_obb";
constexpr const char* kDownloadStage = "downloading obb";
constexpr const char* kRecordFormatError = "OBB Manager Read Remote Obb File Format Error,need: [MD5]|[FILE_LENGTH]";

void Fail(const ObbManager::ErrorCallback& onError, const char* stage, const std::string& message) {
    if (onError) {
        onError(stage, message);
    }
}

/// Verifies the downloaded file and moves it to `mainPath`. Empty, or else why it is not there.
std::string Install(const FileSession& session, const std::string& mainPath) try {
    const std::string md5 = FileHelper::CalcFileMd5(session.tempPath());
    // The comparison is exact, so the record's MD5 must use the same letter case as CalcFileMd5.
    if (md5 != session.md5) {
        return fmt::format("Check MD5 failed: {} [{}|-] [{}|{}]", session.name, md5, session.md5, session.size);
    }
    // A copy, since external storage is another volume.
    std::string error;
    FileHelper::Copy(session.tempPath(), mainPath, error);
    // The download is deleted only once the copy has reported no error.
    if (error.empty()) {
        Base::RemoveFile(session.tempPath());
    }
    return error;
} catch (const std::exception& failure) {
    // Turned into text, so that DoUpdateOBB reports an exception in the same way as a failed
    // check.
    return failure.what();
}

}  // namespace

std::string ObbHelper::ObbPackage() {
    return Engine::CurrentApp().identifier;
}

int ObbHelper::ObbVersion() {
    // Only the part before the first dot counts: "3.12.0" gives 3, so versions that differ after
    // it share a file name.
    return Base::Parse<int>(Base::Split(Engine::CurrentApp().version, ".").front());
}

ObbHelper::Path ObbHelper::GetExpansionFilePath() {
    const std::string& storage = Engine::CurrentHost().Folders().external;
    return storage.empty() ? Path() : fmt::format("{}/Android/obb/{}", storage, ObbPackage());
}

std::string ObbHelper::GetOBBFileName(const std::string& prefix) {
    return fmt::format("{}.{}.{}.obb", prefix, ObbVersion(), ObbPackage());
}

ObbHelper::Path ObbHelper::GetOBBPackagePath(const Path& expansionFilePath, const std::string& prefix, bool) {
    // A missing path and an empty one are treated alike, and the dereference is reached only when
    // there is text. For prefix "main", version 3 and package com.example.game, the name added is
    // "main.3.com.example.game.obb".
    return expansionFilePath.value_or("").empty() ? Path() : *expansionFilePath + "/" + GetOBBFileName(prefix);
}

std::string ObbManager::TEMP_OBB_ROOT() {
    // LOCAL_ROOT must end in a separator, as none is added here.
    return FileSystem::LOCAL_ROOT() + "TempOBB/";
}

bool ObbManager::IsObbExist() {
    const ObbHelper::Path path = ObbHelper::GetMainOBBPath();
    if (!path) {
        CLogger::LogError("ObbHelper.GetExpansionFilePath Error,Mount Failed");
        return false;
    }
    // Tests presence only; the content is not compared with any MD5.
    const bool exists = Base::FileExists(*path);
    CLogger::Log(fmt::format("Check OBB Path:{},result:{}", *path, exists));
    return exists;
}

bool ObbManager::TryGetLocalObbPath(ObbHelper::Path& path) {
    path = ObbHelper::GetMainOBBPath();
    // True means that the path can be named, not that a file is there.
    return path.has_value();
}

Engine::Task ObbManager::PreUpdate(ErrorCallback onError) {
    if (!ObbHelper::GetMainOBBPath()) {
        co_return;
    }
    CDN_REMOTE_ROOT_FILE_URLS = FileSystem::GetRemoteResUrls(Base::FileStem(ObbHelper::GetMainOBBName()) + ".txt");
    co_await NextFrame{};

    std::string record;
    std::string error;
    // Captures by reference, which holds because both strings live in this coroutine's frame until
    // the read has been awaited.
    const auto keep = [&](const std::string& text, const std::string& failure) {
        record = text;
        error = failure;
    };
    Engine::Task reading = FileHelper::ReadAllText(CDN_REMOTE_ROOT_FILE_URLS, keep);
    co_await std::move(reading);
    if (record.empty()) {
        Fail(onError, kRecordStage, error);
        co_return;
    }

    const std::vector<std::string> fields = Base::Split(record, "|");
    // A count other than two is logged, but only a missing or unreadable length stops the update:
    // "x|100|y" is still taken as x and 100.
    if (fields.size() != 2) {
        CLogger::LogError(kRecordFormatError);
    }
    const auto length = fields.size() < 2 ? std::nullopt : Base::TryParse<std::int64_t>(fields[1]);
    if (!length) {
        Fail(onError, kRecordStage, kRecordFormatError);
        co_return;
    }
    // Stored only after the length has parsed, so a bad record leaves the previous MD5 and length
    // in place.
    CDN_REMOTE_MD5 = fields[0];
    CDN_REMOTE_FILELENGTH = *length;
    co_await NextFrame{};
}

Engine::Task ObbManager::DoUpdateOBB(Framework::FileSys::ProgressCallback onProgress, ErrorCallback onError) {
    const std::string name = ObbHelper::GetMainOBBName();
    Base::CreateFolders(TEMP_OBB_ROOT());
    Base::RemoveFile(TEMP_OBB_ROOT() + name);
    const ObbHelper::Path mainPath = ObbHelper::GetMainOBBPath();
    if (!mainPath) {
        co_return;
    }

    const auto session = std::make_shared<FileSession>(0, FileSystem::GetRemoteResUrls(name), name,
                                                       CDN_REMOTE_FILELENGTH, CDN_REMOTE_MD5);
    const auto report = [&](const FileSession& file) {
        if (onProgress) {
            onProgress(Framework::FileSys::UpdatePhase::kDownloading, file.Progress(), file.Progress(), 1, 0, file.size,
                       file.downloadBytes);
        }
    };
    const auto download = std::make_shared<Framework::FileSys::HttpDownLoad>();
    Engine::Task fetching = download->Start(session, report, nullptr, nullptr);
    co_await std::move(fetching);

    // An empty string means success from here on. Install runs only if the download is done;
    // otherwise the session's own error is reported.
    const std::string error = download->done() ? Install(*session, *mainPath) : session->ErrorText();
    if (!error.empty()) {
        Fail(onError, kDownloadStage, error);
        co_return;
    }
    // Reached only after a successful install; a failure returns above and leaves the folder.
    std::filesystem::remove_all(TEMP_OBB_ROOT());
    co_await NextFrame{};
    co_await NextFrame{};
}

}  // namespace Torvik::GooglePlay
