/*
 * Registers the rendering types by describing the namespaces and then handing the same registry to
 * each area's own function. The post effect switches have no such function, so they are registered
 * here directly. One call to `RegisterRenderingTypes` therefore covers all the areas it lists.
 */
#include "rendering/rendering_types.h"

#include "base/type_registry.h"
#include "rendering/behaviours/behaviour_types.h"
#include "rendering/capture/capture_types.h"
#include "rendering/footprints/footprint_types.h"
#include "rendering/lights/light_types.h"
#include "rendering/material/card_types.h"
#include "rendering/material/material_types.h"
#include "rendering/mesh/mesh_types.h"
#include "rendering/particles/particle_types.h"
#include "rendering/pipeline/pipeline_types.h"
#include "rendering/post/post_processing_volume_ctrl.h"
#include "rendering/reflection/reflection_types.h"
#include "rendering/shadow/shadow_types.h"
#include "rendering/snapshot/snapshot_types.h"
#include "rendering/studio/studio_types.h"
#include "rendering/weather/weather_types.h"

namespace Torvik::Graphics {

void RegisterRenderingTypes(Base::TypeRegistry& types) {
    // These lines only attach text to namespace names; the types inside come from the calls
    // further down.
    types.Describe(
        "Torvik.Graphics",
        "Material controllers, realtime lights, the showcase studio, shader clocks, lightmaps, particle quality and "
        "particles inside the UI.");
    types.Describe("Torvik.Graphics.MaterialPropertiesCache", "What materials had for the standard properties.");
    types.Describe("Torvik.Graphics.ShaderPropertyIDs", "The names of the standard shader properties.");
    types.Describe("Torvik.Graphics.UI", "A blurred still of the screen for pop-ups to sit on.");
    types.Describe("Torvik.Graphics.Shadow", "Planar shadows under characters, and the light that they follow.");
    types.Describe("Torvik.Graphics.WeatherSystem", "Rain, snow, wetness and the wind that moves them.");
    types.Describe("EngineEngine", "Components that keep bundle sprites loaded.");
    // A new area needs its header included above and its call added here, or its types stay out of
    // this registration. The qualified calls are those whose functions live in a nested namespace.
    RegisterBehaviourTypes(types);
    RegisterMaterialTypes(types);
    RegisterLightTypes(types);
    RegisterStudioTypes(types);
    RegisterCardTypes(types);
    Shadow::RegisterShadowTypes(types);
    RegisterMeshTypes(types);
    RegisterParticleTypes(types);
    WeatherSystem::RegisterWeatherTypes(types);
    RenderPipeline::RegisterPipelineTypes(types);
    RegisterCaptureTypes(types);
    RegisterFootprintTypes(types);
    RegisterReflectionTypes(types);
    UI::RegisterSnapshotTypes(types);

    // Registered without a namespace because the struct is declared outside any. The fields are
    // bound by address, so a value written through the registry is the one C++ code reads.
    types.Class<PostProcessingVolumeCtrl>("PostProcessingVolumeCtrl")
        .Doc("The post effects that the player's quality settings allow.")
        .StaticField("EnableMotionBlur", &PostProcessingVolumeCtrl::EnableMotionBlur)
        .StaticField("EnableBloom", &PostProcessingVolumeCtrl::EnableBloom)
        .StaticField("EnableAO", &PostProcessingVolumeCtrl::EnableAO)
        .StaticField("EnableDof", &PostProcessingVolumeCtrl::EnableDof);
}

}  // namespace Torvik::Graphics
