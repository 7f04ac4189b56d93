#pragma once

#include <lua.hpp>

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Our own native modules, and what they share. Failures are Lua errors, which unwind C++ frames properly.
namespace Binding::Modules {

int OpenBitwise(lua_State* lua);
int OpenLongNumber(lua_State* lua);
int OpenPack(lua_State* lua);
int OpenProtocolBuffers(lua_State* lua);

/// Pushes a table of the functions and returns 1.
int PushModule(lua_State* lua, std::span<const luaL_Reg> functions);

[[noreturn]] void FailArgument(lua_State* lua, int argument, const std::string& reason);

/// One value that a script passed: a whole argument, or an item of one.
struct Argument {
    Argument(lua_State* lua, int number) : Argument(lua, number, number) {}
    Argument(lua_State* lua, int number, int index) : lua(lua), number(number), index(index) {}

    /// A whole number or a 64-bit integer.
    [[nodiscard]] std::int64_t Integer() const;
    [[nodiscard]] std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    [[nodiscard]] double Number() const;
    [[nodiscard]] bool Flag() const;
    /// Valid while the value is on the stack.
    [[nodiscard]] std::string_view Bytes() const;

    [[noreturn]] void Mismatch(std::string_view expected) const;

    lua_State* lua;
    /// The argument to blame.
    int number;
    /// Where the value is on the stack.
    int index;
};

/// Pushes the bytes and returns 1.
int PushBytes(lua_State* lua, std::string_view bytes);

/// Appends the lowest `size` bytes of `bits`.
void AppendFixed(std::string& bytes, std::uint64_t bits, int size, std::endian order);

/// Walks a string argument from the position (counted from 1) in the argument after it, or else from its start.
class ByteReader {
public:
    ByteReader(lua_State* lua, int argument);

    [[nodiscard]] bool AtEnd() const { return m_offset == m_bytes.size(); }
    std::string_view Take(std::uint64_t count);
    std::uint64_t TakeFixed(int size, std::endian order);
    /// A reader of just the next `count` bytes.
    [[nodiscard]] ByteReader TakeSection(std::uint64_t count);

    /// Pushes the position of the next unread byte.
    void PushPosition() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    lua_State* m_lua;
    int m_argument;
    std::string_view m_bytes;
    std::size_t m_offset = 0;
};

}  // namespace Binding::Modules
