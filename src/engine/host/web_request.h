#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/http.h"
#include "base/object.h"

namespace Engine {

/// One transfer that runs on a thread of its own while its owner polls it, waits for it or awaits it in a task.
/// Besides HTTP, HTTPS and FTP it reads local files: an absolute path, "file://PATH" or "jar:file://ARCHIVE!/ENTRY",
/// unless the request is `webOnly`, which fetches HTTP and HTTPS and nothing else. Dropping it ends the transfer.
class WebRequest final : public Base::Object {
public:
    [[nodiscard]] static std::shared_ptr<WebRequest> Get(std::string url);
    /// A GET of an address from outside, which reaches no file and no FTP server, not even by a redirect.
    [[nodiscard]] static std::shared_ptr<WebRequest> GetFromWeb(std::string url);
    [[nodiscard]] static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    explicit WebRequest(Base::HttpRequest request) : m_request(std::move(request)) {}

    // These four throw `std::logic_error` once the request has been sent.
    void SetHeader(std::string name, std::string value);
    /// For the whole transfer; 0 is no limit.
    void SetTimeout(float seconds);
    /// The body goes into this file as it arrives, and not into memory.
    void SaveTo(std::string path);
    WebRequest& Send();

    /// Blocks until the request is done, sending it first if need be.
    WebRequest& Wait();
    /// Ends the transfer with a network error, unless it is done.
    void Abort();

    [[nodiscard]] const std::string& Url() const noexcept { return m_request.url; }
    [[nodiscard]] bool IsDone() const noexcept { return m_done; }
    /// Nothing unless the request is done and has failed.
    [[nodiscard]] std::optional<std::string> Error() const;
    /// The server answered with a status of 400 or more. What it sent is the body, and never reaches a file.
    [[nodiscard]] bool IsHttpError() const;
    [[nodiscard]] bool IsNetworkError() const { return Error() && !IsHttpError(); }
    /// 0 until the server has answered.
    [[nodiscard]] int Status() const;
    [[nodiscard]] std::optional<std::string> ResponseHeader(std::string_view name) const;

    [[nodiscard]] std::size_t ReceivedBytes() const noexcept { return m_received; }
    /// From 0 to 1. Stays 0 until the end if the server announces no length.
    [[nodiscard]] float Progress() const;
    /// What has arrived so far, from the byte `offset` on.
    [[nodiscard]] std::string Body(std::size_t offset = 0) const;
    /// The body without its byte-order mark.
    [[nodiscard]] std::string Text() const;

private:
    void RequireUnsent() const;
    void Run(const std::stop_token& stop);
    void Transfer(const std::stop_token& stop);
    void OnHead(const Base::HttpHead& head);
    void OnBody(std::string_view piece);

    Base::HttpRequest m_request;
    std::string m_file;

    mutable std::mutex m_mutex;
    Base::HttpHead m_head;
    std::string m_body;
    std::optional<std::string> m_error;
    std::atomic<std::size_t> m_received = 0;
    std::atomic<bool> m_done = false;

    /// Last, so that it is joined before the rest goes.
    std::jthread m_thread;
};

}  // namespace Engine
