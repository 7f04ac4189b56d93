/*
 * Binds five sample structs to their message ids, through the type registry and the id mapping,
 * and gives a receiver its list of ids. The network's own types are not registered here.
 */
#include "game_messages.h"

#include "base/type_registry.h"
#include "game_types.h"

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
    // The initialiser of a static runs on the first call alone, so later calls register nothing
    // twice.
    [[maybe_unused]] static const bool declared = [] {
        Declare<Game::Join>("Game.Join", Game::MessageId::JOIN);
        Declare<Game::Chat>("Game.Chat", Game::MessageId::CHAT);
        Declare<Game::Profile>("Game.Profile", Game::MessageId::PROFILE);
        Declare<Game::Blob>("Game.Blob", Game::MessageId::BLOB);
        Declare<Game::Digest>("Game.Digest", Game::MessageId::DIGEST);
        return true;
    }();
}

void WhiteListGameObjects(Net::Thrift::ThriftReceiver& receiver) {
    // CHAT and BLOB have types but stay off the list; LEAVE is on it with no type declared above.
    for (const Game::MessageId::type id :
         {Game::MessageId::JOIN, Game::MessageId::PROFILE, Game::MessageId::DIGEST, Game::MessageId::LEAVE}) {
        receiver.AddToWhiteList(id);
    }
}

}  // namespace Fuzz
