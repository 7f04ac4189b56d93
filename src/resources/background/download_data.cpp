/*
 * Opens a transfer that continues a partial file when the server still offers the same content,
 * and starts over otherwise. `Create` asks for the size, opens the main reply and compares its
 * fingerprint with the saved one, which settles the start point. The caller then pulls the bytes
 * through `Transfer`, stores them with `Append`, and calls `CleanOnFinish` once the file is whole.
 * `m_start` and the open reply must agree on the first byte, or the file would be corrupt.
 */
#include "resources/background/download_data.h"

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "core/xml/xml_element.h"
#include "resources/background/file_downloader.h"

namespace Torvik::NetworkDownloader {
namespace {

using Base::HttpError;

constexpr std::chrono::milliseconds kTimeout{10'000};
constexpr int kPartialContent = 206;
constexpr int kNotFound = 404;
constexpr int kFtpConnectionClosed = 426;

bool IsHttp(const std::string& url) {
    // The prefix covers https as well; other addresses are treated as FTP in the error messages.
    return Base::ToLower(url).starts_with("http");
}

Base::HttpRequest GetRequest(const std::string& url, const Proxy& proxy, std::optional<std::int64_t> from = {}) {
    return {.url = url, .rangeFrom = from, .headTimeout = kTimeout, .stallTimeout = kTimeout, .proxy = proxy};
}

[[noreturn]] void ThrowWebPage(const std::string& url) {
    throw std::invalid_argument(
        fmt::format("Could not download \"{}\" - a web page was returned from the web server.", url));
}

void RefuseWebPage(const std::string& url, const Base::HttpHead& head) {
    // Searches within the header because a charset may follow the type, as in "text/html;
    // charset=utf-8". A missing header passes.
    if (Base::Contains(head.Header("Content-Type").value_or(""), "text/html")) {
        ThrowWebPage(url);
    }
}

Base::HttpStream SendMainRequest(const std::string& url, const Proxy& proxy, const std::stop_token& stop) {
    try {
        return Base::HttpStream(GetRequest(url, proxy), stop);
    } catch (const HttpError& failure) {
        // A stop leaves unchanged, so that callers can tell it from a failed download.
        if (failure.kind == HttpError::Kind::Stopped) {
            throw;
        }
        if (IsHttp(url) && failure.status == kNotFound) {
            ThrowWebPage(url);
        }
        if (!IsHttp(url) && failure.status == kFtpConnectionClosed) {
            throw std::invalid_argument(
                fmt::format("Could not download \"{}\" - FTP server closed the connection.", url));
        }
        std::throw_with_nested(std::invalid_argument(fmt::format("Error downloading \"{}\": {}", url, failure.what())));
    }
}

}  // namespace

DownloadData::FingerPrint DownloadData::FingerPrint::Load(const std::string& path) try {
    const Framework::XmlElement root = Framework::XmlDocument::Parse(Base::ReadText(path)).DocumentElement();
    if (root.Name() != "finger_print" || !root.HasAttribute("time_stamp")) {
        return {};
    }
    return {root.GetAttribute("time_stamp"), Base::Parse<std::int64_t>(root.GetAttribute("file_size"))};
} catch (const std::exception&) {
    return {};
}

void DownloadData::FingerPrint::Save(const std::string& path) const {
    const auto document = Framework::XmlDocument::Parse("<finger_print/>");
    document.DocumentElement().SetAttribute("time_stamp", timeStamp);
    document.DocumentElement().SetAttribute("file_size", Base::FormatNumber(fileSize));
    Base::WriteAtomically(path, document.ToString());
}

DownloadData DownloadData::Create(const std::string& url, const std::string& downloadTo, const Proxy& proxy,
                                  const std::stop_token& stop) {
    DownloadData data(downloadTo);
    // This stream lives for the one statement, so it is closed before the main request opens.
    data.m_size = Base::HttpStream(GetRequest(url, proxy), stop).Head().length.value_or(-1);
    data.m_response = SendMainRequest(url, proxy, stop);
    RefuseWebPage(url, data.m_response->Head());

    const FingerPrint print{data.m_response->Head().Header("Last-Modified").value_or(""), data.m_size};
    // Resuming needs a known length, an existing file and an equal fingerprint. With an unknown
    // length the download starts anew.
    const bool isSameFile = IsHttp(url) && data.IsProgressKnown() && Base::FileExists(downloadTo) &&
                            FingerPrint::Load(FileDownloader::MakeFingerPrintFilePath(downloadTo)) == print;
    if (isSameFile) {
        data.m_start = static_cast<std::int64_t>(std::filesystem::file_size(downloadTo));
    }
    // For a size of 1000, a file of 400 bytes asks for the rest from byte 400, one of 1000 needs
    // nothing more, and one of 1200 cannot be a part of it and is started over.
    if (!isSameFile || data.m_start > data.m_size) {
        data.Restart(print);
    } else if (data.m_start < data.m_size) {
        data.Close();
        data.m_response.emplace(GetRequest(url, proxy, data.m_start), stop);
        // Any other status means the range was not honoured and the reply begins at byte 0. That
        // reply is kept and the old bytes are dropped.
        if (data.m_response->Head().status != kPartialContent) {
            RefuseWebPage(url, data.m_response->Head());
            data.Restart(print);
        }
    }
    // Covers a complete file and an empty one. Without a reply, `Transfer` reports completion at
    // once.
    if (data.m_start == data.m_size) {
        data.Close();
    }
    return data;
}

// Call it only while the open reply begins at byte 0, since it sets the start point to 0 and
// leaves the reply alone.
void DownloadData::Restart(const FingerPrint& print) {
    // In this order, no kill leaves old bytes under the new fingerprint, or a partial file without one.
    Base::RemoveFile(m_downloadTo);
    print.Save(FileDownloader::MakeFingerPrintFilePath(m_downloadTo));
    Base::WriteBytes(m_downloadTo, "");
    m_start = 0;
}

Base::Transferred DownloadData::Transfer(std::span<char> buffer, const Base::TransferSteps& steps,
                                         const std::stop_token& stop) {
    return m_response ? Base::Transfer(*m_response, buffer, steps, stop) : Base::Transferred{.complete = true};
}

void DownloadData::Append(std::string_view bytes) const {
    try {
        Base::AppendBytes(m_downloadTo, bytes);
    } catch (const Base::FileError& failure) {
        // Keeps the exception type, so existing handlers still match, and adds the path.
        throw Base::FileError(fmt::format("Error trying to save file \"{}\": {}", m_downloadTo, failure.what()));
    }
}

void DownloadData::CleanOnFinish() const {
    Base::RemoveFile(FileDownloader::MakeFingerPrintFilePath(m_downloadTo));
}

}  // namespace Torvik::NetworkDownloader
