/*
 * Writes and reads the Protocol Buffers wire format piece by piece for Lua scripts, which supply
 * the field numbers and types themselves. A type's name leads to a `FieldType`, whose wire type
 * says how the bits are laid out and whose content says which Lua value they stand for. Writing
 * goes from `BitsOf` to a varint or fixed layout; reading goes from `TakeBits` to `PushNext`. The
 * decoding functions take an optional start position and return the next one last, so that a
 * script can walk through a message by passing it back in.
 */
#include <fmt/format.h>

#include "binding/modules/module_support.h"
#include "binding/stack.h"

namespace Binding::Modules {
namespace {

constexpr std::endian kOrder = std::endian::little;
// The format's limit of 536870911, which leaves a tag within 32 bits once the wire type takes its
// lowest three.
constexpr std::int64_t kMaxFieldNumber = (1 << 29) - 1;

// The numbers are those of the wire format and are exposed to scripts. `TakeTag` and `Skip` rely
// on `Fixed32` being the highest.
enum class Wire { Varint = 0, Fixed64 = 1, Delimited = 2, GroupStart = 3, GroupEnd = 4, Fixed32 = 5 };

/// What the bits on the wire stand for.
enum class Content { Int32, Uint32, Int64, ZigZag32, ZigZag64, Bool, Float, Double, Bytes };

struct FieldType {
    std::string_view name;
    Wire wire;
    Content content;
};

// The unsigned 64-bit types share `Int64` with the signed ones, so a value from 2^63 up is read as
// a negative integer with the same bits.
constexpr FieldType kTypes[] = {
    {"int32", Wire::Varint, Content::Int32},      {"int64", Wire::Varint, Content::Int64},
    {"uint32", Wire::Varint, Content::Uint32},    {"uint64", Wire::Varint, Content::Int64},
    {"sint32", Wire::Varint, Content::ZigZag32},  {"sint64", Wire::Varint, Content::ZigZag64},
    {"bool", Wire::Varint, Content::Bool},        {"enum", Wire::Varint, Content::Int32},
    {"fixed32", Wire::Fixed32, Content::Uint32},  {"fixed64", Wire::Fixed64, Content::Int64},
    {"sfixed32", Wire::Fixed32, Content::Int32},  {"sfixed64", Wire::Fixed64, Content::Int64},
    {"float", Wire::Fixed32, Content::Float},     {"double", Wire::Fixed64, Content::Double},
    {"string", Wire::Delimited, Content::Bytes},  {"bytes", Wire::Delimited, Content::Bytes},
    {"message", Wire::Delimited, Content::Bytes},
};

const FieldType& TypeArgument(lua_State* lua, int number) {
    const std::string_view name = Argument(lua, number).Bytes();
    for (const FieldType& type : kTypes) {
        if (type.name == name) {
            return type;
        }
    }
    FailArgument(lua, number, fmt::format("unknown field type '{}'", name));
}

const FieldType& PackableTypeArgument(lua_State* lua, int number) {
    const FieldType& type = TypeArgument(lua, number);
    // Packed items follow each other without tags, and the format allows this only for scalar
    // numeric types, not for those with a length of their own.
    if (type.wire == Wire::Delimited) {
        FailArgument(lua, number, fmt::format("'{}' cannot be packed", type.name));
    }
    return type;
}

// Meant for the two fixed wire types only; anything else would also give 8.
int FixedSize(Wire wire) {
    return wire == Wire::Fixed32 ? 4 : 8;
}

// Writing

std::uint64_t ZigZag(std::int64_t integer) {
    // Shifts bind tighter than the xor, and the right shift gives all ones for a negative number.
    // So 0, -1, 1 and -2 become 0, 1, 2 and 3, which keeps small negative numbers short as
    // varints.
    return integer << 1 ^ integer >> 63;
}

/// For bytes, their length.
std::uint64_t BitsOf(Content content, const Argument& value) {
    switch (content) {
        case Content::Int32:
            // A negative number is widened to 64 bits, as the format requires for varints, so -1
            // takes ten bytes. For a fixed field, `AppendFixed` keeps just the lowest four.
            return value.Integer(INT32_MIN, INT32_MAX);
        case Content::Uint32:
            return value.Integer(0, UINT32_MAX);
        case Content::Int64:
            return value.Integer();
        case Content::ZigZag32:
            return ZigZag(value.Integer(INT32_MIN, INT32_MAX));
        case Content::ZigZag64:
            return ZigZag(value.Integer());
        case Content::Bool:
            return value.Flag();
        case Content::Float:
            return std::bit_cast<std::uint32_t>(static_cast<float>(value.Number()));
        case Content::Double:
            return std::bit_cast<std::uint64_t>(value.Number());
        case Content::Bytes:
            break;
    }
    return value.Bytes().size();
}

// Writes seven bits at a time, lowest first, with the top bit set on every byte but the last. 300
// gives AC 02, and zero still gives one byte.
void AppendVarint(std::string& bytes, std::uint64_t bits) {
    for (; bits >= 0x80; bits >>= 7) {
        bytes += static_cast<char>(bits | 0x80);
    }
    bytes += static_cast<char>(bits);
}

void AppendValue(std::string& bytes, const FieldType& type, const Argument& value) {
    const std::uint64_t bits = BitsOf(type.content, value);
    if (type.wire == Wire::Fixed32 || type.wire == Wire::Fixed64) {
        AppendFixed(bytes, bits, FixedSize(type.wire), kOrder);
    } else {
        AppendVarint(bytes, bits);
    }
    // The bits written above were the length, so the bytes themselves still have to follow.
    if (type.wire == Wire::Delimited) {
        bytes += value.Bytes();
    }
}

std::string TagBytes(const Argument& fieldNumber, Wire wire) {
    std::string bytes;
    // Field 1 with the delimited wire type gives 1 << 3 | 2, the single byte 0A.
    AppendVarint(bytes, fieldNumber.Integer(1, kMaxFieldNumber) << 3 | static_cast<int>(wire));
    return bytes;
}

int Encode(lua_State* lua) {
    std::string bytes;
    AppendValue(bytes, TypeArgument(lua, 1), Argument(lua, 2));
    return PushBytes(lua, bytes);
}

int EncodeField(lua_State* lua) {
    const FieldType& type = TypeArgument(lua, 2);
    std::string bytes = TagBytes(Argument(lua, 1), type.wire);
    AppendValue(bytes, type, Argument(lua, 3));
    return PushBytes(lua, bytes);
}

int EncodePackedField(lua_State* lua) {
    std::string bytes = TagBytes(Argument(lua, 1), Wire::Delimited);
    const FieldType& type = PackableTypeArgument(lua, 2);
    luaL_checktype(lua, 3, LUA_TTABLE);
    // Collected apart from the tag, because the length in bytes has to come before the items and
    // is known only after them.
    std::string items;
    for (std::size_t item = 1, count = lua_objlen(lua, 3); item <= count; ++item) {
        lua_rawgeti(lua, 3, static_cast<int>(item));
        // Reads the item from the top of the stack but blames argument 3, the table that holds it.
        AppendValue(items, type, Argument(lua, 3, lua_gettop(lua)));
        lua_pop(lua, 1);
    }
    AppendVarint(bytes, items.size());
    // With no items, the tag and length are left out too, so the field does not appear in the
    // message.
    return PushBytes(lua, items.empty() ? "" : bytes + items);
}

// Reading

struct Tag {
    std::uint64_t fieldNumber;
    Wire wire;
};

std::int64_t FromZigZag(std::uint64_t bits) {
    // The negation gives all ones for odd bits and zero for even ones, which undoes `ZigZag`: 3
    // becomes 1 with every bit flipped, which is -2.
    return static_cast<std::int64_t>(bits >> 1 ^ -(bits & 1));
}

std::uint64_t TakeVarint(ByteReader& reader) {
    std::uint64_t bits = 0;
    // Allows ten bytes, at shifts 0 to 63. Only the lowest bit of the tenth fits into the result;
    // a tenth byte that asks for another ends in the error below.
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint64_t byte = reader.TakeFixed(1, kOrder);
        bits |= (byte & 0x7F) << shift;
        if (byte < 0x80) {
            return bits;
        }
    }
    reader.Fail("varint too long");
}

/// For a delimited value, its length.
std::uint64_t TakeBits(ByteReader& reader, Wire wire) {
    const bool isFixed = wire == Wire::Fixed32 || wire == Wire::Fixed64;
    return isFixed ? reader.TakeFixed(FixedSize(wire), kOrder) : TakeVarint(reader);
}

Tag TakeTag(ByteReader& reader) {
    const std::uint64_t bits = TakeVarint(reader);
    const Tag tag{bits >> 3, static_cast<Wire>(bits & 7)};
    // Three bits can also hold 6 and 7, which are no wire types. Rejecting them here means that
    // callers get only values named in `Wire`.
    if (tag.fieldNumber == 0 || tag.fieldNumber > kMaxFieldNumber || tag.wire > Wire::Fixed32) {
        reader.Fail("invalid tag");
    }
    return tag;
}

void PushNext(lua_State* lua, const FieldType& type, ByteReader& reader) {
    const std::uint64_t bits = TakeBits(reader, type.wire);
    // The 32-bit types use only this half, so an `int32` of -1 that was written as a ten-byte
    // varint comes back as -1.
    const auto lowBits = static_cast<std::uint32_t>(bits);
    switch (type.content) {
        case Content::Int32:
            return PushInteger(lua, static_cast<std::int32_t>(lowBits));
        case Content::Uint32:
            return PushInteger(lua, lowBits);
        case Content::Int64:
            return PushInteger(lua, static_cast<std::int64_t>(bits));
        case Content::ZigZag32:
            return PushInteger(lua, FromZigZag(lowBits));
        case Content::ZigZag64:
            return PushInteger(lua, FromZigZag(bits));
        case Content::Bool:
            return lua_pushboolean(lua, bits != 0);
        case Content::Float:
            return lua_pushnumber(lua, std::bit_cast<float>(lowBits));
        case Content::Double:
            return lua_pushnumber(lua, std::bit_cast<double>(bits));
        case Content::Bytes:
            // For bytes, the value read above was the length, and `Take` fails if less than that
            // is left.
            PushBytes(lua, reader.Take(bits));
    }
}

int Decode(lua_State* lua) {
    const FieldType& type = TypeArgument(lua, 1);
    ByteReader reader(lua, 2);
    PushNext(lua, type, reader);
    reader.PushPosition();
    return 2;
}

int DecodeTag(lua_State* lua) {
    ByteReader reader(lua, 1);
    const Tag tag = TakeTag(reader);
    lua_pushnumber(lua, static_cast<double>(tag.fieldNumber));
    lua_pushinteger(lua, static_cast<int>(tag.wire));
    reader.PushPosition();
    return 3;
}

int DecodePacked(lua_State* lua) {
    const FieldType& type = PackableTypeArgument(lua, 1);
    ByteReader reader(lua, 2);
    // The length is read before the section begins, and the section then keeps an item from
    // running on into the next field. `reader` already stands behind the items, so its position is
    // the one to return.
    ByteReader items = reader.TakeSection(TakeVarint(reader));
    lua_newtable(lua);
    for (int item = 1; !items.AtEnd(); ++item) {
        PushNext(lua, type, items);
        lua_rawseti(lua, -2, item);
    }
    reader.PushPosition();
    return 2;
}

/// Counts open groups where it could recurse, so that no depth of them can exhaust the stack.
int Skip(lua_State* lua) {
    // The caller has already read the field's tag and passes its wire type. For type 2 at position
    // 1 with the bytes 03 61 62 63, the result is 5.
    auto wire = static_cast<Wire>(Argument(lua, 1).Integer(0, static_cast<int>(Wire::Fixed32)));
    ByteReader reader(lua, 2);
    // Another tag is read only while a group is open; a plain value ends the loop in its first
    // round.
    for (int openGroups = 0;; wire = TakeTag(reader).wire) {
        if (wire == Wire::GroupStart) {
            ++openGroups;
        } else if (wire == Wire::GroupEnd) {
            if (--openGroups < 0) {
                reader.Fail("end of a group that has not begun");
            }
        } else if (const std::uint64_t bits = TakeBits(reader, wire); wire == Wire::Delimited) {
            // `TakeBits` has consumed the whole of a varint or fixed value, but only the length of
            // a delimited one.
            reader.Take(bits);
        }
        // Reached after a value outside any group, or after the end of the outermost group.
        if (openGroups == 0) {
            reader.PushPosition();
            return 1;
        }
    }
}

// Gives the same numbers as the second result of `DecodeTag`, so a script can check a field's tag
// against the type that it expects.
int WireType(lua_State* lua) {
    lua_pushinteger(lua, static_cast<int>(TypeArgument(lua, 1).wire));
    return 1;
}

constexpr luaL_Reg kFunctions[] = {
    {"encode", &Encode}, {"encodefield", &EncodeField}, {"encodepacked", &EncodePackedField},
    {"decode", &Decode}, {"decodetag", &DecodeTag},     {"decodepacked", &DecodePacked},
    {"skip", &Skip},     {"wiretype", &WireType},
};

}  // namespace

int OpenProtocolBuffers(lua_State* lua) {
    return PushModule(lua, kFunctions);
}

}  // namespace Binding::Modules
