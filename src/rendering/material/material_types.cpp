/*
 * Describes the material system's C++ types to a Base::TypeRegistry, under dotted names that begin
 * with `Torvik.Graphics.`. RegisterMaterialTypes is the way in: it hands the same registry to one
 * helper for each group of types and registers the small hue record itself. A helper builds one
 * chain of calls for each type, in which DocMember and Names follow the member they describe. The
 * code keeps no state of its own; the result is what the registry holds afterwards. Published
 * names are string literals, so renaming a C++ member leaves its published name unchanged until
 * the literal is edited too.
 */
#include "rendering/material/material_types.h"

#include "base/type_registry.h"
#include "engine/graphics/property_id_converter.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "rendering/material/material_clips.h"
#include "rendering/material/material_controller.h"
#include "rendering/material/material_controller_mgr.h"

namespace Torvik::Graphics {
namespace {

// Fills two types from one walk over Standard::ForEachProperty: the class of property ids and the
// snapshot that holds their values. A property added to that list therefore appears in both types
// without a change here.
void RegisterStandardProperties(Base::TypeRegistry& types) {
    using MaterialPropertiesCache::Standard;
    // The qualified name matters: plain `Standard` in this function is the snapshot struct from
    // MaterialPropertiesCache, not this class of ids.
    auto ids = types.Class<ShaderPropertyIDs::Standard>("Torvik.Graphics.ShaderPropertyIDs.Standard")
                   .Doc("The names of the standard shader properties.");
    auto snapshot = types.Record<Standard>("Torvik.Graphics.MaterialPropertiesCache.Standard")
                        .Doc("What one material had for the standard properties.");
    // The last parameter is `auto` because the member pointers differ in type (texture handle,
    // colour or float), so the body is compiled once for each of them. The first visit, for
    // example, adds the constant MAIN_TEX to the ids and the field mainTex to the snapshot.
    Standard::ForEachProperty([&](std::string_view idName, Engine::PropertyId id, std::string_view name, auto field) {
        // The id goes out as its plain number, read at this moment, so the static PropertyId
        // objects must already be constructed when registration runs.
        ids.Constant(idName, id.Number());
        snapshot.Field(name, field);
    });
    // The constructor runs Standard::Cache, so building a snapshot already reads the material.
    // Load is published as a static function: the caller passes the snapshot first and the
    // material to be written second. Cache has no entry of its own, so a fresh reading takes a new
    // snapshot.
    snapshot.Constructor<const Engine::Material&>().Static(
        "Load", [](const Standard& self, Engine::Material& material) { self.Load(material); });
}

// Publishes the controller in a single chain. Of its state, only `cachedRenderers` goes in through
// Field; the other caches, the most complex skinned renderer and the last LOD go in through
// ReadOnly, and change through the controller's own methods.
void RegisterController(Base::TypeRegistry& types) {
    using Self = MaterialController;
    // ReplaceShader is overloaded, so `&Self::ReplaceShader` alone does not name one function, and
    // Base::Select picks each overload by its signature. Both go in under the same name, one
    // taking a shader handle and the other a GetReplaceShader. A further overload would need a
    // Select line of its own.
    types.Class<Self, Engine::Component>("Torvik.Graphics.MaterialController")
        .Doc("Caches its renderers' materials and blocks, to change their properties together.")
        .Field("cachedRenderers", &Self::cachedRenderers)
        .ReadOnly("otherCachedRenderers", &Self::otherCachedRenderers)
        .ReadOnly("otherCachedRenderersActiveStates", &Self::otherCachedRenderersActiveStates)
        .ReadOnly("cachedMaterials", &Self::CachedMaterials)
        .ReadOnly("cachedStandardProperties", &Self::CachedStandardProperties)
        .ReadOnly("cachedBlocks", &Self::cachedBlocks)
        .ReadOnly("cachedShaders", &Self::CachedShaders)
        .ReadOnly("mostComplexSkinnedMeshRenderer", &Self::mostComplexSkinnedMeshRenderer)
        .ReadOnly("lastLOD", &Self::LastLOD)
        .Method("GetAllInChildRender", &Self::GetAllInChildRender)
        .Method("CacheMaterials", &Self::CacheMaterials)
        .Method("GetMostComplexSkinnedMeshRenderer", &Self::GetMostComplexSkinnedMeshRenderer)
        .Method("InitKeywords", &Self::InitKeywords)
        .Method("GetMaterial", &Self::GetMaterial)
        .Method("HasProperty", &Self::HasProperty)
        .Method("Lock", &Self::Lock)
        .Method("ReleaseLock", &Self::ReleaseLock)
        .Method("Clear", &Self::Clear)
        .Method("SetMaterialFloat", &Self::SetMaterialFloat)
        .Method("SetMaterialColor", &Self::SetMaterialColor)
        .Method("SetMaterialTexture", &Self::SetMaterialTexture)
        .Method("SetMaterialVector", &Self::SetMaterialVector)
        .Method("SetAllMaterialFloat", &Self::SetAllMaterialFloat)
        .Method("SetAllMaterialColor", &Self::SetAllMaterialColor)
        .Method("SetAllMaterialTexture", &Self::SetAllMaterialTexture)
        .Method("SetAllMaterialVector", &Self::SetAllMaterialVector)
        .Method("SetAllMaterialTextureScaleOffset", &Self::SetAllMaterialTextureScaleOffset)
        .Method("SetKeywordEnable", &Self::SetKeywordEnable)
        .Method("GetPropertyBlock", &Self::GetPropertyBlock)
        .Method("SetBlockFloat", &Self::SetBlockFloat)
        .Method("SetBlockColor", &Self::SetBlockColor)
        .Method("SetBlockTexture", &Self::SetBlockTexture)
        .Method("SetBlockVector", &Self::SetBlockVector)
        .Method("BeginSetAllBlockProperties", &Self::BeginSetAllBlockProperties)
        .Method("SetAllBlockFloat", &Self::SetAllBlockFloat)
        .Method("SetAllBlockColor", &Self::SetAllBlockColor)
        .Method("SetAllBlockTexture", &Self::SetAllBlockTexture)
        .Method("SetAllBlockVector", &Self::SetAllBlockVector)
        .Method("EndSetAllBlockProperties", &Self::EndSetAllBlockProperties)
        .Method("ClearAllBlockProperties", &Self::ClearAllBlockProperties)
        .Method("ReplaceShader", Base::Select<void(Engine::Handle<Engine::Shader>)>(&Self::ReplaceShader))
        .Method("ReplaceShader", Base::Select<void(const Self::GetReplaceShader&)>(&Self::ReplaceShader))
        .Method("RestoreCachedShader", &Self::RestoreCachedShader)
        .Method("RestoreCachedProperties", &Self::RestoreCachedProperties)
        .Method("ReplaceMaterial", &Self::ReplaceMaterial)
        .Method("RestoreCachedMaterial", &Self::RestoreCachedMaterial)
        .Method("CacheOtherRenderers", &Self::CacheOtherRenderers)
        .Method("SetActiveAllNotCachedRenderers", &Self::SetActiveAllNotCachedRenderers)
        .Method("RestoreAllNotCachedRenderersStates", &Self::RestoreAllNotCachedRenderersStates)
        .Method("AddHue", &Self::AddHue)
        .Method("DeleteHue", &Self::DeleteHue)
        .Method("ClearHues", &Self::ClearHues)
        .Method("GetCurActiveHueNode", &Self::GetCurActiveHueNode)
        .Method("PlayMaterialEffect", &Self::PlayMaterialEffect)
        .DocMember("Starts the effect or brings it to the front (FORWARD), or plays a running one back (BACK).")
        .Names({"type", "mode", "tuple"})
        .Method("PlayMaterialEffectByParams", &Self::PlayMaterialEffectByParams)
        .DocMember("The same with a list of values in place of the tuple.")
        .Names({"type", "mode", "args"})
        .Method("CloseMaterialEffect", &Self::CloseMaterialEffect)
        .DocMember("Ends the effects of the type at once, without playing them back.")
        .Names({"type"})
        .Method("ClearMaterialEffects", &Self::ClearMaterialEffects)
        .DocMember("Ends every effect at once.")
        .Method("PlayMaterialChange", &Self::PlayMaterialChange)
        .DocMember("Adds a change of the metallic look: duration, metallic factor, metallic, smoothness, texture "
                   "time, delay.")
        .Names({"tuple"})
        .Method("CloseMaterialChange", &Self::CloseMaterialChange)
        .DocMember("Does nothing: changes end by their own timing or by ClearMaterialChanges.")
        .Method("ClearMaterialChanges", &Self::ClearMaterialChanges)
        .DocMember("Ends every change at once, leaving the values where they got to.")
        .Method("InitLODGroup", &Self::InitLODGroup)
        .Method("GetCurrentLOD", &Self::GetCurrentLOD)
        .Method("CheckLOD", &Self::CheckLOD)
        .Method("SetParticleSystemSkinnedMeshRendererShape", &Self::SetParticleSystemSkinnedMeshRendererShape);
}

}  // namespace

// Registers the two enums that describe a timed effect: which one, and in which direction it runs.
// It stands outside the unnamed namespaces and so has external linkage, which lets another
// translation unit call it by itself. RegisterMaterialTypes calls it too, so running both on one
// registry would register the enums twice.
void RegisterEffectTypes(Base::TypeRegistry& types) {
    using enum MATERIAL_EFFECT_TYPE;
    // The `using enum` above lets the rows name the enumerators without a prefix. A row's text and
    // its enumerator are separate, so an enumerator added to the C++ enum has no published name
    // until it gets a row. The numbers come from the enum itself, so reordering the rows changes
    // none of them.
    types
        .Enum<MATERIAL_EFFECT_TYPE>("Torvik.Graphics.MATERIAL_EFFECT_TYPE", {{"NONE", NONE},
                                                                             {"FREEZE", FREEZE},
                                                                             {"PETRIFIED", PETRIFIED},
                                                                             {"RIM_LIGHT", RIM_LIGHT},
                                                                             {"OPTICAL_CAMOUFLAGE", OPTICAL_CAMOUFLAGE},
                                                                             {"DISSOLVE", DISSOLVE},
                                                                             {"GHOST", GHOST},
                                                                             {"SOLID_DISSOLVE", SOLID_DISSOLVE},
                                                                             {"JADE_PETRIFIED", JADE_PETRIFIED},
                                                                             {"DISSOLVE_ADVANCED", DISSOLVE_ADVANCED},
                                                                             {"RIM_LIGHT_SPARKLE", RIM_LIGHT_SPARKLE},
                                                                             {"COUNT", COUNT}})
        .Doc("The timed material effects that a controller plays; COUNT is their number and plays nothing.");
    // These enumerators are spelled in full because `using enum` opened only MATERIAL_EFFECT_TYPE.
    types
        .Enum<MATERIAL_EFFECT_MODE>("Torvik.Graphics.MATERIAL_EFFECT_MODE",
                                    {{"BACK", MATERIAL_EFFECT_MODE::BACK}, {"FORWARD", MATERIAL_EFFECT_MODE::FORWARD}})
        .Doc("Whether a material effect sets in or goes away.");
}

// Registers the tracker and the record that it keeps for a controller. It has external linkage, as
// RegisterEffectTypes does, and the same caution applies: RegisterMaterialTypes already includes
// it.
void RegisterTracker(Base::TypeRegistry& types) {
    using Self = MaterialControllerMgr;
    using Record = Self::ControllerDecorator;
    // `current` and Create belong to the class and need no instance; the other entries work on one
    // tracker. The records are published through ReadOnly, so controllers join and leave by
    // AddController and RemoveController.
    types.Class<Self, Engine::Component>("Torvik.Graphics.MaterialControllerMgr")
        .Doc("Tracks where each enabled material controller is, which way it faces and how fast it moves.")
        .StaticProperty("current", &Self::current)
        .DocMember("The live tracker, or nil.")
        .Static("Create", &Self::Create)
        .DocMember("Makes an object named MaterialControllerMgr with a tracker.")
        .Method("AddController", &Self::AddController)
        .DocMember("Gives the controller a fresh record.")
        .Names({"controller"})
        .Method("RemoveController", &Self::RemoveController)
        .DocMember("Drops the controller's record, if it has one.")
        .Names({"controller"})
        .ReadOnly("decoratorDict", &Self::decoratorDict)
        .DocMember("The records, in the order in which their controllers joined.");
    // The record is nested in MaterialControllerMgr, and its dotted name mirrors that. The one
    // constructor published needs a controller handle, so there is no empty record to fill in
    // later. Its members go in through Field, unlike the tracker's `decoratorDict`.
    types.Class<Record>("Torvik.Graphics.MaterialControllerMgr.ControllerDecorator")
        .Doc("Where one controller was at the last refresh, and its speed in units per second.")
        .Constructor<Engine::Handle<MaterialController>>()
        .Method("Tick", &Record::Tick)
        .Names({"deltaTime"})
        .Field("controller", &Record::controller)
        .Field("controllerTrans", &Record::controllerTrans)
        .Field("worldSpeed", &Record::worldSpeed)
        .Field("worldPosition", &Record::worldPosition)
        .Field("worldDirection", &Record::worldDirection);
}

namespace {

// Registers three pairs of types, one pair to a block, so that the aliases Self and Behaviour can
// be used again in the next. In a pair, the asset publishes its settings through Field, with a
// leading underscore in their names, and the behaviour publishes the same settings through
// ReadOnly without it. A new setting therefore needs an entry on both sides.
void RegisterClips(Base::TypeRegistry& types) {
    using Engine::ClipAsset;
    using Engine::ClipBehaviour;
    {
        using Self = MatDisableOtherRenderersAsset;
        types.Class<Self, ClipAsset>("Torvik.Graphics.MatDisableOtherRenderersAsset")
            .Doc("A timeline clip that hides or shows the renderers that its controller does not cache.")
            .Field("_controller", &Self::_controller)
            .Field("_isActive", &Self::_isActive);
        using Behaviour = MatDisableOtherRenderersBehaviour;
        types.Class<Behaviour, ClipBehaviour>("Torvik.Graphics.MatDisableOtherRenderersBehaviour")
            .Doc("What a clip that hides or shows the renderers outside a controller's cache runs.")
            .ReadOnly("controller", &Behaviour::controller)
            .ReadOnly("isActive", &Behaviour::isActive);
    }
    {
        using Self = MaterialChangePlayableAsset;
        // After `_controller`, the fields follow the tuple of PlayMaterialChange from its second
        // value on: metallic factor, metallic, smoothness, texture time, delay. The tuple's first
        // value, the duration, has no field because the clip's length supplies it.
        types.Class<Self, ClipAsset>("Torvik.Graphics.MaterialChangePlayableAsset")
            .Doc("A timeline clip that plays a change of the metallic look, lasting as long as the clip.")
            .Field("_controller", &Self::_controller)
            .Field("_metallic_factor", &Self::_metallic_factor)
            .Field("_metallic", &Self::_metallic)
            .Field("_smoothness", &Self::_smoothness)
            .Field("_textureChangeTime", &Self::_textureChangeTime)
            .Field("_delay", &Self::_delay);
        using Behaviour = MaterialChangePlayableBehaviour;
        // `metallicFactor` pairs with `_metallic_factor` on the asset. It is the one pair in this
        // function whose spellings differ by more than the leading underscore, so a lookup that
        // merely strips the underscore would miss it.
        types.Class<Behaviour, ClipBehaviour>("Torvik.Graphics.MaterialChangePlayableBehaviour")
            .Doc("What a clip that plays a material change runs: the change, each time the clip starts.")
            .ReadOnly("controller", &Behaviour::controller)
            .ReadOnly("metallicFactor", &Behaviour::metallicFactor)
            .ReadOnly("metallic", &Behaviour::metallic)
            .ReadOnly("smoothness", &Behaviour::smoothness)
            .ReadOnly("textureChangeTime", &Behaviour::textureChangeTime)
            .ReadOnly("delay", &Behaviour::delay);
    }
    {
        using Self = MaterialEffectPlayableAsset;
        // One flat set of fields serves whichever effect `_type` names, so a field being present
        // does not mean that the chosen effect uses it. As with the material change, there is no
        // duration among the fields.
        types.Class<Self, ClipAsset>("Torvik.Graphics.MaterialEffectPlayableAsset")
            .Doc("A timeline clip that plays a material effect, whose ramp lasts as long as the clip; the solid and "
                 "advanced dissolves play only with a camera bound, and the jade petrification not at all.")
            .Field("_controller", &Self::_controller)
            .Field("_type", &Self::_type)
            .Field("_mode", &Self::_mode)
            .Field("_color", &Self::_color)
            .Field("_direction", &Self::_direction)
            .Field("_edgeWidth", &Self::_edgeWidth)
            .Field("_camera", &Self::_camera)
            .Field("_albedoColor", &Self::_albedoColor)
            .Field("_solidColor", &Self::_solidColor)
            .Field("_metallic", &Self::_metallic)
            .Field("_smoothness", &Self::_smoothness)
            .Field("_solidColorFactor", &Self::_solidColorFactor)
            .Field("_metallicFactor", &Self::_metallicFactor)
            .DocMember("Carried to the behaviour; no effect reads it.")
            .Field("_delay", &Self::_delay);
        using Behaviour = MaterialEffectPlayableBehaviour;
        // The entries are not in the asset's order: `solidColorFactor` and `metallicFactor` come
        // before `metallic` and `smoothness` here, and after them there. Compare the two lists by
        // name, not by position.
        types.Class<Behaviour, ClipBehaviour>("Torvik.Graphics.MaterialEffectPlayableBehaviour")
            .Doc("What a clip that plays a material effect runs: the effect, each time the clip starts.")
            .ReadOnly("controller", &Behaviour::controller)
            .ReadOnly("type", &Behaviour::type)
            .ReadOnly("mode", &Behaviour::mode)
            .ReadOnly("color", &Behaviour::color)
            .ReadOnly("direction", &Behaviour::direction)
            .ReadOnly("edgeWidth", &Behaviour::edgeWidth)
            .ReadOnly("camera", &Behaviour::camera)
            .ReadOnly("albedoColor", &Behaviour::albedoColor)
            .ReadOnly("solidColor", &Behaviour::solidColor)
            .ReadOnly("solidColorFactor", &Behaviour::solidColorFactor)
            .ReadOnly("metallicFactor", &Behaviour::metallicFactor)
            .ReadOnly("metallic", &Behaviour::metallic)
            .ReadOnly("smoothness", &Behaviour::smoothness)
            .ReadOnly("delay", &Behaviour::delay);
    }
}

}  // namespace

// Runs each group once on the given registry. It keeps no note of earlier calls, so a second call
// with the same registry passes every name again. The engine bases that the groups refer to
// (Component, ClipAsset and ClipBehaviour) are not registered here.
void RegisterMaterialTypes(Base::TypeRegistry& types) {
    RegisterEffectTypes(types);
    // Runs ahead of RegisterController although the record's constructor already takes a handle to
    // a MaterialController, so this order does not put each type before its first mention.
    RegisterTracker(types);
    // The constructor takes the id first and the colour second, in the order of the two fields
    // below.
    types.Record<MaterialHue>("Torvik.Graphics.MaterialHue")
        .Doc("A hue for a material, by id.")
        .Constructor<std::uint32_t, Engine::Color>()
        .Field("id", &MaterialHue::id)
        .Field("hue", &MaterialHue::hue);
    // Adds two types, the ids and the snapshot, although the name suggests only properties.
    RegisterStandardProperties(types);
    RegisterController(types);
    RegisterClips(types);
}

}  // namespace Torvik::Graphics
