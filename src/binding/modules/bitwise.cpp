/*
 * Gives Lua scripts bitwise operations on signed 64-bit integers, with templates that turn one
 * wrapper into several Lua functions.
 */
#include <functional>

#include "binding/modules/module_support.h"
#include "binding/stack.h"

namespace Binding::Modules {
namespace {

template <class Operation>
int Fold(lua_State* lua) {
    // The first argument is required and seeds the result, so a call with one argument returns it
    // unchanged.
    std::int64_t result = Argument(lua, 1).Integer();
    for (int argument = 2; argument <= lua_gettop(lua); ++argument) {
        result = Operation()(result, Argument(lua, argument).Integer());
    }
    PushInteger(lua, result);
    return 1;
}

int Invert(lua_State* lua) {
    PushInteger(lua, ~Argument(lua, 1).Integer());
    return 1;
}

template <auto Move>
int Shift(lua_State* lua) {
    const std::int64_t bits = Argument(lua, 1).Integer();
    // Shifting by 64 or more is undefined in C++, so such a count is a Lua error instead.
    const std::int64_t count = Argument(lua, 2).Integer(0, 63);
    PushInteger(lua, static_cast<std::int64_t>(Move(bits, count)));
    return 1;
}

std::uint64_t Left(std::uint64_t bits, std::int64_t count) {
    return bits << count;
}

// The type picks the fill: -8 shifted by 1 is -4 as signed, but 0x7FFFFFFFFFFFFFFC as unsigned.
template <class Bits>
Bits Right(Bits bits, std::int64_t count) {
    return bits >> count;
}

constexpr luaL_Reg kFunctions[] = {
    {"band", &Fold<std::bit_and<>>},
    {"bor", &Fold<std::bit_or<>>},
    {"bxor", &Fold<std::bit_xor<>>},
    {"bnot", &Invert},
    {"lshift", &Shift<&Left>},
    {"rshift", &Shift<&Right<std::uint64_t>>},
    {"arshift", &Shift<&Right<std::int64_t>>},
};

}  // namespace

int OpenBitwise(lua_State* lua) {
    return PushModule(lua, kFunctions);
}

}  // namespace Binding::Modules
