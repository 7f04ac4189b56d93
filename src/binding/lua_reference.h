#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "base/convert.h"
#include "base/value.h"

struct lua_State;

namespace Binding {

class Machine;

/// Keeps one Lua value from being collected. It may be dropped on any thread, and after its state has been closed.
class Pinned {
public:
    Pinned(lua_State* lua, int index);
    Pinned(const Pinned&) = delete;
    virtual ~Pinned();

    /// Throws when `lua` belongs to another state.
    void PushOnto(lua_State* lua) const;

protected:
    [[nodiscard]] bool IsClosed() const noexcept;

    std::shared_ptr<Machine> m_machine;
    const void* m_identity;
    int m_reference;
};

/// A Lua value seen as the kind of `Base::Reference` that it is. Main thread only; using one throws `ScriptError` when
/// the script fails, and `NullError` once the state is closed.
template <class Kind>
class LuaReference : public Kind, public Pinned {
public:
    using Pinned::Pinned;

    [[nodiscard]] const void* Identity() const noexcept final { return m_identity; }
    [[nodiscard]] bool Expired() const noexcept final { return IsClosed(); }
};

class LuaFunction final : public LuaReference<Base::Callable> {
public:
    using LuaReference::LuaReference;

    void Invoke(std::span<const Base::Value> arguments, Base::Results& results) const override;

    /// The first result as a `Result`.
    template <class Result = void, class... Args>
    Result Call(const Args&... args) const {
        const Base::Value result = CallWith(std::array<Base::Value, sizeof...(Args)>{Base::ToValue(args)...});
        if constexpr (!std::is_void_v<Result>) {
            return Base::FromValue<Result>(result);
        }
    }
};

class LuaTable final : public LuaReference<Base::Table> {
public:
    using LuaReference::LuaReference;

    // These two heed metamethods, as a script's `t[key]` does; the rest do not.
    [[nodiscard]] Base::Value Get(const Base::Value& key) const;
    void Set(const Base::Value& key, const Base::Value& value);

    [[nodiscard]] Base::Value RawGet(const Base::Value& key) const;
    [[nodiscard]] int Length() const;
    [[nodiscard]] Base::Value::List Items() const override;
    [[nodiscard]] Base::Value::Map Entries() const override;

    /// What a dotted path such as "game.data.Find" leads to; nil as soon as a step is not a table.
    [[nodiscard]] Base::Value Find(std::string_view path) const;
    /// Null when the path leads to anything else.
    [[nodiscard]] std::shared_ptr<LuaFunction> FindFunction(std::string_view path) const;
    [[nodiscard]] std::shared_ptr<LuaTable> FindTable(std::string_view path) const;

    /// `table:name(args...)`. Throws when there is no such function.
    template <class Result = void, class... Args>
    Result CallMethod(std::string_view name, const Args&... args) const {
        const auto method = FindFunction(name);
        return Base::Require(method, name).template Call<Result>(*this, args...);
    }
};

}  // namespace Binding
