#pragma once

#include <lua.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Binding {

/// The raw state behind a `LuaState`, shared with every reference into it so that they can tell when it has gone.
/// Private to this module.
class Machine : public std::enable_shared_from_this<Machine> {
public:
    /// What the binding keeps in the registry, under fixed numbers.
    enum Fixture {
        kSelf = -1,
        kOnError = -2,
        kObjects = -3,     ///< Each object's userdata, weakly.
        kClasses = -4,     ///< Each type's class table.
        kMetatables = -5,  ///< Each type's metatable for instances.
        kMakeInt64 = -6,
        kIsInt64 = -7,
        kMakeIndex = -8,
        kMakeNumericCall = -9,
        kRunJob = -10,
    };

    /// One visit to the state from C++. It leaves the stack as it found it, and the last one to end carries out
    /// what has waited for it. Throws on another thread than the main one, or once the state is closed.
    class Visit {
    public:
        explicit Visit(Machine& machine);
        Visit(const Visit&) = delete;
        ~Visit();

        /// Calls the function that lies below `arguments` values, leaves all its results and tells how many there are.
        /// Throws `ScriptError`.
        int Call(int arguments) const;
        /// Runs `action` on an empty stack, as a protected call, and leaves what it has pushed. Whatever allocates
        /// needs this: the collector may run a script's finaliser, whose error needs a call to come out of.
        void Protect(const std::function<void(lua_State*)>& action) const;

        lua_State* const lua;

    private:
        std::shared_ptr<Machine> m_machine;
        int m_top;
    };

    Machine();
    ~Machine();

    [[nodiscard]] static Machine& Of(lua_State* lua);
    static void PushFixture(lua_State* lua, Fixture fixture) { lua_rawgeti(lua, LUA_REGISTRYINDEX, fixture); }

    [[nodiscard]] lua_State* Raw() const;
    [[nodiscard]] bool IsClosed() const noexcept { return m_closed; }
    void Close();
    void WhenIdle(std::function<void()> action);

    /// Pins the value at `index` of `lua`'s stack in the registry.
    [[nodiscard]] int Pin(lua_State* lua, int index);
    /// Any thread, and safe inside a finaliser: the registry is only touched by the next `Pin` or visit.
    void Unpin(int reference) noexcept;

    /// Notes the message of an error raised where no frame of a script is left to name the place. The call from C++
    /// that it ends names the function that it called instead.
    void MarkUnplaced(std::string message) { m_unplaced = std::move(message); }

    /// Whether this state has already reported `key`, a warning that each state gives once. A restarted game's new
    /// state gives it again.
    [[nodiscard]] bool HasReported(std::string_view key) const { return m_reported.contains(key); }
    void MarkReported(std::string key) { m_reported.insert(std::move(key)); }

private:
    static int OnError(lua_State* lua);
    void ReleaseUnpinned(lua_State* lua);
    void OnIdle();

    lua_State* m_lua;
    int m_visits = 0;
    std::atomic<bool> m_closed = false;
    std::string m_traceback;
    std::string m_unplaced;
    std::set<std::string, std::less<>> m_reported;
    std::vector<std::function<void()>> m_whenIdle;

    std::mutex m_unpinnedMutex;
    std::vector<int> m_unpinned;
    std::atomic<bool> m_hasUnpinned = false;
};

}  // namespace Binding
