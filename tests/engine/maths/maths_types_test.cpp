/*
 * Checks that loosely typed values, such as lists, numbers and text, turn into maths types, and
 * that a curve comes back equal after going through a Value. Each test registers the maths types
 * first, so neither leans on the other having run.
 */
#include "engine/maths/maths_types.h"

#include <gtest/gtest.h>

#include "engine/maths/curve.h"

namespace Engine {
namespace {

using Base::FromValue;
using Base::Value;

template <class... Items>
Value List(Items... items) {
    return Value(Value::List{items...});
}

TEST(MathsTypes, ShortFormsStandForValues) {
    RegisterMathsTypes(Base::Types());

    EXPECT_EQ(FromValue<Vector3>(List(1, 2.5, 3)), Vector3(1, 2.5, 3));
    // The length of the list decides its meaning: three numbers are Euler angles in degrees, four
    // are the quaternion's own parts with w last.
    EXPECT_EQ(FromValue<Quaternion>(List(0, 90, 0)), FromEuler({0, 90, 0}));
    EXPECT_EQ(FromValue<Quaternion>(List(0, 0, 0, 1)), kIdentityRotation);
    EXPECT_EQ(FromValue<Color>("#ffffff"), kWhite);
    EXPECT_EQ(FromValue<Color>(List(1, 1, 1)), kWhite);
    EXPECT_EQ(FromValue<Curve>(4), Curve::Constant(4));
    EXPECT_EQ(FromValue<Curve>(List(List(1, 5), List(0, 2))), Curve::Eased(0, 2, 1, 5));
    EXPECT_EQ(FromValue<Gradient>(List(List(0, "#fff"), List(1, "#0000"))).Evaluate(0.5f), kWhite * 0.5f);

    EXPECT_THROW(std::ignore = FromValue<Color>("white"), Base::CastError);
    EXPECT_THROW(std::ignore = FromValue<Vector2>(List(1, 2, 3)), Base::CastError);
}

TEST(MathsTypes, ACurveSurvivesTheTripThroughAValue) {
    RegisterMathsTypes(Base::Types());
    Curve curve = Curve::Line(0, 1, 2, 3);
    curve.wrapAfter = WrapMode::Loop;
    EXPECT_EQ(FromValue<Curve>(Base::ToValue(curve)), curve);
}

}  // namespace
}  // namespace Engine
