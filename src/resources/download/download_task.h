#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"

namespace Ilvo {

class DownloadTask;
using DownloadTaskPtr = std::shared_ptr<DownloadTask>;
using DownloadCallback = Base::Action<const DownloadTaskPtr&>;

/// What a caller asks of the download manager.
struct DownloadRequest {
    /// Tried in order.
    std::vector<std::string> urls;
    std::string path;
    /// In either case. Empty checks the length alone.
    std::string md5;
    DownloadCallback finishCallback;
    DownloadCallback progressCallback;
    /// Higher runs first.
    int priority = 0;
    /// Passes over `urls`, and the milliseconds that a try may stall. From 0 down, each stands for its setting.
    int retry = -1;
    int timeout = -1;
    bool limitSpeed = true;
    /// Only for `progress`.
    std::int64_t expectSize = 0;
};

/// One requested file, shared by all who ask for the same path. Main thread only, but for what is constant or atomic,
/// which its job's thread uses too.
class DownloadTask final : public Base::Object {
public:
    explicit DownloadTask(const DownloadRequest& request);

    const std::vector<std::string> urls;
    const std::string path;
    const std::string md5;
    /// Both are set when the failure is reported. The address is that of the last try.
    std::string errorMsg;
    std::string errorUri;
    int priority = 0;
    std::atomic<int> retryNum = 0;
    std::atomic<int> timeout = 0;
    std::atomic<bool> limitSpeed = false;
    /// Raised once, however the task ends; both are emptied then.
    Base::Event<const DownloadTaskPtr&> finishCallback;
    Base::Event<const DownloadTaskPtr&> progressCallback;
    /// A job has been started for it. Never cleared.
    bool downloading = false;
    std::int64_t expectSize = 0;

    /// Of the current try.
    [[nodiscard]] std::int64_t downloadBytes() const noexcept { return m_downloadBytes; }
    [[nodiscard]] float progress() const noexcept;
    [[nodiscard]] bool isDone() const noexcept { return m_outcome != Outcome::Open; }
    [[nodiscard]] bool isError() const noexcept { return m_outcome == Outcome::Failed; }
    [[nodiscard]] std::int64_t failedTries() const noexcept { return m_failedTries; }

private:
    friend class DownloadJob;
    friend class DownloadManager;

    enum class Outcome { Open, Succeeded, Failed };

    /// Takes a request's limits, and puts its callbacks last.
    void Join(const DownloadRequest& request);
    /// Any thread. The first ending wins; true if this was it.
    bool End(Outcome outcome) noexcept;
    /// Raises `finishCallback`, unless that has been done or called off.
    void Report();
    void DropCallbacks();

    std::atomic<Outcome> m_outcome = Outcome::Open;
    std::atomic<std::int64_t> m_downloadBytes = 0;
    std::atomic<std::int64_t> m_failedTries = 0;
    bool m_reported = false;
};

}  // namespace Ilvo
