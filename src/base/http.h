#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Blocking HTTP, HTTPS and FTP transfers, for worker threads. No other scheme is ever opened, not even by a
/// redirect. Certificates are always checked, both the chain and the host that they name; nothing is cached, and no
/// credentials are sent unasked.
namespace Base {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name, whatever its case.
[[nodiscard]] std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    /// No Content-Type goes with it unless `headers` has one.
    std::string body;
    /// Asks for the bytes from this offset on. An HTTP server that obliges answers 206; one that answers 200 is
    /// sending everything.
    std::optional<std::int64_t> rangeFrom;

    // Zero stands for no limit.
    std::chrono::milliseconds connectTimeout{0};
    /// From the start until the response's head is in.
    std::chrono::milliseconds headTimeout{0};
    /// The longest wait without a byte moving. Time that the caller spends between reads does not count.
    std::chrono::milliseconds stallTimeout{0};
    std::chrono::milliseconds totalTimeout{0};

    /// Unset follows the environment and empty connects directly. Loopback is always reached directly.
    std::optional<std::string> proxy;
    /// Leaves the connection open for a later request that also asks for this.
    bool keepAlive = false;
    /// Hands out a response with a status of 400 or more, which is otherwise a failure.
    bool acceptErrorStatus = false;
    /// Opens HTTP and HTTPS only, redirects included: an address from outside that must not reach FTP.
    bool webOnly = false;
};

/// What precedes the body of the final response, once redirects have been followed.
struct HttpHead {
    int status = 0;
    HttpHeaders headers;
    /// The announced length of this response's body.
    std::optional<std::int64_t> length;
    std::string url;

    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

struct HttpResponse : HttpHead {
    std::string body;
};

/// The message never holds the address, which may carry a token.
class HttpError : public std::runtime_error {
public:
    enum class Kind { BadRequest, Network, TimedOut, Status, Stopped };

    HttpError(Kind kind, const std::string& message, int status = 0)
        : std::runtime_error(message), kind(kind), status(status) {}

    Kind kind;
    /// The server's last status, or 0 if it gave none.
    int status;
};

/// One response, read piece by piece on one thread at a time. Destroying it abandons the rest.
/// Every failure is an `HttpError`; a stop request ends any wait at once.
class HttpStream {
public:
    /// Sends the request and waits for the head.
    explicit HttpStream(HttpRequest request, std::stop_token stop = {});
    HttpStream(HttpStream&&) noexcept;
    HttpStream& operator=(HttpStream&&) noexcept;
    ~HttpStream();

    [[nodiscard]] const HttpHead& Head() const;

    /// Waits for the next piece of the body, which is valid until the next call. Empty only at the end.
    /// A body that is cut short throws, after all that did arrive has been handed out.
    [[nodiscard]] std::string_view Read(std::size_t maxBytes = SIZE_MAX);

private:
    class Transfer;
    std::unique_ptr<Transfer> m_transfer;
};

/// Reads a whole response into memory. Throws `HttpError`.
[[nodiscard]] HttpResponse Fetch(HttpRequest request, std::stop_token stop = {});

/// Makes later transfers trust the authorities in this PEM file. An empty path goes back to the system's own.
void SetCertificateAuthorityFile(const std::filesystem::path& file);

}  // namespace Base
