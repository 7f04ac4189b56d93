#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/loop/task.h"
#include "resources/file_system/file_session.h"

// Downloads that run as tasks on the main thread. Each object is owned by a shared pointer, and serves one at a time.
namespace Framework::FileSys {

/// Fetches a session's file into memory, and writes it to the session's `tempPath` once it is whole. A shorter file
/// that lies there is continued. A try is given up after five seconds of frames without a byte.
class HttpDownLoad final : public Base::Object {
public:
    using Handler = Base::Action<FileSession&>;

    /// For each address.
    static constexpr int MAX_TRY_TIMES = 3;

    /// Ends by calling either `onSuccess` or `onError`. Any handler may be empty.
    Engine::Task Start(FileSessionPtr session, Handler onProgress, Handler onSuccess, Handler onError);

    [[nodiscard]] std::int64_t totalLength() const noexcept { return m_totalLength; }
    /// What the current try holds so far.
    [[nodiscard]] std::int64_t fileLength() const noexcept { return m_fileLength; }
    /// The file is at `tempPath`, and has the right MD5.
    [[nodiscard]] bool done() const noexcept { return m_done; }

private:
    Engine::Task TryAddress(FileSessionPtr session, std::string url, Handler onProgress);
    Engine::Task Receive(FileSessionPtr session, std::string url, Handler onProgress);
    void TakeLeftover(const FileSession& session);
    void Append(const FileSession& session, std::string_view bytes);
    void DropBuffer();

    std::int64_t m_totalLength = 0;
    std::int64_t m_fileLength = 0;
    std::string m_buffer;
    bool m_done = false;
    /// Another try would fare no better.
    bool m_givenUp = false;
};

/// Fetches one address straight into a file, and checks its MD5.
class SimpleDownloader final : public Base::Object {
public:
    enum class e_DownLoadErrorType : std::int32_t { NONE = 0, NETWORK_ERROR = 1, MD5_ERROR = 2 };

    /// `md5` is in upper case. A failed request shows as `MD5_ERROR` too, since it leaves no matching file.
    Engine::Task Start(std::string url, std::string filePath, std::string md5);

    float downloadProgress = 0;
    bool done = false;
    std::optional<std::string> error;
    e_DownLoadErrorType errorType = e_DownLoadErrorType::NONE;
};

}  // namespace Framework::FileSys
