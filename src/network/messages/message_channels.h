#pragma once

#include <mutex>
#include <string>
#include <unordered_set>

#include "network/messages/thrift_message.h"
#include "network/session/receiver.h"
#include "network/session/sender.h"

/// The senders and receivers. Bodies are never compressed on the way out, and are inflated on the way in.
namespace Torvik::Network {
namespace Thrift {

/// Sends a message object under the id that `ThriftMapping` has for it.
class ThriftSender final : public TypedSender<const Message&> {
public:
    void Send(const Message& message) override;

private:
    int OnWriteBody(Buffer::IBufferWriteOperator& writer) override;

    std::string m_bytes;
};

/// Decodes the frames whose id is on its white list, which starts empty, and leaves the rest to the next receiver.
class ThriftReceiver : public TypedReceiver<std::shared_ptr<Message>> {
public:
    /// The id must have a type in `ThriftMapping` by the time a frame comes.
    void AddToWhiteList(std::int32_t id);

    bool debugUncompress = true;

protected:
    bool OnReceive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) override;

private:
    [[nodiscard]] bool IsWhiteListed(std::int32_t id);

    std::mutex m_whiteListMutex;
    std::unordered_set<std::int32_t> m_msgIDWhiteList;
};

}  // namespace Thrift

namespace LuaThrift {

/// Sends a body that the script has encoded.
class LuaThriftSender final : public TypedSender<std::int32_t, int, std::string_view> {
public:
    /// The first `length` bytes of `body`. Throws, and stays connected, if there are not that many.
    void Send(std::int32_t id, int length, std::string_view body) override;
    void Send(std::int32_t id, std::string_view body);

private:
    int OnWriteBody(Buffer::IBufferWriteOperator& writer) override;

    std::string m_body;
};

/// Takes every frame, and delivers its id and its body.
class LuaThriftReceiver : public TypedReceiver<std::int32_t, std::string> {
public:
    bool debugUncompress = true;

protected:
    bool OnReceive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) override;
};

}  // namespace LuaThrift

/// Takes every frame, and delivers its id, its body and the decoded message, which is null if the id has no type.
class TorvikReceiver : public TypedReceiver<std::int32_t, std::string, std::shared_ptr<Thrift::Message>> {
public:
    bool debugUncompress = true;

protected:
    bool OnReceive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) override;
};

}  // namespace Torvik::Network
