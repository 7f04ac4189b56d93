#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/type_info.h"

namespace apache::thrift::protocol {
class TProtocol;
}

namespace Torvik::Network::Thrift {

/// A Thrift struct as an object that sessions and scripts can hold.
class Message : public Base::Object {
public:
    [[nodiscard]] virtual const Base::TypeInfo& Type() const = 0;

    /// In the binary protocol.
    [[nodiscard]] std::string Encode() const;
    /// Throws for a body that is cut short, nests too deeply or claims more than it can hold.
    void Decode(std::string_view body);

protected:
    using Protocol = apache::thrift::protocol::TProtocol;

    virtual void Read(Protocol& protocol) = 0;
    virtual void Write(Protocol& protocol) const = 0;
};

/// Makes a message of a struct that the Thrift compiler generated:
///
///     types.Class<MessageOf<Login>, Message>("Game.Login").Constructor<>().Field("name", &Login::name);
template <class Struct>
class MessageOf final : public Message, public Struct {
public:
    const Base::TypeInfo& Type() const override { return Base::TypeOf<MessageOf>(); }

private:
    void Read(Protocol& protocol) override { Struct::read(&protocol); }
    void Write(Protocol& protocol) const override { Struct::write(&protocol); }
};

/// Which type of message goes by which id, for the whole process. Any thread.
struct ThriftMapping {
    /// Throws if the id is taken. If the type is, the id leads to it all the same, and then this throws.
    static void RegisterMsg(std::int32_t id, const Base::TypeInfo& type);
    /// -1 for a type that has no id.
    [[nodiscard]] static std::int32_t GetMsgID(const Message& message);
    /// Null for an id that has no type. Throws `CastError` unless the type was declared as a `Message`.
    [[nodiscard]] static std::shared_ptr<Message> MsgFactory(std::int32_t id);
};

}  // namespace Torvik::Network::Thrift
