#include "resources/file_system/task_downloads.h"

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "core/files/file_helper.h"
#include "engine/host/web_request.h"
#include "engine/loop/time.h"
#include "resources/file_system/file_system.h"
#include "resources/resource_hooks.h"

namespace Framework::FileSys {
namespace {

constexpr float kStallSeconds = 5;
constexpr int kPartialContent = 206;
constexpr int kFirstErrorStatus = 400;

std::string StepFailure(int step, const std::string& url, const std::exception& failure) {
    return fmt::format("RemoteRequest(Step{}) Failed: {} -> {}", step, url, failure.what());
}

void ReportSpeed(std::size_t bytes, double seconds) {
    const auto speed = static_cast<float>(bytes / 1024) / static_cast<float>(seconds);
    Ilvo::ResourceHooks::Get().reportJson("GAME", "c_cdndownload_speed", "speed_kbs", Base::FormatNumber(speed));
}

}  // namespace

Engine::Task HttpDownLoad::Start(FileSessionPtr session, Handler onProgress, Handler onSuccess, Handler onError) {
    m_done = false;
    m_givenUp = false;
    m_totalLength = Base::Require(session, "the session").size;
    const std::vector<std::string> urls = session->urls;
    for (const std::string& url : urls) {
        for (int attempt = 0; attempt < MAX_TRY_TIMES && !m_done && !m_givenUp; ++attempt) {
            Engine::Task once = TryAddress(session, url, onProgress);
            co_await std::move(once);
            m_buffer = std::string();
        }
    }
    if (const Handler& handler = m_done ? onSuccess : onError) {
        handler(*session);
    }
}

Engine::Task HttpDownLoad::TryAddress(FileSessionPtr session, std::string url, Handler onProgress) {
    session->error.reset();
    DropBuffer();
    try {
        TakeLeftover(*session);
    } catch (const std::exception& failure) {
        session->error = StepFailure(1, url, failure);
        m_givenUp = true;
    }
    if (m_done || m_givenUp) {
        co_return;
    }
    Engine::Task receiving = Receive(session, url, onProgress);
    co_await std::move(receiving);
    if (m_done && FileHelper::CalcFileMd5(session->tempPath()) != session->md5) {
        Base::RemoveFile(session->tempPath());
        m_done = false;
    }
}

void HttpDownLoad::TakeLeftover(const FileSession& session) {
    const std::string path = session.tempPath();
    if (m_totalLength == 0) {
        // No server has a byte to send for it.
        Base::WriteBytes(path, "");
    }
    if (!Base::FileExists(path)) {
        return;
    }
    const auto length = static_cast<std::int64_t>(std::filesystem::file_size(path));
    if (length < m_totalLength) {
        m_buffer = Base::ReadBytes(path);
        m_fileLength = std::ssize(m_buffer);
    } else if (length == m_totalLength && FileHelper::CalcFileMd5(path) == session.md5) {
        m_fileLength = length;
        m_done = true;
    } else {
        Base::RemoveFile(path);
        if (length > m_totalLength) {
            throw Base::FileError(fmt::format("\"{}\" is longer than {} bytes", path, m_totalLength));
        }
    }
}

Engine::Task HttpDownLoad::Receive(FileSessionPtr session, std::string url, Handler onProgress) {
    const auto request = Engine::WebRequest::Get(url);
    request->SetHeader("Range", fmt::format("bytes={}-", m_fileLength));
    request->Send();
    const double started = Engine::Time::Real();
    std::size_t consumed = 0;
    for (float stalled = 0;; stalled += Engine::Time::UnscaledDelta()) {
        // Asked first, so that no byte can arrive between the last read and the end.
        const bool ended = request->IsDone();
        if (FileSystem::needInterruptDownload) {
            session->error = "Interrupted";
            m_givenUp = true;
            co_return;
        }
        if (ended && request->Error()) {
            session->error = request->Error();
            Base::RemoveFile(session->tempPath());
            DropBuffer();
            co_return;
        }

        const std::string bytes = request->Body(consumed);
        if (!bytes.empty() && request->Status() < kFirstErrorStatus) {
            if (consumed == 0 && request->Status() != kPartialContent) {
                DropBuffer();
            }
            consumed += bytes.size();
            stalled = 0;
            try {
                Append(*session, bytes);
            } catch (const std::exception& failure) {
                session->error = StepFailure(2, url, failure);
            }
        } else if (stalled >= kStallSeconds) {
            session->error = "timeout";
        }

        if (m_done) {
            ReportSpeed(consumed, Engine::Time::Real() - started);
        }
        if (consumed > 0) {
            session->downloadBytes = m_fileLength;
            if (onProgress) {
                onProgress(*session);
            }
        }
        if (ended || m_done || session->error) {
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void HttpDownLoad::Append(const FileSession& session, std::string_view bytes) {
    if (m_fileLength + std::ssize(bytes) > m_totalLength) {
        throw std::length_error(fmt::format("The body is longer than {} bytes", m_totalLength));
    }
    m_buffer += bytes;
    m_fileLength = std::ssize(m_buffer);
    if (m_fileLength == m_totalLength) {
        Base::WriteBytes(session.tempPath(), m_buffer);
        m_done = true;
    }
}

void HttpDownLoad::DropBuffer() {
    m_buffer.clear();
    m_fileLength = 0;
}

Engine::Task SimpleDownloader::Start(std::string url, std::string filePath, std::string md5) {
    errorType = e_DownLoadErrorType::NONE;
    error.reset();
    done = false;
    FileHelper::CreateDirectoriesByPath(filePath);
    Base::RemoveFile(filePath);

    const auto request = Engine::WebRequest::Get(url);
    request->SaveTo(filePath);
    request->Send();
    while (!request->IsDone()) {
        downloadProgress = request->Progress();
        co_await Engine::NextFrame{};
    }
    if (FileHelper::CalcFileMd5(filePath) != md5) {
        errorType = e_DownLoadErrorType::MD5_ERROR;
        error = "md5Error";
        co_return;
    }
    co_await Engine::NextFrame{};
    done = true;
}

}  // namespace Framework::FileSys
