#include "network/network_manager.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <unistd.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/loop/application.h"
#include "network/session/exceptions.h"
#include "network/session/session.h"

namespace Torvik::Network {
namespace {

/// A session that leaves only empties its place, so that a walk skips nobody. The main thread closes the gaps.
class SessionList {
public:
    /// Never destroyed, since statics own sessions.
    static SessionList& Get() {
        static auto& list = *new SessionList;
        return list;
    }

    void Add(Session& session) {
        const std::lock_guard lock(m_mutex);
        m_sessions.push_back(&session);
    }

    void Remove(const Session& session) {
        const std::lock_guard lock(m_mutex);
        if (const auto found = std::ranges::find(m_sessions, &session); found != m_sessions.end()) {
            *found = nullptr;
        }
    }

    void ForEach(void (Session::*operation)()) {
        if (m_walks == 0) {
            const std::lock_guard lock(m_mutex);
            std::erase(m_sessions, nullptr);
        }
        const Walk walk(m_walks);
        for (std::size_t i = 0; i < m_sessions.size(); ++i) {
            if (const std::shared_ptr<Session> session = Pin(i)) {
                (*session.*operation)();
            }
        }
    }

private:
    struct Walk {
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }
        int& count;
    };

    std::shared_ptr<Session> Pin(std::size_t index) {
        const std::lock_guard lock(m_mutex);
        Session* session = m_sessions[index];
        return session ? std::static_pointer_cast<Session>(session->weak_from_this().lock()) : nullptr;
    }

    std::mutex m_mutex;
    std::vector<Session*> m_sessions;
    int m_walks = 0;
};

constinit std::optional<Engine::Reachability> storedReachability;

struct Tickers {
    static Tickers& Get() {
        static Tickers tickers;
        return tickers;
    }

    std::vector<const void*> attached;
    /// Since the last of them went.
    bool warned = false;
};

[[noreturn]] void ThrowSocketError() {
    throw SocketErrorException({errno, std::generic_category()});
}

std::string TextOf(const sockaddr& address) {
    char text[NI_MAXHOST] = {};
    const socklen_t length = address.sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    getnameinfo(&address, length, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

struct ProbeSocket {
    explicit ProbeSocket(int family) : descriptor(socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~ProbeSocket() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    const int descriptor;
};

}  // namespace

void NetworkManager::RegisterSession(Session& session) {
    SessionList::Get().Add(session);
}

void NetworkManager::UnregisterSession(const Session& session) {
    SessionList::Get().Remove(session);
}

void NetworkManager::Tick() {
    UpdateReachability();
    SessionList::Get().ForEach(&Session::Update);
}

void NetworkManager::OnApplicationQuit() {
    SessionList::Get().ForEach(&Session::OnApplicationQuit);
}

void NetworkManager::AttachTicker(const void* ticker) {
    Tickers& tickers = Tickers::Get();
    if (std::ranges::find(tickers.attached, ticker) == tickers.attached.end()) {
        tickers.attached.push_back(ticker);
    }
    tickers.warned = false;
}

void NetworkManager::DetachTicker(const void* ticker) {
    std::erase(Tickers::Get().attached, ticker);
}

void NetworkManager::WarnIfNothingTicks() {
    // Listeners hear nothing unless something ticks the sessions, and a script that connects early cannot tell why.
    if (Tickers& tickers = Tickers::Get(); tickers.attached.empty() && !std::exchange(tickers.warned, true)) {
        Base::LogWarning(
            "[Network] A session connects, but nothing ticks the network manager, so its listeners will hear no "
            "message and no exception: call Gameplay.CGame.CreateInstance(), then Gameplay.CGame.Instance:Init()");
    }
}

Engine::Reachability NetworkManager::Reachability() {
    return storedReachability.value_or(Engine::Reachability::NotReachable);
}

void NetworkManager::SetReachability(Engine::Reachability reachability) {
    // What the scripts stored is the device as their run saw it: the next run starts without it.
    [[maybe_unused]] static const bool forgotten = (
        Engine::Application::OnShutDown() +=
        [] {
            storedReachability.reset();
            IsCarrierDataNetwork = false;
        },
        true);
    storedReachability = reachability;
}

bool NetworkManager::isNetworkReachable() {
    return storedReachability != Engine::Reachability::NotReachable;
}

void NetworkManager::UpdateReachability() {
    IsCarrierDataNetwork = storedReachability == Engine::Reachability::CarrierData;
}

std::vector<std::string> NetworkManager::Resolve(const std::string& host) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const bool whole = host.find('\0') == std::string::npos;
    if (const int error = whole ? getaddrinfo(host.c_str(), nullptr, &hints, &found) : EAI_NONAME) {
        throw std::runtime_error(fmt::format("Cannot resolve \"{}\": {}", host, gai_strerror(error)));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, &freeaddrinfo);
    std::vector<std::string> texts;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        texts.push_back(TextOf(*entry->ai_addr));
    }
    return texts;
}

std::string NetworkManager::GetIPByDomain(std::string_view domain) {
    const auto addresses = Resolve(Base::ReplaceAll(Base::ReplaceAll(domain, "http://", ""), "https://", ""));
    return addresses.empty() ? "" : addresses.front();
}

std::string NetworkManager::GetIP() {
    return *GetLocalIP(ADDRESSFAM::IPv4);
}

std::optional<std::string> NetworkManager::GetLocalIP(ADDRESSFAM family) {
    const int wanted = family == ADDRESSFAM::IPv6 ? AF_INET6 : AF_INET;
    if (wanted == AF_INET6 && ProbeSocket(AF_INET6).descriptor < 0) {
        return std::nullopt;
    }
    ifaddrs* found = nullptr;
    if (getifaddrs(&found) != 0) {
        ThrowSocketError();
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> addresses(found, &freeifaddrs);
    std::string last;
    for (const ifaddrs* entry = found; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == wanted) {
            last = TextOf(*entry->ifa_addr);
        }
    }
    return last;
}

std::string NetworkManager::GetIPAddressByUDP() {
    // Connecting a datagram socket sends nothing, so any address beyond the local network will do.
    const sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(65530), .sin_addr = {inet_addr("203.0.113.1")}};
    const ProbeSocket probe(AF_INET);
    sockaddr local{};
    socklen_t length = sizeof local;
    if (probe.descriptor < 0 ||
        connect(probe.descriptor, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0 ||
        getsockname(probe.descriptor, &local, &length) != 0) {
        ThrowSocketError();
    }
    return TextOf(local);
}

}  // namespace Torvik::Network
