/*
 * Describes the shadow registry, the pawn, the light setting and the helper calls to a type
 * registry, which makes them reachable by name. The names are strings separate from the C++
 * identifiers, so renaming a member here does not rename what is registered.
 */
#include "rendering/shadow/shadow_types.h"

#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "rendering/shadow/shadow_commander.h"

namespace Torvik::Graphics::Shadow {

void RegisterShadowTypes(Base::TypeRegistry& types) {
    using Commander = ShadowCommander;
    // The settings are bound by address, so the registry refers to the live variables.
    // ShadowPawnID and ShadowPawnDict go through lambdas that return by value: a caller gets a
    // copy of the map, and changing that copy registers or removes no pawn. The {false} repeats
    // the default of `recycle`, since a function pointer does not carry default arguments.
    types.Class<Commander>("Torvik.Graphics.Shadow.ShadowCommander")
        .Doc("The registry of the characters with planar shadows, and the settings of every shadow.")
        .StaticField("enableShadow", &Commander::enableShadow)
        .StaticField("TargetCamera", &Commander::TargetCamera)
        .StaticField("DirLightForward", &Commander::DirLightForward)
        .StaticField("ShadowPlane", &Commander::ShadowPlane)
        .StaticField("ShadowMat", &Commander::ShadowMat)
        .StaticProperty("ShadowPawnID", [] { return Commander::ShadowPawnID; })
        .StaticProperty("ShadowPawnDict", [] { return Commander::ShadowPawnDict(); })
        .Static("CreateOnTarget", &Commander::CreateOnTarget)
        .Static("DestroyOnTarget", &Commander::DestroyOnTarget, {false})
        .Static("SetEnable", &Commander::SetEnable)
        .Static("ReflushEnable", &Commander::ReflushEnable)
        .Static("ClearAll", &Commander::ClearAll);

    // The pawn's own state is read-only here, because ID has to match its key in the map and the
    // renderer list is filled by the pawn itself. IsShadow is overloaded, so Select names the
    // signature wanted for each of the two entries.
    types.Class<ShadowPawn, Engine::Component>("Torvik.Graphics.Shadow.ShadowPawn")
        .Doc("Puts the planar shadow into the skinned renderers below a character's root while it is enabled.")
        .ReadOnly("ID", &ShadowPawn::ID)
        .ReadOnly("shadowMaterial", &ShadowPawn::shadowMaterial)
        .ReadOnly("renderers", &ShadowPawn::renderers)
        .ReadOnly("circleRenderer", &ShadowPawn::circleRenderer)
        .StaticField("RenderSubMesh", &ShadowPawn::RenderSubMesh)
        .Method("CheckEnable", &ShadowPawn::CheckEnable)
        .Method("CheckDisable", &ShadowPawn::CheckDisable)
        .Static("IsShadow", Base::Select<bool(Engine::Handle<Engine::Material>)>(&ShadowPawn::IsShadow))
        .Static("IsShadow", Base::Select<bool(Engine::Handle<Engine::Shader>)>(&ShadowPawn::IsShadow));

    // Intensity can be written freely: ShadowSetting passes it on in every Update, so a new value
    // needs no further call.
    types.Class<ShadowSetting, Engine::Component>("Torvik.Graphics.Shadow.ShadowSetting")
        .Doc("Makes its object's forward direction the one that planar shadows fall along.")
        .Field("Intensity", &ShadowSetting::Intensity);

    types.Class<ShadowUtil>("Torvik.Graphics.Shadow.ShadowUtil")
        .Doc("Switches planar shadows and the light that they follow.")
        .Static("SetPlanerShadowEnable", &ShadowUtil::SetPlanerShadowEnable)
        .Static("SetPlanerShadowSubMeshRenderEnable", &ShadowUtil::SetPlanerShadowSubMeshRenderEnable)
        .Static("SetPlanerShadowDirLightForward", &ShadowUtil::SetPlanerShadowDirLightForward)
        .Static("SetPlanerShadowTargetCamera", &ShadowUtil::SetPlanerShadowTargetCamera)
        .Static("SetPlanerShadowClearAll", &ShadowUtil::SetPlanerShadowClearAll)
        .Static("SetPlanerShadowCreateOnTarget", &ShadowUtil::SetPlanerShadowCreateOnTarget)
        .Static("SetPlanerShadowDestroyOnTarget", &ShadowUtil::SetPlanerShadowDestroyOnTarget);
}

}  // namespace Torvik::Graphics::Shadow
