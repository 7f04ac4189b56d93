/*
 * Converts Lua values to big-endian binary data and back, as directed by a format string with one
 * letter for each value. `Pack` and `Unpack` both look each letter up in `kCodes`, which gives the
 * kind and size of the field. `Append` then writes the field, or `PushNext` reads it, so the two
 * must agree on every kind. Packing -2 and "ab" with "hs" gives FF FE 00 00 00 02 61 62.
 */
#include <fmt/format.h>

#include "binding/modules/module_support.h"
#include "binding/stack.h"

namespace Binding::Modules {
namespace {

constexpr std::endian kOrder = std::endian::big;

struct Code {
    enum class Kind { Signed, Unsigned, Float, Double, Text };

    char letter;
    Kind kind;
    /// For a text, the size of the length before it.
    int size;
};
using enum Code::Kind;

constexpr Code kCodes[] = {
    {'b', Signed, 1},   {'B', Unsigned, 1}, {'h', Signed, 2}, {'H', Unsigned, 2}, {'i', Signed, 4},
    {'I', Unsigned, 4}, {'l', Signed, 8},   {'f', Float, 4},  {'d', Double, 8},   {'s', Text, 4},
};

const Code& FindCode(lua_State* lua, char letter) {
    for (const Code& code : kCodes) {
        if (code.letter == letter) {
            return code;
        }
    }
    FailArgument(lua, 1, fmt::format("unknown format letter '{}'", letter));
}

/// A field's sign makes no difference to its bits, so either reading of them is accepted.
std::int64_t IntegerOfSize(const Argument& argument, int size) {
    // Eight bytes hold any 64-bit integer, and the shift below would be by 64, which is undefined.
    if (size == 8) {
        return argument.Integer();
    }
    // For one byte this is 256, so -128 to 255 is accepted; -1 and 255 give the same byte.
    const std::int64_t count = std::int64_t{1} << 8 * size;
    return argument.Integer(-count / 2, count - 1);
}

void Append(std::string& bytes, const Code& code, const Argument& argument) {
    switch (code.kind) {
        case Signed:
        case Unsigned:
            return AppendFixed(bytes, IntegerOfSize(argument, code.size), code.size, kOrder);
        case Float:
            // Narrowing to `float` rounds, so a value such as 0.1 does not come back exactly.
            return AppendFixed(bytes, std::bit_cast<std::uint32_t>(static_cast<float>(argument.Number())), 4, kOrder);
        case Double:
            return AppendFixed(bytes, std::bit_cast<std::uint64_t>(argument.Number()), 8, kOrder);
        case Text:
            AppendFixed(bytes, argument.Bytes().size(), code.size, kOrder);
            bytes += argument.Bytes();
    }
}

void PushNext(lua_State* lua, const Code& code, ByteReader& reader) {
    const std::uint64_t bits = reader.TakeFixed(code.size, kOrder);
    // Moves the field's top bit to bit 63, so that the signed shift back copies it down. For the
    // two bytes FF FE this is 48, and the result is -2.
    const int unused = 64 - 8 * code.size;
    switch (code.kind) {
        case Signed:
            return PushInteger(lua, static_cast<std::int64_t>(bits << unused) >> unused);
        case Unsigned:
            // The unsigned codes take at most 4 bytes, so the cast cannot give a negative number.
            return PushInteger(lua, static_cast<std::int64_t>(bits));
        case Float:
            return lua_pushnumber(lua, std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        case Double:
            return lua_pushnumber(lua, std::bit_cast<double>(bits));
        case Text:
            // The bits read above are the text's length, which `Take` checks against what is left.
            PushBytes(lua, reader.Take(bits));
    }
}

int Pack(lua_State* lua) {
    const std::string_view format = Argument(lua, 1).Bytes();
    // Refuses surplus values as well as missing ones, before anything is packed.
    if (const int given = lua_gettop(lua) - 1; given != std::ssize(format)) {
        FailArgument(lua, 1, fmt::format("the format takes {} value(s), got {}", format.size(), given));
    }
    std::string bytes;
    int argument = 1;
    for (const char letter : format) {
        // The values start at argument 2, after the format.
        Append(bytes, FindCode(lua, letter), Argument(lua, ++argument));
    }
    return PushBytes(lua, bytes);
}

int Unpack(lua_State* lua) {
    const std::string_view format = Argument(lua, 1).Bytes();
    ByteReader reader(lua, 2);
    for (const char letter : format) {
        // The results pile up on the stack, one for each letter, so a long format could outgrow it
        // without this.
        luaL_checkstack(lua, LUA_MINSTACK, "too many values");
        PushNext(lua, FindCode(lua, letter), reader);
    }
    // The last result is where the next read can start; after the 8 bytes of "hs" above it is 9.
    reader.PushPosition();
    return static_cast<int>(format.size()) + 1;
}

constexpr luaL_Reg kFunctions[] = {{"pack", &Pack}, {"unpack", &Unpack}};

}  // namespace

int OpenPack(lua_State* lua) {
    return PushModule(lua, kFunctions);
}

}  // namespace Binding::Modules
