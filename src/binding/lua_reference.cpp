/*
 * Implements references that hold a Lua value through a registry slot, so C++ can call functions
 * and use tables while the collector leaves them alone. Operations on functions and tables open a
 * `Machine::Visit`, which supplies stack room and an error handler and drops leftovers when it
 * ends. Script calls and access through metamethods use its protected calls. Path lookups build on
 * the table reads, one step at a time.
 */
#include "binding/lua_reference.h"

#include <algorithm>

#include "binding/machine.h"
#include "binding/stack.h"

namespace Binding {

using Base::Value;

namespace {

// Metamethods can fail, so these run as protected calls.
int GetEntry(lua_State* lua) {
    lua_gettable(lua, 1);
    return 1;
}

int SetEntry(lua_State* lua) {
    lua_settable(lua, 1);
    return 0;
}

/// Flags and plain numbers allocate nothing, so they go without the price of a protected call.
void PushAll(const Machine::Visit& visit, std::span<const Value> values) {
    const auto push = [&](lua_State* lua) {
        for (const Value& value : values) {
            Push(lua, value);
        }
    };
    // 2147483647 is plain; 2147483648 no longer fits and takes the protected way.
    const auto isPlain = [](const Value& value) {
        return value.GetKind() == Value::Kind::Integer ? std::in_range<std::int32_t>(value.AsInteger())
                                                       : value.GetKind() < Value::Kind::Text;
    };
    // A visit ensures `LUA_MINSTACK` (20) free slots; at most nine values leave room for what the
    // caller has already pushed.
    if (values.size() < LUA_MINSTACK / 2 && std::ranges::all_of(values, isPlain)) {
        push(visit.lua);
    } else {
        // What the action leaves on its stack returns as results, so both ways end with the same
        // values on top.
        visit.Protect(push);
    }
}

}  // namespace

Pinned::Pinned(lua_State* lua, int index)
    : m_machine(Machine::Of(lua).shared_from_this()),
      m_identity(lua_topointer(lua, index)),
      m_reference(m_machine->Pin(lua, index)) {}

// Only queues the slot's number, without touching Lua; the next visit or pin frees it.
Pinned::~Pinned() {
    m_machine->Unpin(m_reference);
}

bool Pinned::IsClosed() const noexcept {
    return m_machine->IsClosed();
}

void Pinned::PushOnto(lua_State* lua) const {
    // Compares machines, not `lua_State` pointers, so a coroutine of the same state is accepted. A
    // slot number means nothing in another registry.
    if (&Machine::Of(lua) != m_machine.get()) {
        throw Base::CastError("the value belongs to another Lua state");
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_reference);
}

void LuaFunction::Invoke(std::span<const Value> arguments, Base::Results& results) const {
    const Machine::Visit visit(*m_machine);
    lua_rawgeti(visit.lua, LUA_REGISTRYINDEX, m_reference);
    PushAll(visit, arguments);
    // Results lie in order with the last on top: three are read at -3, -2 and -1.
    for (int left = visit.Call(static_cast<int>(arguments.size())); left > 0; --left) {
        results.Add(Read(visit.lua, -left));
    }
}

Value LuaTable::Get(const Value& key) const {
    const Machine::Visit visit(*m_machine);
    PushOnto(visit.lua);
    if (!lua_getmetatable(visit.lua, -1)) {
        return RawGet(key);
    }
    lua_pushcfunction(visit.lua, &GetEntry);
    PushOnto(visit.lua);
    PushAll(visit, {&key, 1});
    visit.Call(2);
    return Read(visit.lua, -1);
}

// Protected even without a metatable, because a nil key raises an error and a new key may need
// memory.
void LuaTable::Set(const Value& key, const Value& value) {
    const Machine::Visit visit(*m_machine);
    lua_pushcfunction(visit.lua, &SetEntry);
    PushOnto(visit.lua);
    PushAll(visit, {&key, 1});
    PushAll(visit, {&value, 1});
    visit.Call(3);
}

Value LuaTable::RawGet(const Value& key) const {
    const Machine::Visit visit(*m_machine);
    PushOnto(visit.lua);
    PushAll(visit, {&key, 1});
    lua_rawget(visit.lua, -2);
    return Read(visit.lua, -1);
}

int LuaTable::Length() const {
    const Machine::Visit visit(*m_machine);
    PushOnto(visit.lua);
    return static_cast<int>(lua_objlen(visit.lua, -1));
}

Value::List LuaTable::Items() const {
    const Machine::Visit visit(*m_machine);
    PushOnto(visit.lua);
    Value::List items;
    for (int i = 1, length = static_cast<int>(lua_objlen(visit.lua, -1)); i <= length; ++i) {
        lua_rawgeti(visit.lua, -1, i);
        items.push_back(Read(visit.lua, -1));
        // Brings the table back to -1 for the next round.
        lua_pop(visit.lua, 1);
    }
    return items;
}

Value::Map LuaTable::Entries() const {
    const Machine::Visit visit(*m_machine);
    PushOnto(visit.lua);
    Value::Map entries;
    // Popping only the value leaves the key, from which `lua_next` finds its successor.
    for (lua_pushnil(visit.lua); lua_next(visit.lua, -2); lua_pop(visit.lua, 1)) {
        entries.emplace_back(Read(visit.lua, -2), Read(visit.lua, -1));
    }
    return entries;
}

// "game.data" gets "game" here, then looks up "data" in that table. `found` keeps the inner table
// pinned meanwhile.
Value LuaTable::Find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    Value found = Get(path.substr(0, dot));
    if (dot == std::string_view::npos) {
        return found;
    }
    const auto* inner = Base::Cast<LuaTable>(found.GetObject());
    return inner ? inner->Find(path.substr(dot + 1)) : Value();
}

std::shared_ptr<LuaFunction> LuaTable::FindFunction(std::string_view path) const {
    return Base::Share(Base::Cast<LuaFunction>(Find(path).GetObject()));
}

std::shared_ptr<LuaTable> LuaTable::FindTable(std::string_view path) const {
    return Base::Share(Base::Cast<LuaTable>(Find(path).GetObject()));
}

}  // namespace Binding
