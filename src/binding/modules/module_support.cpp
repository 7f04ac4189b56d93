/*
 * Checks what scripts pass to the native modules and converts bytes to and from integers.
 * `Argument` reads one stack value strictly by type, and its failures end in `FailArgument`, which
 * raises a Lua error that blames an argument number. `ByteReader` keeps an offset into a string
 * argument: `Take` checks and advances it, and the other reads go through `Take`. Positions that
 * scripts see count from 1, while the offset counts from 0.
 */
#include "binding/modules/module_support.h"

#include <fmt/format.h>

#include "binding/stack.h"

namespace Binding::Modules {
namespace {

// In four bytes, byte 0 is shifted by 0 in little-endian order and by 24 in big-endian order.
int ShiftOfByte(int byte, int size, std::endian order) {
    return 8 * (order == std::endian::little ? byte : size - 1 - byte);
}

}  // namespace

int PushModule(lua_State* lua, std::span<const luaL_Reg> functions) {
    lua_newtable(lua);
    for (const luaL_Reg& function : functions) {
        lua_pushcfunction(lua, function.func);
        lua_setfield(lua, -2, function.name);
    }
    return 1;
}

void FailArgument(lua_State* lua, int argument, const std::string& reason) {
    luaL_argerror(lua, argument, reason.c_str());
    // `luaL_argerror` does not return; this keeps the promise of `[[noreturn]]` for the compiler.
    std::abort();
}

std::int64_t Argument::Integer() const {
    const bool isNumber = lua_type(lua, index) == LUA_TNUMBER;
    const std::optional<std::int64_t> integer = isNumber ? Read(lua, index).GetInteger() : ReadInt64(lua, index);
    if (!integer) {
        Mismatch("integer");
    }
    return *integer;
}

std::int64_t Argument::Integer(std::int64_t least, std::int64_t most) const {
    const std::int64_t integer = Integer();
    if (integer < least || integer > most) {
        FailArgument(lua, number, fmt::format("{} is not between {} and {}", integer, least, most));
    }
    return integer;
}

double Argument::Number() const {
    if (lua_type(lua, index) != LUA_TNUMBER) {
        Mismatch("number");
    }
    return lua_tonumber(lua, index);
}

bool Argument::Flag() const {
    if (!lua_isboolean(lua, index)) {
        Mismatch("boolean");
    }
    return lua_toboolean(lua, index);
}

std::string_view Argument::Bytes() const {
    // A number must be refused before `lua_tolstring`, which would turn it into a string in place
    // on the stack.
    if (lua_type(lua, index) != LUA_TSTRING) {
        Mismatch("string");
    }
    std::size_t size = 0;
    const char* const bytes = lua_tolstring(lua, index, &size);
    return {bytes, size};
}

void Argument::Mismatch(std::string_view expected) const {
    // A number is shown by value, since its type alone would not explain why 1.5 is no integer.
    const bool isNumber = lua_type(lua, index) == LUA_TNUMBER;
    const std::string given = isNumber ? fmt::to_string(lua_tonumber(lua, index)) : luaL_typename(lua, index);
    FailArgument(lua, number, fmt::format("{} expected, got {}", expected, given));
}

int PushBytes(lua_State* lua, std::string_view bytes) {
    lua_pushlstring(lua, bytes.data(), bytes.size());
    return 1;
}

// `size` must be from 1 to 8. In big-endian order, 0x0102 in two bytes appends 01, then 02.
void AppendFixed(std::string& bytes, std::uint64_t bits, int size, std::endian order) {
    for (int byte = 0; byte < size; ++byte) {
        bytes += static_cast<char>(bits >> ShiftOfByte(byte, size, order));
    }
}

ByteReader::ByteReader(lua_State* lua, int argument)
    : m_lua(lua), m_argument(argument), m_bytes(Argument(lua, argument).Bytes()) {
    if (!lua_isnoneornil(lua, argument + 1)) {
        // One past the last byte is a valid position: it makes a reader that is already at its
        // end.
        m_offset = Argument(lua, argument + 1).Integer(1, std::ssize(m_bytes) + 1) - 1;
    }
}

std::string_view ByteReader::Take(std::uint64_t count) {
    // The offset never exceeds the size, so the subtraction cannot wrap, whereas adding a huge
    // `count` to the offset could. The offset moves only after this check, so the error names
    // where the failed read began.
    if (count > m_bytes.size() - m_offset) {
        Fail("data too short");
    }
    m_offset += count;
    return m_bytes.substr(m_offset - count, count);
}

std::uint64_t ByteReader::TakeFixed(int size, std::endian order) {
    const std::string_view bytes = Take(size);
    std::uint64_t bits = 0;
    for (int byte = 0; byte < size; ++byte) {
        // Without the cast to `unsigned char`, a byte from 0x80 up could be negative and fail to
        // convert.
        bits |= std::uint64_t{static_cast<unsigned char>(bytes[byte])} << ShiftOfByte(byte, size, order);
    }
    return bits;
}

ByteReader ByteReader::TakeSection(std::uint64_t count) {
    // Copied before `Take` moves this reader on. The section keeps the whole string's offsets and
    // only has its end cut, so its errors name positions in the full argument. At offset 3, a
    // section of 5 covers offsets 3 to 7, and this reader goes on at 8.
    ByteReader section = *this;
    Take(count);
    section.m_bytes = m_bytes.substr(0, m_offset);
    return section;
}

void ByteReader::PushPosition() const {
    lua_pushnumber(m_lua, static_cast<double>(m_offset + 1));
}

void ByteReader::Fail(std::string_view reason) const {
    FailArgument(m_lua, m_argument, fmt::format("{} at position {}", reason, m_offset + 1));
}

}  // namespace Binding::Modules
