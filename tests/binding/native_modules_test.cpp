/*
 * Checks the native Lua modules for bits, packing, long integers and protocol buffers, and opens
 * the other packaged ones, through scripts run in a LuaState. The fixture opens four modules and
 * then runs a prelude whose globals the scripts share, so the order of those two steps matters.
 * Expected bytes come from a Thrift call written out by hand or from protoc, not from the modules,
 * so an encoder and a decoder that share a mistake still fail.
 */
#include "binding/modules/native_modules.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "binding/lua_state.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace Binding {
namespace {

// In LuaJIT 7LL == 7 holds, so same compares the types as well to tell a 64-bit integer from a
// plain number. Both helpers raise at level 2, which blames the calling line, and fails searches
// for its text literally, so brackets and dots in a message are not patterns.
constexpr const char* kPrelude = R"lua(
    pb, bits, bpack, long = require "pb", require "libluabitwise", require "libluabpack", require "liblualongnumber"
    function same(actual, expected)
        if actual ~= expected or type(actual) ~= type(expected) then
            error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 2)
        end
    end
    function fails(text, ...)
        local ok, message = pcall(...)
        if ok or not message:find(text, 1, true) then
            error(("expected the error '%s', got %s"):format(text, tostring(message)), 2)
        end
    end
)lua";

class NativeModules : public testing::Test {
protected:
    NativeModules() {
        state.Protect([](lua_State* lua) {
            for (const char* name : {"pb", "libluabitwise", "libluabpack", "liblualongnumber"}) {
                OpenNativeModule(lua, name);
            }
        });
        state.DoString(kPrelude);
    }

    LuaState state;
};

TEST_F(NativeModules, ThePackagedOnesOpenAndWork) {
    state.Protect([](lua_State* lua) {
        for (const char* name : {"lpeg", "bit", "socket.core", "cjson", "cjson.safe"}) {
            OpenNativeModule(lua, name);
        }
        PreloadNativeModule(lua, "mime.core");
        // Opening or preloading a module must leave the Lua stack as it was.
        EXPECT_EQ(lua_gettop(lua), 0);
        EXPECT_THROW(OpenNativeModule(lua, "other"), std::invalid_argument);
    });

    // Empty search paths keep require from finding a module on disk, so what it returns was
    // registered above. The receiver binds to port 0, which lets the system pick a free port, and
    // getsockname then tells the sender which one.
    state.DoString(R"lua(
        package.path, package.cpath = "", ""
        same(require("cjson").decode('{"a": [1, 2]}').a[2], 2)
        same(require("cjson.safe").decode("{"), nil)
        same((require("lpeg").R("09") ^ 1):match("123x"), 4)
        same(require("bit").bxor(5, 1), 4)
        same(require("mime.core").b64("abc"), "YWJj")

        local socket = require "socket.core"
        local receiver, sender = socket.udp(), socket.udp()
        assert(receiver:setsockname("127.0.0.1", 0))
        local host, port = receiver:getsockname()
        assert(sender:sendto("ping", host, port))
        same(receiver:receive(), "ping")
    )lua");
}

TEST_F(NativeModules, BitOperationsCoverAllSixtyFourBits) {
    // Arguments are widened with their sign: -2147418111 is 0x80010001 as a signed 32-bit value,
    // and the mask keeps 0x80010000. Results come back as plain numbers where those are exact,
    // while 2^62 + 1 needs a 64-bit integer. rshift fills with zeros and arshift with the sign.
    state.DoString(R"lua(
        same(bits.band(-2147418111, 0xffff0000), 0x80010000)
        same(bits.bor(1, 2, 2 ^ 40), 2 ^ 40 + 3)
        same(bits.bxor(bits.lshift(1, 62), 1), 4611686018427387905LL)
        same(bits.bnot(0), -1)
        same(bits.rshift(-1, 60), 15)
        same(bits.arshift(-16, 2), -4)
        fails("64 is not between 0 and 63", bits.lshift, 1, 64)
        for _, bad in ipairs {0.5, 2 ^ 64, 0 / 0, "1", {}} do
            fails("integer expected", bits.band, 1, bad)
        end
    )lua");
}

TEST_F(NativeModules, LongNumbersAreExact) {
    // A double cannot hold 2^53 + 1, so the first line fails if the sum passes through one. The
    // product lies just below 2^63, and the last bad string is 2^64, one more than an unsigned
    // number can be. split gives the high half first, hence the low half 0xfffffffe of -2 as its
    // second result.
    state.DoString(R"lua(
        same(long.tostring(long.new(2 ^ 53) + 1), "9007199254740993")
        same(long.tostring(long.new(3037000499) * 3037000499), "9223372030926249001")
        same(long.tostring("-9223372036854775808"), "-9223372036854775808")
        same(long.tounsignedstring(long.new("18446744073709551615")), "18446744073709551615")
        same(long.narrow(7LL), 7)
        same(select(2, long.split(-2)), 0xfffffffe)
        same(long.join(long.split("-1234567890123456789")), -1234567890123456789LL)
        for _, bad in ipairs {"", "1.5", "12x", "18446744073709551616"} do
            fails("not a decimal integer", long.new, bad)
        end
    )lua");
}

TEST_F(NativeModules, PacksAThriftCallAndReadsItBack) {
    // Numbers are big-endian, and s is a four-byte length followed by the bytes, so the zero
    // inside "a\0b" survives. Capital letters read unsigned: the bytes that h packs from -1 come
    // back through H as 65535. unpack returns the next position after its values, which is why
    // #call + 1 ends the list. A start may be one past the end, so a one-byte string allows 1 and
    // 2.
    state.DoString(R"lua(
        local call = "\x80\x01\0\x01" .. "\0\0\0\x03a\0b" .. "\xff\xff\xff\xfe"
            .. "\x0a\0\x01" .. "\x7f\xff\xff\xff\xff\xff\xff\xfe" .. "\x04\xff\xff" .. "\xbf\xf8\0\0\0\0\0\0" .. "\0"
        same(bpack.pack("isibhlbhdb", 0x80010001, "a\0b", -2, 10, 1, 9223372036854775806LL, 4, -1, -1.5, 0), call)

        local expected = {0x80010001, "a\0b", -2, 10, 1, 9223372036854775806LL, 4, 65535, -1.5, 0, #call + 1}
        for i, value in ipairs {bpack.unpack("IsibhlBHdb", call)} do
            same(value, expected[i])
        end
        same(bpack.unpack("f", "..\x3f\xc0\0\0", 3), 1.5)

        fails("256 is not between -128 and 255", bpack.pack, "b", 256)
        fails("takes 2 value(s), got 1", bpack.pack, "bb", 1)
        fails("unknown format letter", bpack.pack, "?", 1)
        fails("data too short at position 5", bpack.unpack, "s", "\xff\xff\xff\xffabc")
        fails("0 is not between 1 and 2", bpack.unpack, "b", "a", 0)
        fails("too many values", bpack.unpack, ("b"):rep(100000), ("a"):rep(100000))
    )lua");
}

TEST_F(NativeModules, ProtocolBuffersAgreeWithProtoc) {
    const Testing::TempFolder folder;
    folder.Write("all.proto", R"(
        syntax = "proto2";
        enum Mood { SAD = -2; }
        message All {
            optional int32 a = 1; optional int64 b = 2; optional uint32 c = 3; optional uint64 d = 4;
            optional sint32 e = 5; optional sint64 f = 6; optional bool g = 7; optional Mood h = 8;
            optional fixed32 i = 9; optional fixed64 j = 10; optional sfixed32 k = 11; optional sfixed64 l = 12;
            optional float m = 13; optional double n = 14; optional string o = 15; optional bytes p = 16;
            optional All q = 17;
            repeated sint32 r = 536870911 [packed = true];
        })");
    // Runs in the folder that holds all.proto and reads the message as text from its input. The
    // values sit at the limits of their types, and r uses 536870911, the highest field number,
    // 2^29 - 1.
    const Testing::ProcessResult protoc = Testing::RunProcess({"protoc", "--encode=All", "all.proto"}, R"(
        a: -1 b: -9007199254740993 c: 4294967295 d: 18446744073709551615 e: -2147483648 f: -9223372036854775808
        g: true h: SAD i: 4294967295 j: 9007199254740993 k: -5 l: -6 m: 1.5 n: -0.1 o: "text" p: "\0\377"
        q { a: 300 } r: [3, -270, 86942])",
                                                              {.folder = folder.Path()});
    ASSERT_EQ(protoc.exitCode, 0) << protoc.errors;
    state.Globals()->Set("encoded", protoc.output);

    // Position walks through protoc's output field by field: decodetag gives the number, wire type
    // and start of the value, and decode gives the value and where the next tag begins. skip has
    // to land on that same place without decoding. The largest uint64 reads as -1, since 64-bit
    // results are signed. After the loop the position stands at the packed list.
    state.DoString(R"lua(
        local fields = {
            {"int32", -1}, {"int64", -9007199254740993LL}, {"uint32", 4294967295}, {"uint64", -1},
            {"sint32", -2147483648}, {"sint64", long.new("-9223372036854775808")}, {"bool", true}, {"enum", -2},
            {"fixed32", 4294967295}, {"fixed64", 9007199254740993LL}, {"sfixed32", -5}, {"sfixed64", -6},
            {"float", 1.5}, {"double", -0.1}, {"string", "text"}, {"bytes", "\0\255"},
            {"message", pb.encodefield(1, "int32", 300)},
        }
        local ours, position = "", 1
        for number, field in ipairs(fields) do
            local kind, value = field[1], field[2]
            ours = ours .. pb.encodefield(number, kind, value)

            local read, wire, start = pb.decodetag(encoded, position)
            same(read, number)
            same(wire, pb.wiretype(kind))
            read, position = pb.decode(kind, encoded, start)
            same(read, value)
            same(pb.skip(wire, encoded, start), position)
            same(pb.encode(kind, value), encoded:sub(start, position - 1))
        end
        same(ours .. pb.encodepacked(536870911, "sint32", {3, -270, 86942}), encoded)
        local list = pb.decodepacked("sint32", encoded, select(3, pb.decodetag(encoded, position)))
        same(table.concat(list, " "), "3 -270 86942")
    )lua");
}

TEST_F(NativeModules, MalformedProtocolBuffersAreErrors) {
    // 0x80 promises another byte, and a 64-bit varint has at most ten. Tag 0 has field number 0,
    // and 0x0f asks for wire type 7, which does not exist. In the skip that succeeds, 0x0b opens
    // an inner group, 08 01 is a field in it, and the two 0x0c close the inner and outer groups,
    // so the next position is 6.
    state.DoString(R"lua(
        fails("data too short", pb.decode, "int32", "\x80")
        fails("varint too long", pb.decode, "int64", ("\x80"):rep(11))
        fails("data too short", pb.decode, "bytes", pb.encode("int64", -1) .. "abc")
        fails("data too short", pb.decodepacked, "fixed32", "\x03abcd")
        fails("invalid tag", pb.decodetag, "\0")
        fails("invalid tag", pb.decodetag, "\x0f")
        fails("has not begun", pb.skip, 4, "")
        fails("data too short", pb.skip, 3, ("\x0b"):rep(200000))
        same(pb.skip(3, "\x0b\x08\x01\x0c\x0c\x08"), 6)

        fails("is not between", pb.encode, "uint32", -1)
        fails("is not between", pb.encodefield, 0, "bool", true)
        fails("unknown field type", pb.encode, "int", 1)
        fails("cannot be packed", pb.encodepacked, 1, "string", {"a"})
        fails("#3", pb.encodepacked, 1, "int32", {1, "a"})
    )lua");
}

// LuaJIT keeps its references in the spare bits of a NaN, so one from outside must not get in as it is.
TEST_F(NativeModules, AnyNanIsReadAsANumber) {
    // From 0xfff0 to 0xffff the exponent bits are all ones, and the 0x80 after them makes the
    // value a NaN, both as a double and as a float. Protocol buffers store doubles little-endian,
    // so the bytes are reversed for pb.decode.
    state.DoString(R"lua(
        for high = 0xf0, 0xff do
            local bytes = "\xff" .. string.char(high) .. "\x80\0\0\0\0\x08"
            same(type((bpack.unpack("d", bytes))), "number")
            same(type((bpack.unpack("f", bytes))), "number")
            same(type((pb.decode("double", bytes:reverse()))), "number")
        end
    )lua");
}

}  // namespace
}  // namespace Binding
