#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.h"

namespace Torvik::Network {

class Session;

/// Drives every live session, without owning any. Main thread only.
class NetworkManager {
public:
    enum class ADDRESSFAM { IPv4, IPv6 };

    NetworkManager() = delete;

    /// Once a frame: updates the sessions in order of creation, those made meanwhile included. What a listener throws
    /// comes out of here, and the remaining sessions wait for the next tick.
    static void Tick();
    /// Closes the sockets at once, without raising any event.
    static void OnApplicationQuit();

    /// What calls `Tick` once a frame says so from when it starts until it stops, so that the first session that
    /// connects with nothing to tick it warns, once until something ticks again. `ticker` only tells them apart.
    static void AttachTicker(const void* ticker);
    static void DetachTicker(const void* ticker);

    /// Only what the game has stored: the device is never asked. `NotReachable` until then.
    [[nodiscard]] static Engine::Reachability Reachability();
    static void SetReachability(Engine::Reachability reachability);
    /// True unless `NotReachable` has been stored.
    [[nodiscard]] static bool isNetworkReachable();
    static void UpdateReachability();
    /// As of the last tick. Any thread.
    static inline std::atomic<bool> IsCarrierDataNetwork = false;

    /// Every address of a host, in the resolver's order. Blocks, and throws if the name is unknown.
    [[nodiscard]] static std::vector<std::string> Resolve(const std::string& host);
    /// The first address of a host, less any "http://" and "https://". Blocks, and throws if the name is unknown.
    [[nodiscard]] static std::string GetIPByDomain(std::string_view domain);
    /// The last IPv4 address of the device's interfaces; empty if there is none.
    [[nodiscard]] static std::string GetIP();

private:
    friend Session;

    static void RegisterSession(Session& session);
    static void WarnIfNothingTicks();
    /// Any thread.
    static void UnregisterSession(const Session& session);

    /// Nothing if the system does not support the family.
    [[nodiscard]] static std::optional<std::string> GetLocalIP(ADDRESSFAM family);
    /// The address that the default route leaves from.
    [[nodiscard]] static std::string GetIPAddressByUDP();
};

}  // namespace Torvik::Network
