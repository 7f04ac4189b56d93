// A method call from Lua with one number in and out, against the same written by hand on the C interface.
#include "base/type_registry.h"
#include "bench/harness.h"
#include "binding/lua_state.h"
#include "binding/stack.h"

namespace {

struct Counter final : Base::Object {
    double Add(double amount) { return total += amount; }
    double total = 0;
};

// The userdata holds a pointer to the counter, hence the double indirection. luaL_checkudata
// raises a Lua error if the first argument has another metatable. The returned 1 is the number of
// results.
int AddByHand(lua_State* lua) {
    Counter* counter = *static_cast<Counter**>(luaL_checkudata(lua, 1, "HandWritten.Counter"));
    lua_pushnumber(lua, counter->Add(luaL_checknumber(lua, 2)));
    return 1;
}

// The userdata does not own the counter, so the caller must keep it alive while the script can
// run. Each lua_setfield pops its value: first the function goes into the method table, then that
// table into the metatable.
void BindByHand(lua_State* lua, Counter* counter) {
    *static_cast<Counter**>(lua_newuserdata(lua, sizeof counter)) = counter;
    luaL_newmetatable(lua, "HandWritten.Counter");
    lua_newtable(lua);
    lua_pushcfunction(lua, &AddByHand);
    lua_setfield(lua, -2, "Add");
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "counter");
}

}  // namespace

int main() {
    // The local copy takes the global lookup out of the loop, leaving mostly the 100,000 method
    // calls to be timed. Both states run this same text.
    constexpr const char* kLoop = "local counter = counter; for i = 1, 100000 do counter:Add(0.5) end";
    const auto counter = std::make_shared<Counter>();

    Base::Types().Class<Counter>("Bound.Counter").Field("total", &Counter::total).Method("Add", &Counter::Add);
    Binding::LuaState bound;
    bound.Globals()->Set("counter", Base::ToValue(counter));
    const auto ours = bound.Load(kLoop, "bound");

    Binding::LuaState byHand;
    // Runs under Protect because these raw Lua calls can raise errors.
    byHand.Protect([&](lua_State* lua) { BindByHand(lua, counter.get()); });
    const auto baseline = byHand.Load(kLoop, "by hand");

    return Bench::Compare(
        "lua_call", 1.0, [&] { ours->Call(); }, [&] { baseline->Call(); });
}
