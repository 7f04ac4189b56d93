#include "network/messages/thrift_message.h"

#include <fmt/format.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <mutex>
#include <unordered_map>

#include "base/convert.h"

namespace Torvik::Network::Thrift {
namespace {

using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;
using BinaryProtocol = apache::thrift::protocol::TBinaryProtocolT<TMemoryBuffer>;

/// Generated code makes room for a container before it reads the items. Each item takes at least a byte of its own, so
/// all the containers of an honest body together have no more items than the body has bytes.
class BoundedProtocol final : public BinaryProtocol {
public:
    BoundedProtocol(std::shared_ptr<TMemoryBuffer> body, std::uint32_t size)
        : BinaryProtocol(std::move(body)), m_itemsLeft(size) {
        setStringSizeLimit(static_cast<std::int32_t>(size));
    }

    std::uint32_t readListBegin_virt(TType& item, std::uint32_t& size) override {
        const std::uint32_t bytesRead = readListBegin(item, size);
        Claim(size);
        return bytesRead;
    }
    std::uint32_t readSetBegin_virt(TType& item, std::uint32_t& size) override {
        const std::uint32_t bytesRead = readSetBegin(item, size);
        Claim(size);
        return bytesRead;
    }
    std::uint32_t readMapBegin_virt(TType& key, TType& value, std::uint32_t& size) override {
        const std::uint32_t bytesRead = readMapBegin(key, value, size);
        Claim(size);
        return bytesRead;
    }

private:
    void Claim(std::uint32_t items) {
        if (items > m_itemsLeft) {
            throw TProtocolException(TProtocolException::SIZE_LIMIT);
        }
        m_itemsLeft -= items;
    }

    std::uint32_t m_itemsLeft;
};

struct Mapping {
    /// Never destroyed: the network thread may be decoding while the process exits.
    static Mapping& Get() {
        static auto& mapping = *new Mapping;
        return mapping;
    }

    const Base::TypeInfo* TypeOf(std::int32_t id) {
        const std::lock_guard lock(mutex);
        const auto found = idToType.find(id);
        return found == idToType.end() ? nullptr : found->second;
    }

    std::mutex mutex;
    std::unordered_map<std::int32_t, const Base::TypeInfo*> idToType;
    std::unordered_map<const Base::TypeInfo*, std::int32_t> typeToId;
};

}  // namespace

std::string Message::Encode() const {
    const auto buffer = std::make_shared<TMemoryBuffer>();
    BinaryProtocol protocol(buffer);
    Write(protocol);
    return buffer->getBufferAsString();
}

void Message::Decode(std::string_view body) {
    // An observing buffer never writes to the bytes.
    auto* bytes = reinterpret_cast<std::uint8_t*>(const_cast<char*>(body.data()));
    const auto size = static_cast<std::uint32_t>(body.size());
    BoundedProtocol protocol(std::make_shared<TMemoryBuffer>(bytes, size, TMemoryBuffer::OBSERVE), size);
    Read(protocol);
}

void ThriftMapping::RegisterMsg(std::int32_t id, const Base::TypeInfo& type) {
    Mapping& mapping = Mapping::Get();
    const std::lock_guard lock(mapping.mutex);
    if (!mapping.idToType.emplace(id, &type).second) {
        throw std::invalid_argument(fmt::format("message id {} is already registered", id));
    }
    if (!mapping.typeToId.emplace(&type, id).second) {
        throw std::invalid_argument(fmt::format("message type {} is already registered", type.name));
    }
}

std::int32_t ThriftMapping::GetMsgID(const Message& message) {
    const Base::TypeInfo& type = message.Type();
    Mapping& mapping = Mapping::Get();
    const std::lock_guard lock(mapping.mutex);
    const auto found = mapping.typeToId.find(&type);
    return found == mapping.typeToId.end() ? -1 : found->second;
}

std::shared_ptr<Message> ThriftMapping::MsgFactory(std::int32_t id) {
    const Base::TypeInfo* type = Mapping::Get().TypeOf(id);
    if (!type) {
        return nullptr;
    }
    if (!type->IsA(Base::TypeOf<Message>())) {
        throw Base::CastError(fmt::format("message {} maps to {}, which is not a Thrift struct", id, type->name));
    }
    return Base::FromValue<std::shared_ptr<Message>>(type->Create());
}

}  // namespace Torvik::Network::Thrift
