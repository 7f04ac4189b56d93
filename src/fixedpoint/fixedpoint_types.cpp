/*
 * Declares the fixed-point library to the type registry, so that scripts compute with the same
 * functions as C++. RegisterFixedPointTypes drives it: the number, the vectors, the random
 * generator and the tables are declared in turn, and the maths functions are gathered in one
 * namespace. Shared templates add operators and common members, and the functions for single types
 * chain on what is particular to them, with concepts such as SpatialVector deciding which members
 * are declared. Overloads share one script name, and Select picks them by signature.
 */
#include "fixedpoint/fixedpoint_types.h"

#include "base/type_registry.h"
#include "fixedpoint/fp_geometry.h"
#include "fixedpoint/fp_random.h"

namespace FixedPoint {
namespace {

using Base::Select;
using Base::TypeBuilder;
using Base::TypeRegistry;
using Base::Value;
using Statics = TypeBuilder<Base::Object>;
using V2 = FPVector2;
using V3 = FPVector3;
using V4 = FPVector4;

// clang-format off
constexpr std::pair<std::string_view, FP> kNamedNumbers[] = {
    {"max", FP::max}, {"min", FP::min}, {"usable_max", FP::usable_max}, {"usable_min", FP::usable_min}, {"_0", FP::_0},
    {"_1", FP::_1}, {"_2", FP::_2}, {"_3", FP::_3}, {"_4", FP::_4}, {"_5", FP::_5}, {"_6", FP::_6}, {"_7", FP::_7},
    {"_8", FP::_8}, {"_9", FP::_9}, {"_10", FP::_10}, {"_15", FP::_15}, {"_20", FP::_20}, {"_50", FP::_50},
    {"_60", FP::_60}, {"_99", FP::_99}, {"_100", FP::_100}, {"_180", FP::_180}, {"_200", FP::_200}, {"_360", FP::_360},
    {"_500", FP::_500}, {"_800", FP::_800}, {"_1000", FP::_1000}, {"_2000", FP::_2000}, {"_3000", FP::_3000},
    {"_4000", FP::_4000}, {"_5000", FP::_5000}, {"_10000", FP::_10000}, {"_100000", FP::_100000},
    {"_65536", FP::_65536}, {"_1000000", FP::_1000000}, {"_0_001", FP::_0_001}, {"_0_01", FP::_0_01},
    {"_0_02", FP::_0_02}, {"_0_03", FP::_0_03}, {"_0_04", FP::_0_04}, {"_0_05", FP::_0_05}, {"_0_066", FP::_0_066},
    {"_0_10", FP::_0_10}, {"_0_20", FP::_0_20}, {"_0_25", FP::_0_25}, {"_0_33", FP::_0_33}, {"_0_50", FP::_0_50},
    {"_0_75", FP::_0_75}, {"_0_95", FP::_0_95}, {"_0_99", FP::_0_99}, {"_1_01", FP::_1_01}, {"_1_10", FP::_1_10},
    {"_1_50", FP::_1_50}, {"minus_one", FP::minus_one}, {"pi", FP::pi}, {"pi2", FP::pi2},
    {"pi_quarter", FP::pi_quarter}, {"pi_half", FP::pi_half}, {"pi_180", FP::pi_180}, {"one_div_pi2", FP::one_div_pi2},
    {"epsilon", FP::epsilon}, {"e", FP::e}, {"Log2Max", FP::Log2Max}, {"Log2Min", FP::Log2Min}, {"Ln2", FP::Ln2},
};
// clang-format on

/// A whole number stands for itself. Any other has to say how it rounds: `Parse` or `FromFloat`.
std::optional<FP> FromWholeNumber(const Value& value) {
    // An empty answer from GetInteger is passed on as nullopt, so the conversion is refused rather
    // than rounded. With 20 fraction bits a script's 3 becomes the raw value 3 * 1048576 =
    // 3145728.
    const std::optional<std::int64_t> whole = value.GetInteger();
    return whole ? std::optional(FP::FromLong(*whole)) : std::nullopt;
}

/// Converts a small value of the first of the `Sources` that it is.
template <class V, class Source, class... Sources>
std::optional<V> FromOtherVector(const Value& value) {
    // GetSmall is tested before it is dereferenced, and the type is compared by the address of its
    // descriptor, so the match is exact: a value that could merely be converted to Source does not
    // count.
    if (value.GetSmall() && value.GetSmall()->type == &Base::TypeOf<Source>()) {
        return V(Base::FromValue<Source>(value));
    }
    // Peels one type off the list per step. For V3 with glm::vec3 and V2, a V2 value fails the
    // first test and is then tried with V2 as the Source. The constexpr is needed because with no
    // Sources left the recursive call would have no Source to name.
    if constexpr (sizeof...(Sources) > 0) {
        return FromOtherVector<V, Sources...>(value);
    }
    return std::nullopt;
}

/// Lets a parser take nil for empty text.
template <class T>
auto NilAsEmpty(T (*parse)(std::string_view)) {
    // The lambda keeps only the function pointer. The string that value_or makes lives until the
    // full expression ends, so the view that parse receives stays valid during the call; a parser
    // whose result kept that view would break this.
    return [parse](const std::optional<std::string>& text) { return parse(text.value_or("")); };
}

/// Declares `A symbol B`.
template <class A, class B, class Operation, class T>
void AddOperator(TypeBuilder<T>& type, std::string_view symbol, Operation) {
    // The Operation argument only carries its type; a new one is made inside the lambda. With
    // nothing captured, the unary plus can turn the lambda into a plain function pointer whose
    // signature names A and B.
    type.Operator(
        symbol, +[](A a, B b) { return Operation()(a, b); });
}

template <class A, class B, class T>
void AddSumsAndRemainder(TypeBuilder<T>& type) {
    AddOperator<A, B>(type, "+", std::plus());
    AddOperator<A, B>(type, "-", std::minus());
    // The test looks at the left operand alone, so an A that is a SpatialVector gets no %,
    // whatever B is.
    if constexpr (!SpatialVector<A>) {
        AddOperator<A, B>(type, "%", std::modulus());
    }
}

template <class A, class B, class T>
void AddProducts(TypeBuilder<T>& type) {
    AddOperator<A, B>(type, "*", std::multiplies());
    AddOperator<A, B>(type, "/", std::divides());
}

/// What numbers and vectors have in common.
template <class T>
TypeBuilder<T> RegisterArithmeticType(TypeRegistry& types, const std::string& name) {
    TypeBuilder<T> type = types.Small<T>(name);
    // Equals takes any script value: self is wrapped as a Value and the two Values are compared.
    // The == operator below is bound for two operands of T instead.
    type.Constant("SIZE", T::SIZE)
        .Method("Equals", [](const T& self, const Value& other) { return Base::ToValue(self) == other; })
        .Method("GetHashCode", &T::GetHashCode);
    AddOperator<T, T>(type, "==", std::equal_to());
    AddSumsAndRemainder<T, T>(type);
    AddProducts<T, T>(type);
    // A T that meets ICustomSerializer must also offer unary minus, ToString, Parse and a nested
    // EqualityComparer, or this branch does not compile. For a T outside the concept the branch is
    // discarded, so none of them is required.
    if constexpr (ICustomSerializer<T>) {
        using Comparer = typename T::EqualityComparer;
        type.Operator(
                "unary-", +[](T a) { return -a; })
            .Method("ToString", Select<std::string() const>(&T::ToString))
            .Method("Serialize", &T::Serialize, {""})
            .Method("Deserialize", &T::Deserialize, {""})
            .Static("Parse", NilAsEmpty<T>(&T::Parse));
        types.Small<Comparer>(name + ".EqualityComparer")
            .Doc("Tells whether two values of the type that it is part of are equal.")
            .Constant("instance", Comparer::instance)
            .Method("Equals", &Comparer::Equals)
            .Method("GetHashCode", &Comparer::GetHashCode);
    }
    return type;
}

void RegisterConversions(TypeBuilder<FP>& number) {
    // Whole numbers convert implicitly through FromWholeNumber, while floats and text go through a
    // named call. Select is needed where C++ overloads a name, since the bare address of Parse,
    // ParseUnsafe or ToString would be ambiguous. rawValue is declared as a Field, unlike the
    // ReadOnly integer and fractional; it holds the scaled number, so 1 is stored as 1048576.
    number.ConvertsFrom<FromWholeNumber>()
        .Static("ParseRaw", &FP::ParseRaw)
        .Static("FromInt", &FP::FromInt)
        .Static("FromLong", &FP::FromLong)
        .Static("FromFloat", &FP::FromFloat)
        .Static("Parse", Select<FP(std::int64_t)>(&FP::Parse))
        .Static("ParseUnsafe", Select<FP(float)>(&FP::ParseUnsafe))
        .Static("ParseUnsafe", Select<FP(std::string_view)>(&FP::ParseUnsafe))
        .Static("FromFactorString", NilAsEmpty(&FP::FromFactorString))
        .Field("rawValue", &FP::rawValue)
        .ReadOnly("integer", &FP::integer)
        .ReadOnly("fractional", &FP::fractional)
        .Method("AsLong", &FP::AsLong)
        .Method("AsInt", &FP::AsInt)
        .Method("CeilToLong", &FP::CeilToLong)
        .Method("CeilToInt", &FP::CeilToInt)
        .Method("AsFloat", &FP::AsFloat)
        .Method("AsFloatRounded", &FP::AsFloatRounded)
        .Method("AsDouble", &FP::AsDouble)
        .Method("AsDoubleRounded", &FP::AsDoubleRounded)
        .Method("AsDoubleFloor", &FP::AsDoubleFloor)
        .Method("AsDoubleCeil", &FP::AsDoubleCeil)
        .Method("ToSmartString", &FP::ToSmartString)
        .Method("ToString", Select<std::string(std::string_view) const>(&FP::ToString));
}

void RegisterNumber(TypeRegistry& types) {
    TypeBuilder<FP> number =
        RegisterArithmeticType<FP>(types, "FixedPoint.FP")
            .Doc("A fixed-point number, 44 integer bits and 20 fraction bits, the same on every device.");
    RegisterConversions(number);
    for (const auto& [name, constant] : kNamedNumbers) {
        number.Constant(name, constant);
    }
    // The operators < and <= are bound to the functions behind FP_Less and FP_LessOrEqual, so both
    // spellings give one answer.
    number.Constant("TO_STRING_PRECISION", FP::TO_STRING_PRECISION)
        .Constant("TO_STRING_PRECISION_V", FP::TO_STRING_PRECISION_V)
        .Constant("LOG2_MAX", FP::LOG2_MAX)
        .Constant("LOG2_MIN", FP::LOG2_MIN)
        .Static("FastMul", &FP::FastMul)
        .Static("FP_Equal", &FP::FP_Equal)
        .Static("FP_Bigger", &FP::FP_Bigger)
        .Static("FP_BiggerOrEqual", &FP::FP_BiggerOrEqual)
        .Static("FP_Less", &FP::FP_Less)
        .Static("FP_LessOrEqual", &FP::FP_LessOrEqual)
        .Static("CountLeadingZeroes", &FP::CountLeadingZeroes)
        .Method("CompareTo", &FP::CompareTo)
        .Operator("<", &FP::FP_Less)
        .Operator("<=", &FP::FP_LessOrEqual);

    // A script's operator is looked up on its left operand first.
    AddProducts<FP, V2>(number);
    AddProducts<FP, V3>(number);
    AddProducts<FP, V4>(number);
    // V4 gets sums with a number on the left, where V2 and V3 get products only. This mirrors
    // RegisterVector, whose branch for vectors that are not SpatialVector declares the same pair
    // on the vector's side; a change to one belongs in the other.
    AddSumsAndRemainder<FP, V4>(number);

    types.Small<FP::Comparer>("FixedPoint.FP.Comparer")
        .Doc("Orders fixed-point numbers.")
        .Constant("instance", FP::Comparer::instance)
        .Method("Compare", &FP::Comparer::Compare);
}

template <Vector V>
TypeBuilder<V> RegisterVector(TypeRegistry& types, const std::string& name) {
    TypeBuilder<V> vector = RegisterArithmeticType<V>(types, name);
    // Only x and y are declared here, as the registered vectors have them in common;
    // RegisterVectors adds z and w on the builder returned.
    vector.Field("x", &V::x).Field("y", &V::y);
    vector.Constant("zero", V::zero).Constant("one", V::one).Constant("minus_one", V::minus_one);
    AddProducts<V, FP>(vector);
    AddProducts<FP, V>(vector);
    // The branch is chosen at compile time, so a vector that is not spatial needs no left, right,
    // up, down or normalized for this to compile.
    if constexpr (SpatialVector<V>) {
        vector.Constant("left", V::left)
            .Constant("right", V::right)
            .Constant("up", V::up)
            .Constant("down", V::down)
            .ReadOnly("sqrMagnitude", &V::sqrMagnitude)
            .ReadOnly("magnitude", &V::magnitude)
            .ReadOnly("normalized", &V::normalized)
            .Method("Normalize", &V::Normalize)
            .Method("GetVector", &V::GetVector);
    } else {
        AddSumsAndRemainder<V, FP>(vector);
        AddSumsAndRemainder<FP, V>(vector);
    }
    return vector;
}

void RegisterVectors(TypeRegistry& types) {
    RegisterVector<V2>(types, "FixedPoint.FPVector2")
        .Doc("A vector of two fixed-point numbers.")
        .ConvertsFrom<FromOtherVector<V2, glm::vec2>>()
        .Constructor<FP, FP>()
        .Constructor<V2>()
        .Method("MagnitudeSqr", &V2::MagnitudeSqr)
        .Method("Magnitude", &V2::Magnitude)
        .Static("RotatePoint", &V2::RotatePoint);
    // The Sources are tried in the order listed. A script's V2 is accepted where a V3 is wanted,
    // through V3(V2); the reverse does not hold, as V2 lists glm::vec2 alone.
    RegisterVector<V3>(types, "FixedPoint.FPVector3")
        .Doc("A vector of three fixed-point numbers.")
        .ConvertsFrom<FromOtherVector<V3, glm::vec3, V2>>()
        .Constructor<FP, FP, FP>()
        .Constructor<V2, FP>()
        .Constructor<V3>()
        .Field("z", &V3::z)
        .Constant("forward", V3::forward)
        .Constant("backward", V3::backward)
        .ReadOnly("xz", &V3::xz)
        .ReadOnly("sqrMagnitude2D", &V3::sqrMagnitude2D)
        .ReadOnly("magnitude2D", &V3::magnitude2D);
    RegisterVector<V4>(types, "FixedPoint.FPVector4")
        .Doc("A vector of four fixed-point numbers.")
        .Constructor<FP, FP, FP, FP>()
        .Constructor<V2, V2>()
        .Constructor<V3, FP>()
        .Field("z", &V4::z)
        .Field("w", &V4::w);
}

template <FPMath::Scalar T>
void RegisterOrdering(Statics& math) {
    math.Static("Min", &FPMath::Min<T>).Static("Max", &FPMath::Max<T>).Static("Clamp", &FPMath::Clamp<T>);
}

void RegisterScalarMath(Statics& math) {
    using namespace FPMath;
    RegisterOrdering<FP>(math);
    RegisterOrdering<std::int64_t>(math);
    // The list forms of Min and Max go through lambdas, which fix the parameter as
    // std::vector<FP>. Divide is listed twice, with two and three numbers, and Select tells the
    // overloads apart.
    math.Constant("Precision", Precision)
        .Constant("FloatPrecision", FloatPrecision)
        .Constant("PrecisionFactor", PrecisionFactor)
        .Static("BitScanReverse", &BitScanReverse)
        .Static("CountLeadingZeroes", &CountLeadingZeroes)
        .Static("Sin", &Sin)
        .Static("Cos", &Cos)
        .Static("SinCos", &SinCos)
        .Static("Acos", &Acos)
        .Static("Atan2", &Atan2)
        .Static("Sqrt", &Sqrt)
        .Static("Rcp", &Rcp)
        .Static("Rsqrt", &Rsqrt)
        .Static("Floor", &Floor)
        .Static("Ceil", &Ceil)
        .Static("Fractions", &Fractions)
        .Static("RoundToInt", &RoundToInt)
        .Static("Sign", &Sign)
        .Static("IsOppositeSign", &IsOppositeSign)
        .Static("SetSameSign", &SetSameSign)
        .Static("Clamp01", &Clamp01)
        .Static("Repeat", &Repeat)
        .Static("LerpAngle", &LerpAngle)
        .Static("Log2", &Log2)
        .Static("Pow", &Pow)
        .Static("Exp", &Exp)
        .Static("Abs", Select<FP(FP)>(&Abs))
        .Static("Max", Select<FP(FP, FP, FP)>(&Max))
        .Static("Min", [](const std::vector<FP>& values) { return Min(values); })
        .Static("Max", [](const std::vector<FP>& values) { return Max(values); })
        .Static("Lerp", Select<FP(FP, FP, FP)>(&Lerp))
        .Static("LerpUnclamped", Select<FP(FP, FP, FP)>(&LerpUnclamped))
        .Static("Pow2", Select<FP(FP)>(&Pow2))  // Not the bare shift: to a script, 43 and FromInt(43) are one number.
        .Static("Divide", Select<FP(FP, FP)>(&Divide))
        .Static("Divide", Select<FP(FP, FP, FP)>(&Divide));
}

template <Vector V>
void RegisterMathOf(Statics& math) {
    using namespace FPMath;
    // Run once for each vector type, so a name such as Dot collects three overloads in the
    // namespace. A function added here has to exist for V2, V3 and V4 alike; one that needs a
    // spatial vector belongs in the branch below.
    math.Static("Sum", Select<FP(V)>(&Sum))
        .Static("Abs", &Abs<V>)
        .Static("Min", &Min<V>)
        .Static("Max", &Max<V>)
        .Static("Dot", &Dot<V>)
        .Static("MagnitudeSqr", &MagnitudeSqr<V>)
        .Static("Magnitude", &Magnitude<V>)
        .Static("DistanceSqr", &DistanceSqr<V>)
        .Static("Distance", &Distance<V>)
        .Static("MagnitudeSet", &MagnitudeSet<V>)
        .Static("Normalize", Select<V(V, FP&)>(&Normalize<V>));
    if constexpr (SpatialVector<V>) {
        math.Static("Lerp", &Lerp<V>)
            .Static("LerpUnclamped", &LerpUnclamped<V>)
            .Static("Radians", &Radians<V>)
            .Static("RadiansSkipNormalize", &RadiansSkipNormalize<V>)
            .Static("Angle", Select<FP(V, V)>(&Angle))
            .Static("Reflect", Select<V(V, V)>(&Reflect))
            .Static("Divide", Select<V(V, FP)>(&Divide<V>))
            .Static("Divide", Select<V(V, FP, FP)>(&Divide<V>));
    }
}

void RegisterGeometry(Statics& math) {
    using namespace FPMath;
    RegisterMathOf<V2>(math);
    RegisterMathOf<V3>(math);
    RegisterMathOf<V4>(math);
    // Functions tied to particular types. Cross has four signatures: two V2 give an FP, a V2 and
    // an FP in either order give a V2, and two V3 give a V3. Clamp for V2 joins the FP and 64-bit
    // forms from RegisterOrdering.
    math.Static("Clamp", Select<V2(V2, V2, V2)>(&Clamp))
        .Static("Cross", Select<FP(V2, V2)>(&Cross))
        .Static("Cross", Select<V2(V2, FP)>(&Cross))
        .Static("Cross", Select<V2(FP, V2)>(&Cross))
        .Static("Cross", Select<V3(V3, V3)>(&Cross))
        .Static("MagnitudeClamp", Select<V3(V3, FP)>(&MagnitudeClamp))
        .Static("MagnitudeClamp", Select<V4(V4, FP)>(&MagnitudeClamp))
        .Static("ClampMagnitude", &ClampMagnitude)
        .Static("NormalizeTo", &NormalizeTo)
        .Static("RadiansSigned", &RadiansSigned)
        .Static("RadiansSignedSkipNormalize", &RadiansSignedSkipNormalize)
        .Static("AngleSigned", &AngleSigned)
        .Static("RotationAngleXZ2D", &RotationAngleXZ2D)
        .Static("RotationAngleXZ2DRadians", &RotationAngleXZ2DRadians)
        .Static("Project", &Project)
        .Static("ProjectOnPlane", &ProjectOnPlane)
        .Static("MoveTowards", &MoveTowards)
        .Static("Rotate", &Rotate)
        .Static("RotatePoint", &RotatePoint)
        .Static("Transform", Select<V3(const V3&, const V3&, const V3&)>(&Transform))
        .Static("Transform", Select<V3(const V3&, const V3&, const V3&, const V3&, const V3&)>(&Transform));
}

/// Declares a draw without bounds, with an upper one, and with both.
template <class T>
void AddDraw(TypeBuilder<FPRandom>& random, std::string_view name, T (FPRandom::*unbounded)(), T (FPRandom::*below)(T),
             T (FPRandom::*between)(T, T)) {
    // The parameter types do the choosing: callers pass the same overloaded name three times, and
    // its position picks the overload with no, one or two arguments.
    random.Method(name, unbounded).Method(name, below).Method(name, between);
}

void RegisterRandom(TypeRegistry& types) {
    using R = FPRandom;
    TypeBuilder<R> random =
        types.Small<R>("FixedPoint.FPRandom")
            .Doc("A seeded random generator that gives the same fixed-point numbers on every device.");
    // A generator starts from a 32-bit seed or as a copy of another. state is declared as a Field,
    // so a script can read it and write it back.
    random.Constructor<std::uint32_t>()
        .Constructor<R>()
        .Constant("SIZE", R::SIZE)
        .Field("state", &R::state)
        .Method("SetState", &R::SetState)
        .Method("NextBool", &R::NextBool)
        .Method("NextDirection2D", &R::NextDirection2D)
        .Method("NextDirection3D", &R::NextDirection3D);
    AddDraw<std::int32_t>(random, "NextInt", &R::NextInt, &R::NextInt, &R::NextInt);
    AddDraw<FP>(random, "NextFp", &R::NextFp, &R::NextFp, &R::NextFp);
    AddDraw<V2>(random, "NextFpVector2", &R::NextFpVector2, &R::NextFpVector2, &R::NextFpVector2);
    AddDraw<V3>(random, "NextFpVector3", &R::NextFpVector3, &R::NextFpVector3, &R::NextFpVector3);
    AddDraw<V4>(random, "NextFpVector4", &R::NextFpVector4, &R::NextFpVector4, &R::NextFpVector4);
}

void RegisterTables(TypeRegistry& types) {
    using namespace FixLut;
    // The tables are properties made by lambdas whose return type is deduced as the array itself,
    // so each read copies it: SinLut is 3141 * 4 = 12564 bytes, TanLut 3142 * 8 = 25136. A script
    // that looks up many entries does better to hold on to one copy.
    types.Namespace("FixedPoint.FixLut")
        .Doc("The constants of the fixed-point format and its lookup tables.")
        .Constant("PRECISION", PRECISION)
        .Constant("NUM_BITS", NUM_BITS)
        .Constant("INTEGER_BITS", INTEGER_BITS)
        .Constant("ONE", ONE)
        .Constant("HALF", HALF)
        .Constant("ZERO", ZERO)
        .Constant("FRACTION_MASK", FRACTION_MASK)
        .Constant("INTEGER_MASK", INTEGER_MASK)
        .Constant("FRACTION_RANGE", FRACTION_RANGE)
        .StaticProperty("SinLut", [] { return SinLut; })
        .StaticProperty("CosLut", [] { return CosLut; })
        .StaticProperty("TanLut", [] { return TanLut; })
        .StaticProperty("ACosLut", [] { return ACosLut; });
}

}  // namespace

void RegisterFixedPointTypes(TypeRegistry& types) {
    types.Describe("FixedPoint",
                   "Fixed-point numbers, vectors, maths and random numbers that every device computes alike.");
    RegisterNumber(types);
    RegisterVectors(types);
    RegisterRandom(types);
    RegisterTables(types);

    // One builder is passed by reference to both functions below, so scalar and vector overloads
    // of a name such as Lerp meet in the same namespace.
    Statics math =
        types.Namespace("FixedPoint.FPMath").Doc("Fixed-point maths: roots, trigonometry, clamping and geometry.");
    RegisterScalarMath(math);
    RegisterGeometry(math);
}

}  // namespace FixedPoint
