#include "network/http/http_manager.h"

#include <random>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "resources/http/http_client.h"

namespace Torvik::Network {
namespace {

constexpr int kDownloadTimeout = 10000;
constexpr int kPartialContent = 206;

Base::HttpRequest MakeRequest(std::string url, int timeout) {
    const std::chrono::milliseconds limit(std::max(timeout, 0));
    return {.url = std::move(url), .headTimeout = limit, .stallTimeout = limit};
}

std::string DecodeUtf8(std::string_view bytes) {
    return Base::FromCodePoints(Base::ToCodePoints(Base::StripBom(bytes)));
}

std::string CookieHeader(const HttpManager::Cookies& cookies) {
    std::string header;
    for (const auto& [name, value] : cookies) {
        header += fmt::format("{}{}={}", header.empty() ? "" : "; ", name, value);
    }
    return header;
}

bool Exchange(Base::HttpRequest request, std::string& error, std::string& reply) {
    if (request.url.empty()) {
        throw Base::NullError("url is null");
    }
    error.clear();
    reply.clear();
    try {
        reply = DecodeUtf8(Base::Fetch(std::move(request)).body);
    } catch (const Base::HttpError& failure) {
        if (failure.kind == Base::HttpError::Kind::BadRequest) {
            throw;
        }
        error = failure.what();
    }
    return true;
}

}  // namespace

std::shared_ptr<const CDownloadState> CWebClient::DownloadDataAsync(std::string url) {
    const auto state = std::make_shared<CDownloadState>();
    m_worker = std::jthread([state, request = MakeRequest(std::move(url), m_iTimeout)](const std::stop_token& stop) {
        try {
            state->Result = Base::Fetch(request, stop).body;
        } catch (const std::exception&) {
            state->Cancel = stop.stop_requested();
            state->Ex = state->Cancel ? nullptr : std::current_exception();
        }
        state->Done = true;
    });
    return state;
}

/// One streamed download and its thread.
class HttpManager::RequestState {
public:
    static constexpr std::size_t BUFFER_SIZE = 65536;

    RequestState(std::string url, std::shared_ptr<IHttpDownloadCallback> callback, std::shared_ptr<ResumeFile> file,
                 Base::Value param)
        : m_request(MakeRequest(std::move(url), kDownloadTimeout)),
          m_downloadCallback(std::move(callback)),
          m_continueFileStream(std::move(file)),
          m_param(std::move(param)),
          m_worker([this](std::stop_token stop) {
              Base::Guarded([&] { Run(stop); });
              m_done = true;
          }) {}

    [[nodiscard]] bool IsDone() const { return m_done; }

private:
    void Run(std::stop_token stop) {
        try {
            if (m_continueFileStream) {
                m_request.rangeFrom = m_continueFileStream->Length();
            }
            Base::HttpStream response(m_request, std::move(stop));
            ResponseCallback(response.Head());
            while (_ReadCallback(response.Read(BUFFER_SIZE))) {
            }
        } catch (const std::exception& failure) {
            m_downloadCallback->OnError(m_param, failure);
        }
    }

    void ResponseCallback(const Base::HttpHead& head) {
        // A server that ignores the range starts over, and the callback would append all of it to the file.
        const bool isHttp = Base::ToLower(head.url).starts_with("http");
        m_alreadyHeld = isHttp && head.status != kPartialContent ? m_request.rangeFrom.value_or(0) : 0;
        m_downloadCallback->OnEndGetResponse(head);
        const std::int64_t length = head.length ? std::max<std::int64_t>(*head.length - m_alreadyHeld, 0) : -1;
        m_downloadCallback->OnPrepare(length, m_continueFileStream, m_param);
    }

    /// False at the end of the body.
    bool _ReadCallback(std::string_view piece) {
        if (piece.empty()) {
            if (m_alreadyHeld > 0) {
                throw std::runtime_error("The file to resume is longer than the resource");
            }
            m_downloadCallback->OnComplate(m_param);
            return false;
        }
        const std::int64_t skipped = std::min(m_alreadyHeld, std::ssize(piece));
        m_alreadyHeld -= skipped;
        if (skipped < std::ssize(piece)) {
            m_downloadCallback->OnProcess(std::string(piece.substr(skipped)), m_param);
        }
        return true;
    }

    Base::HttpRequest m_request;
    const std::shared_ptr<IHttpDownloadCallback> m_downloadCallback;
    const std::shared_ptr<ResumeFile> m_continueFileStream;
    const Base::Value m_param;
    /// How many more bytes of the body the file has already.
    std::int64_t m_alreadyHeld = 0;
    std::atomic<bool> m_done = false;
    std::jthread m_worker;
};

HttpManager::HttpManager() = default;
HttpManager::~HttpManager() = default;

void HttpManager::OnDestroy() {
    m_downloads.clear();
}

std::string HttpManager::AppendRandomStringToUrl(std::string_view url) {
    static std::minstd_rand random(std::chrono::system_clock::now().time_since_epoch().count());
    return fmt::format("{0}{1}r={2}", url, Base::Contains(url, "?") ? '&' : '?', random());
}

Engine::Task HttpManager::AsyncDownloadUTF8FileByUrl(std::string url, int timeout, std::shared_ptr<TextResult> result) {
    Base::Require(result, "result").value_0 = false;
    CWebClient client(timeout);
    const std::shared_ptr<const CDownloadState> state = client.DownloadDataAsync(AppendRandomStringToUrl(url));
    while (!state->Done) {
        co_await Engine::NextFrame{};
    }
    if (!state->Cancel && !state->Ex) {
        result->value_0 = true;
        result->value_1 = DecodeUtf8(state->Result);
    }
}

bool HttpManager::HttpGet(const std::string& url, const std::optional<std::string>& userAgent,
                          const std::optional<Cookies>& cookies, int timeout, std::string& error, std::string& reply) {
    Base::HttpRequest request = MakeRequest(url, timeout);
    if (userAgent && !userAgent->empty()) {
        request.headers.emplace_back("User-Agent", *userAgent);
    }
    if (cookies && !cookies->empty()) {
        request.headers.emplace_back("Cookie", CookieHeader(*cookies));
    }
    return Exchange(std::move(request), error, reply);
}

bool HttpManager::HttpPost(const std::string& url, const std::string& formData, bool keepAlive, int timeout,
                           std::string& error, std::string& reply) {
    Base::HttpRequest request = MakeRequest(url, timeout);
    request.method = "POST";
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.body = formData;
    request.keepAlive = keepAlive;
    return Exchange(std::move(request), error, reply);
}

void HttpManager::BeginDownload(std::string url, std::shared_ptr<IHttpDownloadCallback> callback, Base::Value param) {
    BeginDownload(std::move(url), std::move(callback), nullptr, std::move(param));
}

void HttpManager::BeginDownload(std::string url, std::shared_ptr<IHttpDownloadCallback> callback,
                                std::shared_ptr<ResumeFile> file, Base::Value param) {
    if (!callback) {
        throw Base::NullError("callback is null");
    }
    Base::LogInfo("begin send [get] url:{}", url);
    m_downloads.remove_if([](const RequestState& download) { return download.IsDone(); });
    m_downloads.emplace_back(std::move(url), std::move(callback), std::move(file), std::move(param));
}

void HttpManager::WebRequest(std::string url, Base::Action<bool, const std::string&> callback) {
    Ilvo::HttpClient::Get(std::move(url), std::move(callback));
}

}  // namespace Torvik::Network
