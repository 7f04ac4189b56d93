#include "network/http/http_types.h"

#include "binding/lua_reference.h"
#include "network/http/http_manager.h"

namespace Torvik::Network {
namespace {

void ResumeForScript(HttpManager& manager, std::string url, std::shared_ptr<Binding::LuaTable> callback,
                     Base::Nullable<ResumeFile> file, const Base::Value& param) {
    manager.BeginDownload(std::move(url), ScriptDownloadCallback(std::move(callback), param), std::move(file), param);
}

void DownloadForScript(HttpManager& manager, std::string url, std::shared_ptr<Binding::LuaTable> callback,
                       const Base::Value& param) {
    ResumeForScript(manager, std::move(url), std::move(callback), nullptr, param);
}

std::map<std::string, std::string> HeadersByName(const Base::HttpHead& head) {
    return {head.headers.begin(), head.headers.end()};
}

void RegisterRecords(Base::TypeRegistry& types) {
    types.Class<HttpManager::TextResult>("Torvik.Network.CReturnTuple")
        .Doc("What a download of a text gives back: whether it worked, and the text.")
        .Constructor<>()
        .Field("value_0", &HttpManager::TextResult::value_0)
        .Field("value_1", &HttpManager::TextResult::value_1);

    types.Record<Base::HttpHead>("Torvik.Network.HttpResponse")
        .Doc("The status, length, address and headers of an HTTP response.")
        .ReadOnly("status", &Base::HttpHead::status)
        .ReadOnly("length", &Base::HttpHead::length)
        .ReadOnly("url", &Base::HttpHead::url)
        .ReadOnly("headers", &HeadersByName);

    types.Record<RegisterSDKRetInfo>("Torvik.Network.RegisterSDKRetInfo")
        .Doc("The answer to an SDK registration.")
        .Static("CreateFromJSON", &RegisterSDKRetInfo::CreateFromJSON)
        .Field("success", &RegisterSDKRetInfo::success)
        .Field("accountId", &RegisterSDKRetInfo::accountId)
        .Field("sessionId", &RegisterSDKRetInfo::sessionId)
        .Field("accountName", &RegisterSDKRetInfo::accountName)
        .Field("sdkAppId", &RegisterSDKRetInfo::sdkAppId)
        .Field("_timestamp", &RegisterSDKRetInfo::_timestamp);
    types.Record<QueryLoginServerRetInfo>("Torvik.Network.QueryLoginServerRetInfo")
        .Doc("The login server's answer: address and port.")
        .Static("CreateFromJSON", &QueryLoginServerRetInfo::CreateFromJSON)
        .Field("ip", &QueryLoginServerRetInfo::ip)
        .Field("port", &QueryLoginServerRetInfo::port);
    types.Record<QuerySDKPayMerchantRetInfo>("Torvik.Network.QuerySDKPayMerchantRetInfo")
        .Doc("The answer to a query for the payment merchant.")
        .Static("CreateFromJSON", &QuerySDKPayMerchantRetInfo::CreateFromJSON);
}

}  // namespace

void RegisterHttpTypes(Base::TypeRegistry& types) {
    RegisterRecords(types);

    types.Class<ResumeFile>("Torvik.Network.ResumeFile")
        .Doc("A file that a download grows at its end.")
        .Constructor<std::string>()
        .ReadOnly("Length", &ResumeFile::Length)
        .Method("Write", &ResumeFile::Write)
        .Method("Close", &ResumeFile::Close);

    types.Class<HttpManager, Engine::Component>("Torvik.Network.HttpManager")
        .Doc("Simple HTTP for scripts.")
        .StaticProperty("Instance", &HttpManager::Instance)
        .Static("AppendRandomStringToUrl", &HttpManager::AppendRandomStringToUrl)
        .Static("AsyncDownloadUTF8FileByUrl", &HttpManager::AsyncDownloadUTF8FileByUrl)
        .Static("HttpGet", &HttpManager::HttpGet)
        .Static("HttpPost", &HttpManager::HttpPost)
        .Method("BeginDownload", &DownloadForScript, {nullptr})
        .Method("BeginDownload", &ResumeForScript)
        .Method("WebRequest", &HttpManager::WebRequest);
}

}  // namespace Torvik::Network
