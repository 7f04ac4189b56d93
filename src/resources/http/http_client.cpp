/*
 * Runs every request as a blocking loop of tries in `HttpRequestSync`, which asks the creator for
 * a request, fills it in with `Configure`, waits for a `ConnectionSlot` and fetches. The callback
 * and task entry points all lead to `HttpRequest`, which puts that loop on a job thread, waits for
 * it frame by frame and hands the body over on the main thread. Text and image decoding wrap the
 * callback, so they run on the main thread too. The threads share the settings and the count of
 * open connections, which one mutex guards. A failure travels as an empty body, not as an
 * exception.
 */
#include "resources/http/http_client.h"

#include <openssl/x509.h>

#include <algorithm>
#include <condition_variable>
#include <map>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/settings/settings.h"
#include "engine/graphics/texture.h"
#include "engine/host/host.h"
#include "resources/http/wait_for_job_async.h"

namespace Ilvo {
namespace {

using Body = HttpClient::Body;

constexpr double kSecondsBetweenTries = 1.0;

/// One of the connections that may be open to a server at a time. Making it waits for one to be free.
class ConnectionSlot {
public:
    ConnectionSlot(std::string_view url, std::stop_token stop) : m_server(ServerOf(url)) {
        std::unique_lock lock(Shared().mutex);
        // A stop ends the wait even while the server is at its limit. The count still goes up
        // below, because the destructor takes one off in either case. A limit of zero or less
        // counts as 1; otherwise no request could ever start.
        Shared().freed.wait(lock, stop, [this] {
            return Shared().open[m_server] < std::max(Settings::kHttpConnectionLimit.load(), 1);
        });
        ++Shared().open[m_server];
    }
    ConnectionSlot(const ConnectionSlot&) = delete;
    ~ConnectionSlot() {
        const std::lock_guard lock(Shared().mutex);
        // Dropping the entry at zero keeps the map to servers in use.
        if (--Shared().open[m_server] == 0) {
            Shared().open.erase(m_server);
        }
        // All waiters share one condition variable whatever their server, so waking just one could
        // pick a thread that waits for another server and leave the right one asleep.
        Shared().freed.notify_all();
    }

private:
    struct Connections {
        std::mutex mutex;
        std::condition_variable_any freed;
        std::map<std::string, int> open;
    };

    static Connections& Shared() {
        // Never destroyed, so a job thread that ends during static destruction still finds the
        // mutex and the map.
        static auto& connections = *new Connections;
        return connections;
    }

    static std::string ServerOf(std::string_view url) {
        return Base::ToLower(url.substr(0, url.find_first_of("/?#", url.find("://") + 3)));
    }

    std::string m_server;
};

void Configure(Base::HttpRequest& request, const HttpHeaderOptions& options, const Body& data, int timeout) {
    // To the layer below, zero would mean no limit at all.
    const auto limit = [](int milliseconds) { return std::chrono::milliseconds(std::max(milliseconds, 1)); };
    // Only -1 picks the setting. A timeout of 0 becomes 1 millisecond.
    request.headTimeout = limit(timeout == -1 ? Settings::kHttpClientTimeOut.load() : timeout);
    request.stallTimeout = limit(Settings::kHttpClientTimeOut);
    request.proxy = "";
    request.keepAlive = options.keepAlive;
    request.headers.emplace_back("Cache-Control", "no-store, no-cache");
    if (options.contentType) {
        request.headers.emplace_back("Content-Type", *options.contentType);
    }
    // An empty string is still a body; only an absent one gets the explicit zero length.
    if (data) {
        request.body = *data;
    } else {
        request.headers.emplace_back("Content-Length", "0");
    }
}

/// Throws unless the bytes are UTF-8.
std::string DecodeText(std::string_view bytes) {
    bytes = Base::StripBom(bytes);
    // Bytes that are not well-formed don't survive decoding and encoding again unchanged, so the
    // comparison finds them. The byte order mark is cut off first and is not part of the result.
    if (Base::FromCodePoints(Base::ToCodePoints(bytes)) != bytes) {
        throw Base::FormatError("The response is not UTF-8 text");
    }
    return std::string(bytes);
}

// The wrapped callback gets nothing both when the request failed and when its bytes are not UTF-8.
// `Get` uses `TextOrReason` instead, which keeps the two apart.
HttpClient::Callback AsText(HttpClient::Callback callback) {
    return [callback = std::move(callback)](const Body& bytes) {
        Body text;
        if (bytes) {
            Base::Guarded([&] { text = DecodeText(*bytes); });
        }
        if (callback) {
            callback(text);
        }
    };
}

std::pair<bool, std::string> TextOrReason(const Body& bytes) {
    if (!bytes) {
        return {false, "resp==null"};
    }
    try {
        return {true, DecodeText(*bytes)};
    } catch (const Base::FormatError& failure) {
        Base::LogWarning("{}", failure.what());
        return {false, failure.what()};
    }
}

std::shared_ptr<WaitForJobAsync> StartJob(std::string url, HttpClient::Options options, Body data,
                                          HttpClient::CreateRequestHttp creator) {
    // The job owns copies of all it needs, since it may outlive the task that started it. An
    // absent body becomes a nil value, which `HttpRequest` turns back into an empty `Body`.
    return std::make_shared<WaitForJobAsync>([=, data = std::move(data)](std::stop_token stop) {
        Body body = HttpClient::HttpRequestSync(url, options, data, creator, -1, stop);
        return body ? Base::Value(std::move(*body)) : Base::Value();
    });
}

}  // namespace

HttpClient::PassCertificate& HttpClient::PassCertificate::Instance() {
    static const auto instance = std::make_shared<PassCertificate>();
    return *instance;
}

bool HttpClient::PassCertificate::ValidateCertificate(const std::string& certificate) const {
    // `d2i_X509` moves the pointer it is given, hence a local one. It returns null for malformed
    // input, which the chain of conditions below turns into false.
    auto* bytes = reinterpret_cast<const unsigned char*>(certificate.data());
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(d2i_X509(nullptr, &bytes, std::ssize(certificate)),
                                                             X509_free);
    const std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), X509_STORE_free);
    // Declared last so that it is freed first, as it refers to both the store and the certificate.
    const std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> check(X509_STORE_CTX_new(),
                                                                                X509_STORE_CTX_free);
    return parsed && store && check && X509_STORE_set_default_paths(store.get()) == 1 &&
           X509_STORE_CTX_init(check.get(), store.get(), parsed.get(), nullptr) == 1 &&
           X509_verify_cert(check.get()) == 1;
}

void HttpClient::PostBinary(std::string url, Options headerOptions, Body data, Callback callback) {
    Instance().StartTask(PostBinaryCoroutine(std::move(url), std::move(data), std::move(callback), headerOptions));
}

void HttpClient::Post(std::string url, Options headerOptions, Body data, Callback callback) {
    PostBinary(std::move(url), std::move(headerOptions), std::move(data), AsText(std::move(callback)));
}

void HttpClient::Get(std::string url, Base::Action<bool, const std::string&> callback) {
    GetBinary(std::move(url), [callback = std::move(callback)](const Body& bytes) {
        if (const auto [succeeded, text] = TextOrReason(bytes); callback) {
            callback(succeeded, text);
        }
    });
}

void HttpClient::GetBinary(std::string url, Callback callback) {
    Instance().StartTask(HttpRequest(std::move(url), {}, {}, &CreateGet, std::move(callback)));
}

void HttpClient::GetTexture(std::string url, Base::Action<Engine::Handle<Engine::Texture>> callback) {
    GetBinary(std::move(url), [callback = std::move(callback)](const Body& bytes) {
        Engine::Handle<Engine::Texture> texture;
        // Without a callback nobody would own the texture, so none is made. If decoding throws,
        // the callback still runs, with null.
        if (bytes && callback) {
            Base::Guarded([&] { texture = Engine::Create<Engine::Texture>(Engine::Image::Decode(*bytes)); });
        }
        if (callback) {
            callback(texture);
        }
    });
}

Engine::Task HttpClient::PostBinaryCoroutine(std::string url, Body data, Callback callback, Options header) {
    return HttpRequest(std::move(url), std::move(header), std::move(data), &CreatePost, std::move(callback));
}

Engine::Task HttpClient::PostTextCoroutine(std::string url, Body data, Callback callback, Options header) {
    return PostBinaryCoroutine(std::move(url), std::move(data), AsText(std::move(callback)), std::move(header));
}

Engine::Task HttpClient::GetTextCoroutine(std::string url, Callback callback, Options header) {
    return HttpRequest(std::move(url), std::move(header), {}, &CreateGet, AsText(std::move(callback)));
}

Engine::Task HttpClient::HttpRequest(std::string url, Options headerOptions, Body data, CreateRequestHttp creator,
                                     Callback callback) {
    const auto job = StartJob(std::move(url), std::move(headerOptions), std::move(data), std::move(creator));
    // However quick the job is, the callback never runs inside the call that made the request.
    co_await Engine::NextFrame{};
    co_await job;
    if (callback) {
        callback(Base::FromValue<Body>(job->result()));
    }
}

Body HttpClient::HttpRequestSync(const std::string& url, const Options& headerOptions, const Body& data,
                                 const CreateRequestHttp& creator, int timeout, std::stop_token stop) {
    // The setting counts the tries after the first: 2 allows attempts 1, 2 and 3. In 64 bits,
    // adding one to the largest 32-bit value doesn't overflow.
    const std::int64_t retries = Settings::kHttpClientRetryTimes;
    for (std::int64_t attempt = 1; attempt <= retries + 1 && !stop.stop_requested(); ++attempt) {
        try {
            // Each try starts from a new request, because `Configure` appends headers and `Fetch`
            // takes the request over. A creator that throws uses up a try like a failed fetch.
            Base::HttpRequest request = creator(url);
            Configure(request, headerOptions.value_or(HttpHeaderOptions{}), data, timeout);
            // Taken after the creator has run, since the creator decides the final address. On a
            // throw the slot is gone before the handler below sleeps, so the pause doesn't hold up
            // other requests to that server.
            const ConnectionSlot slot(request.url, stop);
            return Base::Fetch(std::move(request), stop).body;
        } catch (const std::exception& failure) {
            // A stopped request is neither logged nor followed by a pause, so shutdown doesn't
            // wait for it.
            if (!stop.stop_requested()) {
                Base::LogWarning("{} {} [{}]", failure.what(), url, attempt);
                Engine::CurrentHost().Sleep(kSecondsBetweenTries, stop);
            }
        }
    }
    return std::nullopt;
}

}  // namespace Ilvo
