#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/renderer.h"
#include "rendering/material/material_change.h"
#include "rendering/material/material_effect.h"
#include "rendering/material/standard_properties.h"

namespace Engine {
class DetailGroup;
class ParticleEmitter;
class SkinnedRenderer;
}  // namespace Engine

namespace Torvik::Graphics {

struct MaterialHue {
    std::uint32_t id = 0;
    Engine::Color hue;
};

/// A cached renderer's slot: the renderer's own copy of the material, what the copy's standard properties were and its
/// shader then. All three are empty for an empty slot.
struct MaterialSlot {
    Engine::Handle<Engine::Material> material;
    std::optional<MaterialPropertiesCache::Standard> snapshot;
    Engine::Handle<Engine::Shader> shader;
};

/// Whether it is a planar shadow's material, as `ShadowPawn::IsShadow` tells. False for null.
[[nodiscard]] bool IsPlanarShadow(Engine::Handle<Engine::Material> material);

/// Owns the look of the model at whose root it sits. When it is created it gives the model's renderers copies of their
/// materials and remembers how those were, so that `Clear` can undo whatever is done through it. The copies are
/// destroyed with it. On an object with no renderer at all it destroys itself.
///
/// `i` counts the cached renderers and `j` their slots, both from 0. An index out of range, an empty slot and a
/// destroyed renderer are ignored. Main thread only.
class MaterialController final : public Engine::Component {
public:
    template <class T>
    using Handle = Engine::Handle<T>;
    /// By renderer, and then by slot. Empty while nothing is cached.
    template <class T>
    using PerSlot = std::vector<std::vector<T>>;
    using PropertyId = Engine::PropertyId;
    using Snapshot = MaterialPropertiesCache::Standard;
    /// Gets a material's shader, and gives the one to put in its place.
    using GetReplaceShader = Base::Delegate<Handle<Engine::Shader>(Handle<Engine::Shader>)>;

    // Caching.

    /// Fills `cachedRenderers` if it is empty. False if the model has no renderer of any kind.
    bool GetAllInChildRender();
    /// Forced, it takes the materials as they now are for the originals; the blocks stay.
    void CacheMaterials(bool force);
    void GetMostComplexSkinnedMeshRenderer();
    /// Has nothing to do: the copies came with their keywords.
    void InitKeywords() const {}

    [[nodiscard]] Handle<Engine::Material> GetMaterial(int i, int j) const;
    /// Null outside the table.
    [[nodiscard]] const MaterialSlot* GetSlot(int i, int j) const;
    // Columns of `cachedSlots`, for scripts.
    [[nodiscard]] PerSlot<Handle<Engine::Material>> CachedMaterials() const;
    [[nodiscard]] PerSlot<std::optional<Snapshot>> CachedStandardProperties() const;
    [[nodiscard]] PerSlot<Handle<Engine::Shader>> CachedShaders() const;
    [[nodiscard]] bool HasProperty(int i, int j, PropertyId nameID) const;

    /// For callers to claim the model; the controller pays it no heed. False if it is claimed already.
    bool Lock() { return !std::exchange(_lock, true); }
    void ReleaseLock() { _lock = false; }

    /// Back to the cached look: hues, blocks, shaders, the standard properties and the other renderers' objects.
    void Clear();

    // Values on the materials. Those whose shader lacks the property are left alone.

    void SetMaterialFloat(int i, int j, PropertyId nameID, float value);
    void SetMaterialColor(int i, int j, PropertyId nameID, Engine::Color value);
    void SetMaterialTexture(int i, int j, PropertyId nameID, Handle<Engine::Texture> value);
    void SetMaterialVector(int i, int j, PropertyId nameID, Engine::Vector4 value);
    void SetAllMaterialFloat(PropertyId nameID, float value);
    void SetAllMaterialColor(PropertyId nameID, Engine::Color value);
    void SetAllMaterialTexture(PropertyId nameID, Handle<Engine::Texture> value);
    void SetAllMaterialVector(PropertyId nameID, Engine::Vector4 value);
    /// The scale is (x, y) and the offset (z, w).
    void SetAllMaterialTextureScaleOffset(PropertyId nameID, Engine::Vector4 scaleOffset);
    void SetKeywordEnable(std::string_view keyword, bool isEnable);

    // Values in blocks, which override the materials'.

    [[nodiscard]] std::shared_ptr<Engine::PropertyBlock> GetPropertyBlock(int i, int j) const;
    // These four take effect at once.
    void SetBlockFloat(int i, int j, PropertyId nameID, float value);
    void SetBlockColor(int i, int j, PropertyId nameID, Engine::Color value);
    void SetBlockTexture(int i, int j, PropertyId nameID, Handle<Engine::Texture> value);
    void SetBlockVector(int i, int j, PropertyId nameID, Engine::Vector4 value);
    // The four between these two take effect at the end. Outside, they log an error.
    void BeginSetAllBlockProperties();
    void SetAllBlockFloat(PropertyId nameID, float value);
    void SetAllBlockColor(PropertyId nameID, Engine::Color value);
    void SetAllBlockTexture(PropertyId nameID, Handle<Engine::Texture> value);
    void SetAllBlockVector(PropertyId nameID, Engine::Vector4 value);
    void EndSetAllBlockProperties();
    /// The whole bracket for one value, in one pass: what the effects do in each frame.
    void SetAllBlocksInBracket(PropertyId nameID, Engine::Vector4 value);
    /// Also drops the blocks, so that none can be set until the next `BeginSetAllBlockProperties`.
    void ClearAllBlockProperties();

    // Shaders and materials. Planar shadows are never replaced.

    void ReplaceShader(Handle<Engine::Shader> shader);
    void ReplaceShader(const GetReplaceShader& getReplaceShader);
    void RestoreCachedShader();
    void RestoreCachedProperties();
    /// With `replaceCache`, copies of it become the originals, and the copies that they replace are destroyed.
    void ReplaceMaterial(Handle<Engine::Material> material, bool replaceCache);
    /// A trailing planar shadow is not cached, so this takes it off its renderer.
    void RestoreCachedMaterial();

    // The renderers that are not the model's own: particles, effect geometry, what was attached later.

    /// Only the first call looks for them.
    void CacheOtherRenderers();
    /// Objects whose names are in `exclusive` are left alone.
    void SetActiveAllNotCachedRenderers(bool isActive, const std::optional<std::vector<std::string>>& exclusive = {});
    void RestoreAllNotCachedRenderersStates();

    // A stack of tints, of which the newest takes the place of "_Color". A change shows after the next late update.

    /// Gives the hue's id, from 1 up.
    std::uint32_t AddHue(Engine::Color hue);
    void DeleteHue(std::uint32_t id);
    void ClearHues();
    [[nodiscard]] std::optional<MaterialHue> GetCurActiveHueNode() const;

    // Timed effects, at most one of each type. Only the one played forward last is shown; the others run unseen, and
    // show again when those before them end.

    /// Forward starts the effect or brings it to the front; back plays a running one back, and does nothing else.
    void PlayMaterialEffect(MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode,
                            const Framework::Utils::NonEngine::ITuple& tuple);
    /// The same with a list of values, the form that scripts use.
    void PlayMaterialEffectByParams(MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode,
                                    const MaterialEffectBase::Arguments& args);
    /// Ends the effects of that type at once, taking their look off, without playing them back.
    void CloseMaterialEffect(MATERIAL_EFFECT_TYPE type);
    void ClearMaterialEffects();

    // Changes of the metallic look, each played with six floats (see `MaterialChange`). They are not merged: each play
    // adds one, and the oldest writes last, so its values are the ones seen.

    void PlayMaterialChange(const Framework::Utils::NonEngine::ITuple& tuple);
    /// Leaves them running: a change ends by its own timing or by `ClearMaterialChanges`.
    void CloseMaterialChange() const {}
    /// Ends them at once. The values stay where they got to until `Clear` restores the standard ones.
    void ClearMaterialChanges();

    // Levels of detail.

    /// Replaces every group in the model by one with two levels, which both draw all of the cached renderers.
    void InitLODGroup();
    /// For the camera that is rendering, or else the main one: 0, 1, or 2 when the model is too small to be drawn.
    /// 0 without a group or a camera.
    [[nodiscard]] int GetCurrentLOD() const;
    void CheckLOD() { _lastLOD = GetCurrentLOD(); }
    /// What `CheckLOD` last found; -1 before.
    [[nodiscard]] int LastLOD() const noexcept { return _lastLOD; }

    /// Has an emitter that emits from a surface take the most complex skinned mesh for it.
    void SetParticleSystemSkinnedMeshRendererShape(Handle<Engine::ParticleEmitter> particleSystem) const;

    /// All but particles, and those whose first material is missing or has a shader named "Torvik/SFX...".
    std::vector<Handle<Engine::Renderer>> cachedRenderers;
    std::vector<Handle<Engine::Renderer>> otherCachedRenderers;
    std::vector<bool> otherCachedRenderersActiveStates;
    /// One row per cached renderer, without a trailing planar shadow. Empty while nothing is cached.
    PerSlot<MaterialSlot> cachedSlots;
    /// None from `ClearAllBlockProperties` to the next bracket. A forced caching keeps them, so there may then be more
    /// or fewer of them than of the slots.
    std::optional<PerSlot<std::shared_ptr<Engine::PropertyBlock>>> cachedBlocks;
    /// The cached one with the most vertices.
    Handle<Engine::SkinnedRenderer> mostComplexSkinnedMeshRenderer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    [[nodiscard]] Handle<Engine::Renderer> GetRenderer(int i) const;
    [[nodiscard]] bool IsOnARenderer(Handle<Engine::Material> material) const;
    void CacheRenderer(Handle<Engine::Renderer> renderer);
    void EnsureBlocks();
    /// `Value` is one of the kinds of `Engine::PropertyValue`, so that each block is given a fresh one cheaply.
    template <class Value>
    void SetAllBlocks(PropertyId nameID, const Value& value);
    void SetBlock(int i, int j, PropertyId nameID, const Engine::PropertyValue& value);
    void SetMaterial(int i, int j, PropertyId nameID, const Engine::PropertyValue& value);
    void SetAllMaterials(PropertyId nameID, const Engine::PropertyValue& value);
    void RefreshHue();
    template <class Arguments>
    void PlayEffect(MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode, const Arguments& arguments);
    /// Takes it off, gives it back to the pool and forgets it.
    void Retire(std::size_t index);
    /// The frame's step: hues, the head's presentation, the effects' ticks and the changes.
    void Step(float deltaTime);
    void Present(float deltaTime);
    void TickEffects(float deltaTime, bool hueRefreshed);
    void StepChanges(float deltaTime);

    /// Calls `visit(material, i, j)` for each material that exists.
    template <class Visitor>
    void ForEachMaterial(Visitor visit) const;
    /// Calls `visit(renderer, block, j)` for each block whose renderer still has that slot.
    template <class Visitor>
    void ForEachBlockInUse(Visitor visit) const;

    bool _lock = false;
    Handle<Engine::DetailGroup> _lodGroup;
    int _lastLOD = -1;
    bool _settingProperties = false;
    bool _checkedOtherRenderers = false;
    bool _cachedMaterials = false;
    std::uint32_t _hueID = 0;
    /// The newest first.
    std::list<MaterialHue> _activeHues;
    bool _needUpdateHue = false;
    /// The head first.
    std::vector<std::unique_ptr<MaterialEffectBase>> _activeEffects;
    /// One of `_activeEffects`, or null.
    MaterialEffectBase* _lastPresentedEffect = nullptr;
    /// The newest first.
    std::vector<std::unique_ptr<MaterialChange::MaterialChangeBase>> _activeMaterialChange;
};

}  // namespace Torvik::Graphics
