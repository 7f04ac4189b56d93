/*
 * Shows a described picture on one face of a die and keeps count of the assets it borrowed for
 * that. Applying a description first gives back the old picture's references, then loads the new
 * maps into a property block, and last hands the block to the renderer. `_loaded` records the
 * paths actually taken, so that giving back never depends on the description, which scripts can
 * edit meanwhile. Separately, each update recomputes the outward rotation and turns the opening
 * effect to it. The rest supplies shared region pictures and passes on icon clicks.
 */
#include "scenes/dice/dice_face.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "resources/manager/resource_manager.h"

namespace Gameplay::Character::Dice {
namespace {

using Engine::Color;
using Engine::Handle;
using Engine::PropertyId;
using Engine::Vector3;

const PropertyId& MetallicGlossMapId() {
    static const PropertyId id("_MetallicGlossMap");
    return id;
}
const PropertyId& BumpMapId() {
    static const PropertyId id("_BumpMap");
    return id;
}
const PropertyId& MetallicId() {
    static const PropertyId id("_Metallic");
    return id;
}
const PropertyId& GlossinessId() {
    static const PropertyId id("_Glossiness");
    return id;
}

Ilvo::ResourceManager& Resources() {
    return Ilvo::ResourceManager::Instance();
}

/// Gives back the reference held under `path`, and forgets it.
void Unload(std::string& path) {
    // Clearing the path makes a second call do nothing, so one reference is given back once.
    if (!path.empty()) {
        Resources().UnloadAsset(path);
        path.clear();
    }
}

/// The picture of a region's faces: "dice_head_" + the region's two letters + a map's letter.
DiceFaceInfoPtr RegionFace(std::string_view region, Color color, std::string_view openSFXPath) {
    constexpr std::string_view kFolder = "Assets/InBundle/UI/UIModel/Models/dice/HeroHead/";
    // For region "cb" and kind 'd' the file name is "dice_head_cb_d.tga".
    const auto map = [&](char kind) { return fmt::format("{}dice_head_{}_{}.tga", kFolder, region, kind); };
    auto info = std::make_shared<DiceFaceInfo>();
    // The default is true, which would request the .tga as a sprite instead of a texture.
    info->isAlbedoSprite = false;
    info->albedoPath = map('d');
    info->normalMapPath = map('n');
    info->metallicSmoothnessPath = map('m');
    info->color = color;
    info->metallic = 1.0f;
    info->smoothness = 0.996f;
    info->openSFXPath = std::string(openSFXPath);
    return info;
}

}  // namespace

void DiceFace::OnCreate() {
    CheckRenderer();
    // Gives `worldLookRotation` a real value before the first update.
    UpdateLookRotation();
}

void DiceFace::Update() {
    UpdateLookRotation();
}

void DiceFace::UpdateLookRotation() {
    const Engine::Transform& transform = *GetTransform();
    worldLookRotation =
        Engine::LookRotation(transform.DirectionToWorld(_forwardVec), transform.DirectionToWorld(_upVec));
    // The effect hangs below the face, so its world rotation is set anew each frame to look along
    // `_forwardVec`, whatever the face's own axes are.
    if (_openSFX) {
        _openSFX->GetTransform()->SetRotation(worldLookRotation);
    }
}

void DiceFace::CheckRenderer() {
    if (!_renderer) {
        _renderer = Owner()->GetComponent<Engine::MeshRenderer>();
    }
    // Made even without a renderer, because `SetDiceFaceInfo` and `LoadMap` write to the block
    // unconditionally.
    if (!_block) {
        _block = std::make_shared<Engine::PropertyBlock>();
    }
}

// Taken by value: a caller may pass `CurrentInfo()`, a reference to the very member that the
// release sets to null.
void DiceFace::SetDiceFaceInfo(DiceFaceInfoPtr faceInfo) {
    if (!faceInfo) {
        return;
    }
    CheckRenderer();
    ReleaseCurDiceFaceInfo(faceInfo);
    // Set before anything is loaded: the release returns early without a current description, and
    // would then leave the references in `_loaded` held.
    _curInfo = faceInfo;
    // From the material's own values: what the picture does not set stays as the die has it.
    if (_renderer) {
        _renderer->SetBlock(nullptr);
        _renderer->GetBlock(*_block);
    } else {
        _block->Clear();
    }
    const DiceFaceInfo& info = *faceInfo;
    LoadMap(info.albedoPath, info.isAlbedoSprite, Engine::MainTextureId(), _loaded.albedo);
    LoadMap(info.metallicSmoothnessPath, false, MetallicGlossMapId(), _loaded.metallicSmoothness);
    LoadMap(info.normalMapPath, false, BumpMapId(), _loaded.normalMap);
    // Still filled here only when the release kept the effect because its path is unchanged; the
    // existing instance is then reused.
    if (_loaded.openSFX.empty() && !info.openSFXPath.empty()) {
        LoadOpenSFX(info.openSFXPath);
    }
    // Unlike a map with an empty path, these three always override the material: a description
    // left at its defaults sets metallic and smoothness to 0.
    _block->SetColor(Engine::MainColorId(), info.color);
    _block->SetFloat(MetallicId(), info.metallic);
    _block->SetFloat(GlossinessId(), info.smoothness);
    if (_renderer) {
        _renderer->SetBlock(_block.get());
    }
}

void DiceFace::LoadMap(const std::string& path, bool asSprite, PropertyId property, std::string& loaded) {
    if (path.empty()) {
        return;
    }
    const auto& type = asSprite ? Base::TypeOf<Engine::Sprite>() : Base::TypeOf<Engine::Texture>();
    const Ilvo::ResourcePtr resource = Resources().Load(path, type);
    if (!resource) {
        return;
    }
    // Recorded before the type is checked, since the load has already taken a reference; an asset
    // of the wrong kind must be given back too.
    loaded = path;
    Handle<Engine::Texture> texture;
    if (asSprite) {
        if (const auto sprite = resource->As<Engine::Sprite>()) {
            texture = sprite->texture;
        }
    } else {
        texture = resource->As<Engine::Texture>();
    }
    if (!texture) {
        Base::LogWarning("DiceFace {}: \"{}\" is no {}", Owner()->Name(), path, asSprite ? "sprite" : "texture");
        return;
    }
    _block->SetTexture(property, texture);
}

void DiceFace::LoadOpenSFX(const std::string& path) {
    const Ilvo::ResourcePtr resource = Resources().Load(path, Base::TypeOf<Engine::SceneObject>());
    if (!resource) {
        return;
    }
    _loaded.openSFX = path;
    const auto effect = resource->As<Engine::SceneObject>();
    if (!effect) {
        Base::LogWarning("DiceFace {}: \"{}\" is no object template", Owner()->Name(), path);
        return;
    }
    _openSFX = Engine::Clone(*effect, GetTransform(), false);
    _openSFX->GetTransform()->SetLocalScale(Vector3(0.01f));
    // Stays hidden until `PlayFaceOpenSFX(true)`.
    _openSFX->SetActive(false);
}

void DiceFace::ReleaseCurDiceFaceInfo(const DiceFaceInfoPtr& newInfo) {
    // Also makes a repeated call harmless, as when both `OnQuit` and `OnDestroy` come here.
    if (!_curInfo) {
        return;
    }
    // Compared with the loaded path, not with `_curInfo`, which may be the same object as
    // `newInfo`. If a script changes its path from A to B and applies it again, the description
    // would equal itself, while the loaded A still differs from B.
    if (!newInfo || newInfo->openSFXPath != _loaded.openSFX) {
        if (!_loaded.openSFX.empty()) {
            // The instance goes before the reference to the template it was cloned from.
            Engine::DestroyNow(_openSFX);
            _openSFX = nullptr;
        }
        Unload(_loaded.openSFX);
    }
    Unload(_loaded.albedo);
    Unload(_loaded.normalMap);
    Unload(_loaded.metallicSmoothness);
    _curInfo = nullptr;
}

void DiceFace::PlayFaceOpenSFX(bool isPlay) {
    if (_openSFX) {
        _openSFX->SetActive(isPlay);
    }
}

std::pair<Vector3, Vector3> DiceFace::CalculateVectors() const {
    // Looked up without being stored, so this also works before `OnCreate` has run.
    const auto renderer = _renderer ? _renderer : Owner()->GetComponent<Engine::MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->Data().positions.empty()) {
        return {};
    }
    const Engine::MeshData& data = renderer->mesh->Data();
    const Vector3 normal = data.normals.empty() ? Vector3{} : data.normals.front();
    const Engine::Vector4 tangent = data.tangents.empty() ? Engine::Vector4{} : data.tangents.front();
    // The tangent's w, by convention 1 or -1, gives the bitangent its side. Normal (0, 0, 1) and
    // tangent (1, 0, 0) with w = -1 cross to (0, 1, 0), which becomes (0, -1, 0). Without tangents
    // the second vector is zero.
    return {normal, glm::cross(normal, Vector3(tangent)) * tangent.w};
}

DebugLines DiceFace::SelectionLines() const {
    const Engine::Transform& transform = *GetTransform();
    const Vector3 from = transform.Position();
    // Normalized first, so a `_forwardVec` of length 5 still draws a line of 2 units.
    return {
        {from, from + Engine::Normalized(transform.DirectionToWorld(_forwardVec)) * 2.0f, {0.0f, 0.0f, 1.0f, 1.0f}},
        {from, from + Engine::Normalized(transform.DirectionToWorld(_upVec)) * 2.0f, {0.0f, 1.0f, 0.0f, 1.0f}},
    };
}

const DiceFaceInfoPtr& DiceControllerUtility::REGION_CITY_FACE_INFO() {
    // Built on the first call. The tint is a value of its own, so changing `COLOR_CITY` does not
    // alter this face; the other three regions work the same way.
    static const DiceFaceInfoPtr info = RegionFace("cb", {0.0f, 0.5f, 1.0f, 1.0f}, FACE_OPEN_SFX_PATH_CITY);
    return info;
}

const DiceFaceInfoPtr& DiceControllerUtility::REGION_TRIBE_FACE_INFO() {
    static const DiceFaceInfoPtr info = RegionFace("mh", {1.0f, 0.3f, 0.0f, 1.0f}, FACE_OPEN_SFX_PATH_TRIBE);
    return info;
}

const DiceFaceInfoPtr& DiceControllerUtility::REGION_NATURAL_FACE_INFO() {
    static const DiceFaceInfoPtr info = RegionFace("cl", {0.0f, 0.7f, 0.1f, 1.0f}, FACE_OPEN_SFX_PATH_NATURAL);
    return info;
}

const DiceFaceInfoPtr& DiceControllerUtility::REGION_DARK_FACE_INFO() {
    static const DiceFaceInfoPtr info = RegionFace("yn", {0.6f, 0.2f, 0.7f, 1.0f}, FACE_OPEN_SFX_PATH_DARK);
    return info;
}

// Hands out the list itself, so what one caller adds stays for all later ones.
std::vector<DiceFaceInfoPtr>& DiceControllerUtility::TEST_DICE_FACE_INFO() {
    static std::vector<DiceFaceInfoPtr> infos;
    return infos;
}

void HeroIconViewer::OnCreate() {
    if (const auto button = Owner()->GetComponent<Engine::Ui::Button>()) {
        button->onClick += {this, &HeroIconViewer::Clicked};
    }
}

// Removes the same object and method pair that `OnCreate` added; otherwise the button could call a
// viewer that is gone.
void HeroIconViewer::OnDestroy() {
    if (const auto button = Owner()->GetComponent<Engine::Ui::Button>()) {
        button->onClick -= {this, &HeroIconViewer::Clicked};
    }
}

void HeroIconViewer::Clicked() {
    if (onClick) {
        // Passing itself lets one handler serve several icons and tell which was clicked.
        onClick(Handle<HeroIconViewer>(this));
    }
}

}  // namespace Gameplay::Character::Dice
