#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "base/http.h"
#include "core/singletons/runtime.h"

namespace Engine {
class Texture;
}

namespace Ilvo {

struct HttpHeaderOptions {
    std::optional<std::string> contentType;
    bool keepAlive = false;
};

/// GET and POST, each on a thread of its own, with the tries and time-outs of the settings. A request never throws: its
/// callback runs once, on the main thread, and gets nothing if every try failed. Main thread only, but for
/// `HttpRequestSync`.
class HttpClient final : public SingletonBehaviour<HttpClient> {
public:
    /// Bytes, or text in UTF-8.
    using Body = std::optional<std::string>;
    using Callback = Base::Action<const Body&>;
    using Options = std::optional<HttpHeaderOptions>;
    /// Called on the request's thread, for each try.
    using CreateRequestHttp = std::function<Base::HttpRequest(const std::string& url)>;

    /// Checks one certificate, in DER form, against the system's authorities.
    class PassCertificate final : public Base::Object {
    public:
        [[nodiscard]] static PassCertificate& Instance();
        [[nodiscard]] bool ValidateCertificate(const std::string& certificate) const;
    };

    // These run on the singleton.
    static void PostBinary(std::string url, Options headerOptions, Body data, Callback callback);
    static void Post(std::string url, Options headerOptions, Body data, Callback callback);
    /// Calls back with true and the text, or with false and the reason.
    static void Get(std::string url, Base::Action<bool, const std::string&> callback);
    static void GetBinary(std::string url, Callback callback);
    /// The caller owns the texture. A body that is no PNG or JPEG gives null.
    static void GetTexture(std::string url, Base::Action<Engine::Handle<Engine::Texture>> callback);

    // These are for the caller to run.
    static Engine::Task PostBinaryCoroutine(std::string url, Body data, Callback callback, Options header = {});
    static Engine::Task PostTextCoroutine(std::string url, Body data, Callback callback, Options header = {});
    static Engine::Task GetTextCoroutine(std::string url, Callback callback, Options header = {});
    static Engine::Task HttpRequest(std::string url, Options headerOptions, Body data, CreateRequestHttp creator,
                                    Callback callback);

    /// Blocks, on any thread. `timeout` is the milliseconds until the response's head; -1 stands for the setting.
    [[nodiscard]] static Body HttpRequestSync(const std::string& url, const Options& headerOptions, const Body& data,
                                              const CreateRequestHttp& creator, int timeout = -1,
                                              std::stop_token stop = {});

    [[nodiscard]] static Base::HttpRequest CreateGet(const std::string& url) { return {.url = url}; }
    [[nodiscard]] static Base::HttpRequest CreatePost(const std::string& url) { return {.url = url, .method = "POST"}; }

    /// The rule that every request applies to the server's certificate: it passes only without any policy error.
    [[nodiscard]] static bool CheckValidationResult(const Base::Value& /*sender*/, const Base::Value& /*certificate*/,
                                                    const Base::Value& /*chain*/, int policyErrors) {
        return policyErrors == 0;
    }
};

}  // namespace Ilvo
