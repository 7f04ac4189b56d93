/*
 * Holds the materials of one model and runs what changes them: effects, timed changes, hues,
 * property blocks and swapped shaders. Renderers are collected first, then their materials are
 * cached with a snapshot and their shader, in rows where row i belongs to renderer i; restoring
 * works from that table. Each LateUpdate refreshes the hue if asked, presents the effect at the
 * front of the list, ticks the live effects, then writes and ticks the changes. Finished effects
 * and changes go back to their factories. Clear ends them all and restores the cached state, and
 * OnDestroy also destroys the cached materials.
 */
#include "rendering/material/material_controller.h"

#include <cmath>

#include "base/convert.h"
#include "core/logging/c_logger.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/detail_group.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/loop/time.h"
#include "engine/particles/effect_renderers.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "rendering/material/material_controller_mgr.h"
#include "rendering/shadow/shadow_commander.h"

namespace Torvik::Graphics {
namespace {

using Engine::Color;
using Engine::Handle;
using Engine::Material;
using Engine::PropertyBlock;
using Engine::PropertySet;
using Engine::PropertyValue;
using Engine::Renderer;
using Engine::Shader;
using Engine::Texture;
using Engine::Vector4;
using Framework::Log::CLogger;

constexpr auto kWholeModel = Engine::SceneObject::Search::AllChildren;

/// Null outside the table.
template <class T>
const T* At(const MaterialController::PerSlot<T>& table, int i, int j) {
    // The row is looked at only once i is known to be inside. Rows differ in length: with rows of
    // 2 and 1 entries, (0, 1) is found and (1, 1) gives null.
    const bool inside = i >= 0 && i < std::ssize(table) && j >= 0 && j < std::ssize(table[i]);
    return inside ? &table[i][j] : nullptr;
}

/// One of the slots' columns.
template <class Column>
auto Columns(const MaterialController::PerSlot<MaterialSlot>& slots, Column column) {
    // The entry type follows from the member asked for. The values are copied, row by row, so the
    // result keeps the shape of the slots and outlives a new caching.
    MaterialController::PerSlot<std::remove_cvref_t<decltype(MaterialSlot().*column)>> table;
    for (const auto& row : slots) {
        auto& values = table.emplace_back();
        std::ranges::transform(row, std::back_inserter(values), [&](const MaterialSlot& slot) { return slot.*column; });
    }
    return table;
}

// A number travels as the x of a vector: 0.5 becomes (0.5, 0, 0, 0).
PropertyValue Number(float value) {
    return Vector4(value, 0.0f, 0.0f, 0.0f);
}

// Looks into floats, colours and vectors of three or four parts. A value of another kind, such as
// a list of cameras, counts as finite.
bool IsFinite(const Base::Value& item) {
    const auto finite = [](auto... parts) { return (std::isfinite(parts) && ...); };
    if (item.GetKind() == Base::Value::Kind::Float) {
        return finite(item.AsFloat());
    }
    const Base::SmallValue* small = item.GetSmall();
    if (!small) {
        return true;
    }
    // Types are told apart by the address of their descriptor, so the value is unpacked only as
    // what it really is.
    if (small->type == &Base::TypeOf<Color>()) {
        const auto color = Base::FromValue<Color>(item);
        return finite(color.r, color.g, color.b, color.a);
    }
    if (small->type == &Base::TypeOf<Engine::Vector3>()) {
        const auto vector = Base::FromValue<Engine::Vector3>(item);
        return finite(vector.x, vector.y, vector.z);
    }
    if (small->type == &Base::TypeOf<Vector4>()) {
        const auto vector = Base::FromValue<Vector4>(item);
        return finite(vector.x, vector.y, vector.z, vector.w);
    }
    return true;
}

/// A NaN or an infinity from a script would reach the materials and stay there.
void CheckFinite(std::string_view what, int index, const Base::Value& item) {
    // The message counts from 1: a bad value at index 0 is reported as value 1.
    if (!IsFinite(item)) {
        throw std::invalid_argument(
            fmt::format("value {} of {} is {}, not a finite number", index + 1, what, item.ToString()));
    }
}

void CheckFinite(std::string_view what, const Framework::Utils::NonEngine::ITuple& tuple) {
    for (int index = 0; index < tuple.length(); ++index) {
        CheckFinite(what, index, tuple.Item(index));
    }
}

void CheckFinite(std::string_view what, const MaterialEffectBase::Arguments& args) {
    for (int index = 0; index < std::ssize(args); ++index) {
        CheckFinite(what, index, args[index]);
    }
}

// Decides which renderers the controller caches. Particle renderers, those without a material or
// shader, and those whose shader name begins with the effects prefix are left out, and
// CacheOtherRenderers later lists them among the others.
bool IsModelsOwn(Handle<Renderer> renderer) {
    const Handle<Material> material = renderer->SharedMaterial();
    return !renderer.As<Engine::ParticleRenderer>() && material && material->shader &&
           !material->shader->Name().starts_with("Torvik/SFX");
}

}  // namespace

// Tells the planar shadow's material from the model's own, so that caching, shader swaps and
// material swaps can leave it out.
bool IsPlanarShadow(Handle<Material> material) {
    return Shadow::ShadowPawn::IsShadow(material);
}

// By index, since a visitor may call a script, and that may cache anew.
template <class Visitor>
void MaterialController::ForEachMaterial(Visitor visit) const {
    for (int i = 0; i < std::ssize(cachedSlots); ++i) {
        // The outer bound is tested again here because a visit may have replaced the table with a
        // shorter one.
        for (int j = 0; i < std::ssize(cachedSlots) && j < std::ssize(cachedSlots[i]); ++j) {
            // Empty slots are passed over, but i and j still give the true place in the table. A
            // visited slot also has a snapshot, since both are filled together, so visitors may
            // read it without a test.
            if (const Handle<Material> material = cachedSlots[i][j].material) {
                visit(*material, i, j);
            }
        }
    }
}

// The blocks outlive a forced caching, so their rows are held against the renderers, not the slots.
template <class Visitor>
void MaterialController::ForEachBlockInUse(Visitor visit) const {
    for (int i = 0; cachedBlocks && i < std::ssize(*cachedBlocks); ++i) {
        if (Renderer* renderer = GetRenderer(i).Get()) {
            const auto& blocks = (*cachedBlocks)[i];
            // The lower count wins. Two blocks on a renderer with two materials and a shadow
            // behind them give 2, so the shadow is not touched; three blocks on a renderer that
            // now has two materials also give 2.
            const auto inUse = std::min(std::ssize(blocks), std::ssize(renderer->SharedMaterials()));
            for (int j = 0; j < inUse; ++j) {
                visit(*renderer, *blocks[j], j);
            }
        }
    }
}

void MaterialController::OnCreate() {
    // A false result means that the component is being removed, so there is nothing to cache.
    if (GetAllInChildRender()) {
        CacheMaterials(false);
    }
}

void MaterialController::OnEnable() {
    // The tracker is optional; LateUpdate steps the controller whether or not one lists it.
    if (const Handle<MaterialControllerMgr> tracker = MaterialControllerMgr::current()) {
        tracker->AddController(this);
    }
}

void MaterialController::OnDisable() {
    if (const Handle<MaterialControllerMgr> tracker = MaterialControllerMgr::current()) {
        tracker->RemoveController(this);
    }
}

void MaterialController::LateUpdate() {
    Step(Engine::Time::Delta());
}

// A hue asked for during the step, as an effect that is taken off restores the colours, is seen to next frame.
void MaterialController::Step(float deltaTime) {
    const bool hueRefreshed = std::exchange(_needUpdateHue, false);
    if (hueRefreshed) {
        RefreshHue();
    }
    // Presenting comes before ticking, so a newly played effect is shown as its play left it
    // before any time is added to it.
    Present(deltaTime);
    TickEffects(deltaTime, hueRefreshed);
    // The changes write after the front effect has been presented, so where both set the same
    // property the change's value stays for this frame.
    StepChanges(deltaTime);
}

void MaterialController::Present(float deltaTime) {
    MaterialEffectBase* head = _activeEffects.empty() ? nullptr : _activeEffects.front().get();
    // Only the front effect is presented, while those behind it go on ticking. Enter and exit are
    // sent when the front one changes, and the old effect leaves before the new one enters, so its
    // parting writes cannot cover the new one's.
    if (head != _lastPresentedEffect) {
        if (_lastPresentedEffect) {
            _lastPresentedEffect->ExitPresent();
        }
        if (head) {
            head->EnterPresent();
        }
        _lastPresentedEffect = head;
    }
    if (head) {
        head->ExecutePresent(deltaTime);
    }
}

// An effect that dies in its tick is presented once more before the next step retires it.
void MaterialController::TickEffects(float deltaTime, bool hueRefreshed) {
    for (std::size_t index = 0; index < _activeEffects.size();) {
        MaterialEffectBase& effect = *_activeEffects[index];
        if (!effect.isAlive) {
            // The index stays where it is, since the next effect has moved into this place.
            Retire(index);
            continue;
        }
        // The refresh has just written the base colour over the materials, so each live effect is
        // told before it ticks.
        if (hueRefreshed) {
            effect.UpdateHue();
        }
        effect.Tick(deltaTime);
        ++index;
    }
}

// Keeps one effect per type. A type in the list is played again on the same object; one that is
// not is taken from the factory, and only for a forward play. A backward play with nothing
// running, or a type for which the factory returns nothing, ends with no more than a request to
// refresh the hue.
template <class Arguments>
void MaterialController::PlayEffect(MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode, const Arguments& arguments) {
    // Checked before anything is touched, so a bad value leaves the list of effects and the hue
    // flag as they were.
    CheckFinite(fmt::format("effect {}", static_cast<int>(type)), arguments);
    _needUpdateHue = true;
    const auto running =
        std::ranges::find_if(_activeEffects, [type](const auto& effect) { return effect->type() == type; });
    const bool forward = mode == MATERIAL_EFFECT_MODE::FORWARD;
    // A standard exception from the play leaves as an invalid_argument that names the type's
    // number. Which of the two play methods is called is settled at compile time by the kind of
    // arguments.
    const auto play = [&](MaterialEffectBase& effect) {
        try {
            if constexpr (std::is_same_v<Arguments, MaterialEffectBase::Arguments>) {
                effect.PlayByParams(mode, arguments);
            } else {
                effect.Play(mode, arguments);
            }
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("effect {}: {}", static_cast<int>(type), error.what()));
        }
    };
    if (running == _activeEffects.end()) {
        if (!forward) {
            return;
        }
        std::unique_ptr<MaterialEffectBase> effect = MaterialEffectFactory::instance().Get(type, this);
        if (!effect) {
            return;
        }
        // The front place makes it the one that the next step presents.
        _activeEffects.insert(_activeEffects.begin(), std::move(effect));
        // A play that throws starts nothing: the effect goes back to the pool unseen.
        try {
            play(*_activeEffects.front());
        } catch (...) {
            Retire(0);
            throw;
        }
        return;
    }
    // A failed play leaves the order as it was.
    play(**running);
    if (forward) {
        // Brings the replayed effect to the front and keeps the order of the rest: with A, B, C in
        // the list, playing C gives C, A, B. A play in another mode leaves its place alone.
        std::rotate(_activeEffects.begin(), running, std::next(running));
    }
}

void MaterialController::PlayMaterialEffect(MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode,
                                            const Framework::Utils::NonEngine::ITuple& tuple) {
    PlayEffect(type, mode, tuple);
}

void MaterialController::PlayMaterialEffectByParams(MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode,
                                                    const MaterialEffectBase::Arguments& args) {
    PlayEffect(type, mode, args);
}

void MaterialController::Retire(std::size_t index) {
    // The effect is out of the list before its exit hook runs, so the hook finds a list without it
    // and the index is no longer needed.
    std::unique_ptr<MaterialEffectBase> effect = std::move(_activeEffects[index]);
    _activeEffects.erase(_activeEffects.begin() + static_cast<std::ptrdiff_t>(index));
    effect->ExitPresent();
    // The factory may hand the same object out again. A pointer left here would then make Present
    // take it for the effect already shown and skip its EnterPresent.
    if (_lastPresentedEffect == effect.get()) {
        _lastPresentedEffect = nullptr;
    }
    MaterialEffectFactory::instance().Recycle(std::move(effect));
}

// Unlike effects, changes are not merged: each play adds another one, which runs beside those
// already there.
void MaterialController::PlayMaterialChange(const Framework::Utils::NonEngine::ITuple& tuple) {
    CheckFinite("the change", tuple);
    auto& factory = MaterialChange::MaterialChangeFactory::instance();
    // Get also initialises the change, which reads its start values from the materials as they are
    // at this moment.
    auto change = factory.Get(this);
    // A tuple that lacks a value, or has one of the wrong type, starts nothing.
    try {
        change->Play(tuple);
    } catch (...) {
        factory.Recycle(std::move(change));
        throw;
    }
    // Newest first. StepChanges writes from front to back, so while two changes overlap the older
    // one's values are written last.
    _activeMaterialChange.insert(_activeMaterialChange.begin(), std::move(change));
}

// A change that ends is written once more, at its end values, before it is retired.
void MaterialController::StepChanges(float deltaTime) {
    // Written before they are ticked, so the first write of a change uses a ratio of 0, the
    // model's values at its start.
    for (const auto& change : _activeMaterialChange) {
        change->ExecutePresent(deltaTime);
    }
    for (std::size_t index = 0; index < _activeMaterialChange.size();) {
        if (_activeMaterialChange[index]->isAlive) {
            _activeMaterialChange[index++]->Tick(deltaTime);
            continue;
        }
        auto change = std::move(_activeMaterialChange[index]);
        _activeMaterialChange.erase(_activeMaterialChange.begin() + static_cast<std::ptrdiff_t>(index));
        change->ExitPresent();
        MaterialChange::MaterialChangeFactory::instance().Recycle(std::move(change));
    }
}

void MaterialController::ClearMaterialChanges() {
    // The member is emptied first, so the list is already clear while the exit hooks run.
    auto changes = std::exchange(_activeMaterialChange, {});
    for (auto& change : changes) {
        change->ExitPresent();
        MaterialChange::MaterialChangeFactory::instance().Recycle(std::move(change));
    }
}

// Takes the effect off at once, exit hook included, instead of marking it dead for the next step.
void MaterialController::CloseMaterialEffect(MATERIAL_EFFECT_TYPE type) {
    for (std::size_t index = 0; index < _activeEffects.size();) {
        if (_activeEffects[index]->type() == type) {
            Retire(index);
        } else {
            ++index;
        }
    }
}

void MaterialController::ClearMaterialEffects() {
    _needUpdateHue = true;
    while (!_activeEffects.empty()) {
        Retire(0);
    }
    _lastPresentedEffect = nullptr;
}

void MaterialController::OnDestroy() {
    // Must come first: it restores through the slots and their materials, which are destroyed
    // below.
    Clear();
    cachedBlocks.reset();
    // The cached materials are the ones that OwnMaterials gave this controller, so they end with
    // it.
    ForEachMaterial([](Material& material, int, int) { Engine::DestroyNow(&material); });
    cachedSlots.clear();
    mostComplexSkinnedMeshRenderer = nullptr;
}

// The order matters. Changes and effects end first, so that whatever their exit hooks write is
// then covered by the restored state, and the shaders return before the property values are loaded
// into them.
void MaterialController::Clear() {
    ClearMaterialChanges();
    ClearMaterialEffects();
    ClearHues();
    ClearAllBlockProperties();
    RestoreCachedShader();
    RestoreCachedProperties();
    RestoreAllNotCachedRenderersStates();
    // Clearing the hues and restoring have each asked for a refresh. No hue is left and the
    // snapshots have been loaded, so the request is dropped.
    _needUpdateHue = false;
    _lastPresentedEffect = nullptr;
}

// A model without a single renderer makes the component remove itself, and the result is false. If
// there are renderers but none passes IsModelsOwn, the result is true with an empty list, and the
// next call searches again.
bool MaterialController::GetAllInChildRender() {
    if (cachedRenderers.empty()) {
        const std::vector<Handle<Renderer>> all = Owner()->GetComponents<Renderer>(kWholeModel);
        if (all.empty()) {
            Engine::Destroy(this);
            return false;
        }
        std::ranges::copy_if(all, std::back_inserter(cachedRenderers), IsModelsOwn);
    }
    GetMostComplexSkinnedMeshRenderer();
    return true;
}

// A missing renderer or mesh counts as -1, so even an empty mesh beats none. The comparison is
// strict, so the first one wins a tie: of 1200, 3000 and 3000 vertices the second is kept.
void MaterialController::GetMostComplexSkinnedMeshRenderer() {
    const auto vertices = [](Handle<Engine::SkinnedRenderer> skinned) {
        return skinned && skinned->mesh ? skinned->mesh->VertexCount() : -1;
    };
    for (const Handle<Renderer> renderer : cachedRenderers) {
        if (const auto skinned = renderer.As<Engine::SkinnedRenderer>();
            vertices(skinned) > vertices(mostComplexSkinnedMeshRenderer)) {
            mostComplexSkinnedMeshRenderer = skinned;
        }
    }
}

void MaterialController::CacheMaterials(bool force) {
    // The flag is set even when there turn out to be no renderers, so a later call must be forced
    // to read them.
    if (std::exchange(_cachedMaterials, true) && !force) {
        return;
    }
    // A new caching ends an open bracket; bulk block writes need a new Begin.
    _settingProperties = false;
    if (cachedRenderers.empty()) {
        return;
    }
    // The earlier slots are kept aside until the renderers have been read again, since a renderer
    // may still use the same materials. Only those found on no renderer are destroyed below.
    const auto earlier = std::exchange(cachedSlots, {});
    for (const Handle<Renderer> renderer : cachedRenderers) {
        CacheRenderer(renderer);
    }
    // Blocks that exist already are kept, even if the new slots have another shape.
    EnsureBlocks();
    for (const auto& row : earlier) {
        for (const MaterialSlot& slot : row) {
            if (!IsOnARenderer(slot.material)) {
                Engine::DestroyNow(slot.material);
            }
        }
    }
}

void MaterialController::CacheRenderer(Handle<Renderer> renderer) {
    Renderer::Materials materials = renderer ? renderer->OwnMaterials() : Renderer::Materials();
    // Only the last place is checked for the shadow. A list of body, face and shadow gives slots 0
    // and 1, and the shadow is never cached, changed or destroyed here.
    if (!materials.empty() && IsPlanarShadow(materials.back())) {
        materials.pop_back();
    }
    // A renderer that is gone gets an empty row, so that row i goes on matching
    // cachedRenderers[i].
    auto& row = cachedSlots.emplace_back();
    for (const Handle<Material> material : materials) {
        // A missing material takes an empty slot, which keeps j equal to the material's place on
        // the renderer.
        row.push_back(material ? MaterialSlot{material, Snapshot(*material), material->shader} : MaterialSlot());
    }
}

bool MaterialController::IsOnARenderer(Handle<Material> material) const {
    return std::ranges::any_of(cachedRenderers, [&](Handle<Renderer> renderer) {
        return renderer && std::ranges::count(renderer->SharedMaterials(), material) > 0;
    });
}

Handle<Renderer> MaterialController::GetRenderer(int i) const {
    // Only the upper end is tested, so i must be 0 or more; SetBlock has this from the check in
    // GetPropertyBlock.
    return i < std::ssize(cachedRenderers) ? cachedRenderers[i] : nullptr;
}

const MaterialSlot* MaterialController::GetSlot(int i, int j) const {
    return At(cachedSlots, i, j);
}

Handle<Material> MaterialController::GetMaterial(int i, int j) const {
    const MaterialSlot* slot = GetSlot(i, j);
    return slot ? slot->material : nullptr;
}

MaterialController::PerSlot<Handle<Material>> MaterialController::CachedMaterials() const {
    return Columns(cachedSlots, &MaterialSlot::material);
}

MaterialController::PerSlot<std::optional<MaterialController::Snapshot>> MaterialController::CachedStandardProperties()
    const {
    return Columns(cachedSlots, &MaterialSlot::snapshot);
}

MaterialController::PerSlot<Handle<Shader>> MaterialController::CachedShaders() const {
    return Columns(cachedSlots, &MaterialSlot::shader);
}

bool MaterialController::HasProperty(int i, int j, PropertyId nameID) const {
    const Handle<Material> material = GetMaterial(i, j);
    return material && material->HasProperty(nameID);
}

void MaterialController::SetMaterial(int i, int j, PropertyId nameID, const PropertyValue& value) {
    // Indices outside the table, empty slots and materials without the property are passed over in
    // silence.
    if (HasProperty(i, j, nameID)) {
        GetMaterial(i, j)->Set(nameID, value);
    }
}

void MaterialController::SetMaterialFloat(int i, int j, PropertyId nameID, float value) {
    SetMaterial(i, j, nameID, Number(value));
}

void MaterialController::SetMaterialColor(int i, int j, PropertyId nameID, Color value) {
    SetMaterial(i, j, nameID, ToVector(value));
}

void MaterialController::SetMaterialTexture(int i, int j, PropertyId nameID, Handle<Texture> value) {
    SetMaterial(i, j, nameID, value);
}

void MaterialController::SetMaterialVector(int i, int j, PropertyId nameID, Vector4 value) {
    SetMaterial(i, j, nameID, value);
}

void MaterialController::SetAllMaterials(PropertyId nameID, const PropertyValue& value) {
    ForEachMaterial([&](Material& material, int, int) {
        if (material.HasProperty(nameID)) {
            material.Set(nameID, value);
        }
    });
}

void MaterialController::SetAllMaterialFloat(PropertyId nameID, float value) {
    SetAllMaterials(nameID, Number(value));
}

void MaterialController::SetAllMaterialColor(PropertyId nameID, Color value) {
    SetAllMaterials(nameID, ToVector(value));
}

void MaterialController::SetAllMaterialTexture(PropertyId nameID, Handle<Texture> value) {
    SetAllMaterials(nameID, value);
}

void MaterialController::SetAllMaterialVector(PropertyId nameID, Vector4 value) {
    SetAllMaterials(nameID, value);
}

void MaterialController::SetAllMaterialTextureScaleOffset(PropertyId nameID, Vector4 scaleOffset) {
    ForEachMaterial([&](Material& material, int, int) {
        // The test is for the texture property itself, while the value goes to the tiling property
        // derived from it.
        if (material.HasProperty(nameID)) {
            material.SetVector(nameID.Tiling(), scaleOffset);
        }
    });
}

void MaterialController::SetKeywordEnable(std::string_view keyword, bool isEnable) {
    ForEachMaterial([&](Material& material, int, int) { material.SetKeyword(keyword, isEnable); });
}

void MaterialController::EnsureBlocks() {
    // Blocks are made once and stay until ClearAllBlockProperties drops them.
    if (cachedBlocks) {
        return;
    }
    auto& rows = cachedBlocks.emplace();
    for (const auto& slots : cachedSlots) {
        // This makes a row of null pointers, one per slot, and the next line gives each place a
        // block of its own.
        auto& blocks = rows.emplace_back(slots.size());
        std::ranges::generate(blocks, [] { return std::make_shared<PropertyBlock>(); });
    }
    // Starts from what the renderers hold, so that handing the blocks back later keeps values set
    // by others.
    ForEachBlockInUse([](Renderer& renderer, PropertyBlock& block, int j) { renderer.GetBlock(block, j); });
}

// The caller shares ownership, so the block stays valid for it after the table has been dropped.
std::shared_ptr<PropertyBlock> MaterialController::GetPropertyBlock(int i, int j) const {
    const auto* block = cachedBlocks ? At(*cachedBlocks, i, j) : nullptr;
    return block ? *block : nullptr;
}

void MaterialController::SetBlock(int i, int j, PropertyId nameID, const PropertyValue& value) {
    const std::shared_ptr<PropertyBlock> block = GetPropertyBlock(i, j);
    if (const Handle<Renderer> renderer = block ? GetRenderer(i) : nullptr) {
        // The value is written on the renderer, and the full set that comes back replaces the
        // block's contents, so the block also picks up what others have set there.
        static_cast<PropertySet&>(*block) = renderer->SetBlockValue(nameID, value, j);
    }
}

void MaterialController::SetBlockFloat(int i, int j, PropertyId nameID, float value) {
    SetBlock(i, j, nameID, Number(value));
}

void MaterialController::SetBlockColor(int i, int j, PropertyId nameID, Color value) {
    SetBlock(i, j, nameID, ToVector(value));
}

void MaterialController::SetBlockTexture(int i, int j, PropertyId nameID, Handle<Texture> value) {
    SetBlock(i, j, nameID, value);
}

void MaterialController::SetBlockVector(int i, int j, PropertyId nameID, Vector4 value) {
    SetBlock(i, j, nameID, value);
}

// Opens the bracket for bulk writes. The SetAllBlock calls change only the blocks held here, and
// EndSetAllBlockProperties hands them to the renderers in one go.
void MaterialController::BeginSetAllBlockProperties() {
    EnsureBlocks();
    _settingProperties = true;
    // Read again on every Begin, or End would overwrite what others have set since the last
    // bracket.
    ForEachBlockInUse([](Renderer& renderer, PropertyBlock& block, int j) { renderer.GetBlock(block, j); });
}

template <class Value>
void MaterialController::SetAllBlocks(PropertyId nameID, const Value& value) {
    // Without blocks the call does nothing and logs nothing; with blocks but no open bracket it
    // logs an error and writes nothing.
    if (!cachedBlocks) {
        return;
    }
    if (!_settingProperties) {
        CLogger::LogError("Call BeginSetAllBlockProperties() first.");
        return;
    }
    for (const auto& blocks : *cachedBlocks) {
        for (const std::shared_ptr<PropertyBlock>& block : blocks) {
            block->Set(nameID, PropertyValue(value));
        }
    }
}

void MaterialController::SetAllBlockFloat(PropertyId nameID, float value) {
    SetAllBlocks(nameID, Vector4(value, 0.0f, 0.0f, 0.0f));
}

void MaterialController::SetAllBlockColor(PropertyId nameID, Color value) {
    SetAllBlocks(nameID, ToVector(value));
}

void MaterialController::SetAllBlockTexture(PropertyId nameID, Handle<Texture> value) {
    SetAllBlocks(nameID, value);
}

void MaterialController::SetAllBlockVector(PropertyId nameID, Vector4 value) {
    SetAllBlocks(nameID, value);
}

void MaterialController::EndSetAllBlockProperties() {
    _settingProperties = false;
    ForEachBlockInUse([](Renderer& renderer, PropertyBlock& block, int j) { renderer.SetBlock(&block, j); });
}

// The value goes into what the renderer holds, which keeps the other writers' values, and each block becomes a copy
// of that. The blocks that no slot of their renderer uses take the value too, as they would inside a bracket.
void MaterialController::SetAllBlocksInBracket(PropertyId nameID, Vector4 value) {
    EnsureBlocks();
    for (int i = 0; i < std::ssize(*cachedBlocks); ++i) {
        Renderer* renderer = GetRenderer(i).Get();
        const auto& blocks = (*cachedBlocks)[i];
        // A renderer that is gone counts as 0, so its blocks take the value without a renderer
        // being written.
        const auto inUse = renderer ? std::min(std::ssize(blocks), std::ssize(renderer->SharedMaterials())) : 0;
        for (int j = 0; j < std::ssize(blocks); ++j) {
            PropertySet& block = *blocks[j];
            if (j < inUse) {
                block = renderer->SetBlockValue(nameID, value, j);
            } else {
                block.SetVector(nameID, value);
            }
        }
    }
    // Leaves the bracket closed, as EndSetAllBlockProperties would, even if one was open before
    // the call.
    _settingProperties = false;
}

void MaterialController::ClearAllBlockProperties() {
    ForEachBlockInUse([](Renderer& renderer, PropertyBlock& block, int j) {
        block.Clear();
        renderer.SetBlock(nullptr, j);
    });
    // The table goes too, so the next EnsureBlocks builds one that fits the slots of that time.
    cachedBlocks.reset();
}

// Without a delegate, since the ghost swaps in every frame.
void MaterialController::ReplaceShader(Handle<Shader> shader) {
    ForEachMaterial([&](Material& material, int, int) {
        if (material.shader != shader && !IsPlanarShadow(&material)) {
            material.shader = shader;
        }
    });
}

void MaterialController::ReplaceShader(const GetReplaceShader& getReplaceShader) {
    ForEachMaterial([&](Material& material, int, int) {
        if (!IsPlanarShadow(&material)) {
            // The delegate is given the shader in use now, which may already be a replacement, not
            // the cached one.
            material.shader = getReplaceShader(material.shader);
        }
    });
}

void MaterialController::RestoreCachedShader() {
    ForEachMaterial([this](Material& material, int i, int j) { material.shader = cachedSlots[i][j].shader; });
    // The cached shader may show the colour again, so the next step writes the hue anew.
    _needUpdateHue = true;
}

void MaterialController::RestoreCachedProperties() {
    ForEachMaterial([this](Material& material, int i, int j) { cachedSlots[i][j].snapshot->Load(material); });
    // The snapshots bring back the cached colours, over which an active hue must be written again.
    _needUpdateHue = true;
}

// Puts one material in every place but the shadow's. Without replaceCache the slots keep the
// earlier materials, so RestoreCachedMaterial can bring them back; with it the new ones are cached
// instead and earlier ones that no renderer uses are destroyed.
void MaterialController::ReplaceMaterial(Handle<Material> material, bool replaceCache) {
    for (const Handle<Renderer> renderer : cachedRenderers) {
        if (renderer) {
            Renderer::Materials materials = renderer->SharedMaterials();
            std::ranges::replace_if(materials, std::not_fn(IsPlanarShadow), material);
            renderer->SetSharedMaterials(std::move(materials));
        }
    }
    if (replaceCache) {
        CacheMaterials(true);
    }
}

void MaterialController::RestoreCachedMaterial() {
    const auto materials = CachedMaterials();
    for (int i = 0; i < std::ssize(materials); ++i) {
        if (const Handle<Renderer> renderer = GetRenderer(i)) {
            renderer->SetSharedMaterials(materials[i]);
        }
    }
}

void MaterialController::CacheOtherRenderers() {
    // Runs once, so the recorded states are those from before the first change made through this
    // controller. The model's own renderers must have been collected by then, or they would be
    // listed as others.
    if (std::exchange(_checkedOtherRenderers, true)) {
        return;
    }
    for (const Handle<Renderer> renderer : Owner()->GetComponents<Renderer>(kWholeModel)) {
        if (std::ranges::count(cachedRenderers, renderer) == 0) {
            otherCachedRenderers.push_back(renderer);
            otherCachedRenderersActiveStates.push_back(renderer->Owner()->IsActiveSelf());
        }
    }
}

void MaterialController::SetActiveAllNotCachedRenderers(bool isActive,
                                                        const std::optional<std::vector<std::string>>& exclusive) {
    CacheOtherRenderers();
    for (const Handle<Renderer> renderer : otherCachedRenderers) {
        // The names are compared with the renderer's, exactly: a list holding only Hair spares the
        // renderers called Hair. Without a list none is spared.
        if (renderer && !(exclusive && std::ranges::count(*exclusive, renderer->Name()) > 0)) {
            renderer->Owner()->SetActive(isActive);
        }
    }
}

// Puts back the states recorded by CacheOtherRenderers, matched by index. The lists are kept, so
// it can be called again, and it does nothing if they were never filled.
void MaterialController::RestoreAllNotCachedRenderersStates() {
    for (std::size_t i = 0; i < std::min(otherCachedRenderers.size(), otherCachedRenderersActiveStates.size()); ++i) {
        if (const Handle<Renderer> renderer = otherCachedRenderers[i]) {
            renderer->Owner()->SetActive(otherCachedRenderersActiveStates[i]);
        }
    }
}

std::uint32_t MaterialController::AddHue(Color hue) {
    // The newest hue goes in front and is the one shown. After adding red and then blue the model
    // is blue; deleting blue by its id brings red back.
    _activeHues.push_front({++_hueID, hue});
    _needUpdateHue = true;
    return _hueID;
}

void MaterialController::DeleteHue(std::uint32_t id) {
    // An id that is not listed removes nothing, though a refresh is still asked for.
    _activeHues.remove_if([id](const MaterialHue& listed) { return listed.id == id; });
    _needUpdateHue = true;
}

void MaterialController::ClearHues() {
    _activeHues.clear();
    _needUpdateHue = true;
}

std::optional<MaterialHue> MaterialController::GetCurActiveHueNode() const {
    return _activeHues.empty() ? std::nullopt : std::optional(_activeHues.front());
}

// Hues are not blended: the front one colours the whole model. With none left, each material gets
// back the colour from its own snapshot.
void MaterialController::RefreshHue() {
    const PropertyId colorId = ShaderPropertyIDs::Standard::COLOR;
    if (!_activeHues.empty()) {
        SetAllMaterialColor(colorId, _activeHues.front().hue);
    } else if (!cachedSlots.empty()) {
        ForEachMaterial(
            [&](Material& material, int i, int j) { material.SetColor(colorId, cachedSlots[i][j].snapshot->color); });
    } else {
        CLogger::LogError("cachedMaterials: is null,gameObject name: " + Name());
    }
}

void MaterialController::InitLODGroup() {
    // Groups anywhere in the model are destroyed at once, before the new one is added, so that it
    // is the only one.
    std::ranges::for_each(Owner()->GetComponents<Engine::DetailGroup>(kWholeModel), Engine::DestroyNow);
    _lodGroup = Owner()->AddComponent<Engine::DetailGroup>();
    // Both levels list the same renderers, so passing from one to the other swaps no mesh;
    // GetCurrentLOD can still tell them apart.
    _lodGroup->levels = {{0.15f, cachedRenderers}, {0.005f, cachedRenderers}};
    _lodGroup->Measure();
}

int MaterialController::GetCurrentLOD() const {
    const Handle<Engine::Camera> rendering = Engine::Camera::Current();
    // The camera that is rendering now comes first, then the main one. Without a camera or a group
    // the level is 0.
    const Handle<Engine::Camera> camera = rendering ? rendering : Engine::Camera::Main();
    return _lodGroup && camera ? _lodGroup->LevelFor(*camera) : 0;
}

void MaterialController::SetParticleSystemSkinnedMeshRendererShape(
    Handle<Engine::ParticleEmitter> particleSystem) const {
    if (!mostComplexSkinnedMeshRenderer || !particleSystem || particleSystem->shape != Engine::EmitterShape::Surface) {
        return;
    }
    const Handle<Engine::Mesh> mesh = mostComplexSkinnedMeshRenderer->mesh;
    // An unreadable mesh is logged and the emitter keeps the surface it had.
    if (!mesh->readable) {
        CLogger::LogWarning(
            fmt::format("Failed to set particle emission shape of type SkinnedMeshRenderer. Because the "
                        "mesh is not readable. ParticleSystem: {}. Mesh: {}.",
                        particleSystem->Name(), mesh->Name()));
        return;
    }
    particleSystem->surface = mostComplexSkinnedMeshRenderer;
}

}  // namespace Torvik::Graphics
