#pragma once

#include <list>
#include <map>
#include <thread>

#include "core/singletons/runtime.h"
#include "network/http/download_callback.h"
#include "network/http/http_records.h"

/// Time-outs are in milliseconds, and limit each wait for the server; 0 or less is no limit.
namespace Torvik::Network {

/// Fetches one resource at a time on a thread of its own. Destroying it cancels the fetch.
class CWebClient {
public:
    explicit CWebClient(int timeout) : m_iTimeout(timeout) {}

    [[nodiscard]] std::shared_ptr<const CDownloadState> DownloadDataAsync(std::string url);

    const int m_iTimeout;

private:
    std::jthread m_worker;
};

/// Simple HTTP for the scripts. Main thread only, but for `HttpGet` and `HttpPost`.
class HttpManager final : public Ilvo::SingletonBehaviour<HttpManager> {
public:
    using Cookies = std::map<std::string, std::string>;
    using TextResult = CReturnTuple<bool, std::string>;

    HttpManager();
    ~HttpManager() override;

    /// Adds the query parameter "r" with a random number, to get past caches.
    [[nodiscard]] static std::string AppendRandomStringToUrl(std::string_view url);

    /// Sets `value_0` to whether it worked and, if it did, `value_1` to the text.
    static Engine::Task AsyncDownloadUTF8FileByUrl(std::string url, int timeout, std::shared_ptr<TextResult> result);

    /// Both block, and always give true: `error` is empty on success, and `reply` on failure. An address that is empty
    /// or malformed throws.
    static bool HttpGet(const std::string& url, const std::optional<std::string>& userAgent,
                        const std::optional<Cookies>& cookies, int timeout, std::string& error, std::string& reply);
    static bool HttpPost(const std::string& url, const std::string& formData, bool keepAlive, int timeout,
                         std::string& error, std::string& reply);

    /// Returns at once, and streams the body to `callback` in pieces of up to 64 KiB. With a file, only what comes
    /// after the file's present length. Destroying the manager ends its downloads with an error.
    void BeginDownload(std::string url, std::shared_ptr<IHttpDownloadCallback> callback, Base::Value param);
    void BeginDownload(std::string url, std::shared_ptr<IHttpDownloadCallback> callback,
                       std::shared_ptr<ResumeFile> file, Base::Value param);

    /// A GET through `Ilvo::HttpClient`: calls back on the main thread with true and the text, or false and the reason.
    void WebRequest(std::string url, Base::Action<bool, const std::string&> callback);

private:
    class RequestState;

    void OnDestroy() override;

    std::list<RequestState> m_downloads;
};

}  // namespace Torvik::Network
