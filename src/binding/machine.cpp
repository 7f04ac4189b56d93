#include "binding/machine.h"

#include <fmt/format.h>
#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string_view>

#include "base/errors.h"
#include "base/log.h"
#include "base/object.h"

namespace Binding {
namespace {

// The foreign-function library gives us 64-bit integers, and is then taken away: it would give scripts raw memory.
// Its table must stay an upvalue, as the only anchor of data that the collector and `lua_close` use.
// The indexer is written in Lua because the compiler sees through it, so a method call crosses into C only once.
constexpr std::string_view kPrelude = R"(
    local ffi = require "ffi"
    package.loaded.ffi, package.preload.ffi = nil, nil
    io.stdout:setvbuf "line"

    local int64, uint64 = ffi.typeof "int64_t", ffi.typeof "uint64_t"
    local function makeInt64() return ffi.new(int64) end
    local function isInt64(value) return ffi.istype(int64, value) or ffi.istype(uint64, value) end

    local function makeIndex(methods, getters, resolve)
        return function(self, key)
            local method = methods[key]
            if method then return method end
            return (getters[key] or resolve)(self, key)
        end
    end

    -- Checking the arguments here, where the compiler sees them, spares a method of plain numbers the work in C.
    local function makeNumericCall(count, numbers, general)
        return function(self, ...)
            if select("#", ...) ~= count then return general(self, ...) end
            for i = 1, count do
                if type((select(i, ...))) ~= "number" then return general(self, ...) end
            end
            return numbers(self, ...)
        end
    end

    return setmetatable({}, {__mode = "v"}), {}, {}, makeInt64, isInt64, makeIndex, makeNumericCall
)";

/// "file:line: " of the Lua function at `index`, where it is defined; "file: " for a chunk; empty for C.
std::string PlaceOf(lua_State* lua, int index) {
    lua_Debug function{};
    lua_pushvalue(lua, index);
    if (!lua_getinfo(lua, ">S", &function) || function.what == std::string_view("C")) {
        return "";
    }
    return function.linedefined > 0 ? fmt::format("{}:{}: ", function.short_src, function.linedefined)
                                    : fmt::format("{}: ", function.short_src);
}

struct Job {
    const std::function<void(lua_State*)>& action;
    std::exception_ptr failure;
};

int RunJob(lua_State* lua) {
    auto& job = *static_cast<Job*>(lua_touserdata(lua, 1));
    lua_settop(lua, 0);
    try {
        job.action(lua);
    } catch (const std::exception&) {
        job.failure = std::current_exception();
    }
    return lua_gettop(lua);
}

/// Each coroutine, and each call from C++ into Lua, may go as deep again as Lua lets one go through library functions
/// that call back, so the counts below do not bound the native stack by themselves: a resume or a visit is also
/// refused once less than this is left of it.
std::size_t NativeStackReserve(std::size_t size) {
    constexpr std::size_t kMostReserve = 2 << 20;
    return std::min(kMostReserve, size / 4);
}

/// True where the native stack of this thread is too low for another level of nesting.
bool NativeStackIsLow() {
    struct Bounds {
        std::uintptr_t lowest = 0;
        std::size_t reserve = 0;
    };
    thread_local const Bounds bounds = [] {
        Bounds found;
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
            void* lowest = nullptr;
            std::size_t size = 0;
            if (pthread_attr_getstack(&attributes, &lowest, &size) == 0) {
                found = {reinterpret_cast<std::uintptr_t>(lowest), NativeStackReserve(size)};
            }
            pthread_attr_destroy(&attributes);
        }
        return found;
    }();
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return here < bounds.lowest + bounds.reserve;
}

/// LuaJIT lets coroutines resume one another without end, each resume deeper on the native stack, until the process
/// falls over. The library's resume and wrap are replaced with ones that count the resumes under way.
constexpr int kMostNestedResumes = 200;
constexpr std::string_view kTooDeep = "stack overflow: coroutines are nested too deeply";

/// Upvalues: the library's resume, and the count that all resumes of the state share.
int CountedResume(lua_State* lua) {
    int& active = *static_cast<int*>(lua_touserdata(lua, lua_upvalueindex(2)));
    if (active == kMostNestedResumes || NativeStackIsLow()) {
        // As for a dead coroutine: the coroutine is left as it was, and the caller is told why.
        lua_pushboolean(lua, 0);
        lua_pushlstring(lua, kTooDeep.data(), kTooDeep.size());
        return 2;
    }
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    ++active;
    const int status = lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0);
    --active;
    if (status != 0) {
        return lua_error(lua);
    }
    return lua_gettop(lua);
}

/// Upvalues: the counted resume and the coroutine. Gives what the coroutine yields or returns; raises what it raises.
int ResumeWrapped(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushvalue(lua, lua_upvalueindex(2));
    lua_insert(lua, 1);
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    if (!lua_toboolean(lua, 1)) {
        if (lua_type(lua, 2) == LUA_TSTRING) {
            luaL_where(lua, 1);
            lua_pushvalue(lua, 2);
            lua_concat(lua, 2);
        } else {
            lua_pushvalue(lua, 2);
        }
        return lua_error(lua);
    }
    return lua_gettop(lua) - 1;
}

/// Upvalue: the counted resume.
int CountedWrap(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    lua_State* coroutine = lua_newthread(lua);
    lua_pushvalue(lua, 1);
    lua_xmove(lua, coroutine, 1);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, -2);
    lua_pushcclosure(lua, &ResumeWrapped, 2);
    return 1;
}

void CountResumes(lua_State* lua) {
    lua_getglobal(lua, "coroutine");
    lua_getfield(lua, -1, "resume");
    *static_cast<int*>(lua_newuserdata(lua, sizeof(int))) = 0;
    lua_pushcclosure(lua, &CountedResume, 2);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -3, "resume");
    lua_pushcclosure(lua, &CountedWrap, 1);
    lua_setfield(lua, -2, "wrap");
    lua_pop(lua, 1);
}

}  // namespace

Machine::Machine() : m_lua(luaL_newstate()) {
    if (!m_lua) {
        throw std::bad_alloc();
    }
    luaL_openlibs(m_lua);
    CountResumes(m_lua);

    lua_pushlightuserdata(m_lua, this);
    lua_pushcfunction(m_lua, &OnError);
    luaL_loadbuffer(m_lua, kPrelude.data(), kPrelude.size(), "=binding");
    lua_call(m_lua, 0, LUA_MULTRET);
    lua_pushcfunction(m_lua, &RunJob);
    for (int fixture = kRunJob; fixture <= kSelf; ++fixture) {
        lua_rawseti(m_lua, LUA_REGISTRYINDEX, fixture);
    }
}

Machine::~Machine() {
    Close();
}

Machine& Machine::Of(lua_State* lua) {
    PushFixture(lua, kSelf);
    auto* machine = static_cast<Machine*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return Base::Require(machine, "the binding of this Lua state");
}

lua_State* Machine::Raw() const {
    if (!Base::IsMainThread()) {
        throw std::logic_error("Lua runs on the main thread only");
    }
    if (m_closed) {
        throw Base::NullError("the Lua state has been closed");
    }
    return m_lua;
}

void Machine::Close() {
    m_closed = true;
    if (m_visits == 0 && m_lua) {
        lua_close(std::exchange(m_lua, nullptr));
    }
}

void Machine::WhenIdle(std::function<void()> action) {
    if (m_visits == 0) {
        action();
    } else {
        m_whenIdle.push_back(std::move(action));
    }
}

void Machine::OnIdle() {
    for (const auto& action : std::exchange(m_whenIdle, {})) {
        Base::Guarded(action);
    }
    if (m_closed) {
        Close();
    }
}

int Machine::Pin(lua_State* lua, int index) {
    ReleaseUnpinned(lua);
    lua_pushvalue(lua, index);
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Machine::Unpin(int reference) noexcept {
    if (!m_closed) {
        const std::lock_guard lock(m_unpinnedMutex);
        m_unpinned.push_back(reference);
        m_hasUnpinned = true;
    }
}

void Machine::ReleaseUnpinned(lua_State* lua) {
    if (m_hasUnpinned) {
        const std::lock_guard lock(m_unpinnedMutex);
        for (const int reference : m_unpinned) {
            luaL_unref(lua, LUA_REGISTRYINDEX, reference);
        }
        m_unpinned.clear();
        m_hasUnpinned = false;
    }
}

int Machine::OnError(lua_State* lua) {
    if (!lua_isstring(lua, 1) && !(luaL_callmeta(lua, 1, "__tostring") && lua_isstring(lua, -1))) {
        lua_pushfstring(lua, "a %s was raised as an error", luaL_typename(lua, 1));
    }
    luaL_traceback(lua, lua, nullptr, 1);
    Of(lua).m_traceback = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    return 1;
}

Machine::Visit::Visit(Machine& machine)
    : lua(machine.Raw()), m_machine(machine.shared_from_this()), m_top(lua_gettop(lua)) {
    // Each visit that a script causes takes native stack, which Lua's own limit does not count.
    constexpr int kMostNested = 100;
    if (machine.m_visits == kMostNested || NativeStackIsLow() || !lua_checkstack(lua, LUA_MINSTACK)) {
        throw Base::ScriptError("stack overflow: calls between Lua and C++ are nested too deeply");
    }
    machine.ReleaseUnpinned(lua);
    PushFixture(lua, kOnError);
    ++machine.m_visits;
}

Machine::Visit::~Visit() {
    lua_settop(lua, m_top);
    if (--m_machine->m_visits == 0 && (m_machine->m_closed || !m_machine->m_whenIdle.empty())) {
        m_machine->OnIdle();
    }
}

int Machine::Visit::Call(int arguments) const {
    const int function = lua_gettop(lua) - arguments;
    // A copy of the function stays below the call, to name the place of a failure that has none.
    lua_pushvalue(lua, function);
    lua_insert(lua, function);
    if (lua_pcall(lua, arguments, LUA_MULTRET, m_top + 1) != LUA_OK) {
        const char* raised = lua_tostring(lua, -1);
        std::string message = raised ? raised : "a script failed";
        if (!m_machine->m_unplaced.empty() && message == std::exchange(m_machine->m_unplaced, {})) {
            message = PlaceOf(lua, function) + message;
        }
        throw Base::ScriptError(message, std::exchange(m_machine->m_traceback, {}));
    }
    lua_remove(lua, function);
    if (!lua_checkstack(lua, LUA_MINSTACK)) {
        throw Base::ScriptError("stack overflow: too many results");
    }
    return lua_gettop(lua) - function + 1;
}

void Machine::Visit::Protect(const std::function<void(lua_State*)>& action) const {
    Job job{action, nullptr};
    // Not a new closure: making one could run the collector before the call is protected.
    PushFixture(lua, kRunJob);
    lua_pushlightuserdata(lua, &job);
    Call(1);
    if (job.failure) {
        std::rethrow_exception(job.failure);
    }
}

}  // namespace Binding
