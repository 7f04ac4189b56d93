#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "binding/lua_reference.h"

namespace Binding {

/// What scripts subscribe to for work in every frame: the global `Frame`. A `ScriptDriver` raises the events.
struct FrameEvents final : Base::Object {
    /// With the scaled and the unscaled frame time.
    Base::Event<float, float> onUpdate;
    Base::Event<float, float> onLateUpdate;
    /// With the step's length.
    Base::Event<float> onFixedUpdate;
};

/// One Lua state with the standard libraries. Main thread only. Whatever runs a script throws `ScriptError` when the
/// script fails, and everything throws `NullError` once the state is closed.
class LuaState final : public Base::Object {
public:
    LuaState();
    LuaState(const LuaState&) = delete;
    ~LuaState() override;

    /// Every reference into the state expires at once. A script may bring this about: the state itself then goes when
    /// the outermost call into it returns.
    void Close();
    [[nodiscard]] bool IsClosed() const noexcept;
    /// Runs `action` at once or, if a script is running, when the outermost call into the state returns. What it throws
    /// then is logged.
    void WhenIdle(std::function<void()> action);

    /// Makes each registered type a global, by its dotted name. Call it again after registering more.
    void BindTypes();
    /// Sets the global `Frame`, then runs "binding_start.lua" if the current file loader has it.
    void Start();
    /// Adds to the current file loader's roots.
    void AddSearchRoot(std::string_view folder);

    /// `name` is what errors and tracebacks call the chunk. A leading byte-order mark is skipped.
    [[nodiscard]] std::shared_ptr<LuaFunction> Load(std::string_view source, std::string_view name);
    /// Both give the chunk's first result.
    Base::Value DoString(std::string_view source, std::string_view name = "chunk");
    Base::Value DoFile(const std::string& fileName);

    [[nodiscard]] std::shared_ptr<LuaTable> Globals();
    [[nodiscard]] std::shared_ptr<LuaTable> NewTable();
    /// The global at a dotted path; null, with a warning in the log, when it is missing.
    [[nodiscard]] std::shared_ptr<LuaFunction> GetFunction(std::string_view path);
    [[nodiscard]] std::shared_ptr<LuaTable> GetTable(std::string_view path);

    void CollectGarbage();
    [[nodiscard]] std::size_t BytesInUse() const;

    /// Runs `action` on an empty stack, where it may use Lua's C interface freely: a Lua error comes out as
    /// `ScriptError`, and what is left on the stack is dropped.
    void Protect(const std::function<void(lua_State*)>& action);

    [[nodiscard]] FrameEvents& Frame() const noexcept { return *m_frame; }

private:
    std::shared_ptr<Machine> m_machine;
    std::shared_ptr<FrameEvents> m_frame = std::make_shared<FrameEvents>();
};

}  // namespace Binding
