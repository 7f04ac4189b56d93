/*
 * Describes the footprint record, its manager and the print camera's component to a type registry.
 * The manager's state and actions are static, so they are registered without an instance, and the
 * record is what its list holds and Remove takes.
 */
#include "rendering/footprints/footprint_types.h"

#include "base/type_registry.h"
#include "rendering/footprints/normal_printer.h"

namespace Torvik::Graphics {

void RegisterFootprintTypes(Base::TypeRegistry& types) {
    using Manager = NormalPrinterManager;
    using Print = Manager::FootPrinter;
    types.Record<Print>("Torvik.Graphics.NormalPrinterManager.FootPrinter")
        .Doc("One footprint: where it is, how it lies, and how much of its strength is left.")
        .Field("m_pos", &Print::m_pos)
        .Field("m_rot", &Print::m_rot)
        .Field("m_scale", &Print::m_scale)
        .Field("alphaStartTime", &Print::alphaStartTime)
        .Field("alpha", &Print::alpha);

    // The accessors give references, but a lambda with a deduced return type gives a value: a
    // reader gets a copy of footPrinterList, and changing that leaves the live list alone. Changes
    // go through AddFootPrinter and Remove.
    types.Class<Manager, Engine::Component>("Torvik.Graphics.NormalPrinterManager")
        .Doc("Keeps the footprints, fades them after three seconds and draws them into the print camera's texture.")
        .Constant("kFullStrengthSeconds", Manager::kFullStrengthSeconds)
        .Constant("kFadePerSecond", Manager::kFadePerSecond)
        .StaticProperty("Instance", [] { return Manager::Instance(); })
        .StaticProperty("FootMesh", [] { return Manager::FootMesh(); })
        .StaticProperty("FootMaterial", [] { return Manager::FootMaterial(); })
        .StaticProperty("PrintCamera", [] { return Manager::PrintCamera(); })
        .StaticProperty("footPrinterList", [] { return Manager::footPrinterList(); })
        .Static("AddFootPrinter", &Manager::AddFootPrinter)
        .Static("Remove", &Manager::Remove)
        .Static("Tick", &Manager::Tick)
        .Static("RenderAll", &Manager::RenderAll)
        .Static("CreatMesh", &Manager::CreatMesh);

    // Width and height can be written at any time, since the camera compares them with its texture
    // before each render; the texture is read-only, as the component borrows and returns it
    // itself.
    types.Class<NormalPrinterCamera, Engine::Component>("Torvik.Graphics.NormalPrinterCamera")
        .Doc("Makes its camera print footprints into a texture that ground shaders read through its view.")
        .Field("width", &NormalPrinterCamera::width)
        .Field("height", &NormalPrinterCamera::height)
        .ReadOnly("texture", &NormalPrinterCamera::Texture);
}

}  // namespace Torvik::Graphics
