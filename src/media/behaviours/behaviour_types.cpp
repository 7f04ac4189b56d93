/*
 * Describes the media behaviours to the type registry: their names, base class, a short text, and
 * the fields, methods and properties to be reached by name. One helper takes the behaviours used
 * in scenes, the other the developer's tools, and `RegisterBehaviourTypes` runs both. The compiler
 * checks the member pointers but not the strings beside them, so a renamed member needs its string
 * looked at by hand.
 */
#include "media/behaviours/behaviour_types.h"

#include "engine/graphics/camera.h"
#include "media/behaviours/curve_tool.h"
#include "media/behaviours/fps_display.h"
#include "media/behaviours/scene_behaviours.h"

namespace Media {
namespace {

using Engine::Component;

// These types are registered under bare names, whereas the tools below carry their namespace in
// the name. A name given here has to be kept exactly by whatever looks the type up.
void RegisterSceneBehaviours(Base::TypeRegistry& types) {
    types.Class<CameraAnimationBinder, Component>("CameraAnimationBinder")
        .Doc("Places the camera on its object at an animated bone, and turns it to another.")
        .Field("cameraBone", &CameraAnimationBinder::cameraBone)
        .Field("cameraTargetBone", &CameraAnimationBinder::cameraTargetBone)
        .Field("_camera", &CameraAnimationBinder::_camera);

    // Both the set time and the running timer are registered, so the progress can be reached by
    // name as well as the setting.
    types.Class<DelayDisable, Component>("DelayDisable")
        .Doc("Deactivates its object once it has been enabled for a number of seconds.")
        .Field("time", &DelayDisable::time)
        .Field("_timer", &DelayDisable::_timer);

    // The map is registered beside the two authored lists. The methods are passed by plain
    // address, so overloading `GetBone` or `FindBones` would make these lines ambiguous without a
    // cast.
    types.Class<BoneBinder, Component>("BoneBinder")
        .Doc("Finds a model's bones by name, among authored pairs or under its object.")
        .Field("boneNames", &BoneBinder::boneNames)
        .Field("boneTrans", &BoneBinder::boneTrans)
        .Field("m_boneMap", &BoneBinder::m_boneMap)
        .Method("GetBone", &BoneBinder::GetBone)
        .Method("FindBones", &BoneBinder::FindBones);

    types.Class<LookAt, Component>("LookAt")
        .Doc("Turns its object every frame to face a target.")
        .Field("target", &LookAt::target);

    // Has a `target` of its own, registered apart from that of `LookAt`; a change to one entry
    // does not carry over to the other.
    types.Class<LookBack, Component>("LookBack")
        .Doc("Turns its object every frame to face the way a target faces.")
        .Field("target", &LookBack::target);
}

// The using directive stays inside the function, so its short names do not spread to the rest of
// the namespace.
void RegisterDeveloperTools(Base::TypeRegistry& types) {
    using namespace Framework::Utils::EngineEx;
    // Registers no fields, just the static `Instance`, which is reached through the type and needs
    // no object.
    types.Class<CoroutineProxy, Component>("Framework.Utils.EngineEx.CoroutineProxy")
        .Doc("A component kept across scene loads, to start tasks on that outlast their callers' objects.")
        .StaticProperty("Instance", &CoroutineProxy::Instance);

    types.Class<FPSDisplay, Component>("Framework.Utils.EngineEx.FPSDisplay")
        .Doc("A small draggable window that shows the measured frame rate in green, yellow or red.")
        .Field("startRect", &FPSDisplay::startRect)
        .Field("updateColor", &FPSDisplay::updateColor)
        .Field("allowDrag", &FPSDisplay::allowDrag)
        .Field("frequency", &FPSDisplay::frequency)
        .Field("nbDecimal", &FPSDisplay::nbDecimal)
        .Field("setTargetFrameRate", &FPSDisplay::setTargetFrameRate)
        .Field("targetFrameRate", &FPSDisplay::targetFrameRate)
        .Field("accum", &FPSDisplay::accum)
        .Field("frames", &FPSDisplay::frames)
        .Field("color", &FPSDisplay::color)
        .Field("sFPS", &FPSDisplay::sFPS)
        .Field("style", &FPSDisplay::style);

    // The names are the same as those `NameOf` returns, spelling included; a new curve type needs
    // an entry in both places.
    types
        .Enum<Other::CurveType>("Other.CurveType", {{"Liner", Other::CurveType::Liner},
                                                    {"Curve1", Other::CurveType::Curve1},
                                                    {"Up", Other::CurveType::Up},
                                                    {"Down", Other::CurveType::Down}})
        .Doc("The shape of a segment that the curve tool records.");

    types.Class<Other::AnimationCurveEx, Component>("Other.AnimationCurveEx")
        .Doc("Holds an authored curve and tells how long it lasts.")
        .Field("animationCurve", &Other::AnimationCurveEx::animationCurve)
        .Method("GetCurveTime", &Other::AnimationCurveEx::GetCurveTime);

    using Other::CustomAniCurve;
    // The recording state is registered along with the settings, but not the three button methods.
    // The drop values stand in another order here than in `RequestDrop`, whose order is the one
    // the event carries.
    types.Class<CustomAniCurve, Component>("Other.CustomAniCurve")
        .Doc("A developer's tool that records drop-and-bounce curves and asks the game to replay a boss's drop.")
        .Field("animationCurve", &CustomAniCurve::animationCurve)
        .Field("height", &CustomAniCurve::height)
        .Field("timer", &CustomAniCurve::timer)
        .Field("curveType", &CustomAniCurve::curveType)
        .Field("_ori_timer", &CustomAniCurve::_ori_timer)
        .Field("_count_down", &CustomAniCurve::_count_down)
        .Field("_last_timer", &CustomAniCurve::_last_timer)
        .Field("_total_time", &CustomAniCurve::_total_time)
        .Field("DropHeightMin", &CustomAniCurve::DropHeightMin)
        .Field("DropHeightMax", &CustomAniCurve::DropHeightMax)
        .Field("Radius", &CustomAniCurve::Radius)
        .Field("DropTime", &CustomAniCurve::DropTime)
        .Field("BounceTime", &CustomAniCurve::BounceTime)
        .Field("BounceHeightRatio", &CustomAniCurve::BounceHeightRatio)
        .Field("BounceRadiusRatio", &CustomAniCurve::BounceRadiusRatio);
}

}  // namespace

// The helpers are in an unnamed namespace, so this is the way in to them; a further helper has to
// be called from here too.
void RegisterBehaviourTypes(Base::TypeRegistry& types) {
    RegisterSceneBehaviours(types);
    RegisterDeveloperTools(types);
}

}  // namespace Media
