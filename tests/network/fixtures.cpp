/*
 * Builds wire frames, compressed bodies and noise for the network tests, and starts the server
 * process, event recorder and Lua state they share. Frame puts a body behind Header, which writes
 * its integers with BigEndian. TickUntil drives waiting for both sides: SessionEvents::Next calls
 * it from C++, and Lua's `wait` reaches it through the `tickUntil` delegate.
 */
#include "fixtures.h"

#define ZLIB_CONST
#include <zlib.h>

#include <random>

#include "binding/modules/native_modules.h"
#include "core/dispatch/synchronization_context.h"
#include "engine/loop/frame_loop.h"
#include "network/network_manager.h"
#include "network/network_types.h"

namespace Testing {
namespace {

std::vector<std::string> ServerCommand(std::vector<std::string> options) {
    // Only Debian's own interpreter sees Debian's modules.
    options.insert(options.begin(), {"/usr/bin/python3", SampleFolder() + "/servers/game_server.py"});
    return options;
}

}  // namespace

std::string SampleFolder() {
    return SAMPLE_FOLDER;
}

std::string BigEndian(std::int32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// Lays out 14 bytes: the id in 0 to 3, compression at 5, receiveId at 7, the length in 10 to 13.
// The length is taken on trust, so a test can announce a body that it never sends.
std::string Header(std::int32_t id, std::int32_t length, char compression, char receiveId) {
    return BigEndian(id) + std::string{0, compression, 0, receiveId, 0, 0} + BigEndian(length);
}

std::string Frame(std::int32_t id, std::string_view body, char compression, char receiveId) {
    return Header(id, static_cast<std::int32_t>(body.size()), compression, receiveId).append(body);
}

// Negative window bits give a raw deflate stream, with no zlib header or checksum.
std::string Deflate(std::string_view bytes) {
    std::string deflated(compressBound(bytes.size()), 0);
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.data()),
                    .avail_in = static_cast<uInt>(bytes.size()),
                    .next_out = reinterpret_cast<Bytef*>(deflated.data()),
                    .avail_out = static_cast<uInt>(deflated.size())};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    deflate(&stream, Z_FINISH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    return deflated;
}

std::string Noise(std::size_t size, unsigned seed) {
    std::minstd_rand random(seed);
    std::string bytes(size, 0);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random() >> 8); });
    return bytes;
}

// A step comes before each look at the condition, so results of that same step already count.
bool TickUntil(const std::function<bool()>& condition) {
    return WaitUntil([&] {
        SynchronizationContext::Instance().Update();
        Torvik::Network::NetworkManager::Tick();
        Engine::StepFrame(0.01f);
        return condition();
    });
}

GameServer::GameServer(std::vector<std::string> options) : process(ServerCommand(std::move(options))) {}

// The listeners capture `this`, so the object must stay in place while the session can raise
// events.
SessionEvents::SessionEvents(Torvik::Network::Session& session) {
    session.ListenConnected([this] { pending.emplace_back("connected"); });
    session.ListenDisconnected([this] { pending.emplace_back("disconnected"); });
    session.ListenExcepition([this](const std::exception& failure) { pending.emplace_back(failure.what()); });
}

// Gives "nothing" when the wait runs out, so a test fails on a comparison instead of hanging.
std::string SessionEvents::Next() {
    if (!TickUntil([this] { return !pending.empty(); })) {
        return "nothing";
    }
    std::string oldest = pending.front();
    pending.erase(pending.begin());
    return oldest;
}

NetworkLua::NetworkLua() : Lua({&Torvik::Network::RegisterNetworkTypes}) {
    state->Protect([](lua_State* lua) { Binding::OpenNativeModule(lua, "libluabpack"); });
    Set("scripts", SampleFolder() + "/lua/Network");
    Set("tickUntil", Base::Delegate<bool(Base::Delegate<bool()>)>(
                         [](const Base::Delegate<bool()>& condition) { return TickUntil(condition); }));
    // `scripts` and `tickUntil` must be set before this chunk uses them. `not not` turns whatever
    // the condition gives into the bool that the delegate declares.
    Run(R"(
        package.path = scripts .. "/Thrift/?.lua;" .. scripts .. "/Msg/?.lua"
        Net, thrift, Msg = Torvik.Network, require "thrift", require "game_messages"
        function wait(condition)
            assert(tickUntil(function() return not not condition() end), "waited in vain")
        end
    )");
}

}  // namespace Testing
