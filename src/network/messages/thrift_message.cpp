#include "network/messages/thrift_message.h"

#include <fmt/format.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <mutex>
#include <unordered_map>

#include "base/convert.h"
#include "engine/loop/application.h"

namespace Torvik::Network::Thrift {
namespace {

using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;
using BinaryProtocol = apache::thrift::protocol::TBinaryProtocolT<TMemoryBuffer>;

/// Checks what a body claims before the generated code trusts it.
///
/// Generated code makes room for a container before it reads the items. Each item takes at least a byte of its own, so
/// all the containers of an honest body together have no more items than the body has bytes.
///
/// The library would turn a type byte straight into its enumeration, whose values end at 17, so any other byte from the
/// wire would be an enumerator that does not exist. Here each type byte is read and checked first, and skipping an
/// unknown field goes through these checks too.
class BoundedProtocol final : public BinaryProtocol {
public:
    BoundedProtocol(std::shared_ptr<TMemoryBuffer> body, std::uint32_t size)
        : BinaryProtocol(std::move(body)), m_itemsLeft(size) {
        setStringSizeLimit(static_cast<std::int32_t>(size));
    }

    std::uint32_t readFieldBegin_virt(std::string& /*name*/, TType& type, std::int16_t& id) override {
        std::uint32_t bytesRead = ReadType(type);
        id = 0;
        if (type != apache::thrift::protocol::T_STOP) {
            bytesRead += readI16(id);
        }
        return bytesRead;
    }
    std::uint32_t readListBegin_virt(TType& item, std::uint32_t& size) override {
        return ReadType(item) + ReadSize(size);
    }
    std::uint32_t readSetBegin_virt(TType& item, std::uint32_t& size) override {
        return ReadType(item) + ReadSize(size);
    }
    std::uint32_t readMapBegin_virt(TType& key, TType& value, std::uint32_t& size) override {
        return ReadType(key) + ReadType(value) + ReadSize(size);
    }
    std::uint32_t skip_virt(TType type) override {
        return apache::thrift::protocol::skip(static_cast<apache::thrift::protocol::TProtocol&>(*this), type);
    }

private:
    std::uint32_t ReadType(TType& type) {
        std::int8_t byte = 0;
        const std::uint32_t bytesRead = readByte(byte);
        if (byte < 0 || byte > apache::thrift::protocol::T_UTF16) {
            throw TProtocolException(TProtocolException::INVALID_DATA, fmt::format("no type has the code {}", byte));
        }
        type = static_cast<TType>(byte);
        return bytesRead;
    }

    std::uint32_t ReadSize(std::uint32_t& size) {
        std::int32_t claimed = 0;
        const std::uint32_t bytesRead = readI32(claimed);
        if (claimed < 0) {
            throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
        }
        size = static_cast<std::uint32_t>(claimed);
        if (size > m_itemsLeft) {
            throw TProtocolException(TProtocolException::SIZE_LIMIT);
        }
        m_itemsLeft -= size;
        return bytesRead;
    }

    std::uint32_t m_itemsLeft;
};

struct Mapping {
    /// Never destroyed: the network thread may be decoding while the process exits. Emptied when a run ends, since the
    /// next run's scripts register their messages again.
    static Mapping& Get() {
        static auto& mapping = *new Mapping;
        [[maybe_unused]] static const bool forgotten = (
            Engine::Application::OnShutDown() += [] { mapping.Clear(); }, true);
        return mapping;
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        idToType.clear();
        typeToId.clear();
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
