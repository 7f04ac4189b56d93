/*
 * Describes the liquid container and the hourglass to the type registry, with the documentation of
 * their members. The two work together at run time: the hourglass writes the fill levels of two
 * containers, and each container turns its own level into a surface height for its material.
 * Declaring them here runs none of that; it only names the members through which they can be set
 * and read.
 */
#include "experimental/fluid/fluid_types.h"

#include "base/type_registry.h"
#include "experimental/fluid/hour_glass.h"
#include "experimental/fluid/liquid_container.h"

namespace Torvik::Experimental {

void RegisterFluidTypes(Base::TypeRegistry& types) {
    using Fluid::LiquidContainer;
    // Several names differ only in their first letter and behave differently. The lower-case field
    // is the bare value, while the capitalised property goes through a setter. Writing -0.5 to
    // `FillAmountPercent` stores 0 and updates the surface at once; writing it to
    // `fillAmountPercent` stores -0.5, and the surface follows at the next update. In the same way
    // `SurfaceLevel` and `GravityDirection` also reach the material, and `MaterialInstance` asks
    // the renderer again where `materialInstance` gives the last answer.
    types.Class<LiquidContainer, Engine::Component>("Torvik.Experimental.Fluid.LiquidContainer")
        .Doc("Fakes the liquid in a vessel: hands its material the surface's height and a sloshing gravity.")
        .Constant("rotCoef", LiquidContainer::rotCoef)
        .DocMember("How much rotation counts against translation in the sloshing impulse.")
        .Field("liquidRender", &LiquidContainer::liquidRender)
        .DocMember("The renderer of the liquid; its shared material gets \"_SurfaceLevel\" and \"_GravityDirection\".")
        .Field("meshFilter", &LiquidContainer::meshFilter)
        .Field("inertness", &LiquidContainer::inertness)
        .DocMember("Divides the sloshing; 0 keeps the surface level.")
        .Field("fillAmountPercent", &LiquidContainer::fillAmountPercent)
        .Field("volume", &LiquidContainer::volume)
        .Field("minFillAmount", &LiquidContainer::minFillAmount)
        .DocMember("The share of the box's height that a level of 0 reaches.")
        .Field("maxFillAmount", &LiquidContainer::maxFillAmount)
        .DocMember("The share that a level of 1 reaches; above it the liquid does not slosh.")
        .Field("surfaceLevel", &LiquidContainer::surfaceLevel)
        .Field("gravityDirection", &LiquidContainer::gravityDirection)
        .ReadOnly("materialInstance", &LiquidContainer::materialInstance)
        .Field("lastPos", &LiquidContainer::lastPos)
        .Field("lastUp", &LiquidContainer::lastUp)
        .Field("waveAcm", &LiquidContainer::waveAcm)
        .DocMember("The sloshing impulse, which decays towards zero while the vessel rests.")
        .Property("FillAmountPercent", &LiquidContainer::FillAmountPercent, &LiquidContainer::SetFillAmountPercent)
        .DocMember("The level from 0 (empty) up; a negative one becomes 0. Setting it moves the surface at once.")
        .Property("FillAmount", &LiquidContainer::FillAmount, &LiquidContainer::SetFillAmount)
        .DocMember("The level times the volume; setting it clamps the level to 0..1, and a volume of 0 empties it.")
        .Property("Volume", &LiquidContainer::Volume, &LiquidContainer::SetVolume)
        .Property("SurfaceLevel", &LiquidContainer::SurfaceLevel, &LiquidContainer::SetSurfaceLevel)
        .Property("GravityDirection", &LiquidContainer::GravityDirection, &LiquidContainer::SetGravityDirection)
        .ReadOnly("MaterialInstance", &LiquidContainer::MaterialInstance)
        .ReadOnly("LiquidMesh", &LiquidContainer::LiquidMesh)
        .Method("GenerateSurfacePlane", &LiquidContainer::GenerateSurfacePlane)
        .DocMember("The surface as a plane: its normal against the gravity, its distance the height above the vessel.")
        .Method("UpdateSurface", &LiquidContainer::UpdateSurface)
        .Method("UpdateWave", &LiquidContainer::UpdateWave);

    using Fluid::HourGlass;
    // The four fill limits are levels of the containers, not amounts, and are read on every
    // update, so a change takes effect while the glass is draining. With the defaults, an upright
    // glass draws the top towards 0.2 and the bottom towards 0.4. `CacheTrans` is read-only
    // because the component sets it itself when it is created.
    types.Class<HourGlass, Engine::Component>("Torvik.Experimental.Fluid.HourGlass")
        .Doc("Drains one of two liquid containers into the other, by which way up it stands.")
        .ReadOnly("CacheTrans", &HourGlass::CacheTrans)
        .Field("Container_Top", &HourGlass::Container_Top)
        .Field("Container_TopFill_Min", &HourGlass::Container_TopFill_Min)
        .Field("Container_TopFill_Max", &HourGlass::Container_TopFill_Max)
        .Field("Container_Bottom", &HourGlass::Container_Bottom)
        .Field("Container_BottomFill_Min", &HourGlass::Container_BottomFill_Min)
        .Field("Container_BottomFill_Max", &HourGlass::Container_BottomFill_Max)
        .Field("Middle_WaterDropper", &HourGlass::Middle_WaterDropper)
        .DocMember("The stream in the neck, which runs while the hourglass stands nearly upright or upside down.");
}

}  // namespace Torvik::Experimental
