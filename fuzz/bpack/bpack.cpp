// Bytes that a script unpacks with the packing module, as a peer sent them. The input's first byte gives the length of
// the format, the next bytes its letters (most of them valid ones), the byte after them the position to start at, and
// the rest is the data. Whatever they hold, unpacking returns or raises a Lua error; what it returns packs back to the
// very bytes it came from, and its position stays inside them.

#include <lua.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "binding/lua_state.h"
#include "binding/modules/native_modules.h"

namespace {

constexpr std::string_view kLetters = "bBhHiIlfds";

constexpr const char* kUnpack = R"lua(
local bpack, format, data, position = require "libluabpack", ...
local results = {pcall(bpack.unpack, format, data, position)}
if not results[1] then
    return
end
local count = #format
local next = results[count + 2]
if type(next) ~= "number" or next < position or next > #data + 1 then
    error(("position %s after %d of %d bytes"):format(tostring(next), position, #data))
end
for i = 2, count + 1 do
    local value = results[i]
    if value ~= value then
        return  -- A NaN need not keep its bits.
    end
end
local packed = bpack.pack(format, unpack(results, 2, count + 1))
if packed ~= data:sub(position, next - 1) then
    error(("'%s' does not pack back to the bytes it came from"):format(format))
end
)lua";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) {
        return 0;
    }
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(input[0]) % 32, input.size() - 1);
    std::string format;
    for (const char byte : input.substr(1, length)) {
        const auto index = static_cast<unsigned char>(byte) % (kLetters.size() + 1);
        format += index < kLetters.size() ? kLetters[index] : byte;
    }
    input.remove_prefix(1 + length);
    const int position = input.empty() ? 1 : 1 + static_cast<unsigned char>(input[0]) % 8;
    const std::string bytes(input.substr(std::min<std::size_t>(1, input.size())));

    Binding::LuaState state;
    state.Protect([](lua_State* lua) { Binding::OpenNativeModule(lua, "libluabpack"); });
    try {
        state.Load(kUnpack, "unpack")->Call(format, bytes, position);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        std::abort();
    }
    return 0;
}
