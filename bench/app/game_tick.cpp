// One idle frame of a started game with one Lua tick handler, without drawing or pacing, against a bare lua_pcall of
// that handler.
#include <malloc.h>

#include "app/wiring.h"
#include "base/files.h"
#include "bench/harness.h"
#include "binding/stack.h"
#include "engine/assets/packer.h"
#include "engine/assets/scene_loader.h"
#include "engine/host/desktop_host.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "script/host/lua_script_mgr.h"
#include "support/allocation_counter.h"
#include "support/temp_folder.h"
#include "support/wait.h"

namespace {

using Torvik::Lua::LuaScriptMgr;

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Both timed bodies repeat their work this many times per call, so the ratio of the two times is
// also the ratio of one frame to one handler call.
constexpr int kFramesPerTurn = 1000;
constexpr int kLongRun = 100'000;

/// The game object does not start without it.
constexpr const char* kMixer = "Assets/InBundle/AudioMixer/TorvikAudioMixer.mixer";
constexpr const char* kStartup = R"(
    GameUpdater.instance.owner:SetActive(false)
    Gameplay.CGame.CreateInstance()
    Gameplay.CGame.Instance:Init()
    local elapsed = 0
    function tick(seconds) elapsed = elapsed + seconds end
    Ilvo.Launcher.Instance:ListenUpdate(tick)
)";

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Engine::StepFrame(kFrameSeconds);
    }
}

// Packs a game folder holding only the startup script and the mixer, then runs it as a desktop
// app. Packing comes before the host, which is built from the packed app's folder. Throws if the
// game does not come up.
void StartGame(const Testing::TempFolder& folder) {
    folder.Write("game/Assets/_LuaBuild/Lua/startup.bytes", kStartup);
    folder.Write(Base::JoinPath("game", kMixer), Base::ReadBytes(Base::JoinPath(SAMPLE_FOLDER, kMixer)));
    const Engine::PackResult packed = Engine::Pack(folder / "game", folder / "out");
    Engine::SetHost(std::make_shared<Engine::DesktopHost>(Engine::FoldersOfApp(packed.appFolder, folder / "data")));
    App::WireModules();
    Engine::SceneLoader::Load("Boot");
    // The condition itself steps a frame, so the game moves on whenever it is tested, and start-up
    // work spread over frames can finish.
    const auto started = [] {
        RunFrames(1);
        return LuaScriptMgr::IsValid();
    };
    // The main state is asked for the function only after the wait has succeeded, that is, once
    // the manager is valid.
    if (!Testing::WaitUntil(started) || !LuaScriptMgr::GetMainState()->GetFunction("tick")) {
        throw std::runtime_error("the game does not start");
    }
}

/// False if the frames allocate, or memory grows.
bool StaysFlat() {
    const auto bytesInUse = [] { return ::mallinfo2().uordblks + LuaScriptMgr::GetMainState()->BytesInUse(); };
    const std::size_t before = bytesInUse();
    const Testing::AllocationCounter allocations;
    RunFrames(kLongRun);
    // Taken before the second heap reading and the note, so that neither adds to the count.
    const std::size_t count = allocations.Count();
    // The subtraction is unsigned and wraps when memory shrinks; the cast turns it back into a
    // negative number. From 1000 bytes to 900 gives -100, which passes the test below.
    const auto growth = static_cast<std::int64_t>(bytesInUse() - before);
    Bench::Note("{} frames: {} allocations, {} bytes more in use", kLongRun, count, growth);
    return count == 0 && growth <= 0;
}

// `handler` is a registry reference, so fetching the function needs no lookup by name. A
// successful call pops the function and both arguments and returns nothing, which keeps the stack
// level through the loop.
void CallHandler(lua_State* lua, int handler) {
    for (int call = 0; call < kFramesPerTurn; ++call) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, handler);
        lua_pushnumber(lua, kFrameSeconds);
        lua_pushnumber(lua, kFrameSeconds);
        lua_pcall(lua, 2, 0, 0);
    }
}

}  // namespace

int main() {
    const Testing::TempFolder folder;
    StartGame(folder);
    // Warms up with as many frames as the check runs, so that buffers and pools that grow early
    // have settled before anything is counted.
    RunFrames(kLongRun);
    const bool flat = StaysFlat();

    lua_State* state = nullptr;
    int handler = LUA_NOREF;
    // Carries the raw state and the reference out of the protected call, because the baseline uses
    // them later. luaL_ref pops the function it stores.
    LuaScriptMgr::GetMainState()->Protect([&](lua_State* lua) {
        state = lua;
        lua_getglobal(lua, "tick");
        handler = luaL_ref(lua, LUA_REGISTRYINDEX);
    });
    const int code = Bench::Compare(
        "game_tick", 50, [] { RunFrames(kFramesPerTurn); }, [&] { CallHandler(state, handler); });
    // Comes after the comparison, since both bodies need the running game and its Lua state.
    Engine::Application::Shutdown();
    return flat ? code : EXIT_FAILURE;
}
