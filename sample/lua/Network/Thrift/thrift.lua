-- Thrift's binary protocol, between Lua tables and message bodies. See docs/networking.md.
--
--     local Chat = thrift.struct {{1, "name", thrift.string}, {2, "tags", thrift.list(thrift.i32)}}
--     local chat = thrift.decode(Chat, thrift.encode(Chat, {name = "Ada", tags = {1, 2}}))
--
-- A type is a table of its wire code, write(out, value), and read(data, position, depth) giving value and position.

local bpack = require "libluabpack"
local pack, unpack = bpack.pack, bpack.unpack

local STOP, STRUCT, MAP, SET, LIST = 0, 12, 13, 14, 15
local MAX_DEPTH = 64

local thrift = {}

-- By wire code: the types that read past a value which the schema does not know.
local unknown = {}

local function scalar(code, letter)
    unknown[code] = {
        code = code,
        write = function(out, value) out[#out + 1] = pack(letter, value) end,
        read = function(data, position) return unpack(letter, data, position) end,
    }
    return unknown[code]
end

thrift.i8 = scalar(3, "b")
thrift.double = scalar(4, "d")
thrift.i16 = scalar(6, "h")
thrift.i32 = scalar(8, "i")
thrift.i64 = scalar(10, "l")
thrift.string = scalar(11, "s")
thrift.binary = thrift.string
thrift.bool = {
    code = 2,
    write = function(out, value) out[#out + 1] = value and "\1" or "\0" end,
    read = function(data, position)
        local byte, after = unpack("b", data, position)
        return byte ~= 0, after
    end,
}

local function deeper(depth)
    assert(depth < MAX_DEPTH, "thrift: nested too deeply")
    return depth + 1
end

local function typeOnWire(expected, code)
    local found = expected or unknown[code]
    assert(found and found.code == code, "thrift: a value of the wrong type")
    return found
end

local function checkCount(count, data, position)
    assert(count >= 0 and count <= #data - position + 1, "thrift: impossible number of items")
end

local function sequence(code, item)
    local type = {code = code}

    function type.write(out, items)
        out[#out + 1] = pack("bi", item.code, #items)
        for i = 1, #items do
            item.write(out, items[i])
        end
    end

    function type.read(data, start, depth)
        local itemCode, count, position = unpack("bi", data, start)
        checkCount(count, data, position)
        local items = {}
        for i = 1, count do
            items[i], position = typeOnWire(item, itemCode).read(data, position, deeper(depth))
        end
        return items, position
    end

    return type
end

-- Both are arrays in Lua.
function thrift.list(item) return sequence(LIST, item) end
function thrift.set(item) return sequence(SET, item) end

function thrift.map(key, value)
    local type = {code = MAP}

    function type.write(out, entries)
        local head, count = #out + 1, 0
        out[head] = ""
        for k, v in pairs(entries) do
            key.write(out, k)
            value.write(out, v)
            count = count + 1
        end
        out[head] = pack("bbi", key.code, value.code, count)
    end

    function type.read(data, start, depth)
        local keyCode, valueCode, count, position = unpack("bbi", data, start)
        checkCount(count, data, position)
        local entries = {}
        for _ = 1, count do
            local k, afterKey = typeOnWire(key, keyCode).read(data, position, deeper(depth))
            entries[k], position = typeOnWire(value, valueCode).read(data, afterKey, deeper(depth))
        end
        return entries, position
    end

    return type
end

-- Each field is {number, name, type}. A field that is nil is not sent; one that is unknown, or has changed its type, is
-- skipped. A struct that contains itself gets that field afterwards, with Struct.add(field).
function thrift.struct(fields)
    local type = {code = STRUCT}
    local inOrder, byNumber = {}, {}

    function type.add(field)
        inOrder[#inOrder + 1] = field
        byNumber[field[1]] = field
    end

    function type.write(out, record)
        for _, field in ipairs(inOrder) do
            local number, content, fieldType = field[1], record[field[2]], field[3]
            if content ~= nil then
                out[#out + 1] = pack("bh", fieldType.code, number)
                fieldType.write(out, content)
            end
        end
        out[#out + 1] = pack("b", STOP)
    end

    function type.read(data, start, depth)
        local record = {}
        local code, position = unpack("b", data, start)
        while code ~= STOP do
            local number, afterNumber = unpack("h", data, position)
            local field = byNumber[number]
            if field and field[3].code == code then
                record[field[2]], position = field[3].read(data, afterNumber, deeper(depth))
            else
                position = select(2, typeOnWire(nil, code).read(data, afterNumber, deeper(depth)))
            end
            code, position = unpack("b", data, position)
        end
        return record, position
    end

    for _, field in ipairs(fields) do
        type.add(field)
    end
    return type
end

for _, type in ipairs {thrift.bool, thrift.struct {}, thrift.map(), thrift.set(), thrift.list()} do
    unknown[type.code] = type
end

function thrift.encode(type, value)
    local out = {}
    type.write(out, value)
    return table.concat(out)
end

-- Raises an error for a body that is malformed or cut short.
function thrift.decode(type, body)
    return (type.read(body, 1, 0))
end

return thrift
