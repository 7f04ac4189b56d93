#pragma once

#include "network/messages/message_channels.h"
#include "network/transport/general_session.h"
#include "network/transport/web_session.h"

/// The sessions that a game creates: each is a transport with its senders and receivers in place.
namespace Torvik::Network {

/// Each accessor throws `InexistenceException` on a session that has not registered that type.
template <class Transport>
class MessageSession : public Transport {
public:
    [[nodiscard]] auto& ThriftSender() const { return this->template GetSender<Thrift::ThriftSender>(); }
    [[nodiscard]] auto& ThriftReceiver() const { return this->template GetReceiver<Thrift::ThriftReceiver>(); }
    [[nodiscard]] auto& LuaThriftSender() const { return this->template GetSender<LuaThrift::LuaThriftSender>(); }
    [[nodiscard]] auto& LuaThriftReceiver() const { return this->template GetReceiver<LuaThrift::LuaThriftReceiver>(); }
};

/// TCP, with bodies that the scripts encode.
class TorvikSession : public MessageSession<TCPSession> {
public:
    TorvikSession() {
        RegisterSender<LuaThrift::LuaThriftSender>();
        RegisterReceiver<LuaThrift::LuaThriftReceiver>();
    }
};

/// WebSocket. White-listed frames become message objects, and the rest go to the scripts as bytes.
class TorvikWebSession : public MessageSession<WebSession> {
public:
    TorvikWebSession() {
        RegisterSender<Thrift::ThriftSender>();
        RegisterSender<LuaThrift::LuaThriftSender>();
        RegisterReceiver<Thrift::ThriftReceiver>();
        RegisterReceiver<LuaThrift::LuaThriftReceiver>();
    }

    /// Made on first use, and kept until the run ends: its listeners belong to that run's scripts.
    [[nodiscard]] static TorvikWebSession& Instance();

    void ListenException(Base::Action<const std::exception&> listener) { ListenExcepition(std::move(listener)); }
};

namespace LuaThrift {

/// TCP, with bodies that the scripts encode.
class LuaThriftSession : public MessageSession<TCPSession> {
public:
    LuaThriftSession() {
        RegisterReceiver<LuaThrift::LuaThriftReceiver>();
        RegisterSender<LuaThrift::LuaThriftSender>();
    }
};

}  // namespace LuaThrift

namespace Thrift {

/// TCP, with message objects.
class ThriftSession : public TCPSession {
public:
    ThriftSession() {
        RegisterReceiver<ThriftReceiver>();
        RegisterSender<ThriftSender>();
    }
};

}  // namespace Thrift
}  // namespace Torvik::Network
