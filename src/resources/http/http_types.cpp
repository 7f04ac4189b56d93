/*
 * Makes the HTTP client and its helper types known to scripts. Most entries bind the client's own
 * functions, but the two that take a request creator go through `Request` and `RequestSync`. These
 * call the script's creator on the calling thread and pass the client a C++ creator that holds the
 * finished request, so no script code runs on a job thread.
 */
#include "engine/graphics/texture.h"
#include "resources/http/http_client.h"
#include "resources/resources_types.h"

namespace Ilvo {
namespace {

using ScriptCreator = Base::Delegate<Base::HttpRequest(const std::string&)>;

/// A script runs on the main thread only, so its creator is asked here, once for all tries.
HttpClient::CreateRequestHttp AskOnce(const ScriptCreator& creator, const std::string& url) {
    // The initialiser calls the script at once; the lambda only hands out copies. The client adds
    // headers to what it gets, so each try needs a copy without those of the try before.
    return [request = creator(url)](const std::string&) { return request; };
}

Engine::Task Request(std::string url, HttpClient::Options options, HttpClient::Body data, ScriptCreator creator,
                     HttpClient::Callback callback) {
    // `url` is copied, not moved, because `AskOnce` reads it in the same argument list, whose
    // order of evaluation is not fixed.
    return HttpClient::HttpRequest(url, std::move(options), std::move(data), AskOnce(creator, url),
                                   std::move(callback));
}

HttpClient::Body RequestSync(std::string url, HttpClient::Options options, HttpClient::Body data, ScriptCreator creator,
                             int timeout) {
    // Blocks the calling thread through all tries and pauses. No stop token is passed, so nothing
    // cuts the loop short.
    return HttpClient::HttpRequestSync(url, options, data, AskOnce(creator, url), timeout);
}

}  // namespace

void RegisterHttpTypes(Base::TypeRegistry& types) {
    types.Record<HttpHeaderOptions>("Ilvo.HttpHeaderOptions")
        .Doc("Headers of an HTTP request: content type and keep-alive.")
        .Field("contentType", &HttpHeaderOptions::contentType)
        .Field("keepAlive", &HttpHeaderOptions::keepAlive);
    // A script's creator can set just these two fields; content type and keep-alive come from
    // `HttpHeaderOptions`.
    types.Record<Base::HttpRequest>("Ilvo.HttpClient.Request")
        .Doc("The address and method of a request.")
        .Field("url", &Base::HttpRequest::url)
        .Field("method", &Base::HttpRequest::method);
    types.Class<HttpClient::PassCertificate>("Ilvo.HttpClient.PassCertificate")
        .Doc("Checks a server's certificate against the system's authorities.")
        .StaticProperty("Instance", &HttpClient::PassCertificate::Instance)
        .Method("ValidateCertificate", &HttpClient::PassCertificate::ValidateCertificate);

    // A function pointer carries no default arguments, so the -1 that selects the time-out setting
    // is given again for `HttpRequestSync`.
    types.Class<HttpClient, Engine::Component>("Ilvo.HttpClient")
        .Doc("GET and POST on threads of their own; the callback runs on the main thread.")
        .StaticProperty("Instance", &HttpClient::Instance)
        .Static("PostBinary", &HttpClient::PostBinary)
        .Static("Post", &HttpClient::Post)
        .Static("Get", &HttpClient::Get)
        .Static("GetBinary", &HttpClient::GetBinary)
        .Static("GetTexture", &HttpClient::GetTexture)
        .Static("PostBinaryCoroutine", &HttpClient::PostBinaryCoroutine)
        .Static("PostTextCoroutine", &HttpClient::PostTextCoroutine)
        .Static("GetTextCoroutine", &HttpClient::GetTextCoroutine)
        .Static("CreateGet", &HttpClient::CreateGet)
        .Static("CreatePost", &HttpClient::CreatePost)
        .Static("CheckValidationResult", &HttpClient::CheckValidationResult)
        .Static("HttpRequest", &Request)
        .Static("HttpRequestSync", &RequestSync, {-1});
}

}  // namespace Ilvo
