/*
 * Carries values between Base::Value and the Lua stack. Push chooses by kind and calls itself for
 * the contents of lists and maps; Read goes the other way, copying plain values, unwrapping boxes
 * and pinning what is left in a reference object. Objects pass through a table of boxes keyed by
 * address, so that a script meets the same userdata again. Integers too large for a Lua number
 * travel as 64-bit foreign data, made and recognised by two functions that Machine keeps.
 */
#include "binding/stack.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>

#include "binding/classes.h"
#include "binding/lua_reference.h"
#include "binding/machine.h"

namespace Binding {
namespace {

using Base::Value;

/// What `lua_type` gives for a value of the foreign-function library; its headers have no name for it.
constexpr int kForeignData = 10;
/// A Lua number holds every integer up to this size.
constexpr std::int64_t kExactLimit = std::int64_t{1} << 53;

template <class Reference>
Value Pin(lua_State* lua, int index) {
    // The shared_ptr is a temporary that ends with this statement, so the object lives on only
    // through a share that the Value takes.
    return Value::Of(std::make_shared<Reference>(lua, index).get());
}

Value ReadNumber(double number) {
    // The size is tested first because casting a double outside the range of int64 is undefined;
    // NaN fails that test too. So 3.0 becomes the integer 3, while 3.5 and 1e300 stay floats.
    const bool whole = std::abs(number) <= kExactLimit && number == static_cast<std::int64_t>(number);
    // Negative zero stays a float, since an integer would lose its sign.
    return whole && !(number == 0 && std::signbit(number)) ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

void PushObject(lua_State* lua, const Value& value) {
    Base::Object* object = value.GetObject();
    if (!object) {
        return lua_pushnil(lua);
    }
    // A pinned value puts itself on the stack and takes no part in the table of boxes.
    if (const auto* pinned = value.GetKind() == Value::Kind::Object ? dynamic_cast<Pinned*>(object) : nullptr) {
        return pinned->PushOnto(lua);
    }

    // A delegate is wrapped anew each time that it crosses, yet a script must see the same callback to unsubscribe it.
    const auto* callback = value.GetKind() == Value::Kind::Object ? dynamic_cast<Base::Callable*>(object) : nullptr;
    void* key = callback ? const_cast<void*>(callback->Identity()) : object;

    Machine::PushFixture(lua, Machine::kObjects);
    lua_pushlightuserdata(lua, key);
    lua_rawget(lua, -2);
    // The userdata may be that of a destroyed entity whose address has been used again.
    if (const Value* known = Unbox(lua, -1); !known || (callback ? *known != value : known->GetObject() != object)) {
        lua_pop(lua, 1);
        // The stack is now table, box; the key and a copy of the box go on top, which puts the
        // table at -4 for the rawset. That leaves table, box again, and the last line takes the
        // table out from beneath.
        PushBox(lua, value);
        lua_pushlightuserdata(lua, key);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

void PushList(lua_State* lua, const Value::List& items) {
    lua_createtable(lua, static_cast<int>(items.size()), 0);
    int position = 0;
    for (const Value& item : items) {
        Push(lua, item);
        // Lua counts from 1, and a nil item still uses up its position: a, nil, c fills 1 and 3.
        lua_rawseti(lua, -2, ++position);
    }
}

void PushMap(lua_State* lua, const Value::Map& entries) {
    lua_createtable(lua, 0, static_cast<int>(entries.size()));
    for (const auto& [key, content] : entries) {
        // A table has no place for a nil or a NaN key.
        if (!key.IsNil() && !key.IsDestroyed() && key == key) {
            Push(lua, key);
            Push(lua, content);
            lua_rawset(lua, -3);
        }
    }
}

}  // namespace

void Push(lua_State* lua, const Value& value) {
    // Relies on the order of the kinds: those up to Text skip the check, while the later ones may
    // need several slots. Each nested list or map comes through here again, so room is reserved
    // level by level.
    if (value.GetKind() > Value::Kind::Text && !lua_checkstack(lua, LUA_MINSTACK)) {
        throw Base::ScriptError("stack overflow: too many values");
    }
    switch (value.GetKind()) {
        case Value::Kind::Nil:
            return lua_pushnil(lua);
        case Value::Kind::Bool:
            return lua_pushboolean(lua, value.AsBool());
        case Value::Kind::Integer:
            return PushInteger(lua, value.AsInteger());
        case Value::Kind::Float:
            return lua_pushnumber(lua, value.AsFloat());
        case Value::Kind::Text:
            return lua_pushlstring(lua, value.AsText().data(), value.AsText().size());
        case Value::Kind::Small:
            return PushBox(lua, value);
        case Value::Kind::Object:
        case Value::Kind::Entity:
            return PushObject(lua, value);
        case Value::Kind::Type:
            return PushClassTable(lua, value.AsType());
        case Value::Kind::List:
            return PushList(lua, *value.AsList());
        case Value::Kind::Map:
            return PushMap(lua, *value.AsMap());
    }
}

Value Read(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return ReadNumber(lua_tonumber(lua, index));
        case LUA_TSTRING: {
            std::size_t size = 0;
            // The size is passed on because a Lua string may contain zero bytes.
            const char* text = lua_tolstring(lua, index, &size);
            return std::string_view(text, size);
        }
        case LUA_TFUNCTION:
            return Pin<LuaFunction>(lua, index);
        case LUA_TTABLE: {
            // Only a class's table turns into a type. A list that was pushed as a table therefore
            // comes back as a LuaTable, not as a List.
            const Base::TypeInfo* type = TypeOfClassTable(lua, index);
            return type ? Value(*type) : Pin<LuaTable>(lua, index);
        }
        default:
            if (const Value* boxed = Unbox(lua, index)) {
                return *boxed;
            }
            const auto integer = ReadInt64(lua, index);
            return integer ? Value(*integer) : Pin<LuaReference<Base::Reference>>(lua, index);
    }
}

void PushInteger(lua_State* lua, std::int64_t integer) {
    // 9007199254740992 still goes as a number; one more would round back to it as a double, so it
    // goes as 64-bit data.
    if (integer < -kExactLimit || integer > kExactLimit) {
        PushInt64(lua, integer);
    } else {
        lua_pushnumber(lua, static_cast<double>(integer));
    }
}

void PushInt64(lua_State* lua, std::int64_t integer) {
    Machine::PushFixture(lua, Machine::kMakeInt64);
    lua_call(lua, 0, 1);
    // Writes over the new object's bytes in place, so the function must return a fresh one at each
    // call, or integers pushed earlier would change as well.
    std::memcpy(const_cast<void*>(lua_topointer(lua, -1)), &integer, sizeof integer);
}

std::optional<std::int64_t> ReadInt64(lua_State* lua, int index) {
    if (lua_type(lua, index) != kForeignData) {
        return std::nullopt;
    }
    // The argument is copied before the function is pushed, because a relative index such as -1
    // would otherwise point at the function. The insert then puts the function beneath its
    // argument, and the pop restores the stack, so that `index` is valid again for the final read.
    lua_pushvalue(lua, index);
    Machine::PushFixture(lua, Machine::kIsInt64);
    lua_insert(lua, -2);
    lua_call(lua, 1, 1);
    const bool isInteger = lua_toboolean(lua, -1);
    lua_pop(lua, 1);
    if (!isInteger) {
        return std::nullopt;
    }
    std::int64_t integer = 0;
    std::memcpy(&integer, lua_topointer(lua, index), sizeof integer);
    return integer;
}

void PushFailure(lua_State* lua, std::string_view owner, std::string_view member, const std::exception& failure) {
    const std::string name = member.empty() ? std::string(owner) : fmt::format("{}.{}", owner, member);
    std::string message = failure.what();
    // Keeps the name from appearing twice when the failure's text already begins with it.
    if (!message.starts_with(name)) {
        message = fmt::format("{}: {}", name, message);
    }
    // A function called in a tail call has taken its caller's frame, so the place is the nearest script's line.
    lua_Debug frame{};
    // Level 0 is the running C function itself. C functions have no current line and are passed
    // over.
    for (int level = 1; lua_getstack(lua, level, &frame); ++level) {
        if (lua_getinfo(lua, "Sl", &frame) && frame.currentline > 0) {
            message = fmt::format("{}:{}: {}", frame.short_src, frame.currentline, message);
            lua_pushlstring(lua, message.data(), message.size());
            return;
        }
    }
    // No script's frame is left: the one that C++ called made the tail call, and the call names its place.
    Machine::Of(lua).MarkUnplaced(message);
    // Leaves the message on the stack without raising it; that is up to the caller.
    lua_pushlstring(lua, message.data(), message.size());
}

}  // namespace Binding
