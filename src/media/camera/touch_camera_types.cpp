/*
 * Makes four camera components reachable by name through the type registry: two that swing with
 * drags, one that pans and zooms over a map, and one that orbits for demonstrations.
 * RegisterTouchCameraTypes is the only entry from outside and runs two helpers in turn, which
 * share nothing but the registry passed to them. Each entry pairs a text name with a C++ member,
 * so renaming the member does not rename what callers look up.
 */
#include "media/camera/touch_camera_types.h"

#include "base/type_registry.h"
#include "media/camera/gently_rotation.h"
#include "media/camera/table_cameras.h"

namespace Framework::Utils::EngineEx {
namespace {

using Engine::Component;

void RegisterRotations(Base::TypeRegistry& types) {
    // Settings are fields that can be written from outside, while the drag and damping states go
    // through getters and can only be read. The touch handlers are registered as methods too, so a
    // caller can feed touches by hand.
    types.Class<GentlyRotation, Component>("Framework.Utils.EngineEx.GentlyRotation")
        .Doc("Lets drags swing its object a little around its rest, with inertia and a spring back.")
        .Field("maxXAngle", &GentlyRotation::maxXAngle)
        .Field("maxYAngle", &GentlyRotation::maxYAngle)
        .Field("touchSensitivity", &GentlyRotation::touchSensitivity)
        .Field("elasticity", &GentlyRotation::elasticity)
        .Field("elasticityMaxAngleFactor", &GentlyRotation::elasticityMaxAngleFactor)
        .Field("enableGyroscope", &GentlyRotation::enableGyroscope)
        .Field("gyroScopeSensitivity", &GentlyRotation::gyroScopeSensitivity)
        .ReadOnly("_dragging", &GentlyRotation::IsDragging)
        .ReadOnly("_damping", &GentlyRotation::IsDamping)
        .Method("SaveInitAngle", &GentlyRotation::SaveInitAngle)
        .Method("ChangeCameraParam", &GentlyRotation::ChangeCameraParam)
        .Method("OnTouchDown", &GentlyRotation::OnTouchDown)
        .Method("OnTouchMove", &GentlyRotation::OnTouchMove)
        .Method("OnTouchUp", &GentlyRotation::OnTouchUp);

    // Registered under its bare name, unlike GentlyRotation above, so a lookup must not add the
    // namespace. The spelling of SetGameraTransform is part of the name that callers use.
    types.Class<NBGGentlyRotation, Component>("NBGGentlyRotation")
        .Doc("The newbie guide's leftward swipe that turns the main stage's camera and tells the scripts once.")
        .Field("maxYAngle", &NBGGentlyRotation::maxYAngle)
        .Field("touchSensitivity", &NBGGentlyRotation::touchSensitivity)
        .Field("elasticity", &NBGGentlyRotation::elasticity)
        .Field("elasticityMaxAngleFactor", &NBGGentlyRotation::elasticityMaxAngleFactor)
        .Field("gyroScopeSensitivity", &NBGGentlyRotation::gyroScopeSensitivity)
        .Field("m_CameraTrans", &NBGGentlyRotation::m_CameraTrans)
        .Field("EndPercentage", &NBGGentlyRotation::EndPercentage)
        .Field("IsFreeRotate", &NBGGentlyRotation::IsFreeRotate)
        .ReadOnly("listening", &NBGGentlyRotation::IsListening)
        .Method("SetGameraTransform", &NBGGentlyRotation::SetGameraTransform);
}

void RegisterMapCameras(Base::TypeRegistry& types) {
    using Map = WorldMapTableCameraCtrl;
    // The text name is bare although the class lives in Framework::Utils::EngineEx. Mount, rig and
    // last mouse position have getters only. SetPosition clamps for the fov that is passed in,
    // which need not be the one the lens has.
    types.Class<Map, Component>("WorldMapTableCameraCtrl")
        .Doc("Pans and pinch-zooms the camera mount over a map on a table.")
        .Field("zoomMinFov", &Map::zoomMinFov)
        .Field("zoomMaxFov", &Map::zoomMaxFov)
        .Field("fullViewFov", &Map::fullViewFov)
        .Field("zoomSpeed", &Map::zoomSpeed)
        .Field("cameraDragMoveSpeed", &Map::cameraDragMoveSpeed)
        .Field("mapWeight", &Map::mapWeight)
        .Field("mapHeight", &Map::mapHeight)
        .Field("topBorder", &Map::topBorder)
        .Field("bottomBorder", &Map::bottomBorder)
        .Field("leftBorder", &Map::leftBorder)
        .Field("rightBorder", &Map::rightBorder)
        .ReadOnly("m_myVirtualCamera", &Map::VirtualCamera)
        .ReadOnly("m_rigBrain", &Map::RigBrain)
        .ReadOnly("m_lastMousePos", &Map::LastMousePosition)
        .Method("SetPosition", &Map::SetPosition);

    // Instance is registered as a function, not a value, because the newest living camera changes
    // and may be null. Unlike the map camera's handles, the transforms and the camera are plain
    // fields that can be replaced from outside.
    types.Class<DemoCameraCtrl, Component>("DemoCameraCtrl")
        .Doc("An orbit camera for demonstrations: the wheel moves it in, the mouse turns it.")
        .StaticProperty("Instance", &DemoCameraCtrl::Instance)
        .Field("minDistance", &DemoCameraCtrl::minDistance)
        .Field("maxDistance", &DemoCameraCtrl::maxDistance)
        .Field("minPitchAngle", &DemoCameraCtrl::minPitchAngle)
        .Field("maxPitchAngle", &DemoCameraCtrl::maxPitchAngle)
        .Field("minFov", &DemoCameraCtrl::minFov)
        .Field("maxFov", &DemoCameraCtrl::maxFov)
        .Field("dist", &DemoCameraCtrl::dist)
        .Field("pitch", &DemoCameraCtrl::pitch)
        .Field("yaw", &DemoCameraCtrl::yaw)
        .Field("fov", &DemoCameraCtrl::fov)
        .Field("m_yawTrans", &DemoCameraCtrl::m_yawTrans)
        .Field("m_pitchTrans", &DemoCameraCtrl::m_pitchTrans)
        .Field("m_distTrans", &DemoCameraCtrl::m_distTrans)
        .Field("p_camera", &DemoCameraCtrl::p_camera);
}

}  // namespace

void RegisterTouchCameraTypes(Base::TypeRegistry& types) {
    RegisterRotations(types);
    RegisterMapCameras(types);
}

}  // namespace Framework::Utils::EngineEx
