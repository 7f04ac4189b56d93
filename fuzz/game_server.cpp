/*
 * Registers the network's types and the sample game's messages, and drives a session frame by
 * frame on the caller's thread until a condition holds.
 */
#include "game_server.h"

#include <thread>

#include "base/type_registry.h"
#include "core/dispatch/synchronization_context.h"
#include "game_types.h"
#include "network/network_types.h"

namespace Fuzz {
namespace {

namespace Net = Torvik::Network;

template <class Struct>
void Declare(const char* name, Game::MessageId::type id) {
    using Message = Net::Thrift::MessageOf<Struct>;
    Base::Types().Class<Message, Net::Thrift::Message>(name).template Constructor<>();
    Net::Thrift::ThriftMapping::RegisterMsg(id, Base::TypeOf<Message>());
}

}  // namespace

void DeclareGameMessages() {
    // If a registration throws, the static stays uninitialised and the next call starts again from
    // the top.
    [[maybe_unused]] static const bool declared = [] {
        Net::RegisterNetworkTypes(Base::Types());
        Declare<Game::Join>("Game.Join", Game::MessageId::JOIN);
        Declare<Game::Chat>("Game.Chat", Game::MessageId::CHAT);
        Declare<Game::Profile>("Game.Profile", Game::MessageId::PROFILE);
        Declare<Game::Blob>("Game.Blob", Game::MessageId::BLOB);
        Declare<Game::Digest>("Game.Digest", Game::MessageId::DIGEST);
        return true;
    }();
}

void WhiteListGameObjects(Net::Thrift::ThriftReceiver& receiver) {
    for (const Game::MessageId::type id :
         {Game::MessageId::JOIN, Game::MessageId::PROFILE, Game::MessageId::DIGEST, Game::MessageId::LEAVE}) {
        receiver.AddToWhiteList(id);
    }
}

bool TickUntil(const std::function<bool()>& condition, Net::Session& session,
               std::chrono::steady_clock::duration patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met during the last frame counts even when the patience has run out.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        // Each pass sleeps at least 50 microseconds, so a patience of 2 ms allows about 40 frames
        // at most.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        SynchronizationContext::Instance().Update();
        session.Update();
    }
    return true;
}

}  // namespace Fuzz
