/*
 * Declares the rotation, direction and planar geometry helpers and the byte conversions to the
 * type registry for scripts. `RegisterMathsTypes` is the entry point and calls one function for
 * the rotation helpers and one for the two vector classes, then adds the byte conversions itself.
 * Nearly all entries bind a native static function directly; `ClampDirection` is bound through an
 * adapter that merges two overloads. No state is kept here.
 */
#include "base/type_registry.h"
#include "core/core_types.h"
#include "core/maths/math_util.h"
#include "core/maths/vector_tools.h"

namespace Framework::Detail {
namespace {

using Base::Select;
using Engine::Quaternion;
using Engine::Vector3;

// Overloads need `Select`, because the address of an overloaded function is ambiguous until a
// signature is named. A new overload of a function that is bound without it, such as `Lerp`, would
// make that line ambiguous as well.
void RegisterQuatTools(Base::TypeRegistry& types) {
    using Tools = Gameplay::QuatTools;
    // The two forms of `GetYaw`, and of `GetPitch`, differ only in whether the second argument is
    // a vector or a rotation. `MirrorYZ` differs in the number of arguments, and `ToBiPolar` in
    // taking a number or a vector.
    types.Class<Tools>("Gameplay.QuatTools")
        .Doc("Helpers for the yaw and pitch of rotations.")
        .Static("GetYaw", Select<float(Quaternion, Vector3)>(&Tools::GetYaw))
        .Static("GetYaw", Select<float(Quaternion, Quaternion)>(&Tools::GetYaw))
        .Static("GetPitch", Select<float(Quaternion, Vector3)>(&Tools::GetPitch))
        .Static("GetPitch", Select<float(Quaternion, Quaternion)>(&Tools::GetPitch))
        .Static("GetBank", Select<float(Quaternion, Vector3, Vector3)>(&Tools::GetBank))
        .Static("GetBank", Select<float(Quaternion, Quaternion)>(&Tools::GetBank))
        .Static("Lerp", &Tools::Lerp)
        .Static("Slerp", &Tools::Slerp)
        .Static("LinearBlend", &Tools::LinearBlend)
        .Static("SphericalBlend", &Tools::SphericalBlend)
        .Static("FromToAroundAxis", &Tools::FromToAroundAxis)
        .Static("RotationToLocalSpace", &Tools::RotationToLocalSpace)
        .Static("FromToRotation", &Tools::FromToRotation)
        .Static("GetAxis", &Tools::GetAxis)
        .Static("ClampRotation", &Tools::ClampRotation)
        .Static("ClampAngle", &Tools::ClampAngle)
        .Static("MatchRotation", &Tools::MatchRotation)
        .Static("ToBiPolar", Select<float(float)>(&Tools::ToBiPolar))
        .Static("ToBiPolar", Select<Vector3(Vector3)>(&Tools::ToBiPolar))
        .Static("MirrorYZ", Select<Quaternion(Quaternion)>(&Tools::MirrorYZ))
        .Static("MirrorYZ", Select<Quaternion(Quaternion, Quaternion)>(&Tools::MirrorYZ));
}

/// Scripts cannot pick an overload by its out arguments, so they get both.
Vector3 ClampDirection(Vector3 direction, Vector3 normal, float weight, int smoothing, bool& changed, float& value) {
    // The type of the last argument, `bool` or `float`, picks the overload. This first call is
    // made only for `changed` and its vector is dropped; the second gets the same inputs, fills
    // `value` and supplies the result. The work is therefore done twice for each script call.
    Gameplay::CVector3Tools::ClampDirection(direction, normal, weight, smoothing, changed);
    return Gameplay::CVector3Tools::ClampDirection(direction, normal, weight, smoothing, value);
}

void RegisterVectorTools(Base::TypeRegistry& types) {
    using Planar = Gameplay::CVector2Tools;
    // None of these names needs `Select`, as each is bound in a single form.
    types.Class<Planar>("Gameplay.CVector2Tools")
        .Doc("Planar geometry helpers: angles, lines and circles in the XZ plane.")
        .Static("XZ", &Planar::XZ)
        .Static("DeltaAngle", &Planar::DeltaAngle)
        .Static("DeltaAngleXZ", &Planar::DeltaAngleXZ)
        .Static("LineCircleIntersect", &Planar::LineCircleIntersect)
        .Static("RayCircleIntersect", &Planar::RayCircleIntersect);

    using Tools = Gameplay::CVector3Tools;
    // Here the overloads differ in the number of arguments: `GetYaw` and `GetPitch` take one
    // vector or three, `GetBank` two or four. `ClampDirection` is written without `Tools::`, so it
    // means the adapter above; the class's own function of that name is overloaded and could not
    // be bound this way.
    types.Class<Tools>("Gameplay.CVector3Tools")
        .Doc("Helpers for the yaw and pitch of directions.")
        .Static("GetYaw", Select<float(Vector3)>(&Tools::GetYaw))
        .Static("GetYaw", Select<float(Vector3, Vector3, Vector3)>(&Tools::GetYaw))
        .Static("GetPitch", Select<float(Vector3)>(&Tools::GetPitch))
        .Static("GetPitch", Select<float(Vector3, Vector3, Vector3)>(&Tools::GetPitch))
        .Static("GetBank", Select<float(Vector3, Vector3)>(&Tools::GetBank))
        .Static("GetBank", Select<float(Vector3, Vector3, Vector3, Vector3)>(&Tools::GetBank))
        .Static("Lerp", &Tools::Lerp)
        .Static("Slerp", &Tools::Slerp)
        .Static("ExtractVertical", &Tools::ExtractVertical)
        .Static("ExtractHorizontal", &Tools::ExtractHorizontal)
        .Static("Flatten", &Tools::Flatten)
        .Static("ClampDirection", &ClampDirection)
        .Static("LineToPlane", &Tools::LineToPlane)
        .Static("PointToPlane", &Tools::PointToPlane)
        .Static("TransformPointUnscaled", &Tools::TransformPointUnscaled)
        .Static("InverseTransformPointUnscaled", &Tools::InverseTransformPointUnscaled)
        .Static("TransformPoint", &Tools::TransformPoint)
        .Static("InverseTransformPoint", &Tools::InverseTransformPoint)
        .Static("Div", &Tools::Div);
}

}  // namespace

// The three groups do not refer to one another here.
void RegisterMathsTypes(Base::TypeRegistry& types) {
    RegisterQuatTools(types);
    RegisterVectorTools(types);

    using Utils::NonEngine::MathUtil;
    // Feeding one function's result to the other reverses the bytes. `LongToBytes(1)` gives seven
    // zero bytes and then a 1, which `PadToLong` reads as 1 shifted left by 56, or
    // 72057594037927936. Shorter input is padded with zeros at the top: the bytes 1 and 2 give 1 +
    // 2 * 256 = 513. Bytes after the eighth are ignored.
    types.Class<MathUtil>("Framework.Utils.NonEngine.MathUtil")
        .Doc("Turns 64-bit integers into bytes and back; the two use opposite byte orders.")
        .Static("LongToBytes", &MathUtil::LongToBytes)
        .Static("PadToLong", &MathUtil::PadToLong);
}

}  // namespace Framework::Detail
