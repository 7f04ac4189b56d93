// Bytes from a game server land in a session's receive ring, as the socket would put them there, and are cut into
// frames whose bodies are inflated and decoded. Whatever they hold, the session reports a failure and nothing more.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "base/type_registry.h"
#include "game_types.h"
#include "network/messages/message_sessions.h"

namespace Net = Torvik::Network;

namespace {

/// Frames with the ids of odd messages become objects on the white list; the others go to the receiver that decodes
/// every id that has a type, and hands the rest on as bytes.
class Session final : public Net::Thrift::ThriftSession {
public:
    Session() {
        for (const Game::MessageId::type id :
             {Game::MessageId::JOIN, Game::MessageId::PROFILE, Game::MessageId::DIGEST, Game::MessageId::LEAVE}) {
            GetReceiver<Net::Thrift::ThriftReceiver>().AddToWhiteList(id);
        }
        RegisterReceiver<Net::TorvikReceiver>();
    }

    /// False once the session has refused the bytes.
    bool Feed(std::span<const std::uint8_t> bytes) {
        Net::ReceiveBuffer& ring = *m_receiveBuffer;
        while (!bytes.empty()) {
            const int room = std::min<std::size_t>(ring.UnwrittenLineCount(), bytes.size());
            if (room <= 0) {
                return false;  // A frame longer than the ring, which the socket refuses too.
            }
            std::memcpy(ring.InnerBuffer()->data() + ring.UnwrittenPosition(), bytes.data(), room);
            ring.IncreaseWritten(room);
            bytes = bytes.subspan(room);
            try {
                ProcessParseMessage();
            } catch (const std::exception&) {
                return false;
            }
        }
        return true;
    }
};

template <class Struct>
void Declare(const char* name, Game::MessageId::type id) {
    using Message = Net::Thrift::MessageOf<Struct>;
    Base::Types().Class<Message, Net::Thrift::Message>(name).template Constructor<>();
    Net::Thrift::ThriftMapping::RegisterMsg(id, Base::TypeOf<Message>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool declared = [] {
        Declare<Game::Join>("Game.Join", Game::MessageId::JOIN);
        Declare<Game::Chat>("Game.Chat", Game::MessageId::CHAT);
        Declare<Game::Profile>("Game.Profile", Game::MessageId::PROFILE);
        Declare<Game::Blob>("Game.Blob", Game::MessageId::BLOB);
        Declare<Game::Digest>("Game.Digest", Game::MessageId::DIGEST);
        return true;
    }();
    const auto session = std::make_shared<Session>();
    // In two reads, as a socket may split them, at a place that the input's first byte chooses.
    const std::span<const std::uint8_t> bytes(data, size);
    const std::size_t split = size ? std::min<std::size_t>(data[0], size) : 0;
    if (session->Feed(bytes.first(split))) {
        session->Feed(bytes.subspan(split));
    }
    session->Update();
    return 0;
}
