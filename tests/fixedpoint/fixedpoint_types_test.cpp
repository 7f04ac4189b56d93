#include "fixedpoint/fixedpoint_types.h"

#include "support/lua_fixture.h"

namespace {

using testing::HasSubstr;

class FixedPointInLua : public testing::Test {
protected:
    FixedPointInLua() {
        m_lua.Run("FP, FPMath, V2, V3 = FixedPoint.FP, FixedPoint.FPMath, FixedPoint.FPVector2, FixedPoint.FPVector3");
    }

    Testing::Lua m_lua{&FixedPoint::RegisterFixedPointTypes};
};

TEST_F(FixedPointInLua, NumbersAreValuesWithOperatorsAndKeepAllTheirBits) {
    m_lua.Run(R"(
        local x = FP.Parse("1.5")
        assert(tostring((x + 1) * 2 - 7 % x) == "4" and tostring(-x / 4) == "-0.375")
        assert(x == FP._1_50 and x > FP._1 and x <= x and x:CompareTo(2) == -1)
        assert(FP.ParseRaw(3).rawValue == 3 and FP.FromInt(3).rawValue == 3 * 2 ^ 20 and FP.Parse(nil) == FP._0)
        assert(FP.ParseRaw((FP.max - FP.epsilon).rawValue) + FP.epsilon == FP.max)
        assert(FP._3:Equals(FP._3) and not FP._3:Equals(3))
        assert(FP.EqualityComparer.instance:Equals(x, x) and FP.Comparer.instance:Compare(FP.max, FP.min) == 1)
    )");
    EXPECT_THAT(m_lua.ErrorOf("return FP._1 * 0.1"), HasSubstr("FixedPoint.FP"));
    EXPECT_THAT(m_lua.ErrorOf("FP.Parse('1e5')"), HasSubstr("\"1e5\" is not a run of digits"));
}

TEST_F(FixedPointInLua, OverloadsFollowTheKindOfVector) {
    m_lua.Run(R"(
        assert(FP._2 * V2.New(1, 2) == V2.New(2, 4) and 2 / V3.New(2, 4, 6) == V3.New(1, 2, 3))
        assert(FPMath.Cross(V2.right, V2.up) == FP._1 and FPMath.Cross(V3.right, V3.up) == V3.forward)
        assert(FPMath.Min(1, 2) == 1 and FPMath.Min(1, FP._0_50) == FP._0_50 and FPMath.Max({1, FP._3, 2}) == FP._3)
        assert(FPMath.Pow2(3) == FP._8 and FPMath.Pow2(-1) == FP._0_50 and FPMath.Pow2(43) == FP.max)

        local unit, length = FPMath.Normalize(V3.New(0, 0, 8))
        assert(unit == V3.forward and length == FP._8)
        local sin, cos = FPMath.SinCos(0)
        assert(sin == FP._0 and cos == FP._1)

        local v = V3.New(V3.Parse("0|0.5|0"):GetVector())
        v:Normalize()
        assert(v == V3.up and not V2.up:Equals(V3.up))

        local random = FixedPoint.FPRandom.New(1)
        local copy = FixedPoint.FPRandom.New(random)
        assert(random:NextInt() == -2147213279 and random.state == 67634689 and copy.state == 270369)
    )");
}

TEST_F(FixedPointInLua, NamedValuesCannotBeChanged) {
    m_lua.Run(R"(
        pcall(function() V3.one:Normalize() end)
        pcall(function() local origin = V3.zero origin.x = FP._1 end)
        pcall(function() FP._2:Deserialize("3") end)
        assert(V3.one == V3.New(1, 1, 1) and V3.zero == V3.New(0, 0, 0) and FP._2 == FP.FromInt(2))
    )");
}

}  // namespace
