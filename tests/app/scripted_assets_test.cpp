/*
 * Packs three small files into a bundle folder and lets a Lua script load them back through the
 * bindings, along with preferences, host details and a web request. The script checks most results
 * with its own asserts; the asynchronous load is checked from C++ once a frame has been stepped.
 */
#include <gtest/gtest.h>

#include "app/wiring.h"
#include "base/convert.h"
#include "binding/lua_state.h"
#include "engine/assets/packer.h"
#include "engine/loop/frame_loop.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

namespace {

TEST(ScriptedAssets, LuaLoadsWhatWasPackedAndSeesTheHost) {
    Testing::TestHost::Install();
    App::WireModules();
    const Testing::TempFolder folder;
    folder.Write("game/Chest.prefab", R"({"position": [1, 2, 3]})");
    folder.Write("game/Town.engine", R"({"objects": [{"name": "Gate"}]})");
    folder.Write("game/story.txt", "once");
    const Engine::PackResult packed = Engine::Pack(folder / "game", folder / "out");

    const auto lua = std::make_shared<Binding::LuaState>();
    lua->BindTypes();
    // The path lands between single quotes in Lua source, so it must hold no quote or backslash.
    lua->DoString(fmt::format("path = '{}/{}'", packed.networkFolder, packed.bundles.at(0).StoredPath()));
    lua->DoString(R"(
        local bundle = Engine.Bundle.Open(path)
        assert(bundle:Load("Chest.prefab"):Clone().transform.position.z == 3)
        assert(#bundle:LoadAll(Engine.TextAsset) == 1)
        assert(Engine.SceneLoader.Load("Town", "Additive").roots[1].name == "Gate")
        assert(Engine.BuiltIn.Load("Missing") == nil)
        bundle:LoadAsync("story.txt"):WhenDone(function(load) story = load.result.text end)

        Engine.Preferences.SetInt("level", 3)
        assert(Engine.Preferences.GetInt("level") == 3 and Engine.Preferences.GetText("none") == "")
        assert(Engine.Host.device.language == Engine.Language.English and Engine.Host.app.version == "1.0.0")
        assert(Engine.WebRequest.Get(path):Wait().receivedBytes > 32)
    )");
    // The load's callback fills the global `story`, so a frame runs before it is read.
    Engine::StepFrame(0.1f);
    EXPECT_EQ(lua->DoString("return story").AsText(), "once");
}

}  // namespace
