/*
 * Describes the engine's maths types to the type registry, so that scripts can make, read and
 * combine them under names that start with "Engine.". RegisterMathsTypes is the way in: it hands
 * one registry to a function per family, where chains of builder calls add fields, methods,
 * constants and operators. The small functions before those turn loosely typed values into
 * rotations, colours, curves and gradients, or give an empty optional when the value has the wrong
 * shape. Lambdas stand in where arguments or results need rearranging. Nothing is stored here, but
 * the Engine.Random entries draw from the generator that Random::Shared returns.
 */
#include "engine/maths/maths_types.h"

#include <fmt/format.h>

#include "engine/maths/curve.h"
#include "engine/maths/maths.h"
#include "engine/maths/random.h"

namespace Engine {
namespace {

using Base::Select;
using Base::TypeRegistry;
using Base::Value;

/// The items of a list or of a script's array; none for any other value.
Value::List ItemsOf(const Value& value) {
    // A script's array comes as a Table object, not as a value of kind List, so the kind alone
    // does not settle it.
    const bool isList = value.GetKind() == Value::Kind::List || Base::Cast<Base::Table>(value.GetObject());
    // AsList is dereferenced only after the test has passed. The result is a copy, so a caller may
    // keep it after `value` is gone.
    return isList ? *value.AsList() : Value::List();
}

// Counts the items before it converts them, so two or four numbers give an empty optional instead
// of a rotation. Three are read as a Vector3 of angles in degrees: {0, 90, 0} becomes
// FromEuler(Vector3(0, 90, 0)).
std::optional<Quaternion> RotationFromThreeAngles(const Value& value) {
    return ItemsOf(value).size() == 3 ? std::optional(FromEuler(Base::FromValue<Vector3>(value))) : std::nullopt;
}

// Checks the kind first, so that only text reaches ParseColor, whose own empty result for
// unreadable text is passed on as it is.
std::optional<Color> ColorFromText(const Value& value) {
    return value.GetKind() == Value::Kind::Text ? ParseColor(value.AsText()) : std::nullopt;
}

// Lets a plain number stand for a curve that has the same value at all times. Integers and floats
// are separate kinds, so both are tested; 2 and 2.0 give the same constant curve.
std::optional<Curve> CurveFromNumberOrKeys(const Value& value) {
    if (value.GetKind() == Value::Kind::Integer || value.GetKind() == Value::Kind::Float) {
        return Curve::Constant(Base::FromValue<float>(value));
    }
    // ItemsOf is empty both for a value that is no list and for a list without items, so one test
    // turns both away and a curve made here from a list starts from at least one key.
    return ItemsOf(value).empty() ? std::nullopt : std::optional(Curve(Base::FromValue<std::vector<CurveKey>>(value)));
}

// Tries the value as a colour first, then as a list of stops. Text that is no colour falls through
// to the list test and is turned away there.
std::optional<Gradient> GradientFromColorOrStops(const Value& value) {
    if (const std::optional<Color> color = ColorFromText(value)) {
        // A single stop at time 0 is enough for one colour throughout.
        return Gradient(std::vector<GradientStop>{{0.0f, *color}});
    }
    // As with curves, an empty list is refused like a value of the wrong kind, so no gradient
    // without stops is made here.
    if (ItemsOf(value).empty()) {
        return std::nullopt;
    }
    return Gradient(Base::FromValue<std::vector<GradientStop>>(value));
}

// Writes a vector as text, such as (0.5, 1.5, 2.5). The first component goes in before the loop,
// so that a comma comes only between two components. Quaternion and Rect borrow it by packing
// their four numbers into a Vector4.
template <int N>
std::string Describe(const glm::vec<N, float>& vector) {
    std::string text = fmt::format("({}", vector[0]);
    for (int axis = 1; axis < N; ++axis) {
        text += fmt::format(", {}", vector[axis]);
    }
    return text + ")";
}

// Gives a reference, so that the script methods Get and Set share one range check. Indices run
// from 0 to 3; anything else throws std::out_of_range before the matrix is touched.
float& Element(Matrix4& matrix, int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) {
        throw std::out_of_range(fmt::format("a matrix has no row {}, column {}", row, column));
    }
    // glm stores columns, so the column index comes first: row 0, column 3 is matrix[3][0], the x
    // of a translation.
    return matrix[column][row];
}

/// What vectors of every size have.
template <int N, class Vector = glm::vec<N, float>>
Base::TypeBuilder<Vector> RegisterVector(TypeRegistry& types, std::string_view name) {
    // Returns the builder, so that RegisterVectors can go on with z, w and the constructor. "*"
    // takes vector and number in either order, "/" only a vector by a number. Vector times vector
    // works component by component: (1, 2) * (3, 4) is (3, 8). "==" goes to Approximately, not to
    // glm's exact comparison. "unary-" subtracts from zero, so a component of 0 gives +0, where a
    // plain minus would give -0.
    return types.Small<Vector>(name)
        .Field("x", &Vector::x)
        .Field("y", &Vector::y)
        .ReadOnly("length", [](const Vector& v) { return glm::length(v); })
        .ReadOnly("squaredLength", [](const Vector& v) { return SquaredLength(v); })
        .ReadOnly("normalized", [](const Vector& v) { return Normalized(v); })
        .Method("ToString", &Describe<N>)
        .Constant("zero", Vector(0.0f))
        .Constant("one", Vector(1.0f))
        .Static(
            "Dot", +[](Vector a, Vector b) { return glm::dot(a, b); })
        .Static(
            "Distance", +[](Vector a, Vector b) { return glm::distance(a, b); })
        .Static("Lerp", &Lerp<N>)
        .Static("LerpUnclamped", &LerpUnclamped<Vector>)
        .Static("MoveTowards", &MoveTowards<N>)
        .Static("ClampLength", &ClampLength<N>)
        .Static(
            "Min", +[](Vector a, Vector b) { return glm::min(a, b); })
        .Static(
            "Max", +[](Vector a, Vector b) { return glm::max(a, b); })
        .Operator(
            "+", +[](Vector a, Vector b) { return a + b; })
        .Operator(
            "-", +[](Vector a, Vector b) { return a - b; })
        .Operator(
            "*", +[](Vector v, float k) { return v * k; })
        .Operator(
            "*", +[](float k, Vector v) { return v * k; })
        .Operator(
            "*", +[](Vector a, Vector b) { return a * b; })
        .Operator(
            "/", +[](Vector v, float k) { return v / k; })
        .Operator(
            "unary-", +[](Vector v) { return Vector(0.0f) - v; })
        .Operator("==", &Approximately<N>);
}

// Adds to the shared members what depends on the size. The list given to each constructor holds
// its default arguments, so a Vector2 made without any is (0, 0). Angle is overloaded, so Select
// names the signature whose address is wanted; a bare &Angle would not compile.
void RegisterVectors(TypeRegistry& types) {
    RegisterVector<2>(types, "Engine.Vector2")
        .Doc("A vector of two floats.")
        .Constructor<float, float>({0, 0})
        .Static("Angle", Select<float(Vector2, Vector2)>(&Angle));

    // The named directions, the cross product and the projections exist for this size alone. Where
    // several floats follow each other, Names labels them in the order of the signature, so a
    // parameter that moves in one must move in the other.
    RegisterVector<3>(types, "Engine.Vector3")
        .Doc("A vector of three floats.")
        .Constructor<float, float, float>({0, 0, 0})
        .Field("z", &Vector3::z)
        .Constant("right", kRight)
        .Constant("up", kUp)
        .Constant("forward", kForward)
        .Static(
            "Cross", +[](Vector3 a, Vector3 b) { return glm::cross(a, b); })
        .Static("Angle", Select<float(Vector3, Vector3)>(&Angle))
        .Static("SignedAngle", &SignedAngle)
        .Static("Project", &Project)
        .Static("ProjectOnPlane", &ProjectOnPlane)
        .Static("RotateTowards", Select<Vector3(Vector3, Vector3, float, float)>(&RotateTowards))
        .Names({"current", "target", "maxRadians", "maxLengthChange"})
        .Static(
            "SmoothDamp",
            +[](Vector3 current, Vector3 target, Vector3 velocity, float smoothTime, float deltaTime, float maxSpeed) {
                // SmoothDamp works on the lambda's own copy of `velocity`, which then goes back
                // beside the new position, since the caller's value is not touched. The caller
                // passes that velocity into its next step. Without a `maxSpeed` the speed has no
                // limit, because the default is infinity.
                const Vector3 next = SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
                return std::tuple(next, velocity);
            },
            {Base::ToValue(std::numeric_limits<float>::infinity())})
        .Names({"current", "target", "velocity", "smoothTime", "deltaTime", "maxSpeed"});

    // Beyond the shared members this size gets just z and w, with no angles or directions.
    RegisterVector<4>(types, "Engine.Vector4")
        .Doc("A vector of four floats.")
        .Constructor<float, float, float, float>({0, 0, 0, 0})
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w);
}

// Scripts give and see the parts as x, y, z, w, but the constructor of a glm quaternion takes w
// first, so "New" reorders them. Its defaults 0, 0, 0, 1 make the rotation that turns nothing.
// ToString also packs the parts in script order.
void RegisterQuaternion(TypeRegistry& types) {
    // Three angles in a list convert to a rotation. Setting "euler" replaces all four parts at
    // once, and reading it works the angles out again from them. "inverse" normalizes first,
    // because the conjugate is the inverse only at unit length: (0, 0, 0, 2) becomes (0, 0, 0, 1)
    // before it is conjugated. In a product the right-hand rotation acts first, so (a * b) * v
    // equals a * (b * v), up to rounding.
    types.Small<Quaternion>("Engine.Quaternion")
        .Doc("A rotation.")
        .ConvertsFrom<&RotationFromThreeAngles>()
        .Static("New", +[](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }, {0, 0, 0, 1})
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Property(
            "euler", [](const Quaternion& q) { return ToEuler(q); },
            [](Quaternion& q, Vector3 degrees) { q = FromEuler(degrees); })
        .ReadOnly("normalized", [](const Quaternion& q) { return Normalized(q); })
        .ReadOnly("inverse", [](const Quaternion& q) { return glm::conjugate(Normalized(q)); })
        .Method("ToString", [](const Quaternion& q) { return Describe(Vector4(q.x, q.y, q.z, q.w)); })
        .Constant("identity", kIdentityRotation)
        .Static("FromEuler", &FromEuler)
        .Static(
            "FromEuler",
            +[](float x, float y, float z) {
                // The braces build a Vector3, so this overload ends in the same function as the
                // one before it.
                return FromEuler({x, y, z});
            })
        .Static("AngleAxis", &AngleAxis)
        .Static("LookRotation", &LookRotation, {Base::ToValue(kUp)})
        .Static("FromToRotation", &FromToRotation)
        .Static("RotateTowards", Select<Quaternion(Quaternion, Quaternion, float)>(&RotateTowards))
        .Static("Angle", Select<float(Quaternion, Quaternion)>(&Angle))
        .Static("Lerp", Select<Quaternion(Quaternion, Quaternion, float)>(&Lerp))
        .Static("Slerp", &Slerp)
        .Operator(
            "*", +[](Quaternion q, Vector3 v) { return q * v; })
        .Operator(
            "*", +[](Quaternion a, Quaternion b) { return a * b; })
        .Operator("==", Select<bool(Quaternion, Quaternion)>(&Approximately));
}

// Matrix4(1.0f) puts ones on the diagonal and zeros elsewhere, so "New" and "identity" agree. "=="
// is exact here, unlike that of the vectors: a matrix times its own inverse may differ from the
// identity by rounding and so compare unequal.
void RegisterMatrix(TypeRegistry& types) {
    // Get and Set both go through Element and throw for an index outside 0 to 3. Get hands back a
    // copy of the number, and Set writes through the reference. Vectors stand on the right as
    // columns, so a * b applies b first.
    types.Small<Matrix4>("Engine.Matrix4")
        .Doc("A 4x4 matrix, for places, rotations and scales.")
        .Static(
            "New", +[] { return Matrix4(1.0f); })
        .Constant("identity", Matrix4(1.0f))
        .Static("Compose", &Compose)
        .ReadOnly("inverse", [](const Matrix4& m) { return glm::inverse(m); })
        .ReadOnly("transposed", [](const Matrix4& m) { return glm::transpose(m); })
        .Method("Get", [](Matrix4& m, int row, int column) { return Element(m, row, column); })
        .Method("Set", [](Matrix4& m, int row, int column, float value) { Element(m, row, column) = value; })
        .Method("MapPoint", &MapPoint)
        .Method("MapVector", &MapVector)
        .Method("ProjectPoint", &ProjectPoint)
        .Operator(
            "*", +[](Matrix4 a, Matrix4 b) { return a * b; })
        .Operator(
            "*", +[](Matrix4 m, Vector4 v) { return m * v; })
        .Operator(
            "==", +[](Matrix4 a, Matrix4 b) { return a == b; });
}

// Text that ParseColor can read converts to a colour, which also serves the gradients below. A
// colour made without arguments is opaque black, as the last default, alpha, is 1. "==" compares
// the channels as vectors with Approximately.
void RegisterColor(TypeRegistry& types) {
    types.Small<Color>("Engine.Color")
        .Doc("A colour with channels from 0 to 1; alpha is not premultiplied.")
        .ConvertsFrom<&ColorFromText>()
        .Constructor<float, float, float, float>({0, 0, 0, 1})
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Method("ToString", [](const Color& color) { return FormatColor(color); })
        .Constant("white", kWhite)
        .Constant("black", kBlack)
        .Constant("transparent", kTransparent)
        .Static("Parse", &ParseColor)
        .Static("Lerp", Select<Color(Color, Color, float)>(&Lerp))
        .Operator(
            "+", +[](Color a, Color b) { return a + b; })
        .Operator(
            "-", +[](Color a, Color b) { return a - b; })
        .Operator(
            "*", +[](Color color, float k) { return color * k; })
        .Operator(
            "*", +[](Color a, Color b) { return a * b; })
        .Operator(
            "==", +[](Color a, Color b) { return Approximately(ToVector(a), ToVector(b)); });
}

// The shapes are plain numbers with helpers. Corners, sizes and the centre of a Rect are read-only
// because they are worked out from its four fields; a script moves or resizes it through those.
void RegisterShapes(TypeRegistry& types) {
    types.Small<Rect>("Engine.Rect")
        .Doc("A rectangle; (x, y) is its corner with the least coordinates.")
        .Constructor<float, float, float, float>({0, 0, 0, 0})
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .ReadOnly("min", &Rect::Min)
        .ReadOnly("max", &Rect::Max)
        .ReadOnly("size", &Rect::Size)
        .ReadOnly("center", &Rect::Center)
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps)
        .Method("ToString", [](const Rect& r) { return Describe(Vector4(r.x, r.y, r.width, r.height)); })
        .Operator(
            "==", +[](Rect a, Rect b) { return a == b; });

    // "New" brings the direction to unit length: (0, 0, 5) is stored as (0, 0, 1). The `direction`
    // field is bound straight to the member and does not pass through Normalized, so whoever
    // writes it must keep the length at 1.
    types.Small<Ray>("Engine.Ray")
        .Doc("A ray: an origin and a direction of unit length.")
        .Static(
            "New",
            +[](Vector3 origin, Vector3 direction) {
                return Ray{origin, Normalized(direction)};
            })
        .Field("origin", &Ray::origin)
        .Field("direction", &Ray::direction)
        .Method("PointAt", &Ray::PointAt);

    // The constructor has no defaults, unlike that of Rect. Include has one overload for a point
    // and one for another box; both return nothing and change the box itself, so Select has to
    // tell them apart by their parameter.
    types.Small<Bounds>("Engine.Bounds")
        .Doc("A box along the axes.")
        .Constructor<Vector3, Vector3>()
        .Static("FromCorners", &Bounds::FromCorners)
        .Field("center", &Bounds::center)
        .Field("extents", &Bounds::extents)
        .ReadOnly("min", &Bounds::Min)
        .ReadOnly("max", &Bounds::Max)
        .ReadOnly("size", &Bounds::Size)
        .Method("Contains", &Bounds::Contains)
        .Method("Overlaps", &Bounds::Overlaps)
        .Method("Hit", &Bounds::Hit)
        .Method("Transformed", &Bounds::Transformed)
        .Method("Include", Select<void(Vector3)>(&Bounds::Include))
        .Method("Include", Select<void(Bounds)>(&Bounds::Include))
        .Operator(
            "==", +[](Bounds a, Bounds b) { return a == b; });

    // There is no "New" here: Through is the maker that scripts get, and the two fields can be set
    // afterwards.
    types.Small<Plane>("Engine.Plane")
        .Doc("A plane, for ray casts.")
        .Static("Through", &Plane::Through)
        .Field("normal", &Plane::normal)
        .Field("distance", &Plane::distance)
        .Method("DistanceTo", &Plane::DistanceTo)
        .Method("Hit", &Plane::Hit);
}

// Each type comes after the ones that its fields use: the two enums before the keys, the keys
// before the curve, the stops before the gradient.
void RegisterCurves(TypeRegistry& types) {
    types
        .Enum<WrapMode>("Engine.WrapMode",
                        {{"Clamp", WrapMode::Clamp}, {"Loop", WrapMode::Loop}, {"Bounce", WrapMode::Bounce}})
        .Doc("What a curve gives beyond its ends.");

    types
        .Enum<WeightedMode>("Engine.WeightedMode", {{"None", WeightedMode::None},
                                                    {"In", WeightedMode::In},
                                                    {"Out", WeightedMode::Out},
                                                    {"Both", WeightedMode::Both}})
        .Doc("Which of a curve key's two weights count.");

    types.Record<CurveKey>("Engine.CurveKey")
        .Doc("One key of a curve: its time, value, slopes and weights.")
        .Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("inSlope", &CurveKey::inSlope)
        .Field("outSlope", &CurveKey::outSlope)
        .Field("inWeight", &CurveKey::inWeight)
        .Field("outWeight", &CurveKey::outWeight)
        .Field("weightedMode", &CurveKey::weightedMode);

    // The keys go through Keys and SetKeys instead of a pointer to a member, so assigning them
    // lets the curve take in the whole list at once. Thanks to the conversion, a number or a list
    // of keys will do where a curve is wanted. Evaluate is static and takes the curve as its first
    // argument.
    types.Record<Curve>("Engine.Curve")
        .Doc("A value over time: cubic segments between keys.")
        .ConvertsFrom<&CurveFromNumberOrKeys>()
        .Field("keys", &Curve::Keys, &Curve::SetKeys)
        .Field("wrapBefore", &Curve::wrapBefore)
        .Field("wrapAfter", &Curve::wrapAfter)
        .Static("Line", &Curve::Line)
        .Static("Eased", &Curve::Eased)
        .Static(
            "Evaluate", +[](const Curve& curve, float time) { return curve.Evaluate(time); });

    types.Record<GradientStop>("Engine.GradientStop")
        .Doc("One stop of a gradient: a time and a colour.")
        .Field("time", &GradientStop::time)
        .Field("color", &GradientStop::color);

    // Follows the pattern of Curve: stops are replaced as a whole through SetStops, and a colour's
    // text or a list of stops converts to a gradient.
    types.Record<Gradient>("Engine.Gradient")
        .Doc("A colour over time: straight blends between stops.")
        .ConvertsFrom<&GradientFromColorOrStops>()
        .Field("stops", &Gradient::Stops, &Gradient::SetStops)
        .Static(
            "Evaluate", +[](const Gradient& gradient, float time) { return gradient.Evaluate(time); });
}

// Lerp, MoveTowards and Approximately share their names with versions for other types, so Select
// picks the float ones; helpers without overloads are passed by address alone.
void RegisterNumbers(TypeRegistry& types) {
    types.Namespace("Engine.Maths")
        .Doc("Scalar helpers: clamping, interpolation, repeating and the like.")
        .Static("Clamp", &Clamp)
        .Static("Clamp01", &Clamp01)
        .Static("Lerp", Select<float(float, float, float)>(&Lerp))
        .Static("InverseLerp", &InverseLerp)
        .Static("Repeat", &Repeat)
        .Static("Bounce", &Bounce)
        .Static("AngleDifference", &AngleDifference)
        .Static("MoveTowards", Select<float(float, float, float)>(&MoveTowards))
        .Static("SmoothDamp",
                +[](float current, float target, float velocity, float smoothTime, float deltaTime, float maxSpeed) {
                    // As for Vector3, the updated velocity goes back to the caller as a second
                    // result, to be passed in at the next step.
                    const float next = SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
                    return std::tuple(next, velocity);
                },
                {Base::ToValue(std::numeric_limits<float>::infinity())})
        .Names({"current", "target", "velocity", "smoothTime", "deltaTime", "maxSpeed"})
        .Static("Approximately", Select<bool(float, float)>(&Approximately));

    // The lambdas fetch the shared generator at each call. A script that seeds it therefore also
    // fixes what engine code draws from Random::Shared afterwards, and draws on either side move
    // the other's sequence on. Integer(0, 3) gives 0, 1 or 2; Float without arguments runs from 0
    // to 1.
    types.Namespace("Engine.Random")
        .Doc("The shared random numbers; integers exclude the upper bound, floats include it.")
        .Static(
            "Seed", +[](std::int32_t seed) { Random::Shared().Seed(seed); })
        .Static(
            "Integer", +[](int from, int to) { return Random::Shared().Integer(from, to); })
        .Static("Float", +[](float from, float to) { return Random::Shared().Float(from, to); }, {0, 1})
        .Static(
            "InCircle", +[] { return Random::Shared().InCircle(); })
        .Static(
            "InSphere", +[] { return Random::Shared().InSphere(); })
        .Static(
            "Direction", +[] { return Random::Shared().Direction(); });
}

}  // namespace

// The functions above are local to this file, so a new family reaches the registry only through a
// call added here.
void RegisterMathsTypes(TypeRegistry& types) {
    RegisterVectors(types);
    RegisterQuaternion(types);
    RegisterMatrix(types);
    RegisterColor(types);
    RegisterShapes(types);
    RegisterCurves(types);
    RegisterNumbers(types);
}

}  // namespace Engine
