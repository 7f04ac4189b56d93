-- The messages of servers/game.thrift.
local thrift = require "thrift"

local Item = thrift.struct {{1, "kind", thrift.i16}}
Item.add {2, "contents", thrift.list(Item)}

return {
    Id = {JOIN = 1, CHAT = 2, PROFILE = 3, BLOB = 4, DIGEST = 5, REPLAY = 6, LEAVE = 7},

    Join = thrift.struct {{1, "name", thrift.string}},
    Chat = thrift.struct {{1, "name", thrift.string}, {2, "text", thrift.string}},
    Profile = thrift.struct {
        {1, "name", thrift.string},
        {2, "level", thrift.i32},
        {3, "gold", thrift.i64},
        {4, "rating", thrift.double},
        {5, "online", thrift.bool},
        {6, "rank", thrift.i8},
        {7, "items", thrift.list(Item)},
        {8, "scores", thrift.map(thrift.string, thrift.i32)},
        {9, "badges", thrift.set(thrift.i32)},
    },
    Blob = thrift.struct {{1, "data", thrift.binary}, {2, "compressReply", thrift.bool}},
    Digest = thrift.struct {{1, "md5", thrift.string}},
}
