#include "engine/host/web_request.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "base/zip.h"

namespace Engine {
namespace {

constexpr int kFirstErrorStatus = 400;

/// Nothing if the address is not a local one.
std::optional<std::string> ReadLocal(const std::string& url) {
    constexpr std::string_view kFile = "file://";
    constexpr std::string_view kArchive = "jar:file://";
    if (url.starts_with('/')) {
        return Base::ReadBytes(url);
    }
    if (url.starts_with(kFile)) {
        // Callers tend to put the scheme in front of a path as it is, without escaping it.
        const std::string path = url.substr(kFile.size());
        return Base::ReadBytes(Base::FileExists(path) ? path : Base::UrlDecode(path));
    }
    if (const std::size_t mark = url.find("!/"); url.starts_with(kArchive) && mark != std::string::npos) {
        const auto archive = Base::ZipReader::FromFile(url.substr(kArchive.size(), mark - kArchive.size()));
        if (const std::optional<std::size_t> entry = archive.Find(url.substr(mark + 2))) {
            return archive.Read(*entry);
        }
        throw Base::FileError(fmt::format("There is no \"{}\"", url));
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Base::HttpRequest{.url = std::move(url)});
}

std::shared_ptr<WebRequest> WebRequest::GetFromWeb(std::string url) {
    return std::make_shared<WebRequest>(Base::HttpRequest{.url = std::move(url), .webOnly = true});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return std::make_shared<WebRequest>(Base::HttpRequest{
        .url = std::move(url),
        .method = "POST",
        .headers = {{"Content-Type", std::move(contentType)}},
        .body = std::move(body),
    });
}

void WebRequest::SetHeader(std::string name, std::string value) {
    RequireUnsent();
    std::erase_if(m_request.headers, [&](const auto& header) { return Base::EqualsIgnoringCase(header.first, name); });
    m_request.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(float seconds) {
    constexpr float kLongest = 1e6;
    RequireUnsent();
    const std::chrono::duration<float> timeout(seconds > 0 ? std::min(seconds, kLongest) : 0);
    m_request.totalTimeout = std::chrono::ceil<std::chrono::milliseconds>(timeout);
}

void WebRequest::SaveTo(std::string path) {
    RequireUnsent();
    m_file = std::move(path);
}

WebRequest& WebRequest::Send() {
    RequireUnsent();
    m_request.acceptErrorStatus = true;
    m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    return *this;
}

WebRequest& WebRequest::Wait() {
    if (!m_thread.joinable()) {
        Send();
    }
    m_done.wait(false);
    return *this;
}

void WebRequest::Abort() {
    if (m_thread.request_stop()) {
        Wait();
    }
}

std::optional<std::string> WebRequest::Error() const {
    return m_done ? m_error : std::nullopt;
}

bool WebRequest::IsHttpError() const {
    return m_done && Status() >= kFirstErrorStatus;
}

int WebRequest::Status() const {
    const std::scoped_lock lock(m_mutex);
    return m_head.status;
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    const std::scoped_lock lock(m_mutex);
    return m_head.Header(name);
}

float WebRequest::Progress() const {
    if (m_done && !m_error) {
        return 1;
    }
    const std::scoped_lock lock(m_mutex);
    const std::int64_t length = m_head.length.value_or(0);
    return length > 0 ? std::min(static_cast<float>(m_received) / static_cast<float>(length), 1.0F) : 0;
}

std::string WebRequest::Body(std::size_t offset) const {
    const std::scoped_lock lock(m_mutex);
    return m_body.substr(std::min(offset, m_body.size()));
}

std::string WebRequest::Text() const {
    return std::string(Base::StripBom(Body()));
}

void WebRequest::RequireUnsent() const {
    if (m_thread.joinable()) {
        throw std::logic_error("The request has been sent already");
    }
}

void WebRequest::Run(const std::stop_token& stop) {
    try {
        Transfer(stop);
        if (m_head.status >= kFirstErrorStatus) {
            m_error = fmt::format("HTTP status {}", m_head.status);
        }
    } catch (const std::exception& failure) {
        m_error = failure.what();
    }
    m_done = true;
    m_done.notify_all();
}

void WebRequest::Transfer(const std::stop_token& stop) {
    if (const std::optional<std::string> bytes = m_request.webOnly ? std::nullopt : ReadLocal(m_request.url)) {
        OnHead({.status = 200, .length = std::ssize(*bytes)});
        OnBody(*bytes);
        return;
    }
    Base::HttpStream stream(m_request, stop);
    OnHead(stream.Head());
    for (std::string_view piece = stream.Read(); !piece.empty(); piece = stream.Read()) {
        OnBody(piece);
    }
}

void WebRequest::OnHead(const Base::HttpHead& head) {
    if (head.status >= kFirstErrorStatus) {
        m_file.clear();
    }
    if (!m_file.empty()) {
        Base::WriteBytes(m_file, "");
    }
    const std::scoped_lock lock(m_mutex);
    m_head = head;
}

void WebRequest::OnBody(std::string_view piece) {
    if (m_file.empty()) {
        const std::scoped_lock lock(m_mutex);
        m_body += piece;
    } else {
        Base::AppendBytes(m_file, piece);
    }
    m_received += piece.size();
}

}  // namespace Engine
