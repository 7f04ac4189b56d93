/*
 * Describes the three area camera components to the type registry, with their documentation, so
 * that they can be reached by name. The choice between writable fields and read-only ones follows
 * who sets the value: settings are writable, while handles and state that the components fill in
 * themselves are not.
 */
#include "experimental/area_cameras/area_cameras_types.h"

#include "base/type_registry.h"
#include "experimental/area_cameras/area_cameras.h"

namespace Torvik::Experimental {

void RegisterAreaCamerasTypes(Base::TypeRegistry& types) {
    // `m_Size` is read-only here because a new size has to reach the camera as well: `Init` and
    // `Tick` both store it and then update the camera's parameters.
    types.Class<TrajectoryCamera, Engine::Component>("Torvik.Experimental.TrajectoryCamera")
        .Doc("The camera of a trajectory view: renders its box from below into a 512 x 512 texture.")
        .Method("Init", &TrajectoryCamera::Init)
        .Names({"size"})
        .Method("UpdateCamParam", &TrajectoryCamera::UpdateCamParam)
        .Method("Tick", &TrajectoryCamera::Tick)
        .Names({"size"})
        .Method("CheckRT", &TrajectoryCamera::CheckRT)
        .ReadOnly("isInit", &TrajectoryCamera::isInit)
        .ReadOnly("m_DrawCam", &TrajectoryCamera::m_DrawCam)
        .ReadOnly("m_CamRT", &TrajectoryCamera::m_CamRT)
        .DocMember("What the camera sees, piled up: it clears only the depth.")
        .ReadOnly("m_Size", &TrajectoryCamera::m_Size);

    // `Size` is read when the component is enabled and passed to `Init`; a later change takes
    // effect at the next enabling that builds a camera.
    types.Class<TrajectoryRender, Engine::Component>("Torvik.Experimental.TrajectoryRender")
        .Doc("Keeps a child \"TrajectoryCamera\" that renders a box of the scene from below while it is enabled.")
        .Method("FixRotate", &TrajectoryRender::FixRotate)
        .DocMember("Sets the world rotation to none.")
        .Field("Size", &TrajectoryRender::Size)
        .DocMember("x is the side of the square area, y the height of the box.")
        .ReadOnly("m_Cam", &TrajectoryRender::m_Cam);

    types.Class<WaterRippleCamera, Engine::Component>("Torvik.Experimental.WaterRippleCamera")
        .Doc("Keeps a camera looking straight down and tells the water's material where it is and what it sees.")
        .Field("cam", &WaterRippleCamera::cam)
        .DocMember("The camera of the same object while none is assigned.")
        .Field("waterPlane", &WaterRippleCamera::waterPlane)
        .DocMember("Its shared material gets \"_CamPosition\" and \"_OrthographicCamSize\" every frame.");
}

}  // namespace Torvik::Experimental
