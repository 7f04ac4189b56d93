/*
 * Describes the blur tool, the reflecting plane and its axis choice to the type registry, under
 * names given as strings. Each member is bound by pointer, so a registered call or field reaches
 * the same C++ member that the renderer uses.
 */
#include "rendering/reflection/reflection_types.h"

#include "base/type_registry.h"
#include "rendering/reflection/reflect_plane.h"

namespace Torvik::Graphics {

void RegisterReflectionTypes(Base::TypeRegistry& types) {
    types.Enum<UP_AXIS>("Torvik.Graphics.UP_AXIS", {{"X", UP_AXIS::X}, {"Y", UP_AXIS::Y}, {"Z", UP_AXIS::Z}})
        .Doc("Which axis of a reflecting plane's object is its normal: right, up or forward.");

    using Tool = BlurOptimizedTool;
    // `enabled` goes through its setter rather than the bare flag, since switching off also
    // destroys the material. `isSupported` and `createdMaterials` are read-only because the tool
    // keeps them itself.
    types.Class<Tool>("Torvik.Graphics.BlurOptimizedTool")
        .Doc("The small blur that fills a reflection's mip levels; without its shader it copies unblurred.")
        .Constructor<>()
        .Field("downsample", &Tool::downsample)
        .Field("blurSize", &Tool::blurSize)
        .Field("blurIterations", &Tool::blurIterations)
        .ReadOnly("isSupported", &Tool::isSupported)
        .ReadOnly("createdMaterials", &Tool::createdMaterials)
        .Property("enabled", &Tool::enabled, &Tool::SetEnabled)
        .Method("Blit", &Tool::Blit);

    // `reflectPlaneEnabled` can only be read. Switching goes through `SetReflectPlaneEnabled`,
    // which also enables or disables the listed planes; writing the flag alone would leave them as
    // they were.
    types.Class<ReflectPlane, Engine::Component>("Torvik.Graphics.ReflectPlane")
        .Doc("Makes a flat surface's materials show the scene reflected in it, once the feature is switched on.")
        .Static("SetReflectPlaneEnabled", &ReflectPlane::SetReflectPlaneEnabled)
        .StaticProperty("reflectPlaneEnabled", &ReflectPlane::IsReflectPlaneEnabled)
        .Static("AddReflectPlane", &ReflectPlane::AddReflectPlane)
        .Static("RemoveReflectPlane", &ReflectPlane::RemoveReflectPlane)
        .StaticProperty("allReflectPlanes", &ReflectPlane::AllReflectPlanes)
        .Field("upAxis", &ReflectPlane::upAxis)
        .Field("reflectCullingMask", &ReflectPlane::reflectCullingMask)
        .Field("renderTextureSize", &ReflectPlane::renderTextureSize)
        .Field("replaceShader", &ReflectPlane::replaceShader)
        .Field("allowHDR", &ReflectPlane::allowHDR)
        .Field("sharedRenderers", &ReflectPlane::sharedRenderers)
        .ReadOnly("rtRefl", &ReflectPlane::rtRefl)
        .ReadOnly("blurTool", &ReflectPlane::BlurTool)
        .ReadOnly("reflectionMatrix", &ReflectPlane::ReflectionMatrix)
        .Method("ReflectionCamera", &ReflectPlane::ReflectionCamera)
        .Method("OnCameraBeginRenderObject", &ReflectPlane::OnCameraBeginRenderObject);
}

}  // namespace Torvik::Graphics
