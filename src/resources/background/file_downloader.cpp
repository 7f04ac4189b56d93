#include "resources/background/file_downloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/http_transfer.h"
#include "engine/host/host.h"
#include "resources/http/wait_for_job_async.h"

namespace Torvik::NetworkDownloader {
namespace {

using Base::HttpError;

constexpr double kSecondsBeforeStart = 0.2;

[[noreturn]] void ThrowIncomplete() {
    throw HttpError(HttpError::Kind::Network, "date transfer not completed");
}

std::string DefaultDestination(std::string_view url) {
    const std::string name = Base::FileName(url.substr(0, url.find_first_of("?#")));
    if (name.empty()) {
        throw std::invalid_argument(fmt::format("\"{}\" does not end in a file name", url));
    }
    return Base::JoinContained(Engine::CurrentHost().Folders().persistent, name);
}

}  // namespace

double CappedReadPause(std::size_t bytes, int limit, double sinceLastRead) {
    return limit > 0 ? std::max(static_cast<double>(bytes) / limit - sinceLastRead, 0.0) : 0.0;
}

DownloadEventArgs::DownloadEventArgs(std::int64_t totalFileSize, std::int64_t currentFileSize)
    : TotalFileSize(totalFileSize), CurrentFileSize(currentFileSize) {
    if (totalFileSize != 0) {
        PercentDone = static_cast<int>(static_cast<double>(currentFileSize) * 100 / static_cast<double>(totalFileSize));
    }
}

bool FileDownloader::IsFileInProgress(const std::string& path) {
    return Base::FileExists(MakeFingerPrintFilePath(path));
}

void FileDownloader::Download(const std::string& url, const std::string& destination, bool auto_speedlimit,
                              const std::stop_token& stop) {
    m_canceled = false;
    Engine::CurrentHost().Sleep(kSecondsBeforeStart, stop);
    try {
        DownloadData data = DownloadData::Create(url, destination, GetProxy(), stop);
        if (Transfer(data, auto_speedlimit ? kAutoSpeedLimit : 0, stop)) {
            RaiseProgressChanged(data.FileSize(), data.FileSize());
            data.CleanOnFinish();
            DownloadComplete(*this);
        }
    } catch (const HttpError& failure) {
        if (failure.kind == HttpError::Kind::BadRequest) {
            std::throw_with_nested(std::invalid_argument(
                fmt::format("Could not parse the URL \"{}\" - it's either malformed or is an unknown protocol.", url)));
        }
        if (failure.kind != HttpError::Kind::Stopped) {
            throw;
        }
    }
}

bool FileDownloader::Transfer(DownloadData& data, int speedLimit, const std::stop_token& stop) {
    Engine::Host& host = Engine::CurrentHost();
    double lastRead = host.Now();
    int limit = SpeedLimit;
    std::int64_t current = data.StartPoint();
    const Base::TransferSteps steps{
        .pace =
            [&](std::size_t bytes) {
                if (const double pause = CappedReadPause(bytes, limit, host.Now() - lastRead); pause > 0) {
                    host.Sleep(pause, stop);
                }
                lastRead = host.Now();
            },
        .sink =
            [&](std::string_view block) {
                // A cancelled block is dropped. A stop keeps what has arrived, for the next try.
                if (m_canceled) {
                    return false;
                }
                data.Append(block);
                current += std::ssize(block);
                if (data.IsProgressKnown()) {
                    RaiseProgressChanged(current, data.FileSize());
                }
                SpeedLimit = limit = speedLimit;
                return !m_canceled;
            },
    };
    std::array<char, downloadBlockSize> block{};
    try {
        if (!data.Transfer(block, steps, stop).complete) {
            return false;
        }
    } catch (const HttpError& failure) {
        if (failure.kind == HttpError::Kind::Network) {
            ThrowIncomplete();
        }
        throw;
    }
    if (current < data.FileSize()) {
        ThrowIncomplete();
    }
    return true;
}

void FileDownloader::Download(const std::optional<Urls>& urls, const std::string& destination,
                              const std::stop_token& stop) {
    if (!urls || urls->empty()) {
        throw std::invalid_argument(urls ? "Url list empty." : "Url list not specified.");
    }
    for (const std::string& url : *urls) {
        try {
            Download(url, destination, true, stop);
            return;
        } catch (const std::exception&) {
            if (&url == &urls->back()) {
                throw;
            }
        }
    }
}

void FileDownloader::AsyncDownload(const std::string& url, const std::string& destination) {
    AsyncDownload(Urls{url}, destination);
}

void FileDownloader::AsyncDownload(const Urls& urls, const std::string& destination) {
    const std::string path = destination.empty() && !urls.empty() ? DefaultDestination(urls.front()) : destination;
    // The job goes on without this object.
    const Ilvo::WaitForJobAsync job(
        [self = Base::Share(this), urls, path](std::stop_token stop) { self->Download(urls, path, stop); });
}

Proxy FileDownloader::GetProxy() const {
    const std::lock_guard lock(m_proxyLock);
    return m_proxy;
}

void FileDownloader::SetProxy(Proxy proxy) {
    const std::lock_guard lock(m_proxyLock);
    m_proxy = std::move(proxy);
}

void FileDownloader::RaiseProgressChanged(std::int64_t current, std::int64_t target) {
    ProgressChanged(*this, DownloadEventArgs(target, current));
}

}  // namespace Torvik::NetworkDownloader
