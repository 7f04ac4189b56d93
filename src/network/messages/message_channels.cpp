#include "network/messages/message_channels.h"

#include <fmt/format.h>

#include "network/messages/compress_util.h"

namespace Torvik::Network {
namespace {

/// Into `bytes`, whose storage it reuses.
std::string ReadBody(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed,
                     std::string bytes = {}) {
    body.ReadInto(length, bytes);
    return compressed ? CompressUtil::UncompressBuffer(id, bytes) : std::move(bytes);
}

int WriteBody(Buffer::IBufferWriteOperator& writer, std::string_view bytes) {
    writer.Write(bytes);
    return static_cast<int>(bytes.size());
}

/// Null if the id has no type.
std::shared_ptr<Thrift::Message> Decode(std::int32_t id, std::string_view bytes) {
    std::shared_ptr<Thrift::Message> message = Thrift::ThriftMapping::MsgFactory(id);
    if (message) {
        message->Decode(bytes);
    }
    return message;
}

}  // namespace

void Thrift::ThriftSender::Send(const Message& message) {
    m_bytes = message.Encode();
    WriteAndSend(ThriftMapping::GetMsgID(message));
}

int Thrift::ThriftSender::OnWriteBody(Buffer::IBufferWriteOperator& writer) {
    return WriteBody(writer, m_bytes);
}

void Thrift::ThriftReceiver::AddToWhiteList(std::int32_t id) {
    const std::lock_guard lock(m_whiteListMutex);
    m_msgIDWhiteList.insert(id);
}

bool Thrift::ThriftReceiver::IsWhiteListed(std::int32_t id) {
    const std::lock_guard lock(m_whiteListMutex);
    return m_msgIDWhiteList.contains(id);
}

bool Thrift::ThriftReceiver::OnReceive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) {
    if (!IsWhiteListed(id)) {
        return false;
    }
    std::shared_ptr<Message> message = Decode(id, ReadBody(id, length, body, compressed));
    if (!message) {
        throw Base::NullError(fmt::format("message {} has no registered type", id));
    }
    Enqueue(std::move(message));
    return true;
}

void LuaThrift::LuaThriftSender::Send(std::int32_t id, int length, std::string_view body) {
    if (length < 0 || std::cmp_greater(length, body.size())) {
        throw std::invalid_argument(fmt::format("a length of {} does not fit a body of {} bytes", length, body.size()));
    }
    Send(id, body.substr(0, length));
}

void LuaThrift::LuaThriftSender::Send(std::int32_t id, std::string_view body) {
    m_body = body;
    WriteAndSend(id);
}

int LuaThrift::LuaThriftSender::OnWriteBody(Buffer::IBufferWriteOperator& writer) {
    return WriteBody(writer, m_body);
}

bool LuaThrift::LuaThriftReceiver::OnReceive(std::int32_t id, int length, Buffer::IBufferReader& body,
                                             bool compressed) {
    Enqueue(id, ReadBody(id, length, body, compressed, SpareText()));
    return true;
}

bool TorvikReceiver::OnReceive(std::int32_t id, int length, Buffer::IBufferReader& body, bool compressed) {
    std::string bytes = ReadBody(id, length, body, compressed, SpareText());
    std::shared_ptr<Thrift::Message> message = Decode(id, bytes);
    Enqueue(id, std::move(bytes), std::move(message));
    return true;
}

}  // namespace Torvik::Network
