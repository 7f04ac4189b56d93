/*
 * Gives Lua scripts 64-bit integers made from numbers, decimal text or two 32-bit halves, and
 * turns them back into these. `LongArgument` reads the value for every function but `Join`, so the
 * others accept the same inputs.
 */
#include "base/text.h"
#include "binding/modules/module_support.h"
#include "binding/stack.h"

namespace Binding::Modules {
namespace {

/// Decimal text in the upper half of the unsigned range keeps its bits.
std::optional<std::int64_t> ParseLong(std::string_view text) {
    if (const auto integer = Base::TryParse<std::int64_t>(text)) {
        return integer;
    }
    // Text above the signed range wraps here: "18446744073709551615" becomes -1.
    return Base::TryParse<std::uint64_t>(text);
}

std::int64_t LongArgument(lua_State* lua, int number) {
    const Argument argument(lua, number);
    // Tests the actual type, because `lua_isstring` would also accept numbers.
    if (lua_type(lua, number) != LUA_TSTRING) {
        return argument.Integer();
    }
    const std::optional<std::int64_t> parsed = ParseLong(argument.Bytes());
    if (!parsed) {
        FailArgument(lua, number, "not a decimal integer of 64 bits");
    }
    return *parsed;
}

int New(lua_State* lua) {
    PushInt64(lua, LongArgument(lua, 1));
    return 1;
}

int Narrow(lua_State* lua) {
    PushInteger(lua, LongArgument(lua, 1));
    return 1;
}

template <class Integer>
int ToText(lua_State* lua) {
    return PushBytes(lua, std::to_string(static_cast<Integer>(LongArgument(lua, 1))));
}

// Returns the upper half first, both halves as unsigned: -1 gives 4294967295 twice.
int Split(lua_State* lua) {
    const std::uint64_t bits = LongArgument(lua, 1);
    lua_pushnumber(lua, static_cast<std::uint32_t>(bits >> 32));
    lua_pushnumber(lua, static_cast<std::uint32_t>(bits));
    return 2;
}

int Join(lua_State* lua) {
    const std::int64_t high = Argument(lua, 1).Integer(INT32_MIN, UINT32_MAX);
    const std::int64_t low = Argument(lua, 2).Integer(INT32_MIN, UINT32_MAX);
    // Without the cast, a negative low half would set all the upper bits as well. Joining 1 and -1
    // gives 0x1FFFFFFFF.
    PushInt64(lua, high << 32 | static_cast<std::uint32_t>(low));
    return 1;
}

constexpr luaL_Reg kFunctions[] = {
    {"new", &New},
    {"narrow", &Narrow},
    {"tostring", &ToText<std::int64_t>},
    {"tounsignedstring", &ToText<std::uint64_t>},
    {"split", &Split},
    {"join", &Join},
};

}  // namespace

int OpenLongNumber(lua_State* lua) {
    return PushModule(lua, kFunctions);
}

}  // namespace Binding::Modules
