/*
 * Runs one Lua script against the engine's maths types, with asserts that fail the script when
 * operators, conversions from tables and strings, or edge values come out wrong.
 */
#include <gtest/gtest.h>

#include "binding/lua_state.h"
#include "engine/engine_types.h"
#include "support/lua_fixture.h"

namespace Binding {
namespace {

TEST(MathsInLua, VectorsRotationsColoursAndCurvesWork) {
    // The types have to be declared before the state binds them.
    Testing::DeclareOnce(&Engine::RegisterEngineTypes);
    LuaState state;
    state.BindTypes();
    // Some results follow from a rule: Integer leaves out its upper bound, so (3, 4) can give just
    // 3, and the looping curve reads 1.5 as 0.5, halfway from 0 to 4. The box reaches to z = -3,
    // so the ray from -10 hits after 7 units, its direction of length 5 being normalised.
    state.DoString(R"lua(
        local Vector3, Quaternion = Engine.Vector3, Engine.Quaternion
        assert(tostring(2 * -Vector3.New(1, 0, 3) + Vector3.one / 2) == "(-1.5, 0.5, -5.5)")
        assert(Quaternion.FromEuler(0, 90, 0) * Vector3.forward == Vector3.right)
        assert(Quaternion.LookRotation(Vector3.right) * Quaternion.New() == Quaternion.FromEuler {0, 90, 0})
        assert(tostring(Engine.Color.Lerp("#000", Engine.Color.white, 2)) == "#ffffffff")
        assert(Engine.Curve.Evaluate(Engine.Curve.Line(0, 0, 2, 10), 0.5) == 2.5)
        assert(Engine.Curve.Evaluate({keys = {{0, 0}, {1, 4}}, wrapAfter = "Loop"}, 1.5) == 2)
        assert(Engine.Random.Integer(3, 4) == 3)

        local position, velocity = Vector3.SmoothDamp(Vector3.zero, {10, 0, 0}, Vector3.zero, 0.5, 0.1)
        assert(position.x > 0 and position.x < 10 and velocity.x > 0)
        local value, speed = Engine.Maths.SmoothDamp(0, 10, 0, 0.5, 0.1)
        assert(math.abs(value - position.x) < 1e-4 and math.abs(speed - velocity.x) < 1e-3)
        assert(Vector3.RotateTowards(Vector3.right, Vector3.forward, math.pi, 0) == Vector3.forward)

        local box = Engine.Bounds.New(Vector3.zero, Vector3.one)
        box:Include(Vector3.New(0, 0, -3))
        assert(box:Hit(Engine.Ray.New({0, 0, -10}, {0, 0, 5})) == 7)
        assert(box:Hit(Engine.Ray.New({0, 0, -10}, Vector3.up)) == nil)
        assert(not pcall(function() return Engine.Matrix4.identity:Get(4, 0) end))
    )lua");
}

}  // namespace
}  // namespace Binding
