#include "shell/launcher/download_error_report.h"

#include <netdb.h>

#include "base/log.h"
#include "core/dispatch/synchronization_context.h"
#include "platform/facade/platform_manager.h"
#include "resources/http/wait_for_job_async.h"

namespace Ilvo {
namespace {

/// "ip:ADDRESS " for each, in the resolver's order. Blocks, and throws if the name is unknown.
std::string ListAddresses(const std::string& host) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int failure = ::getaddrinfo(host.c_str(), nullptr, &wanted, &first)) {
        throw std::runtime_error(fmt::format("{}: {}", host, ::gai_strerror(failure)));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(first, &::freeaddrinfo);

    std::string list;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        char number[NI_MAXHOST];
        if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, number, sizeof(number), nullptr, 0, NI_NUMERICHOST) == 0) {
            list += fmt::format("ip:{} ", number);
        }
    }
    return list;
}

}  // namespace

std::string HostOfUrl(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
    }
    url = url.substr(0, url.find_first_of("/?#"));
    url.remove_prefix(url.rfind('@') + 1);
    return std::string(url.starts_with('[') ? url.substr(1, url.find(']') - 1) : url.substr(0, url.find(':')));
}

void ReportDownloadError(const DownloadTaskPtr& task) {
    if (task->errorUri.empty()) {
        return;
    }
    const WaitForJobAsync lookup([host = HostOfUrl(task->errorUri), path = task->path, reason = task->errorMsg] {
        try {
            SynchronizationContext::Instance().Post([path, addresses = ListAddresses(host), reason] {
                Platform::PlatformManager::GameLogUpdate("4003", "resource-update-fail", path, addresses, reason);
            });
        } catch (const std::exception& failure) {
            Base::LogError("{}", failure.what());
        }
    });
}

}  // namespace Ilvo
