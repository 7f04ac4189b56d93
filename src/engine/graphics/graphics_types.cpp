#include "engine/graphics/graphics_types.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/detail_group.h"
#include "engine/graphics/device.h"
#include "engine/graphics/importers.h"
#include "engine/graphics/light_probes.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/post_effects.h"
#include "engine/graphics/resource_types.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/graphics/sprite_renderer.h"

namespace Engine {
namespace {

void RegisterScreen(Base::TypeRegistry& types) {
    types.Namespace("Engine.Screen")
        .StaticProperty("width", &Screen::Width)
        .StaticProperty("height", &Screen::Height)
        .StaticProperty("safeArea", &Screen::SafeArea)
        .StaticProperty("sleepTimeout", &Screen::SleepTimeout, &Screen::SetSleepTimeout)
        .Constant("neverSleep", Screen::kNeverSleep)
        .StaticEvent("onResized", Screen::OnResized())
        .Static("SetResolution", &Screen::SetResolution, {false})
        .Static("Capture", [] { return Create<Texture>(Screen::Capture()); })
        .Static("SavePng", &Screen::SavePng);

    types.Namespace("Engine.Device")
        .StaticProperty("name", &Device::Name)
        .StaticProperty("hasWindow", &Device::HasWindow)
        .StaticProperty("drawCount", &Painter::DrawCount)
        .Static("HasExtension", &Device::HasExtension);
}

void RegisterRenderers(Base::TypeRegistry& types) {
    types.Class<Renderer, Component>("Engine.Renderer")
        .Field("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapTiling", &Renderer::lightmapTiling)
        .ReadOnly("bounds", &Renderer::GetBounds)
        .Event("onWillRender", &Renderer::onWillRender)
        .Method("OwnMaterials", &Renderer::OwnMaterials)
        .Method("OwnMaterial", &Renderer::OwnMaterial)
        .Method("SetBlock", [](Renderer& self, PropertyBlock* block, int slot) { self.SetBlock(block, slot); },
                {Renderer::kAllSlots})
        .Method("GetBlock", [](Renderer& self, PropertyBlock& block, int slot) { self.GetBlock(block, slot); },
                {Renderer::kAllSlots});

    types.Class<MeshRenderer, Renderer>("Engine.MeshRenderer").Field("mesh", &MeshRenderer::mesh);

    types.Class<SkinnedRenderer, Renderer>("Engine.SkinnedRenderer")
        .Field("mesh", &SkinnedRenderer::mesh)
        .Field("bones", &SkinnedRenderer::bones)
        .Method("PosedMesh", &SkinnedRenderer::PosedMesh);

    types.Class<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);

    types.Record<DetailLevel>("Engine.DetailLevel")
        .Field("height", &DetailLevel::height)
        .Field("renderers", &DetailLevel::renderers);
    types.Class<DetailGroup, Component>("Engine.DetailGroup")
        .Field("levels", &DetailGroup::levels)
        .Field("center", &DetailGroup::center)
        .Field("size", &DetailGroup::size)
        .Method("Measure", &DetailGroup::Measure)
        .Method("LevelFor", &DetailGroup::LevelFor);
}

void RegisterCamera(Base::TypeRegistry& types) {
    types.Enum<ClearMode>("Engine.ClearMode",
                          {{"Color", ClearMode::Color}, {"Depth", ClearMode::Depth}, {"Nothing", ClearMode::Nothing}});

    types.Class<Camera, Component>("Engine.Camera")
        .StaticProperty("main", &Camera::Main)
        .StaticProperty("current", &Camera::Current)
        .StaticProperty("all", &Camera::All)
        .Field("clearMode", &Camera::clearMode)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("viewport", &Camera::viewport)
        .Field("target", &Camera::target)
        .Property("aspect", &Camera::Aspect, &Camera::SetAspect)
        .Property("projectionMatrix", &Camera::ProjectionMatrix, &Camera::SetProjectionMatrix)
        .ReadOnly("viewMatrix", &Camera::ViewMatrix)
        .ReadOnly("pixelRect", &Camera::PixelRect)
        .Event("onPreRender", &Camera::onPreRender)
        .Event("onPostRender", &Camera::onPostRender)
        .Method("Render", &Camera::Render)
        .Method("WorldToViewport", &Camera::WorldToViewport)
        .Method("ViewportToWorld", &Camera::ViewportToWorld)
        .Method("WorldToScreen", &Camera::WorldToScreen)
        .Method("ScreenToWorld", &Camera::ScreenToWorld)
        .Method("ScreenRay", &Camera::ScreenRay);
}

void RegisterCameraParts(Base::TypeRegistry& types) {
    types.Class<CameraMount, Component>("Engine.CameraMount")
        .Field("priority", &CameraMount::priority)
        .Field("fieldOfView", &CameraMount::fieldOfView);
    types.Class<CameraRig, Component>("Engine.CameraRig").StaticProperty("liveMount", &CameraRig::LiveMount);

    types.Enum<Antialiasing>("Engine.Antialiasing",
                             {{"None", Antialiasing::None}, {"SmoothEdges", Antialiasing::SmoothEdges}});
    types.Class<PostEffects, Component>("Engine.PostEffects")
        .Field("antialiasing", &PostEffects::antialiasing)
        .Field("tint", &PostEffects::tint)
        .Field("saturation", &PostEffects::saturation);
}

void RegisterLighting(Base::TypeRegistry& types) {
    types.Enum<LightKind>(
        "Engine.LightKind",
        {{"Directional", LightKind::Directional}, {"Point", LightKind::Point}, {"Spot", LightKind::Spot}});
    types.Class<Light, Component>("Engine.Light")
        .Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);

    types.Enum<FogMode>("Engine.FogMode", {{"Off", FogMode::Off},
                                           {"Linear", FogMode::Linear},
                                           {"Exponential", FogMode::Exponential},
                                           {"ExponentialSquared", FogMode::ExponentialSquared}});
    types.Class<Atmosphere, Component>("Engine.Atmosphere")
        .StaticProperty("current", &Atmosphere::Current)
        .Field("ambientColor", &Atmosphere::ambientColor)
        .Field("fogMode", &Atmosphere::fogMode)
        .Field("fogColor", &Atmosphere::fogColor)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("fogEnd", &Atmosphere::fogEnd)
        .Field("fogDensity", &Atmosphere::fogDensity);

    types.Record<LightProbe>("Engine.LightProbe")
        .Field("position", &LightProbe::position)
        .Field("color", &LightProbe::color);
    types.Class<LightProbes, Component>("Engine.LightProbes")
        .StaticProperty("inUse", &LightProbes::InUse, &LightProbes::Use)
        .Static("Refresh", &LightProbes::Refresh)
        .Field("probes", &LightProbes::Probes, &LightProbes::SetProbes);
}

}  // namespace

void RegisterGraphicsTypes(Base::TypeRegistry& types) {
    RegisterGraphicsResourceTypes(types);
    RegisterScreen(types);
    RegisterRenderers(types);
    RegisterCamera(types);
    RegisterCameraParts(types);
    RegisterLighting(types);
    AddGraphicsImporters();
}

}  // namespace Engine
