/*
 * Runs blocking transfers on libcurl's multi interface, where a deadline or a stop request can cut
 * a wait short. Building a `Transfer` sets its options and attaches its handle to a session;
 * `AwaitHead` then drives it until the final head is in, and `Read` drives it on whenever the
 * buffer is used up. The callbacks that fill the head and the buffer run inside `Step`, on the
 * caller's thread. Idle sessions and the name of the authority file are shared through the one
 * `Library`, under its mutex.
 */
#include "base/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "base/text.h"

namespace Base {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = HttpError::Kind;

constexpr const char* kSchemes = "http,https,ftp";
constexpr const char* kWebSchemes = "http,https";
constexpr long kMaxRedirects = 20;
/// libcurl reads up to a hundred of these in one step, so this also bounds what a transfer holds in memory.
constexpr long kReceiveBufferBytes = 16 * 1024;
constexpr std::size_t kMaxHeadBytes = 1024 * 1024;
constexpr std::size_t kMaxIdleSessions = 8;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Drives a transfer, and owns the connections that it leaves open.
using Session = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;

/// What all transfers share.
class Library {
public:
    /// Never destroyed: a worker may still be winding down while the process exits.
    static Library& Get() {
        static Library& library = *new Library;
        return library;
    }

    Session TakeSession(bool keepAlive) {
        const std::lock_guard lock(m_mutex);
        if (!keepAlive || m_idle.empty()) {
            return Session(curl_multi_init());
        }
        Session session = std::move(m_idle.back());
        m_idle.pop_back();
        return session;
    }

    void KeepSession(Session session) {
        const std::lock_guard lock(m_mutex);
        if (m_idle.size() < kMaxIdleSessions) {
            m_idle.push_back(std::move(session));
        }
    }

    std::string AuthorityFile() {
        const std::lock_guard lock(m_mutex);
        return m_authorityFile;
    }

    void SetAuthorityFile(std::string file) {
        const std::lock_guard lock(m_mutex);
        m_authorityFile = std::move(file);
    }

private:
    // A transfer takes its session from this object before it makes its own handle, so libcurl is
    // set up by then.
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::mutex m_mutex;
    std::vector<Session> m_idle;
    std::string m_authorityFile;
};

/// A line break would let the text add headers, or a whole request, of its own.
void RequireOneLine(std::string_view text, std::string_view what) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw HttpError(Kind::BadRequest, fmt::format("The request's {} holds a line break or a NUL", what));
    }
}

/// Escapes the blanks and the non-ASCII bytes that file names bring into an address.
std::string EscapeUrl(std::string_view url) {
    RequireOneLine(url, "address");
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        throw HttpError(Kind::BadRequest, "The request's address has no scheme");
    }
    // Scheme and host are copied as they are, and only the rest is escaped: "/a b" becomes
    // "/a%20b". A '%' passes unchanged, so escapes that are already there are not escaped twice.
    std::string escaped(url.substr(0, url.find_first_of("/?", schemeEnd + 3)));
    for (const unsigned char byte : url.substr(escaped.size())) {
        if (byte == ' ' || byte >= 0x80) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

// CURLOPT_NOPROXY replaces the list that libcurl would take from the environment, so that list is
// read here and added to the loopback hosts. The lower-case variable wins, even if it is empty.
// "*" exempts every host only when it stands alone, so nothing is put before it.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    listed = listed ? listed : std::getenv("NO_PROXY");
    const std::string others = listed ? listed : "";
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

Kind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return Kind::TimedOut;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return Kind::BadRequest;
        default:
            return Kind::Network;
    }
}

Clock::time_point DeadlineAfter(Clock::time_point start, std::chrono::milliseconds limit) {
    return limit.count() > 0 ? start + limit : Clock::time_point::max();
}

}  // namespace

class HttpStream::Transfer {
public:
    // `m_request` is declared before `m_session`, whose initializer reads it. If a step throws,
    // the destructor does not run and the members free themselves; that works because the handle
    // joins the session last.
    Transfer(HttpRequest request, std::stop_token stop)
        : m_request(std::move(request)),
          m_stop(std::move(stop)),
          m_session(Library::Get().TakeSession(m_request.keepAlive)),
          m_handle(curl_easy_init()) {
        if (!m_session || !m_handle) {
            throw std::bad_alloc();
        }
        ConfigureConnection();
        ConfigureMessage();
        ConfigureHeaders();
        curl_multi_add_handle(m_session.get(), m_handle.get());
    }

    // The handle must leave the session before it is freed, and the session goes back to the pool
    // without it. Open connections belong to the session, so they outlast the handle.
    ~Transfer() {
        curl_multi_remove_handle(m_session.get(), m_handle.get());
        m_handle.reset();
        if (m_request.keepAlive) {
            Library::Get().KeepSession(std::move(m_session));
        }
    }

    void AwaitHead() {
        RunUntil(DeadlineAfter(Clock::now(), m_request.headTimeout), [this] { return m_headComplete; });
        // A transfer may end well without a complete head, as with an empty FTP file. Once the
        // head is in, a failure is left to `Read`, which first hands out what arrived.
        if (!m_headComplete) {
            ThrowIfFailed();
        }
        m_head.status = Status();
        m_head.url = Info<char*>(CURLINFO_EFFECTIVE_URL);
        if (const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length >= 0) {
            m_head.length = length;
        }
        if (m_head.status >= 400 && !m_request.acceptErrorStatus) {
            throw HttpError(Kind::Status, "The server answered " + m_statusLine, m_head.status);
        }
    }

    const HttpHead& Head() const { return m_head; }

    std::string_view Read(std::size_t maxBytes) {
        ThrowIfStopped();
        // The buffer is cleared only when all of it was handed out. With 10 bytes received, reads
        // of at most 4 give 4, 4 and 2 without running the transfer; the next one runs it. A limit
        // of 0 counts as 1, since an empty piece means the end.
        if (m_handedOut == m_received.size()) {
            m_received.clear();
            m_handedOut = 0;
            RunUntil(Clock::time_point::max(), [this] { return !m_received.empty(); });
        }
        if (m_received.empty()) {
            ThrowIfFailed();
        }
        const auto piece = std::string_view(m_received).substr(m_handedOut, std::max<std::size_t>(maxBytes, 1));
        m_handedOut += piece.size();
        return piece;
    }

private:
    // libcurl copies most strings, so callers may pass temporaries. It does not copy the body, the
    // error buffer or the header list, which is why those are members that outlive the handle.
    void Set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(m_handle.get(), option, value); code != CURLE_OK) {
            throw HttpError(Kind::BadRequest, curl_easy_strerror(code));
        }
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(m_handle.get(), what, &value);
        return value;
    }

    int Status() const { return static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)); }

    // Body bytes need no count: the first one to reach `OnBody` makes `ready` hold and ends the
    // wait.
    curl_off_t BytesMoved() const {
        return Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Info<long>(CURLINFO_HEADER_SIZE);
    }

    void ConfigureConnection() {
        Set(CURLOPT_URL, EscapeUrl(m_request.url).c_str());
        const char* const schemes = m_request.webOnly ? kWebSchemes : kSchemes;
        Set(CURLOPT_PROTOCOLS_STR, schemes);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, schemes);
        // libcurl's defaults, written out: nothing may turn them off.
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving up does not wait for a name look-up that is still under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        Set(CURLOPT_ERRORBUFFER, m_errorText);
        Set(CURLOPT_CONNECTTIMEOUT_MS, std::max<long>(m_request.connectTimeout.count(), 0));
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(m_request.totalTimeout.count(), 0));
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // Otherwise the proxy's answer to CONNECT would reach `OnHeadLine`, and the blank line
        // after its 200 would pass for the end of the head.
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        // An empty string is passed on as well, for it makes libcurl ignore the environment's
        // proxies.
        if (m_request.proxy) {
            Set(CURLOPT_PROXY, m_request.proxy->c_str());
        }
        if (const std::string authorities = Library::Get().AuthorityFile(); !authorities.empty()) {
            Set(CURLOPT_CAINFO, authorities.c_str());
        }
    }

    void ConfigureMessage() {
        const std::string& method = m_request.method;
        RequireOneLine(method, "method");
        if (method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (method == "POST" || !m_request.body.empty()) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            Set(CURLOPT_POSTFIELDS, m_request.body.data());
        }
        // The options above yield GET, HEAD or POST. Any other method needs its name set, and so
        // does a GET with a body, which would go out as a POST. A plain POST is not named, because
        // a name set here would also be used after a redirect.
        if (method != "HEAD" && method != "POST" && (method != "GET" || !m_request.body.empty())) {
            Set(CURLOPT_CUSTOMREQUEST, method.c_str());
        }
        if (m_request.rangeFrom) {
            Set(CURLOPT_RANGE, fmt::format("{}-", *m_request.rangeFrom).c_str());
        }
        Set(CURLOPT_HEADERFUNCTION, &Deliver<&Transfer::OnHeadLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Deliver<&Transfer::OnBody>);
        Set(CURLOPT_WRITEDATA, this);
    }

    void ConfigureHeaders() {
        // To libcurl, "Name:" withholds a header that it would add, and "Name;" is one with an empty value.
        for (const auto& [name, value] : m_request.headers) {
            AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        }
        // Otherwise libcurl may announce a large body and wait for the server's consent before
        // sending it.
        AddHeaderLine("Expect:");
        // libcurl would label the body as a form.
        if (!FindHeader(m_request.headers, "Content-Type")) {
            AddHeaderLine("Content-Type:");
        }
        if (!FindHeader(m_request.headers, "Connection")) {
            AddHeaderLine(m_request.keepAlive ? "Connection: keep-alive" : "Connection: close");
        }
        Set(CURLOPT_HTTPHEADER, m_headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        RequireOneLine(line, "header");
        curl_slist* const lines = curl_slist_append(m_headerLines.get(), line.c_str());
        if (!lines) {
            throw std::bad_alloc();
        }
        // Appending returns the list's first node, which is new only for the first line. Resetting
        // to the same pointer later would free the list while it is in use.
        if (!m_headerLines) {
            m_headerLines.reset(lines);
        }
    }

    /// No exception may pass through libcurl; a short count fails the transfer instead.
    template <void (Transfer::*Receive)(std::string_view)>
    static std::size_t Deliver(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept {
        try {
            (static_cast<Transfer*>(transfer)->*Receive)({bytes, count});
            return count;
        } catch (const std::exception&) {
            return 0;
        }
    }

    void OnHeadLine(std::string_view line) {
        // The count runs on through redirects, interim answers and trailers, so together they must
        // fit the limit. `Deliver` catches the exception and fails the transfer.
        m_headBytes += line.size();
        if (m_headBytes > kMaxHeadBytes) {
            throw std::length_error("endless head");
        }
        // Trailers arrive here after the body and must not alter a head that was already handed
        // out. FTP replies are not headers; there the first body byte completes the head.
        if (m_headComplete || EqualsIgnoringCase(Info<char*>(CURLINFO_SCHEME), "ftp")) {
            return;
        }
        line = Trim(line);
        if (line.starts_with("HTTP/")) {
            m_statusLine = line;
            // A new status line starts a new response, so the headers of a redirect do not mix
            // with those of its target.
            m_head.headers.clear();
        } else if (line.empty()) {
            const bool redirected = Status() / 100 == 3 && m_head.Header("Location");
            // Another head follows a 100, or a 302 with a Location, so the wait goes on; a 304
            // without one is final.
            m_headComplete = Status() >= 200 && !redirected;
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            m_head.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
    }

    void OnBody(std::string_view bytes) {
        m_headComplete = true;
        m_received += bytes;
    }

    /// Returns once `ready` holds or the transfer has ended, well or badly.
    void RunUntil(Clock::time_point deadline, auto ready) {
        // libcurl allows this call from another thread. A wake-up that comes before the poll is
        // not lost: the poll returns at once and the loop sees the stop.
        const std::stop_callback wake(m_stop, [this] { curl_multi_wakeup(m_session.get()); });
        Clock::time_point lastMoved = Clock::now();
        while (!m_result) {
            ThrowIfStopped();
            const curl_off_t movedBefore = BytesMoved();
            Step();
            if (ready() || m_result) {
                return;
            }
            // The clock is checked after the step, so bytes that have already arrived win over a
            // deadline that has passed.
            const Clock::time_point now = Clock::now();
            lastMoved = BytesMoved() == movedBefore ? lastMoved : now;
            const Clock::duration left = std::min(deadline, DeadlineAfter(lastMoved, m_request.stallTimeout)) - now;
            if (left <= Clock::duration::zero()) {
                throw HttpError(Kind::TimedOut, "The operation has timed out", Status());
            }
            // With a head limit of 5 s, a stall limit of 2 s and the last byte at 1 s, the nearer
            // deadline is 3 s; at 1.5 s that leaves 1500 ms, of which one poll waits 1000.
            // Rounding up keeps a last fraction of a millisecond from becoming 0 and a busy loop.
            const auto wait = std::min<std::int64_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 1000);
            curl_multi_poll(m_session.get(), nullptr, 0, static_cast<int>(wait), nullptr);
        }
    }

    void Step() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(m_session.get(), &count); code != CURLM_OK) {
            throw HttpError(Kind::Network, curl_multi_strerror(code));
        }
        if (const CURLMsg* message = curl_multi_info_read(m_session.get(), &count)) {
            // The session drives a single handle, so this message can only be about that one.
            m_result = message->data.result;
        }
    }

    void ThrowIfStopped() const {
        if (m_stop.stop_requested()) {
            throw HttpError(Kind::Stopped, "The transfer was stopped");
        }
    }

    void ThrowIfFailed() const {
        if (const CURLcode code = m_result.value_or(CURLE_OK); code != CURLE_OK) {
            // The buffer holds the details of a failure but may stay empty; the general text then
            // stands in.
            throw HttpError(KindOf(code), m_errorText[0] ? m_errorText : curl_easy_strerror(code), Status());
        }
    }

    HttpRequest m_request;
    std::stop_token m_stop;
    char m_errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> m_headerLines;
    Session m_session;
    // Declared after the header lines and the session, so that it is destroyed before them if the
    // constructor throws.
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> m_handle;

    HttpHead m_head;
    std::string m_statusLine;
    std::size_t m_headBytes = 0;
    bool m_headComplete = false;
    std::string m_received;
    std::size_t m_handedOut = 0;
    std::optional<CURLcode> m_result;
};

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto found =
        std::ranges::find_if(headers, [&](auto& header) { return EqualsIgnoringCase(header.first, name); });
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

HttpStream::HttpStream(HttpRequest request, std::stop_token stop)
    : m_transfer(std::make_unique<Transfer>(std::move(request), std::move(stop))) {
    m_transfer->AwaitHead();
}

// Defaulted here, where `Transfer` is complete. A move hands over only the pointer, so the `this`
// that libcurl holds stays valid; the stream moved from has no transfer left and must not be read.
HttpStream::HttpStream(HttpStream&&) noexcept = default;
HttpStream& HttpStream::operator=(HttpStream&&) noexcept = default;
HttpStream::~HttpStream() = default;

const HttpHead& HttpStream::Head() const {
    return m_transfer->Head();
}

std::string_view HttpStream::Read(std::size_t maxBytes) {
    return m_transfer->Read(maxBytes);
}

HttpResponse Fetch(HttpRequest request, std::stop_token stop) {
    HttpStream stream(std::move(request), std::move(stop));
    HttpResponse response{stream.Head(), {}};
    // If `Read` throws on a body that was cut short, the part collected so far is lost with
    // `response`.
    for (std::string_view piece = stream.Read(); !piece.empty(); piece = stream.Read()) {
        response.body += piece;
    }
    return response;
}

void SetCertificateAuthorityFile(const std::filesystem::path& file) {
    // A transfer copies the name while it is built, so those under way keep theirs.
    Library::Get().SetAuthorityFile(file.string());
}

}  // namespace Base
