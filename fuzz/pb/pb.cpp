// Bytes that a script hands to the protocol-buffer module, as a peer sent them: walked as a message, each field read as
// every type that its wire type allows, packed where it can be, nested messages too, and skipped. Whatever the bytes,
// each call returns or raises a Lua error; a value read comes back the same from its own encoding, and every position
// moves forward and stays inside the bytes.

#include <lua.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "binding/lua_state.h"
#include "binding/modules/native_modules.h"

namespace {

constexpr const char* kWalk = R"lua(
local pb, data = require "pb", ...
local typesOfWire = {
    [0] = {"int32", "int64", "uint32", "uint64", "sint32", "sint64", "bool", "enum"},
    [1] = {"fixed64", "sfixed64", "double"},
    [2] = {"string", "bytes", "message"},
    [5] = {"fixed32", "sfixed32", "float"},
}
local packable = {"int32", "uint64", "sint64", "bool", "fixed32", "sfixed64", "float", "double"}

local function forward(from, to, bytes)
    if type(to) ~= "number" or to <= from or to > #bytes + 1 then
        error(("position %s after %d of %d bytes"):format(tostring(to), from, #bytes))
    end
end

local function walk(bytes, depth)
    local position = 1
    while position <= #bytes do
        local read, number, wire, after = pcall(pb.decodetag, bytes, position)
        if not read then
            return
        end
        forward(position, after, bytes)
        assert(number >= 1 and wire >= 0 and wire <= 5)
        for _, kind in ipairs(typesOfWire[wire] or {}) do
            local ok, value, next = pcall(pb.decode, kind, bytes, after)
            if ok then
                forward(after, next, bytes)
                if value == value and pb.decode(kind, pb.encode(kind, value)) ~= value then
                    error(("%s %s does not read back"):format(kind, tostring(value)))
                end
                if kind == "message" and depth < 4 then
                    walk(value, depth + 1)
                end
            end
        end
        if wire == 2 then
            for _, kind in ipairs(packable) do
                local ok, list, next = pcall(pb.decodepacked, kind, bytes, after)
                if ok then
                    forward(after, next, bytes)
                    assert(type(list) == "table")
                end
            end
        end
        local skipped, next = pcall(pb.skip, wire, bytes, after)
        if not skipped then
            return
        end
        forward(position, next, bytes)
        position = next
    end
end

walk(data, 0)
)lua";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Binding::LuaState state;
    state.Protect([](lua_State* lua) { Binding::OpenNativeModule(lua, "pb"); });
    try {
        state.Load(kWalk, "walk")->Call(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        std::abort();
    }
    return 0;
}
