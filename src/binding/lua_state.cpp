/*
 * Puts one Lua state behind an object that loads and runs chunks, publishes registered types and
 * hands out references to globals. The state itself lives in a shared `Machine`, which those
 * references also hold, so closing is an explicit step and not a matter of the last owner. Work
 * that may raise a Lua error runs in a protected call inside a visit.
 */
#include "binding/lua_state.h"

#include "base/files.h"
#include "base/log.h"
#include "base/type_registry.h"
#include "binding/classes.h"
#include "binding/machine.h"
#include "binding/script_file_loader.h"
#include "binding/stack.h"

namespace Binding {
namespace {

constexpr const char* kStartScript = "binding_start.lua";

template <class Reference>
std::shared_ptr<Reference> WarnIfMissing(std::shared_ptr<Reference> found, const char* kind, std::string_view path) {
    if (!found) {
        Base::LogWarning("there is no Lua {} '{}'", kind, path);
    }
    return found;
}

}  // namespace

// The machine must be owned by a `shared_ptr`, since visits and pinned references call
// `shared_from_this` on it.
LuaState::LuaState() : m_machine(std::make_shared<Machine>()) {}

LuaState::~LuaState() {
    Close();
}

// During a visit this only marks the machine closed; `lua_close` waits until the outermost visit
// ends.
void LuaState::Close() {
    m_machine->Close();
}

void LuaState::WhenIdle(std::function<void()> action) {
    m_machine->WhenIdle(std::move(action));
}

bool LuaState::IsClosed() const noexcept {
    return m_machine->IsClosed();
}

void LuaState::BindTypes() {
    Protect([](lua_State* lua) {
        for (const Base::TypeInfo* type : Base::Types().All()) {
            PublishClass(lua, *type);
        }
    });
}

void LuaState::Start() {
    // Set before the start script runs, so that the script can already subscribe.
    Globals()->Set("Frame", Base::ToValue(m_frame));
    if (const auto source = ScriptFileLoader::Current().ReadFile(kStartScript)) {
        DoString(*source, kStartScript);
    }
}

void LuaState::AddSearchRoot(std::string_view folder) {
    ScriptFileLoader::Current().AddSearchRoot(folder);
}

std::shared_ptr<LuaFunction> LuaState::Load(std::string_view source, std::string_view name) {
    // Lua's own reader skips the mark in front of source text, but not in front of byte code.
    source = Base::StripBom(source);
    // Stays open until the return: the protected call leaves the compiled chunk on this visit's
    // stack, where it is then pinned at -1. The chunk is not run here.
    const Machine::Visit visit(*m_machine);
    visit.Protect([&](lua_State* lua) {
        // The "@" makes Lua treat the name as a file name, so messages begin like "chunk:3:".
        if (luaL_loadbuffer(lua, source.data(), source.size(), fmt::format("@{}", name).c_str()) != LUA_OK) {
            throw Base::ScriptError(lua_tostring(lua, -1));
        }
    });
    return std::make_shared<LuaFunction>(visit.lua, -1);
}

Base::Value LuaState::DoString(std::string_view source, std::string_view name) {
    return Load(source, name)->CallWith({});
}

Base::Value LuaState::DoFile(const std::string& fileName) {
    const auto source = ScriptFileLoader::Current().ReadFile(fileName);
    if (!source) {
        throw Base::ScriptError(
            fmt::format("cannot open '{}'{}", fileName, ScriptFileLoader::Current().NotFoundMessage(fileName)));
    }
    return DoString(*source, fileName);
}

std::shared_ptr<LuaTable> LuaState::Globals() {
    const Machine::Visit visit(*m_machine);
    // A pseudo-index, so nothing needs pushing before the table is pinned.
    return std::make_shared<LuaTable>(visit.lua, LUA_GLOBALSINDEX);
}

std::shared_ptr<LuaTable> LuaState::NewTable() {
    const Machine::Visit visit(*m_machine);
    visit.Protect([](lua_State* lua) { lua_newtable(lua); });
    return std::make_shared<LuaTable>(visit.lua, -1);
}

std::shared_ptr<LuaFunction> LuaState::GetFunction(std::string_view path) {
    return WarnIfMissing(Globals()->FindFunction(path), "function", path);
}

std::shared_ptr<LuaTable> LuaState::GetTable(std::string_view path) {
    return WarnIfMissing(Globals()->FindTable(path), "table", path);
}

void LuaState::CollectGarbage() {
    // Finalizers run during a full collection and may fail, hence the protection.
    Protect([](lua_State* lua) { lua_gc(lua, LUA_GCCOLLECT, 0); });
}

std::size_t LuaState::BytesInUse() const {
    lua_State* lua = m_machine->Raw();
    // Lua reports whole kilobytes and the remainder apart: 3 and 512 make 3584 bytes.
    return static_cast<std::size_t>(lua_gc(lua, LUA_GCCOUNT, 0)) * 1024 + lua_gc(lua, LUA_GCCOUNTB, 0);
}

void LuaState::Protect(const std::function<void(lua_State*)>& action) {
    // The temporary visit lasts to the end of the statement, so it covers the action and then
    // restores the stack.
    Machine::Visit(*m_machine).Protect(action);
}

}  // namespace Binding
