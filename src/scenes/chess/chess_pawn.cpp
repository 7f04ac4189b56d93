/*
 * Builds, moves, draws and releases the chess pawns. A pawn keeps a logical tile, position and
 * facing that change at once, while its scene body catches up over later ticks; each tick then
 * tests the body against the table's sight rectangles, which picks the whole look, the cut look or
 * hiding. The player's variant also moves a fog revealer. The manager owns the pawns by id and
 * passes on ticks and release. Pawns find the board through the shared chess system, so they must
 * cope with it not being inited.
 */
#include "scenes/chess/chess_pawn.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/properties.h"
#include "engine/graphics/shader.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "rendering/material/material_controller.h"
#include "resources/manager/resource_manager.h"
#include "scenes/chess/chess_fog.h"
#include "scenes/chess/chess_system.h"

namespace Torvik::Experimental::Chess {
namespace {

/// The stand under every pawn, from the chess templates of the built-in resources.
constexpr std::string_view kStandTemplate = "Chess/Prefabs/ChessbaseTemp";
constexpr std::string_view kClipShader = "Torvik/Standard/Chess_2PlanesClip";

// The id is made on the first call and reused after that, so no lookup by name is needed each
// tick.
const Engine::PropertyId& PLANES_PARAMS() {
    static const Engine::PropertyId id("_PlanesParams");
    return id;
}

const Engine::PropertyId& CLIP_COLOR() {
    static const Engine::PropertyId id("_ClipColor");
    return id;
}

/// A copy of the template under `parent`, at its origin and unturned.
Engine::Handle<Engine::SceneObject> PlaceUnder(const Engine::SceneObject& original,
                                               const Engine::Handle<Engine::SceneObject>& parent) {
    // Position and rotation are set after parenting, so both are relative to the parent. The scale
    // is left as the clone has it.
    const auto copy = Engine::Clone(original, parent->GetTransform());
    copy->GetTransform()->SetLocalPosition(Engine::Vector3{0.0f});
    copy->GetTransform()->SetLocalRotation(Engine::kIdentityRotation);
    return copy;
}

}  // namespace

// The rectangle lies on the ground plane: its y and height are measured along world z, and the
// height of the position is ignored.
bool ChessUtil::isPosInWorldRect(Engine::Vector3 pos, Engine::Rect worldRect) {
    return pos.x >= worldRect.x && pos.x <= worldRect.x + worldRect.width && pos.z >= worldRect.y &&
           pos.z <= worldRect.y + worldRect.height;
}

// Each axis picks the side whose half of the window holds the pawn; the exact middle counts as
// right or far. For a window at (0, 0), 10 wide and 8 high, a pawn at x 1, z 7 gives (-0.25, 1,
// 8.25, -1): keep what is right of -0.25 and nearer than 8.25.
Engine::Vector4 ChessUtil::GetClipEdgeEffectParam(Engine::Vector3 pos, Engine::Rect worldRect) {
    const bool left = pos.x < worldRect.x + worldRect.width / 2.0f;
    const bool near = pos.z < worldRect.y + worldRect.height / 2.0f;
    return {left ? worldRect.x - 0.25f : worldRect.x + worldRect.width + 0.25f, left ? 1.0f : -1.0f,
            near ? worldRect.y - 0.3f : worldRect.y + worldRect.height + 0.25f, near ? 1.0f : -1.0f};
}

// Tiles are one unit wide with their corner on whole numbers, so tile (2, -1) gives (2.5, 0,
// -0.5).
Engine::Vector3 ChessUtil::IntPosToVector3(PawnTile pos) {
    return {static_cast<float>(pos.x) + 0.5f, 0.0f, static_cast<float>(pos.y) + 0.5f};
}

Engine::Vector3 ChessUtil::MoveDirToVector3(e_PawnMove_Dir dir) {
    switch (dir) {
        case e_PawnMove_Dir::Down:
            return {0.0f, 0.0f, -1.0f};
        case e_PawnMove_Dir::Left:
            return {-1.0f, 0.0f, 0.0f};
        case e_PawnMove_Dir::Right:
            return {1.0f, 0.0f, 0.0f};
        // Up lands here, as does a number cast to the enum that names no direction, so the result
        // is never a zero vector.
        default:
            return {0.0f, 0.0f, 1.0f};
    }
}

Pawn::~Pawn() {
    ReleaseRes();
}

// The body comes first because the stand is parented to it, and the material controller last, once
// the stand is in place.
bool Pawn::Init(std::uint32_t id, const PawnCreateInfo& /*createInfo*/) {
    m_id = id;
    m_body = Engine::Create<Engine::SceneObject>(fmt::format("PawnID_{}", id));
    objTrans = m_body->GetTransform();
    LoadBaseInternal();
    Init_Visible();
    Init_Material();
    return true;
}

void Pawn::LoadBaseInternal() {
    const auto stand = Engine::BuiltIn::Load<Engine::SceneObject>(kStandTemplate);
    if (!stand) {
        Base::LogError("The pawn's stand \"{}\" is missing, so pawn {} stands on nothing", kStandTemplate, m_id);
        return;
    }
    PlaceUnder(*stand, m_body);
}

// A new load replaces the earlier one, whose completion is then ignored. The completion holds only
// a weak reference to the token, which also guards `this`: the destructor drops the token, so a
// late completion never touches a dead pawn.
void Pawn::LoadRes(std::string AssetPath) {
    ReleaseRequest();
    if (!m_body) {
        return;
    }
    m_assetPath = std::move(AssetPath);
    auto wanted = std::make_shared<bool>(true);
    m_loadWanted = wanted;
    // State and token are set before the request, so a completion that runs inside LoadAsync is
    // accepted and its LOADED is not overwritten.
    m_loadState = PawnLoadState::LOADING;
    m_resource = Ilvo::ResourceManager::Instance().LoadAsync(
        m_assetPath, Base::TypeOf<Engine::SceneObject>(),
        [this, wanted = std::weak_ptr<bool>(wanted)](const Ilvo::ResourcePtr& request) {
            if (!wanted.expired()) {
                OnAssetLoaded(request);
            }
        });
    if (!m_resource) {
        m_loadState = PawnLoadState::NONE;
        m_loadWanted.reset();
    }
}

void Pawn::OnAssetLoaded(const Ilvo::ResourcePtr& request) {
    // LOADED means that the request has finished, even when it failed and no model was placed.
    m_loadState = PawnLoadState::LOADED;
    const auto model = request ? request->As<Engine::SceneObject>() : nullptr;
    if (!request || request->hasError() || !model) {
        const bool failed = request && request->hasError();
        Base::LogError("Load Pawn Failed:{} -> {}", request ? request->path() : m_assetPath,
                       failed ? request->error : std::string("it holds no scene object"));
    } else if (m_body) {
        m_Pawnbody = PlaceUnder(*model, m_body);
    }
    // The look returns to Normal with the new controller; if the pawn stands at the window's edge,
    // the next TickVisible sees a change and applies the clipping shader again.
    Init_Material();
}

void Pawn::Init_Visible() {
    isVisible = true;
}

void Pawn::Init_Material() {
    if (_matCtrl) {
        if (m_currentEdgeType == e_EdgeEffectType::Edge) {
            // Must come before the controller is destroyed, since the controller is what remembers
            // the shaders it replaced.
            _matCtrl->RestoreCachedShader();
        }
        Engine::DestroyNow(_matCtrl);
        _matCtrl = nullptr;
    }
    m_currentEdgeType = e_EdgeEffectType::Normal;
    if (m_body) {
        _matCtrl = m_body->AddComponent<Graphics::MaterialController>();
    }
}

void Pawn::Release_Material() {
    if (_matCtrl) {
        _matCtrl->Clear();
    }
    _matCtrl = nullptr;
}

bool Pawn::Tick(float deltaTime) {
    if (!m_body) {
        return true;
    }
    // Position is synced before visibility, so the window test and the clipping planes use where
    // the body is in this tick.
    TickSyncBodyPos(deltaTime);
    TickSyncBodyDir(deltaTime);
    TickVisible();
    return true;
}

bool Pawn::Release() {
    ReleaseRes();
    return true;
}

void Pawn::ReleaseRes() {
    if (m_body) {
        Engine::Destroy(m_body);
    }
    m_body = nullptr;
    objTrans = nullptr;
    m_Pawnbody = nullptr;
    _matCtrl = nullptr;
    ReleaseRequest();
}

void Pawn::ReleaseRequest() {
    // The token goes before the request is released, so a completion fired by the release itself
    // is ignored too.
    m_loadWanted.reset();
    if (m_resource) {
        m_resource->Release();
        m_resource = nullptr;
    }
}

void Pawn::StartTravel(PawnTile pos) {
    m_posInt = pos;
    m_vPos = ChessUtil::IntPosToVector3(pos);
    PosChange = true;
    m_bSyncBodyPos = true;
    m_PawnMoveState = PawnMoveState::MOVE;
}

// Changes only the world position: PosInt keeps the last tile, and a player's revealer follows
// PosInt.
void Pawn::SetPos(Engine::Vector3 pos) {
    m_vPos = pos;
    PosChange = true;
    m_bSyncBodyPos = true;
    m_PawnMoveState = PawnMoveState::MOVE;
}

void Pawn::Move(PawnTile pos, const Base::Action<>& /*callback*/) {
    StartTravel(pos);
}

void Pawn::Move(const std::vector<PawnTile>& /*posArray*/, const Base::Action<>& /*callback*/) {}

// The sync flag stays set after the body is placed; the next tick finds no distance left and ends
// the MOVE state.
void Pawn::Jump(PawnTile pos) {
    StartTravel(pos);
    if (objTrans) {
        objTrans->SetPosition(m_vPos);
    }
}

void Pawn::SetDir(e_PawnMove_Dir dir, bool Immediate) {
    m_vDir = ChessUtil::MoveDirToVector3(dir);
    if (Immediate && objTrans) {
        objTrans->SetRotation(Engine::LookRotation(m_vDir));
    }
}

Engine::Vector3 Pawn::BodyPos() const {
    return objTrans ? objTrans->Position() : m_vPos;
}

Engine::Vector3 Pawn::BodyDir() const {
    return objTrans ? objTrans->Forward() : m_vDir;
}

Engine::Handle<Engine::Transform> Pawn::BodyTrans() const {
    return m_body ? objTrans : nullptr;
}

// With a tick of 0.02 s, a body 5 away steps 0.12, one 1.5 away steps 0.09 and one 0.5 away steps
// 0.06. The glide ends once less than 0.01 remains, without snapping to the target.
void Pawn::TickSyncBodyPos(float deltaTime) {
    if (!m_bSyncBodyPos || !objTrans) {
        return;
    }
    const Engine::Vector3 at = objTrans->Position();
    const float distance = glm::length(m_vPos - at);
    if (distance != 0.0f) {
        // 3 units a second up to a tile away, up to 6 from two tiles on. Every step is written, however short,
        // so that a pawn arrives at any frame rate.
        const float step = deltaTime * 3.0f * std::clamp(distance, 1.0f, 2.0f);
        objTrans->SetPosition(Engine::MoveTowards(at, m_vPos, step));
    }
    if (glm::length(m_vPos - objTrans->Position()) < ChessUtil::FloatError001) {
        m_bSyncBodyPos = false;
        m_PawnMoveState = PawnMoveState::NONE;
    }
}

void Pawn::TickSyncBodyDir(float deltaTime) {
    if (!objTrans) {
        return;
    }
    const Engine::Vector3 forward = objTrans->Forward();
    const Engine::Vector3 turned = Engine::RotateTowards(forward, m_vDir, 15.0f * deltaTime, 0.0f);
    // Dropping the height keeps the body upright. If almost nothing is left, there is no direction
    // to look along, so the rotation stays as it is.
    const Engine::Vector3 flat{turned.x, 0.0f, turned.z};
    if (glm::dot(flat, flat) < 1e-10f) {
        return;
    }
    // Every turn is written, however small, so that a body comes round at any frame rate.
    if (flat != forward) {
        objTrans->SetRotation(Engine::LookRotation(flat));
    }
}

// Rectangles are tried from the inside out. The table ticks before the pawns, so the window is
// this frame's. A hidden pawn is still ticked by the manager, which is how it can reappear.
bool Pawn::TickVisible() {
    const ChessSystem& system = ChessSystem::instance();
    const SightRect* const sight = system.IsInited() ? &system.Foundation().sightRect() : nullptr;
    bool visible = true;
    if (sight != nullptr) {
        const Engine::Vector3 at = BodyPos();
        if (ChessUtil::isPosInWorldRect(at, sight->SightIn)) {
            SetEdgeEffect(e_EdgeEffectType::Normal);
        } else if (ChessUtil::isPosInWorldRect(at, sight->Sight) || ChessUtil::isPosInWorldRect(at, sight->SightOut)) {
            // The look must be switched first, as SetClipEdgeParam ignores the planes in the
            // Normal look. They are sent again each tick because the pawn and the window can both
            // move.
            SetEdgeEffect(e_EdgeEffectType::Edge);
            SetClipEdgeParam(ChessUtil::GetClipEdgeEffectParam(at, sight->Sight),
                             Engine::Color{0.0f, 1.0f, 1.0f, 1.0f});
        } else {
            visible = false;
        }
    }
    // Showing and hiding follow one tick behind.
    if (m_body) {
        m_body->SetActive(isVisible);
    }
    isVisible = visible;
    return true;
}

void Pawn::SetEdgeEffect(e_EdgeEffectType type) {
    if (!_matCtrl || type == m_currentEdgeType) {
        return;
    }
    if (type == e_EdgeEffectType::Edge) {
        if (const auto shader = Engine::Shader::Find(kClipShader)) {
            _matCtrl->ReplaceShader(shader);
        } else {
            Base::LogError("The shader \"{}\" is missing, so pawn {} is drawn uncut", kClipShader, m_id);
        }
    } else {
        _matCtrl->RestoreCachedShader();
    }
    // Recorded even when the shader was not found, so the error is logged once per change to Edge
    // and not every tick.
    m_currentEdgeType = type;
}

void Pawn::SetClipEdgeParam(Engine::Vector4 clipPlaneParams, Engine::Color color) {
    if (!_matCtrl || m_currentEdgeType != e_EdgeEffectType::Edge) {
        return;
    }
    _matCtrl->SetAllMaterialVector(PLANES_PARAMS(), clipPlaneParams);
    _matCtrl->SetAllMaterialColor(CLIP_COLOR(), color);
}

bool PlayerPawn::Init(std::uint32_t id, const PawnCreateInfo& createInfo) {
    Pawn::Init(id, createInfo);
    if (ChessSystem& system = ChessSystem::instance(); system.IsInited()) {
        m_fogRevealer = system.FogManager().AddRevealer(PosInt(), 1);
        // Revealers are pooled, so the pointer alone does not prove ownership. If this one was
        // taken as request 7 and carries 8 at release, it serves someone else and is left alone.
        m_revealerSeq = m_fogRevealer->usingSeq;
    } else {
        Base::LogDebug("Player pawn {} has no fog of war to reveal", id);
    }
    return true;
}

bool PlayerPawn::Tick(float deltaTime) {
    Pawn::Tick(deltaTime);
    if (m_fogRevealer) {
        // The fog ticks before the pawns in ChessSystem::Tick, so a new tile reaches the fog's
        // tick one frame later.
        m_fogRevealer->SetPosition(PosInt());
    }
    return true;
}

bool PlayerPawn::Release() {
    // A fog released first has taken the revealer back already, and may have handed it to someone else since.
    if (m_fogRevealer && m_fogRevealer->usingSeq == m_revealerSeq) {
        m_fogRevealer->SetValid(false);
    }
    m_fogRevealer = nullptr;
    return Pawn::Release();
}

PawnManager::~PawnManager() {
    Release();
}

void PawnManager::Init(std::int32_t boardSizeX, std::int32_t boardSizeY) {
    Release();
    const auto root = Engine::Create<Engine::SceneObject>("PawnManager");
    root->KeepAcrossScenes();
    m_Root = root->GetTransform();
    // Numbering restarts, so an id kept from before this Init may name a different pawn
    // afterwards.
    m_PawnID = 0;
    m_pawns.clear();
    m_BoardSizeX = boardSizeX;
    m_BoardSizeY = boardSizeY;
    m_inUse = true;
}

std::uint32_t PawnManager::CreatePawn(std::uint32_t /*templateID*/, e_PawnType type) {
    if (!m_inUse) {
        Base::LogWarning("PawnManager.CreatePawn: the manager is not in use; Init it first");
        return 0;
    }
    // Incremented before use, so the first pawn gets 1 and 0 stays free to mean failure.
    const std::uint32_t id = ++m_PawnID;
    std::shared_ptr<Pawn> pawn;
    if (type == e_PawnType::PLAYER) {
        // A second player pawn takes over this pointer; the earlier one stays in the map and is
        // still ticked.
        m_playerPawn = std::make_shared<PlayerPawn>();
        pawn = m_playerPawn;
    } else {
        pawn = std::make_shared<Pawn>();
    }
    pawn->Init(id, PawnCreateInfo{});
    m_pawns.emplace(id, pawn);
    return id;
}

bool PawnManager::GetPawn(std::uint32_t ID, std::shared_ptr<Pawn>& outpawn) const {
    const auto found = m_pawns.find(ID);
    outpawn = found == m_pawns.end() ? nullptr : found->second;
    return outpawn != nullptr;
}

bool PawnManager::Tick(float deltaTime) {
    if (!m_inUse) {
        return true;
    }
    // A pawn's tick must not lead to this manager's Release, which would clear the map under the
    // loop.
    for (const auto& [id, pawn] : m_pawns) {
        pawn->Tick(deltaTime);
    }
    return true;
}

// Can be called repeatedly; Init and the destructor both rely on that. Pawns are released
// explicitly because callers may still share them through GetPawn: such a pawn lives on without a
// body, and its Tick does nothing.
void PawnManager::Release() {
    for (const auto& [id, pawn] : m_pawns) {
        pawn->Release();
    }
    m_pawns.clear();
    m_playerPawn = nullptr;
    if (m_Root) {
        Engine::Destroy(m_Root->Owner());
    }
    m_Root = nullptr;
    m_inUse = false;
}

}  // namespace Torvik::Experimental::Chess
