/*
 * Checks from Lua that the tiled light culling follows the camera it was last added to, and that
 * its on/off switch is shared by later cameras.
 */
#include <gmock/gmock.h>

#include "experimental/experimental_types.h"
#include "shell/running_game.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace {

/// The experimental types are declared before the game's script host starts, as the application does.
struct DeclaresExperimentalTypes {
    DeclaresExperimentalTypes() { Testing::DeclareOnce(&Torvik::Experimental::RegisterExperimentalTypes); }
};
// Bases are constructed in the order listed, so the types must come first: `GameTest` binds types
// to Lua in its own constructor.
struct TiledLightsFacade : DeclaresExperimentalTypes, Testing::GameTest {};

// The second camera is added while the switch is off, so its manager starts disabled until the
// switch is turned on. A nil camera logs one error and leaves the current manager in place.
TEST_F(TiledLightsFacade, GivesTheCameraNamedLastItsCullingAndSwitchesIt) {
    const Testing::TestScreen screen(64, 64);
    Run(R"(
        local Managed = Torvik.Experimental.ForwardPlusUtil
        assert(Util.IstForwardPlusSupport())
        local first = Engine.SceneObject("First"):AddComponent(Engine.Camera)
        local second = Engine.SceneObject("Second"):AddComponent(Engine.Camera)
        Util.AddForwardPlus2Camera(first)
        local man = Managed.current
        assert(man.owner == first.owner and man.enabled)
        Util.SetForwardPlusEnable(false)
        assert(not man.enabled and not Managed.enableForwardPlus)
        Util.AddForwardPlus2Camera(second)
        assert(Managed.current.owner == second.owner and not Managed.current.enabled)
        Util.SetForwardPlusEnable(true)
        assert(Managed.current.enabled)
        Util.AddForwardPlus2Camera(nil)
        assert(Managed.current.owner == second.owner)
    )");
    EXPECT_EQ(log.Count("Failed to Add ForwardPlus:Cam is Null"), 1);
}

}  // namespace
