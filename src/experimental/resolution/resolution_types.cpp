/*
 * Publishes the resolution component and its levels to the type registry. The enumeration is
 * registered ahead of the class, whose Apply takes it and whose m_Resolution returns it. The
 * strings are the registered interface: renaming a C++ member leaves them as they are, while
 * editing a string changes what users of the registry must write.
 */
#include "experimental/resolution/resolution_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "experimental/resolution/resolution_adjust.h"

namespace Torvik::Experimental {

void RegisterResolutionTypes(Base::TypeRegistry& types) {
    using Level = ResolutionAdjust::Resolution;
    // Names and enumerators are paired by hand, so a level added to the enumeration needs an entry
    // here too.
    types
        .Enum<Level>("Torvik.Experimental.ResolutionAdjust.Resolution",
                     {{"None", Level::None}, {"SD", Level::SD}, {"HD", Level::HD}, {"FULLHD", Level::FULLHD}})
        .Doc("The largest frame buffer: none, 960 x 540, 1280 x 720 or 1920 x 1080, upright on an upright screen.");
    // The two fields are bound through getters and are read-only, so the level changes through
    // Apply, which sets up the matching buffer.
    types.Class<ResolutionAdjust, Engine::Component>("Torvik.Experimental.ResolutionAdjust")
        .Doc("On a camera's object: renders the camera at a capped resolution of the screen's shape and copies that "
             "over the display after everything else it draws.")
        .Method("Apply", &ResolutionAdjust::Apply)
        .Names({"level"})
        .DocMember("Records the level; None stops there. Otherwise replaces the frame buffer, points the camera at "
                   "it and attaches the command list \"blit to Back buffer\".")
        .Method("RemoveCommand", &ResolutionAdjust::RemoveCommand)
        .DocMember("Detaches the copy to the display from the camera.")
        .Static("FitScreenAspect", &ResolutionAdjust::FitScreenAspect)
        .Names({"width", "height", "maxW", "maxH"})
        .DocMember("The size unchanged if it fits, else its longer side cut to the cap and the other scaled, halves "
                   "to even; two results.")
        .ReadOnly("m_Resolution", &ResolutionAdjust::GetResolution)
        .DocMember("The level applied last.")
        .ReadOnly("m_FrameBuffer", &ResolutionAdjust::GetFrameBuffer)
        .DocMember("What the camera draws into, or nil.");
}

}  // namespace Torvik::Experimental
