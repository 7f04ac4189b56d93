#pragma once

#include <functional>
#include <string>
#include <vector>

#include "network/session/session.h"
#include "support/child_process.h"
#include "support/lua_fixture.h"

namespace Testing {

[[nodiscard]] std::string SampleFolder();

[[nodiscard]] std::string BigEndian(std::int32_t value);
[[nodiscard]] std::string Header(std::int32_t id, std::int32_t length, char compression = 0, char receiveId = 0);
[[nodiscard]] std::string Frame(std::int32_t id, std::string_view body, char compression = 0, char receiveId = 0);
[[nodiscard]] std::string Deflate(std::string_view bytes);
/// Bytes that do not compress, and differ for each seed.
[[nodiscard]] std::string Noise(std::size_t size, unsigned seed = 1);

/// Runs frames, as the game does, until `condition` holds.
[[nodiscard]] bool TickUntil(const std::function<bool()>& condition);

/// The sample's server, in a process of its own.
struct GameServer {
    explicit GameServer(std::vector<std::string> options = {});

    ChildProcess process;
    const int port = std::stoi(process.ReadLine());
};

/// What a session has raised: "connected", "disconnected", or an exception's message.
struct SessionEvents {
    explicit SessionEvents(Torvik::Network::Session& session);

    /// Waits for the oldest event that has not been taken.
    std::string Next();

    std::vector<std::string> pending;
};

/// A state with the network types, in which `Net`, `thrift` and `Msg` are ready, and `wait(f)` ticks until `f()`.
struct NetworkLua : Lua {
    NetworkLua();
};

}  // namespace Testing
