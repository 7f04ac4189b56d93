/*
 * Describes the graphics classes, records, enums and functions to a `Base::TypeRegistry`, so that
 * they can be reached by name. `RegisterGraphicsTypes` is the way in and passes one registry
 * through the functions above it, which build their entries as chains of calls. A chain mostly
 * stores the addresses of members and functions; small lambdas stand in where an overload must be
 * picked, an argument converted or a check made first. `Names` and `DocMember` speak of the member
 * just before them, so a new member must not be put in between.
 */
#include "engine/graphics/graphics_types.h"

#include "engine/graphics/box_collider.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/command_list.h"
#include "engine/graphics/compute.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/detail_group.h"
#include "engine/graphics/device.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/importers.h"
#include "engine/graphics/light_probes.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/post_effects.h"
#include "engine/graphics/property_id_converter.h"
#include "engine/graphics/resource_types.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/maths/finite.h"

namespace Engine {
namespace {

/// A stored field of a light that refuses a value that is not finite, which would reach every lit pixel.
template <class Member>
struct FiniteLightWriter {
    // The registry calls this in place of a plain assignment. It is generic in `Member`, so one
    // writer serves both `Color` and `float` fields.
    void operator()(Light& self, Member value) const {
        // The check comes before the assignment, and no result of it is looked at, so it can
        // refuse only by throwing. The light then keeps its old value: setting an `intensity` of
        // 1.5 to infinity leaves it at 1.5.
        RequireFinite(name, value);
        self.*member = value;
    }
    // A view, not a copy: the text must live as long as the writer, as the string literals passed
    // below do. The writers are filled by position, as in `{"range", &Light::range}`, so the name
    // has to stay the first of the two members.
    std::string_view name;
    Member Light::*member;
};

// Deduces `Member` from the pointer, so that a field with a checked writer can be given the plain
// reader that goes with it without its type being spelt out.
template <class Member>
Base::Detail::MemberReader<Light, Member> Reader(Member Light::*member) {
    return {member};
}

// Registers the device and the debug lines as well as the screen.
void RegisterScreen(Base::TypeRegistry& types) {
    // `&Screen::Width` is only an address, called when the property is read, so the value follows
    // the screen; `Screen::OnResized()` is called here, once, and its result is handed over.
    // `sleepTimeout` has a setter beside its getter and can be assigned, which the size cannot:
    // that is changed through `SetResolution`, whose last argument is false if left out. `Capture`
    // makes a new `Texture` at each call.
    types.Namespace("Engine.Screen")
        .Doc("The screen's size, safe area and sleep, and screenshots.")
        .StaticProperty("width", &Screen::Width)
        .StaticProperty("height", &Screen::Height)
        .StaticProperty("safeArea", &Screen::SafeArea)
        .StaticProperty("currentResolution", &Screen::CurrentResolution)
        .DocMember("The resolution of the display's mode: the monitor's or the panel's, else the window's.")
        .StaticProperty("sleepTimeout", &Screen::SleepTimeout, &Screen::SetSleepTimeout)
        .Constant("neverSleep", Screen::kNeverSleep)
        .StaticEvent("onResized", Screen::OnResized())
        .Static("SetResolution", &Screen::SetResolution, {false})
        .Static("Capture", [] { return Create<Texture>(Screen::Capture()); })
        .Static("SavePng", &Screen::SavePng);

    // These too are addresses, so registering asks the device nothing and needs none to be open.
    // `drawCount` comes from `Painter`, although callers find it under the device.
    types.Namespace("Engine.Device")
        .Doc("The graphics device: its name, whether there is a window, draws counted, extensions and what it offers.")
        .StaticProperty("name", &Device::Name)
        .StaticProperty("hasWindow", &Device::HasWindow)
        .StaticProperty("drawCount", &Painter::DrawCount)
        .Static("HasExtension", &Device::HasExtension)
        .StaticProperty("supportsComputeShaders", &Device::SupportsComputeShaders)
        .StaticProperty("graphicsShaderLevel", &Device::GraphicsShaderLevel)
        .DocMember("50 where compute kernels run; 0 while there is no device.")
        .StaticProperty("supportsImageEffects", &Device::SupportsImageEffects)
        .StaticProperty("supportsDepthTextures", &Device::SupportsDepthTextures)
        .StaticProperty("supportsTextureCopy", &Device::SupportsTextureCopy)
        .DocMember("Whether textures and render textures copy into each other on the GPU, compressed ones among them.");

    types.Record<DebugDraw::Line>("Engine.DebugLine")
        .Doc("A straight line in the world, in one colour, for `Engine.DebugDraw`.")
        .Field("from", &DebugDraw::Line::from)
        .Field("to", &DebugDraw::Line::to)
        .Field("color", &DebugDraw::Line::color);
    // The braces after a function hold the defaults of its last parameters. `DrawLine` has four
    // parameters and two defaults, so `DrawLine(a, b)` arrives as `(a, b, white, 0)`, while `from`
    // and `to` stay required. A parameter added at the end therefore needs a default of its own
    // here, or white would move on to `layer` and 0 to the new one.
    types.Namespace("Engine.DebugDraw")
        .Doc("Lines that the cameras draw over the scene for one frame, while debug drawing is on.")
        .StaticProperty("enabled", &DebugDraw::IsEnabled, &DebugDraw::SetEnabled)
        .DocMember("Off at the start of a run unless it is run with --debug-draw.")
        .Static("DrawLine",
                [](Vector3 from, Vector3 to, Color color, int layer) {
                    // The braces build a `DebugDraw::Line` by position: start, end, colour.
                    DebugDraw::Draw({from, to, color}, layer);
                },
                {Base::ToValue(kWhite), 0})
        .Names({"from", "to", "color", "layer"})
        .DocMember("Drawn in this frame by the cameras that see the layer; nothing while debug drawing is off.")
        .Static("DrawWireSphere",
                [](Vector3 center, float radius, Color color, int layer) {
                    // `WireSphere` runs before `Draw` is entered, so the sphere's lines are worked
                    // out even while debug drawing is off. An overload of `Draw` then takes them
                    // together, on one layer.
                    DebugDraw::Draw(DebugDraw::WireSphere(center, radius, color), layer);
                },
                {Base::ToValue(kWhite), 0})
        .Names({"center", "radius", "color", "layer"})
        .DocMember("A sphere's wire frame, drawn as `DrawLine` draws a line.");
}

// `Renderer` comes first, since the three renderers after it name it as their base and add only
// what is their own; materials, sorting, lightmap and blocks are described once, on the base.
// `DetailGroup` derives from `Component` instead: it refers to renderers but is not one.
void RegisterRenderers(Base::TypeRegistry& types) {
    // `SetBlock` takes a pointer and `GetBlock` a reference, so "no block" can be passed to the
    // first, while the second needs a block that already exists. Without a slot, both work with
    // `kAllSlots`. `sharedMaterials` shows that a `Field` can also be a getter and a setter in
    // place of a member's address.
    types.Class<Renderer, Component>("Engine.Renderer")
        .Doc("A component that cameras draw, with a material for each slot; the base of every renderer.")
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

    types.Class<MeshRenderer, Renderer>("Engine.MeshRenderer")
        .Doc("Draws a mesh where its object is.")
        .Field("mesh", &MeshRenderer::mesh);

    types.Class<SkinnedRenderer, Renderer>("Engine.SkinnedRenderer")
        .Doc("Draws a mesh bent by bones.")
        .Field("mesh", &SkinnedRenderer::mesh)
        .Field("bones", &SkinnedRenderer::bones)
        .Method("PosedMesh", &SkinnedRenderer::PosedMesh);

    types.Class<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
        .Doc("Draws a sprite in its object's XY plane.")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);

    // The record pairs a height with its renderers, so the two cannot get out of step as they
    // could in two parallel lists.
    types.Record<DetailLevel>("Engine.DetailLevel")
        .Doc("One level of a detail group: the screen height from which it shows, and its renderers.")
        .Field("height", &DetailLevel::height)
        .Field("renderers", &DetailLevel::renderers);
    types.Class<DetailGroup, Component>("Engine.DetailGroup")
        .Doc("Draws only the renderers of the level of detail that suits its size on screen.")
        .Field("levels", &DetailGroup::levels)
        .Field("center", &DetailGroup::center)
        .Field("size", &DetailGroup::size)
        .Method("Measure", &DetailGroup::Measure)
        .Method("LevelFor", &DetailGroup::LevelFor);
}

void RegisterCamera(Base::TypeRegistry& types) {
    // The string on the left is the name that callers use, the value on the right is the C++ one.
    // Renaming an enumerator touches only the right side; changing a string breaks whoever uses
    // the old name. The other enums here are listed in the same way.
    types
        .Enum<ClearMode>("Engine.ClearMode",
                         {{"Color", ClearMode::Color}, {"Depth", ClearMode::Depth}, {"Nothing", ClearMode::Nothing}})
        .Doc("What a camera clears before it draws.");

    // A `Field` given one address is read and written straight in the camera, without a function
    // of it being called. `aspect` and `projectionMatrix` go through a getter and a setter, so the
    // camera takes part in each change. `viewMatrix` and `pixelRect` have a getter alone and
    // cannot be assigned. `main`, `current` and `all` belong to the class, not to one camera, and
    // have no setter either.
    types.Class<Camera, Component>("Engine.Camera")
        .Doc("Draws the scene as seen along its object's +Z, in order of depth.")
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
        .Field("depthTarget", &Camera::depthTarget)
        .DocMember("Whose depth and stencil buffer it draws with; nil: its target's own.")
        .Field("depthTexture", &Camera::depthTexture)
        .DocMember("Whether each render makes \"_CameraDepthTexture\" of its opaque things, for its shaders to sample.")
        .Field("depthNormalsTexture", &Camera::depthNormalsTexture)
        .DocMember("Whether each render makes \"_CameraDepthNormalsTexture\": view-space normals and depth over far.")
        .Field("clearStencilAfterLighting", &Camera::clearStencilAfterLighting)
        .DocMember("Clears the stencil before the opaque things draw, so that it holds only their marks.")
        .Field("allowDynamicResolution", &Camera::allowDynamicResolution)
        .Property("aspect", &Camera::Aspect, &Camera::SetAspect)
        .Property("projectionMatrix", &Camera::ProjectionMatrix, &Camera::SetProjectionMatrix)
        .ReadOnly("viewMatrix", &Camera::ViewMatrix)
        .ReadOnly("pixelRect", &Camera::PixelRect)
        .Event("onPreRender", &Camera::onPreRender)
        .Event("onPostRender", &Camera::onPostRender)
        .Method("Render", &Camera::Render)
        .DocMember("Renders now, also while it is disabled.")
        .Method("RenderWithShader", &Camera::RenderWithShader)
        .Names({"shader"})
        .DocMember("Renders now with every draw through that shader.")
        .Method("SetTargetBuffers", &Camera::SetTargetBuffers)
        .Names({"color", "depth"})
        .DocMember("Draws into the colour of one texture with the depth and stencil of another; nil is the screen's.")
        .Static("GpuProjectionMatrix", &Camera::GpuProjectionMatrix)
        .Names({"projection", "intoTexture"})
        .DocMember("The projection as the GPU takes it: GL's convention, the same matrix here.")
        .Method("CopyFrom", &Camera::CopyFrom)
        .Names({"other"})
        .DocMember("Takes every setting of the other camera, but not its place or command lists.")
        .Method("WorldToViewport", &Camera::WorldToViewport)
        .Method("ViewportToWorld", &Camera::ViewportToWorld)
        .Method("WorldToScreen", &Camera::WorldToScreen)
        .Method("ScreenToWorld", &Camera::ScreenToWorld)
        .Method("ScreenRay", &Camera::ScreenRay)
        .Method("AddCommands", &Camera::AddCommands)
        .Names({"stage", "commands"})
        .DocMember("Plays the list at that stage of each of its renders, for as long as it is attached.")
        .Method("RemoveCommands", &Camera::RemoveCommands)
        .Names({"stage", "commands"});
}

// C++ overloads get separate names here. `SetTarget` is split into `SetTarget`, `SetTargetId` and
// `SetTargetWithDepth`, and `Blit` into `Blit`, `BlitIds` and `BlitMaterial`; a lambda or a cast
// picks each overload by its exact parameter types, so a changed C++ signature must be followed
// here. The global setters share `SetGlobal` in the same way: a float goes into the first
// component of a vector, 0.5 becoming (0.5, 0, 0, 0), and a colour passes through `ToVector`.
void RegisterCommandList(Base::TypeRegistry& types) {
    // The stages that `Camera.AddCommands` and `Camera.RemoveCommands` take. A stage added to the
    // C++ enum has no name for callers until it is listed here too.
    types
        .Enum<CameraStage>("Engine.CameraStage", {{"AfterDepthTexture", CameraStage::AfterDepthTexture},
                                                  {"BeforeOpaque", CameraStage::BeforeOpaque},
                                                  {"AfterOpaque", CameraStage::AfterOpaque},
                                                  {"AfterSkybox", CameraStage::AfterSkybox},
                                                  {"BeforeOpaqueEffects", CameraStage::BeforeOpaqueEffects},
                                                  {"AfterTransparent", CameraStage::AfterTransparent},
                                                  {"AfterEverything", CameraStage::AfterEverything}})
        .Doc("Where in a camera's render its command lists play.");
    using TargetKind = RenderTargetId::Kind;
    // The kind tells which other fields of an id count: `Texture` goes with `texture` and `mip`,
    // `Temporary` with `name`, and the last two stand for themselves. The registered name keeps
    // the nesting of the C++ enum, which `TargetKind` only shortens.
    types
        .Enum<TargetKind>("Engine.RenderTargetId.Kind", {{"Texture", TargetKind::Texture},
                                                         {"Temporary", TargetKind::Temporary},
                                                         {"Current", TargetKind::Current},
                                                         {"CameraTarget", TargetKind::CameraTarget}})
        .Doc("What a render target id names.");
    // A temporary is referred to by name alone, so the name must be the one given to
    // `GetTemporary`. After `GetTemporary("blur", 512, 512)`, the id `Temporary("blur")` stands
    // for that texture until `ReleaseTemporary("blur")` or the end of the list. `current` and
    // `cameraTarget` need no argument and so are properties instead of functions.
    types.Record<RenderTargetId>("Engine.RenderTargetId")
        .Doc("What a command list draws into or copies: a texture or one of its mip levels, a temporary texture by "
             "name, what is being drawn into, or the camera's target.")
        .Field("kind", &RenderTargetId::kind)
        .Field("texture", &RenderTargetId::texture)
        .Field("name", &RenderTargetId::name)
        .Field("mip", &RenderTargetId::mip)
        .Static("Of", &RenderTargetId::Of, {0})
        .Static("Temporary", [](const std::string& name) { return RenderTargetId::Temporary(name); })
        .StaticProperty("current", &RenderTargetId::Current)
        .StaticProperty("cameraTarget", &RenderTargetId::CameraTarget);
    // Defaults fill from the end here as well. `Blit` and `BlitIds` have two, an empty value for
    // `material` and `kAllPasses` for `pass`, so source and destination are enough; `BlitMaterial`
    // has only the one for `pass`, so its material is required. The single `true` of `ClearTarget`
    // belongs to `depth`, and `color` must be given. `GetTemporary` takes its enum defaults by
    // name, so "Bilinear" and "Rgba8" must stay names of registered values.
    types.Class<CommandList>("Engine.CommandList")
        .Doc("Drawing recorded once and played at a camera's stage, with the values of the moment it plays.")
        .Constructor<>()
        .Property("name", &CommandList::name)
        .ReadOnly("count", &CommandList::Count)
        .Method("DrawRenderer", &CommandList::DrawRenderer, {0, kAllPasses})
        .Names({"renderer", "material", "subMesh", "pass"})
        .DocMember("A sub-mesh of the renderer as it is when the list plays (posed, particles turned to the viewer), "
                   "under its blocks for that slot.")
        .Method("ClearTarget", &CommandList::ClearTarget, {true})
        .Names({"color", "depth"})
        .Method("ClearStencil", &CommandList::ClearStencil)
        .Method("SetTarget", [](CommandList& self, Handle<RenderTexture> target) { self.SetTarget(target); })
        .Names({"target"})
        .DocMember("For the rest of the list; nil is the screen.")
        .Method("SetTargetId", [](CommandList& self, const RenderTargetId& target) { self.SetTarget(target); })
        .Names({"target"})
        .Method("SetTargetWithDepth", [](CommandList& self, const RenderTargetId& color,
                                         const RenderTargetId& depth) { self.SetTarget(color, depth); })
        .Names({"color", "depth"})
        .DocMember("Draws into the colour of one target with the depth and stencil buffer of another of its size.")
        .Method("SetTargets", &CommandList::SetTargets)
        .Names({"colors", "depth"})
        .DocMember("Draws into up to four colour targets at once, a shader's outputs 0 to 3, with one's depth.")
        .Method("DrawMesh",
                [](CommandList& self, Handle<Mesh> mesh, const Matrix4& model, Handle<Material> material, int subMesh,
                   int pass) { self.DrawMesh(mesh, model, material, subMesh, pass); },
                {0, kAllPasses})
        .Names({"mesh", "model", "material", "subMesh", "pass"})
        .DocMember("A sub-mesh placed by the matrix, with that pass of the material, or all of them.")
        .Method("BlitMaterial",
                static_cast<void (CommandList::*)(const RenderTargetId&, Handle<Material>, int)>(&CommandList::Blit),
                {kAllPasses})
        .Names({"destination", "material", "pass"})
        .DocMember("Covers the destination with the material, which gets no source texture.")
        .Method("Blit",
                static_cast<void (CommandList::*)(Handle<Texture>, Handle<RenderTexture>, Handle<Material>, int)>(
                    &CommandList::Blit),
                {Base::Value(), kAllPasses})
        .Names({"source", "destination", "material", "pass"})
        .DocMember("Copies the source over the destination; nil for either is what is being drawn into.")
        .Method("BlitIds",
                static_cast<void (CommandList::*)(const RenderTargetId&, const RenderTargetId&, Handle<Material>, int)>(
                    &CommandList::Blit),
                {Base::Value(), kAllPasses})
        .Names({"source", "destination", "material", "pass"})
        .DocMember("Copies between targets named by id; copying what is being drawn into copies it aside first.")
        .Method(
            "GetTemporary",
            [](CommandList& self, const std::string& name, int width, int height, int depthBits, TextureFilter filter,
               PixelFormat format) { self.GetTemporary(name, width, height, depthBits, filter, format); },
            {0, "Bilinear", "Rgba8"})
        .Names({"name", "width", "height", "depthBits", "filter", "format"})
        .DocMember("Borrows a pooled texture under that name, also a global texture, until released or played out.")
        .Method("ReleaseTemporary", [](CommandList& self, const std::string& name) { self.ReleaseTemporary(name); })
        .Names({"name"})
        .Method("SetGlobalVector",
                [](CommandList& self, const std::string& name, Vector4 value) { self.SetGlobal(name, value); })
        .Names({"name", "value"})
        .Method("SetGlobalTextureId", [](CommandList& self, const std::string& name,
                                         const RenderTargetId& value) { self.SetGlobalTexture(name, value); })
        .Names({"name", "value"})
        .Method("Execute", &CommandList::Execute)
        .DocMember("Plays the list now, over the screen.")
        .Method("SetGlobalFloat", [](CommandList& self, const std::string& name,
                                     float value) { self.SetGlobal(name, Vector4(value, 0.0f, 0.0f, 0.0f)); })
        .Names({"name", "value"})
        .Method("SetGlobalColor",
                [](CommandList& self, const std::string& name, Color value) { self.SetGlobal(name, ToVector(value)); })
        .Names({"name", "value"})
        .Method("SetGlobalTexture",
                [](CommandList& self, const std::string& name, Handle<Texture> value) { self.SetGlobal(name, value); })
        .Names({"name", "value"})
        .Method("Clear", &CommandList::Clear);
}

/// A command list's compute kernels, beside its drawing.
void RegisterCommandListKernels(Base::TypeRegistry& types) {
    // Opens the class again under the same C++ type and the same name, and adds methods to it; the
    // text and the constructor were given by `RegisterCommandList`, which runs just before. Plain
    // values are set by shader and name, while buffers and textures also say which kernel they are
    // for. The default of 1 for `Dispatch` is for `groupsZ`: `Dispatch(shader, kernel, 8, 8)` runs
    // 8 x 8 x 1 = 64 groups.
    types.Class<CommandList>("Engine.CommandList")
        .Method("SetKernelFloat", &CommandList::SetKernelFloat)
        .Names({"shader", "name", "value"})
        .DocMember("Set on the program when the list plays, as are the other kernel values and bindings.")
        .Method("SetKernelFloats", &CommandList::SetKernelFloats)
        .Names({"shader", "name", "values"})
        .Method("SetKernelVector", &CommandList::SetKernelVector)
        .Names({"shader", "name", "value"})
        .Method("SetKernelMatrix", &CommandList::SetKernelMatrix)
        .Names({"shader", "name", "value"})
        .Method("SetKernelInt", &CommandList::SetKernelInt)
        .Names({"shader", "name", "value"})
        .Method("SetKernelInts", &CommandList::SetKernelInts)
        .Names({"shader", "name", "values"})
        .Method("SetKernelBuffer", &CommandList::SetKernelBuffer)
        .Names({"shader", "kernel", "name", "buffer"})
        .Method("SetKernelTexture", &CommandList::SetKernelTexture)
        .Names({"shader", "kernel", "name", "texture"})
        .DocMember("A texture or target by id, as it is when the list plays.")
        .Method("Dispatch", &CommandList::Dispatch, {1})
        .Names({"shader", "kernel", "groupsX", "groupsY", "groupsZ"});
}

// Holds what works beside a camera: the box that its rays can hit, the mounts and the rig that
// move it, and the post effects with their profiles.
void RegisterCameraParts(Base::TypeRegistry& types) {
    types.Class<BoxCollider, Component>("Engine.BoxCollider")
        .Doc("A box, turned and scaled with its object, that a ray can hit; screens test touches against it.")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Method("Raycast", &BoxCollider::Raycast)
        .Names({"ray", "maxDistance"});
    types.Class<CameraMount, Component>("Engine.CameraMount")
        .Doc("A place and a lens that a rigged camera can take.")
        .Field("priority", &CameraMount::priority)
        .Field("fieldOfView", &CameraMount::fieldOfView);
    // No field of the rig itself is registered, and `liveMount` has no setter: callers can read
    // which mount is live but not assign it. What they can set, the priority and the lens, is on
    // the mounts.
    types.Class<CameraRig, Component>("Engine.CameraRig")
        .Doc("Keeps its object's camera on the live mount.")
        .StaticProperty("liveMount", &CameraRig::LiveMount);

    types
        .Enum<Antialiasing>("Engine.Antialiasing",
                            {{"None", Antialiasing::None}, {"SmoothEdges", Antialiasing::SmoothEdges}})
        .Doc("How the post effects smooth edges.");
    // The base has no `Constructor` here, while the two kinds below have one, so callers create a
    // kind and never a bare setting. A new kind needs its own entry with this base and a
    // constructor; it then gets `enabled` from here.
    types.Class<PostEffectSettings>("Engine.PostEffectSettings")
        .Doc("One kind of setting in a post-processing profile; each kind is a class of its own.")
        .Field("enabled", &PostEffectSettings::enabled);
    types.Class<ColorAdjustments, PostEffectSettings>("Engine.ColorAdjustments")
        .Doc("Post-processing settings: the tint and saturation of the picture.")
        .Constructor<>()
        .Field("tint", &ColorAdjustments::tint)
        .Field("saturation", &ColorAdjustments::saturation);
    // There are no fields to set: being in the profile and enabled is all that this kind says.
    types.Class<EdgeSmoothing, PostEffectSettings>("Engine.EdgeSmoothing")
        .Doc("Post-processing settings: smooths the edges of the picture.")
        .Constructor<>();
    // The order of `settings` matters, since the first of a kind counts: with a red
    // `ColorAdjustments` before a blue one, the tint is red.
    types.Class<PostProfile, EngineObject>("Engine.PostProfile")
        .Doc("Post-processing settings that cameras share: a list of typed settings, the first of each kind counting.")
        .Constructor<>()
        .Field("settings", &PostProfile::settings);
    // The component's own three fields serve when it has no profile. They mirror the kinds above:
    // `antialiasing` stands for `EdgeSmoothing`, `tint` and `saturation` for `ColorAdjustments`.
    types.Class<PostEffects, Component>("Engine.PostEffects")
        .Doc("Reworks the finished picture of its object's camera.")
        .Field("profile", &PostEffects::profile)
        .DocMember("When set, its enabled settings take the place of antialiasing, tint and saturation.")
        .Field("antialiasing", &PostEffects::antialiasing)
        .Field("tint", &PostEffects::tint)
        .Field("saturation", &PostEffects::saturation);
}

void RegisterLighting(Base::TypeRegistry& types) {
    types
        .Enum<LightKind>(
            "Engine.LightKind",
            {{"Directional", LightKind::Directional}, {"Point", LightKind::Point}, {"Spot", LightKind::Spot}})
        .Doc("Directional, point or spot.");
    types.Enum<LightShadows>("Engine.LightShadows", {{"None", LightShadows::None}, {"Soft", LightShadows::Soft}})
        .Doc("Whether a light casts shadows.");
    types
        .Enum<LightBakeType>(
            "Engine.LightBakeType",
            {{"Realtime", LightBakeType::Realtime}, {"Mixed", LightBakeType::Mixed}, {"Baked", LightBakeType::Baked}})
        .Doc("Whether a light shines on moving things, is baked into the lightmaps, or both.");
    // The colour and the five plain numbers go through the checked writer. `kind`, `shadows` and
    // `bakeType` are enums, which have no infinity or NaN to refuse, and are stored directly. The
    // name of a checked field stands twice, first for the registry and then for the writer, which
    // hands it to the check; the two must be kept alike.
    types.Class<Light, Component>("Engine.Light")
        .Doc("Shines along its object's +Z, or all around; readable while disabled.")
        .Field("kind", &Light::kind)
        .Field("color", Reader(&Light::color), FiniteLightWriter<Color>{"color", &Light::color})
        .Field("intensity", Reader(&Light::intensity), FiniteLightWriter<float>{"intensity", &Light::intensity})
        .Field("range", Reader(&Light::range), FiniteLightWriter<float>{"range", &Light::range})
        .Field("spotAngle", Reader(&Light::spotAngle), FiniteLightWriter<float>{"spotAngle", &Light::spotAngle})
        .Field("shadows", &Light::shadows)
        .Field("shadowBias", Reader(&Light::shadowBias), FiniteLightWriter<float>{"shadowBias", &Light::shadowBias})
        .Field("bounceIntensity", Reader(&Light::bounceIntensity),
               FiniteLightWriter<float>{"bounceIntensity", &Light::bounceIntensity})
        .Field("bakeType", &Light::bakeType)
        .Field("publishedElsewhere", &Light::publishedElsewhere)
        .DocMember("Left out of each render's own lights, since something else hands it to shaders.");

    // `Off` is one of the modes, so fog needs no switch of its own: `fogMode` can turn it off
    // while colour, distances and density keep their values.
    types
        .Enum<FogMode>("Engine.FogMode", {{"Off", FogMode::Off},
                                          {"Linear", FogMode::Linear},
                                          {"Exponential", FogMode::Exponential},
                                          {"ExponentialSquared", FogMode::ExponentialSquared}})
        .Doc("How fog thickens with distance.");
    types.Class<Atmosphere, Component>("Engine.Atmosphere")
        .Doc("A scene's ambient light and fog.")
        .StaticProperty("current", &Atmosphere::Current)
        .Field("ambientColor", &Atmosphere::ambientColor)
        .Field("fogMode", &Atmosphere::fogMode)
        .Field("fogColor", &Atmosphere::fogColor)
        .Field("fogStart", &Atmosphere::fogStart)
        .Field("fogEnd", &Atmosphere::fogEnd)
        .Field("fogDensity", &Atmosphere::fogDensity);

    // One letter apart from `LightProbes` below: this is a plain record of one point, that is the
    // component which holds a list of them.
    types.Record<LightProbe>("Engine.LightProbe")
        .Doc("The ambient light at one point.")
        .Field("position", &LightProbe::position)
        .Field("color", &LightProbe::color);
    // `probes` is read and replaced through functions, not in place, so the component notices a
    // new list. `inUse` can be assigned, through `Use`, unlike `Atmosphere.current`, which can
    // only be read.
    types.Class<LightProbes, Component>("Engine.LightProbes")
        .Doc("A scene's ambient light where it differs from place to place.")
        .StaticProperty("inUse", &LightProbes::InUse, &LightProbes::Use)
        .Static("Refresh", &LightProbes::Refresh)
        .Field("probes", &LightProbes::Probes, &LightProbes::SetProbes);
}

}  // namespace

// Stands outside the unnamed namespace, so other source files can link to it, unlike the functions
// above. What it registers works on state that lasts from call to call, so the order of calls
// matters: `SetTarget` resets the viewport to the whole target, and a `SetViewport` made before it
// is lost.
void RegisterImmediate(Base::TypeRegistry& types) {
    // Callers pass lists of any length, but a quad is drawn from arrays of exactly four. The
    // lambda is generic, so the same check serves the `Vector3` corners and the `Vector2` texture
    // coordinates, and `what` tells them apart in the message.
    const auto fourOf = [](const auto& points, std::string_view what) {
        // Three corners give "a quad has 4 corners, not 3", and five are refused as well. The test
        // also bounds the copy below, which writes as many elements as `points` holds into room
        // for four.
        if (points.size() != 4) {
            throw std::invalid_argument(fmt::format("a quad has 4 {}, not {}", what, points.size()));
        }
        // `points` is a reference, and a reference type has no `value_type`; `std::decay_t` strips
        // it down to the vector, which has one.
        std::array<typename std::decay_t<decltype(points)>::value_type, 4> four{};
        std::ranges::copy(points, four.begin());
        return four;
    };
    // `DrawTexture` defaults to all passes of its material, `DrawQuad` to pass 0 alone. `DrawQuad`
    // captures `fourOf` by copy because the registry keeps the lambda after this function has
    // returned. Both lists are converted while the arguments are made, so a wrong count throws
    // before anything is drawn; if both are wrong, C++ does not fix which one is reported.
    types.Namespace("Engine.Immediate")
        .Doc("Drawing at once into the active render texture, without a camera, through a matrix stack.")
        .Static("SetTarget", &Immediate::SetTarget)
        .Names({"target"})
        .DocMember("Makes it the active target, nil the screen, with the viewport all of it.")
        .Static("SetTargets", [](const std::vector<Handle<RenderTexture>>& colors,
                                 Handle<RenderTexture> depth) { Immediate::SetTargets(colors, depth); })
        .Names({"colors", "depth"})
        .DocMember("Draws into up to four colour targets at once, with the depth of one; nil: the first's own.")
        .Static("SetViewport", &Immediate::SetViewport)
        .Names({"viewport"})
        .Static("PushMatrix", &Immediate::PushMatrix)
        .Static("PopMatrix", &Immediate::PopMatrix)
        .Static("LoadIdentity", &Immediate::LoadIdentity)
        .Static("LoadProjectionMatrix", &Immediate::LoadProjectionMatrix)
        .Names({"projection"})
        .Static("LoadPixelMatrix",
                [](std::optional<float> left, std::optional<float> right, std::optional<float> bottom,
                   std::optional<float> top) {
                    // An optional tests true when it holds a value, whatever the value is, so a
                    // top of 0 counts as given. `(0, 800, 600, 0)` comes this way, with y growing
                    // downwards from 0 to 600.
                    if (left && right && bottom && top) {
                        Immediate::LoadPixelMatrix(*left, *right, *bottom, *top);
                    } else {
                        // Taken as soon as one edge is absent: with only `left` and `right` given,
                        // both are ignored and the viewport decides.
                        Immediate::LoadPixelMatrix();
                    }
                })
        .Names({"left", "right", "bottom", "top"})
        .DocMember("Pixels from left to right and bottom to top (a top of 0 makes y grow downwards); none: the "
                   "viewport's, y up.")
        .Static("DrawTexture", &Immediate::DrawTexture, {Base::Value(), kAllPasses})
        .Names({"area", "texture", "material", "pass"})
        .DocMember("Shows the texture upright over the area, through the material if there is one.")
        .Static(
            "DrawQuad",
            [fourOf](const std::vector<Vector3>& corners, const std::vector<Vector2>& uvs, Handle<Material> material,
                     int pass) { Immediate::DrawQuad(fourOf(corners, "corners"), fourOf(uvs, "uvs"), material, pass); },
            {0})
        .Names({"corners", "uvs", "material", "pass"})
        .DocMember("Four corners in order with their texture coordinates, with one pass of the material.");
}

// The one function to call for all of the above, with a registry that must outlive the call only
// as far as its owner needs it, since nothing here keeps the reference.
void RegisterGraphicsTypes(Base::TypeRegistry& types) {
    RegisterImmediate(types);
    RegisterGraphicsResourceTypes(types);
    RegisterScreen(types);
    RegisterRenderers(types);
    RegisterCamera(types);
    RegisterCommandList(types);
    RegisterCommandListKernels(types);
    RegisterCameraParts(types);
    RegisterLighting(types);
    // Takes no registry, so its effect lies outside `types`: filling a second registry through
    // this function would run it a second time.
    AddGraphicsImporters();
}

}  // namespace Engine
