#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/http.h"
#include "base/http_transfer.h"

namespace Torvik::NetworkDownloader {

/// Unset follows the environment, and empty connects directly.
using Proxy = std::optional<std::string>;

/// One transfer into one file, resumed if that is sound. It blocks, and belongs to one thread at a time.
class DownloadData {
public:
    /// What the server said of its file when the download began. It lies beside the destination until that is whole.
    struct FingerPrint {
        /// One that cannot be read is empty, and of size 0.
        [[nodiscard]] static FingerPrint Load(const std::string& path);
        void Save(const std::string& path) const;
        bool operator==(const FingerPrint&) const = default;

        std::string timeStamp;
        std::int64_t fileSize = 0;
    };

    /// Asks the server for the size, and then for what the destination lacks. Throws `Base::HttpError` if the first
    /// request fails, and `std::invalid_argument` if the second does, or brings a web page.
    [[nodiscard]] static DownloadData Create(const std::string& url, const std::string& downloadTo,
                                             const Proxy& proxy = {}, const std::stop_token& stop = {});

    /// -1 if the server announces no length.
    [[nodiscard]] std::int64_t FileSize() const noexcept { return m_size; }
    /// How many bytes the destination had when the transfer began.
    [[nodiscard]] std::int64_t StartPoint() const noexcept { return m_start; }
    [[nodiscard]] bool IsProgressKnown() const noexcept { return m_size >= 0; }

    /// Moves what the destination lacks through `steps`; there may be nothing left. Throws `Base::HttpError`.
    Base::Transferred Transfer(std::span<char> buffer, const Base::TransferSteps& steps, const std::stop_token& stop);
    /// The bytes are in the destination when this returns, so a killed process loses none.
    void Append(std::string_view bytes) const;
    void Close() noexcept { m_response.reset(); }
    /// Marks the destination as whole.
    void CleanOnFinish() const;

private:
    explicit DownloadData(std::string downloadTo) : m_downloadTo(std::move(downloadTo)) {}

    void Restart(const FingerPrint& print);

    std::optional<Base::HttpStream> m_response;
    std::string m_downloadTo;
    std::int64_t m_size = -1;
    std::int64_t m_start = 0;
};

}  // namespace Torvik::NetworkDownloader
