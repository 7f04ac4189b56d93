/*
 * Builds the flat board mesh and its frame, glides a table and its view window over them, and
 * keeps a map of blocked tiles that can be turned into a texture. The board draws with its own
 * material copy, which is the meeting point of the parts: `SetStaticMapTexture` puts a tile map
 * into it, and each completed `Tick` of the foundation writes the window's far corner there,
 * reaching it through `ChessSystem`. Call `Init` before the other steps, and build the board
 * before giving it a texture. Whatever is created here is destroyed by the matching clear or
 * release method, except the board's root.
 */
#include "scenes/chess/checker_board.h"

#include <cmath>

#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/cloning.h"
#include "engine/ui/events.h"
#include "scenes/chess/chess_system.h"

namespace Torvik::Experimental::Chess {

using Engine::Handle;
using Engine::Material;
using Engine::Mesh;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

constexpr std::string_view kCheckerMaterialPath = "Chess/Board/CheckerMaterial";
constexpr std::string_view kBorderMaterialPath = "Chess/Border/BorderMaterial";

// The id is made on the first call and reused afterwards, so no engine call runs during static
// initialisation. The two below work the same way.
const Engine::PropertyId& BlockMaskId() {
    static const Engine::PropertyId id("_BlockMask");
    return id;
}
const Engine::PropertyId& CheckerPosXId() {
    static const Engine::PropertyId id("_CheckerPosX");
    return id;
}
const Engine::PropertyId& CheckerPosYId() {
    static const Engine::PropertyId id("_CheckerPosY");
    return id;
}

/// A root object of the active scene, kept across scene loads.
Handle<SceneObject> KeptRoot(std::string name) {
    const auto object = Engine::Create<SceneObject>(std::move(name));
    object->KeepAcrossScenes();
    return object;
}

/// A dormant object drawing `mesh` with `material`.
Handle<SceneObject> MeshObject(std::string name, Handle<Mesh> mesh, Handle<Material> material) {
    const auto object = Engine::Create<SceneObject>(std::move(name), nullptr);
    const auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->mesh = mesh;
    // The material is shared rather than copied, because `CheckerBoard` goes on writing to the
    // handle it passed in.
    renderer->SetSharedMaterial(material);
    return object;
}

/// Destroys the object, with the mesh that it draws, which nobody else uses.
void DestroyMeshObject(Handle<SceneObject>& object) {
    if (object) {
        // The mesh is reached through the renderer, so it has to go before the object does.
        if (const auto renderer = object->GetComponent<Engine::MeshRenderer>(); renderer && renderer->mesh) {
            Engine::Destroy(renderer->mesh);
        }
        Engine::Destroy(object);
    }
    // Clearing the caller's handle makes a second call do nothing.
    object = nullptr;
}

// Returns a copy so that the mask and window values set for one board stay out of the loaded
// asset. The caller owns the copy and must destroy it; null means that the asset is missing.
Handle<Material> CopyOf(std::string_view path) {
    const auto material = Engine::BuiltIn::Load<Material>(path);
    if (!material) {
        Base::LogError("The chess board's material \"{}\" is missing, so that part of the board is not drawn", path);
        return nullptr;
    }
    return material->Copy();
}

}  // namespace

// Board and frame

Handle<SceneObject> CheckerBoardUtil::CreateCheckerBoard(int x, int y, Handle<Material> material) {
    return MeshObject("ChessBoard", CreateboardMesh(x, y), material);
}

Handle<SceneObject> CheckerBoardUtil::CreateCheckerBorder(int x, int y, float size, Handle<Material> material) {
    return MeshObject("ChessBoardBorder", CreateBorderMesh(x, y, size), material);
}

Handle<Mesh> CheckerBoardUtil::CreateboardMesh(int x, int y) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    Engine::MeshData data;
    data.positions = {{0.0f, 0.0f, 0.0f}, {fx, 0.0f, 0.0f}, {0.0f, 0.0f, fy}, {fx, 0.0f, fy}};
    data.normals.assign(4, Engine::kUp);
    // The coordinates span 0 to 1 whatever the size, so a map texture with one texel per tile
    // lines up with the board: with 10 tiles across, each takes 0.1 of u.
    data.uvs[0] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    // Two triangles share the diagonal between corners 2 and 1. Both are wound the same way,
    // matching the upward normals; reversing one would turn it face down.
    data.subMeshes = {{2, 1, 0, 2, 3, 1}};
    return Engine::Create<Mesh>(std::move(data));
}

Handle<Mesh> CheckerBoardUtil::CreateBorderMesh(int x, int y, float s) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    Engine::MeshData data;
    // Corners 0 to 3 are the board's edge and 4 to 7 the outer rectangle in the same order, so
    // corner i + 4 lies diagonally outside corner i. A 10 x 6 board with `s` 0.2 gets outer
    // corners from (-0.2, -0.2) to (10.2, 6.2).
    data.positions = {{0.0f, 0.0f, 0.0f}, {fx, 0.0f, 0.0f},   {0.0f, 0.0f, fy},   {fx, 0.0f, fy},
                      {-s, 0.0f, -s},     {fx + s, 0.0f, -s}, {-s, 0.0f, fy + s}, {fx + s, 0.0f, fy + s}};
    data.normals.assign(8, Engine::kUp);
    // Two triangles per side, in the order low x, high z, high x, low z, all wound like the
    // board's quad.
    data.subMeshes = {{0, 4, 2, 4, 6, 2, 2, 6, 3, 6, 7, 3, 3, 7, 1, 7, 5, 1, 1, 5, 0, 0, 5, 4}};
    return Engine::Create<Mesh>(std::move(data));
}

void CheckerBoard::Init() {
    m_Root = KeptRoot("CheckerBoardRoot");
}

// Overwrites the handles of the previous board without destroying what they held, so call
// `ClearBoard` before building again.
void CheckerBoard::CreateCheckerBoard(const CheckerBoardCreateInfo& info) {
    const Handle<Engine::Transform> root = m_Root ? m_Root->GetTransform() : nullptr;
    m_material = CopyOf(kCheckerMaterialPath);
    if (m_material) {
        m_CheckerBoardObject = CheckerBoardUtil::CreateCheckerBoard(info.X, info.Y, m_material);
        m_CheckerBoardObject->GetTransform()->SetParent(root, false);
    }
    if (const auto border = CopyOf(kBorderMaterialPath)) {
        m_borderMaterial = border;
        m_CheckerBoardBorderObject = CheckerBoardUtil::CreateCheckerBorder(info.X, info.Y, info.BorderSize, border);
        m_CheckerBoardBorderObject->GetTransform()->SetParent(root, false);
    }
}

// Without a board material the texture is dropped, not remembered, so call this after
// `CreateCheckerBoard`.
void CheckerBoard::SetStaticMapTexture(Handle<Engine::Texture> tex) {
    if (m_material) {
        m_material->SetTexture(BlockMaskId(), tex);
    }
}

void CheckerBoard::ClearBoard() {
    DestroyMeshObject(m_CheckerBoardObject);
    DestroyMeshObject(m_CheckerBoardBorderObject);
    // The materials go after the objects that draw with them. Looping over pointers to the members
    // lets the members themselves be nulled.
    for (Handle<Material>* material : {&m_material, &m_borderMaterial}) {
        if (*material) {
            Engine::Destroy(*material);
        }
        *material = nullptr;
    }
}

// Table

void CheckerBoardFoundation::Init(const CheckerBoardCreateInfo& info) {
    m_sizeX = info.X;
    m_sizeY = info.Y;
    m_Root = KeptRoot("CheckerBoardFoundation")->GetTransform();
    if (const auto table = Engine::BuiltIn::Load<SceneObject>(kTablePath)) {
        m_Foundation = Engine::Clone(*table, m_Root);
    } else {
        Base::LogError("The chess table \"{}\" is missing, so the board stands on nothing", kTablePath);
    }
    m_Target = KeptRoot("FoundationMoveTarget")->GetTransform();
    // The table moves only if the board exceeds the 9 x 6 window in some direction: 10 x 6 and 9 x
    // 7 can move, 9 x 6 cannot.
    m_CanMove = info.X >= 10 || info.Y > 6;
}

bool CheckerBoardFoundation::Tick(float deltaTime) {
    if (!m_Root || !m_Target) {
        return true;
    }
    // A NaN step could get into the position and `m_velocity`, and would then carry over into
    // later frames.
    if (!std::isfinite(deltaTime)) {
        Base::LogError("CheckerBoardFoundation.Tick: the frame time {} is not a finite number; the table stays put",
                       deltaTime);
        return true;
    }
    // Runs before the input, so the first drag starts from where the bind target is now. After
    // that the flag keeps the goal free until `ResetToTarget`.
    if (!hasVaildMoveInput && BindTarget) {
        m_Target->SetPosition(BindTarget->Position());
    }
    TickInput(deltaTime);
    // The limited position is written back to the goal, so dragging past the edge builds up no
    // excess and dragging back takes effect at once.
    m_Target->SetPosition(AdjustPosInRect(m_Target->Position()));
    // `m_velocity` is the smoothing's memory between frames and must not be reset or shared while
    // the table glides.
    const Vector3 position =
        Engine::SmoothDamp(m_Root->Position(), m_Target->Position(), m_velocity, m_smoothTime, deltaTime);
    m_Root->SetPosition(position);
    m_sightRect = SightAt(position.x, position.z);
    if (const auto material = ChessSystem::instance().Board().sharedCheckerMaterial()) {
        // The shader gets the window's far corner, not the root: a root at x = 1 gives 10.
        material->SetFloat(CheckerPosXId(), position.x + BoardFoundationRealModelSizeX);
        material->SetFloat(CheckerPosYId(), position.z + BoardFoundationRealModelSizeY);
    }
    return true;
}

void CheckerBoardFoundation::TickInput(float deltaTime) {
    // The check is made only here; `TickTouchInput` and `TickMouseInput` move the goal whatever
    // `m_CanMove` says when called directly.
    if (m_CanMove) {
        TickTouchInput(deltaTime);
    }
}

void CheckerBoardFoundation::Drag(Engine::Vector2 position, float deltaTime) {
    // The step is scaled by the frame's length as well as by the pixels moved.
    const float dx = position.x - m_lastMousePos.x;
    const float dy = position.y - m_lastMousePos.y;
    // The goal moves against the pointer, and screen y becomes world z. With sensitivity 1, 30
    // pixels to the right in a 0.02 s frame shift the goal by -0.6 in x.
    m_Target->SetPosition(m_Target->Position() +
                          Vector3(-m_mouseSensitivity * dx * deltaTime, 0.0f, -m_mouseSensitivity * dy * deltaTime));
    m_lastMousePos = Vector3(position, 0.0f);
    hasVaildMoveInput = true;
}

bool CheckerBoardFoundation::TickTouchInput(float deltaTime) {
    const auto touches = Engine::Input::Touches();
    // A second finger ends the drag, and lifting it does not resume it: the remaining finger has
    // to be put down again.
    if (touches.size() != 1) {
        VaildTouchFingerID = kNoFinger;
        return false;
    }
    const Engine::Touch& touch = touches[0];
    if (touch.phase == Engine::TouchPhase::Began) {
        VaildTouchFingerID = touch.finger;
        m_lastMousePos = Vector3(touch.position, 0.0f);
    }
    // Has to follow the `Began` step, so that a touch starting on the interface is taken and
    // dropped in the same frame. A drag that slides onto the interface ends too.
    if (Engine::Ui::IsPointerOverUi(touch.finger) || touch.phase == Engine::TouchPhase::Ended ||
        touch.phase == Engine::TouchPhase::Cancelled) {
        VaildTouchFingerID = kNoFinger;
    }
    // A finger held still is no drag: resting it on the board leaves the goal with the bind target.
    if (touch.finger == VaildTouchFingerID && m_Target && touch.phase == Engine::TouchPhase::Moved) {
        Drag(touch.position, deltaTime);
        return true;
    }
    return false;
}

bool CheckerBoardFoundation::TickMouseInput(float deltaTime) {
    using Engine::MouseButton;
    // Whether the press counts is decided once, when the button goes down: one that starts on the
    // interface stays ignored until release, even if the pointer leaves it.
    if (Engine::Input::WasPressed(MouseButton::Left)) {
        m_isVaildMouse = !Engine::Ui::IsPointerOverUi(Engine::Input::kMouseFinger);
        m_lastMousePos = Vector3(Engine::Input::MousePosition(), 0.0f);
    }
    if (!Engine::Input::IsHeld(MouseButton::Left)) {
        m_isVaildMouse = true;
        return false;
    }
    if (!m_isVaildMouse || !m_Target) {
        return false;
    }
    Drag(Engine::Input::MousePosition(), deltaTime);
    return true;
}

Vector3 CheckerBoardFoundation::AdjustPosInRect(Vector3 goalPos) const {
    // Not std::clamp: a board smaller than the window has its upper bound below the lower one, and takes it.
    const auto limit = [](float value, float upper) {
        value = value < 0.0f ? 0.0f : value;
        return value > upper ? upper : value;
    };
    // A 10 x 6 board leaves x between 0 and 1 and z at 0, so a goal of (4, 0, -2) becomes (1, 0,
    // 0). A board 8 wide gives x = -1, where the window's far edge meets the board's.
    return {limit(goalPos.x, static_cast<float>(m_sizeX) - BoardFoundationRealModelSizeX), 0.0f,
            limit(goalPos.z, static_cast<float>(m_sizeY) - BoardFoundationRealModelSizeY)};
}

SightRect CheckerBoardFoundation::SightAt(float x, float z) {
    // The three rectangles are nested. For a root at the origin the inner one covers x 1 to 8.8
    // and z 1 to 5.8, the middle one 0 to 9 and 0 to 6, the outer one -1 to 10 and -1 to 7.
    return {.SightIn = {x + 1.0f, z + 1.0f, 7.8f, 4.8f},
            .Sight = {x, z, BoardFoundationRealModelSizeX, BoardFoundationRealModelSizeY},
            .SightOut = {x - 1.0f, z - 1.0f, 11.0f, 8.0f}};
}

SightRect CheckerBoardFoundation::GetWorldSightRect() const {
    if (!m_Root) {
        return SightAt(0.0f, 0.0f);
    }
    // Read from the root at the time of the call, whereas `sightRect` returns what the last
    // completed `Tick` stored.
    const Vector3 position = m_Root->Position();
    return SightAt(position.x, position.z);
}

void CheckerBoardFoundation::DrawDebugGizmo() const {
    if (m_Target) {
        Engine::DebugDraw::Draw(Engine::DebugDraw::WireSphere(m_Target->Position(), 1.0f));
    }
}

// Both roots are kept across scene loads, so they are destroyed explicitly, through the objects
// that own the transforms. `BindTarget` is left as it is.
void CheckerBoardFoundation::ClearFoundation() {
    if (m_Foundation) {
        Engine::Destroy(m_Foundation);
    }
    if (m_Root) {
        Engine::Destroy(m_Root->Owner());
    }
    if (m_Target) {
        Engine::Destroy(m_Target->Owner());
    }
    m_Foundation = nullptr;
    m_Root = nullptr;
    m_Target = nullptr;
    VaildTouchFingerID = kNoFinger;
}

// Map

void ChessMapData::Init(std::int32_t width, std::int32_t height, Tiles tiles) {
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and match an empty
    // list. Negative sizes are refused first, since -2 x -3 would accept six tiles.
    if (width < 0 || height < 0 ||
        static_cast<std::int64_t>(tiles.size()) != static_cast<std::int64_t>(width) * height) {
        return;
    }
    m_Width = width;
    m_Height = height;
    m_Tiles = std::move(tiles);
}

bool ChessMapData::TryGetTile(std::int32_t u, std::int32_t v, bool& tile) const {
    // `Inside` must come first, because `TileIndex` is valid only for tiles within the map.
    tile = Inside(u, v) && m_Tiles[TileIndex(u, v)] != 0;
    return Inside(u, v);
}

void ChessMapData::SetTile(std::int32_t u, std::int32_t v, bool value) {
    if (!Inside(u, v)) {
        Base::LogWarning("Failed to Set TileData, x:{},y:{}", u, v);
        return;
    }
    m_Tiles[TileIndex(u, v)] = value ? 1 : 0;
}

Handle<Engine::Texture> ChessMapData::GetChessMapTexture() {
    if (m_ChessMapTexture) {
        return m_ChessMapTexture;
    }
    if (m_Width <= 0 || m_Height <= 0) {
        Base::LogError("An empty chess map ({} x {}) has no texture", m_Width, m_Height);
        return nullptr;
    }
    const auto texture = Engine::Create<Engine::Texture>(m_Width, m_Height, Engine::PixelFormat::Rgb8);
    texture->mipmaps = true;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 3, 0);
    // Relies on there being exactly width x height tiles, so users of `GetAllTiles` may change
    // values but not the length.
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        // Three bytes a pixel, of which only red is written. On a map 10 wide, tile (3, 2) has
        // index 23 and its red byte is at 69.
        rows[i * 3] = m_Tiles[i] != 0 ? 0 : 255;
    }
    texture->Write(0, 0, m_Width, m_Height, rows);
    m_ChessMapTexture = texture;
    return m_ChessMapTexture;
}

// Also run by the destructor, so it must stay harmless when repeated. The map owns the texture it
// handed out, so a material still showing it needs another one.
void ChessMapData::Release() {
    m_Tiles.clear();
    m_Width = 0;
    m_Height = 0;
    if (m_ChessMapTexture) {
        Engine::Destroy(m_ChessMapTexture);
    }
    m_ChessMapTexture = nullptr;
}

}  // namespace Torvik::Experimental::Chess
