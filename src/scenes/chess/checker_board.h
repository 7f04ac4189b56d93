#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/maths/maths.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Experimental::Chess {

/// What a chess board is built from. Tile (u, v) covers world x in [u, u + 1] and z in [v, v + 1] on the plane y = 0.
struct CheckerBoardCreateInfo {
    /// Board width in tiles.
    std::int32_t X = 10;
    /// Board depth in tiles.
    std::int32_t Y = 6;
    /// Width of the frame around the board, in world units.
    float BorderSize = 0.2f;
    /// Kept for the scripts that fill it in; the board's look comes from its built-in material.
    std::string MaterialPath;
};

/// The meshes and objects of a board and its frame.
struct CheckerBoardUtil {
    /// "ChessBoard": the board's mesh drawn with `material`. Dormant until the caller places it.
    static Engine::Handle<Engine::SceneObject> CreateCheckerBoard(int x, int y,
                                                                  Engine::Handle<Engine::Material> material);
    /// "ChessBoardBorder": a frame `size` wide around the board, drawn with `material`.
    static Engine::Handle<Engine::SceneObject> CreateCheckerBorder(int x, int y, float size,
                                                                   Engine::Handle<Engine::Material> material);
    /// One upward-facing quad over [0, x] x [0, y], its texture coordinates running over the whole board.
    static Engine::Handle<Engine::Mesh> CreateboardMesh(int x, int y);
    /// The ring between the board's edge and a rectangle `s` further out on every side.
    static Engine::Handle<Engine::Mesh> CreateBorderMesh(int x, int y, float s);
};

/// The tiled board and its frame, under the root object "CheckerBoardRoot". The root outlives `ClearBoard`, so a board
/// built again finds it; it is kept across scene loads. Main thread only.
class CheckerBoard final : public Base::Object {
public:
    /// Creates the root object.
    void Init();
    /// Builds the board and the frame from copies of their built-in materials. A material that does not load is
    /// logged, and its part is left out.
    void CreateCheckerBoard(const CheckerBoardCreateInfo& info);
    /// The board material's "_BlockMask": the map of blocked tiles.
    void SetStaticMapTexture(Engine::Handle<Engine::Texture> tex);
    /// Forgets the material and destroys the board and the frame; the root stays.
    void ClearBoard();
    void Release() { ClearBoard(); }
    void Tick(float /*deltaTime*/) {}

    [[nodiscard]] Engine::Handle<Engine::Material> sharedCheckerMaterial() const { return m_material; }
    [[nodiscard]] Engine::Handle<Engine::SceneObject> Root() const { return m_Root; }
    [[nodiscard]] Engine::Handle<Engine::SceneObject> BoardObject() const { return m_CheckerBoardObject; }
    [[nodiscard]] Engine::Handle<Engine::SceneObject> BorderObject() const { return m_CheckerBoardBorderObject; }

    /// Plain storage for the caller; the board does not fill them in.
    std::int32_t X = 0;
    std::int32_t Y = 0;

private:
    Engine::Handle<Engine::Material> m_material;
    Engine::Handle<Engine::Material> m_borderMaterial;
    Engine::Handle<Engine::SceneObject> m_Root;
    Engine::Handle<Engine::SceneObject> m_CheckerBoardObject;
    Engine::Handle<Engine::SceneObject> m_CheckerBoardBorderObject;
};

/// The view rectangles of the table, each (x-min, z-min, width, depth) in world units on the board plane.
struct SightRect {
    Engine::Rect SightIn;
    Engine::Rect Sight;
    Engine::Rect SightOut;
};

/// The movable table under the board and its 9 x 6 view window. The root stands at the window's corner with the
/// smallest x and z and glides towards a goal object, which follows `BindTarget` until the user drags the view with
/// one finger. Main thread only.
class CheckerBoardFoundation final : public Base::Object {
public:
    /// The view window, in tiles.
    static constexpr float BoardFoundationRealModelSizeX = 9.0f;
    static constexpr float BoardFoundationRealModelSizeY = 6.0f;
    /// Where the table's template is.
    static constexpr std::string_view kTablePath = "Chess/Prefabs/ChessTable";

    /// Creates the root, the table and the goal. A table template that does not load is logged and left out.
    void Init(const CheckerBoardCreateInfo& info);
    /// Follows the bind target or the drag, keeps the goal on the board, glides the root there and updates the view
    /// rectangles and the board material's window. A frame time that is not finite is skipped with an error. Always
    /// true.
    bool Tick(float deltaTime);
    void TickInput(float deltaTime);
    /// A one-finger drag moves the goal; true when it did.
    bool TickTouchInput(float deltaTime);
    /// The same with the left mouse button; true while the button drags.
    bool TickMouseInput(float deltaTime);
    /// The goal follows `BindTarget` again.
    void ResetToTarget() { hasVaildMoveInput = false; }
    /// The goal kept within the board: a board smaller than the window gets the window's corner below zero.
    [[nodiscard]] Engine::Vector3 AdjustPosInRect(Engine::Vector3 goalPos) const;
    /// The view rectangles for the root where it is now.
    [[nodiscard]] SightRect GetWorldSightRect() const;
    /// A wire sphere of radius 1 at the goal.
    void DrawDebugGizmo() const;
    void ClearFoundation();
    void Release() { ClearFoundation(); }

    [[nodiscard]] Engine::Handle<Engine::Transform> Root() const { return m_Root; }
    [[nodiscard]] Engine::Handle<Engine::SceneObject> Foundation() const { return m_Foundation; }
    [[nodiscard]] Engine::Handle<Engine::Transform> Target() const { return m_Target; }
    [[nodiscard]] bool CanMove() const noexcept { return m_CanMove; }
    /// The board's size in tiles, as `Init` was given it.
    [[nodiscard]] std::int32_t SizeX() const noexcept { return m_sizeX; }
    [[nodiscard]] std::int32_t SizeY() const noexcept { return m_sizeY; }
    [[nodiscard]] const SightRect& sightRect() const noexcept { return m_sightRect; }

    /// An object the goal follows while the user is not dragging.
    Engine::Handle<Engine::Transform> BindTarget;
    /// The user has dragged the view, so the goal no longer follows `BindTarget`.
    bool hasVaildMoveInput = false;
    /// The finger that drags the view; the smallest int means none.
    std::int32_t VaildTouchFingerID = kNoFinger;
    float m_mouseSensitivity = 1.0f;
    float m_smoothTime = 0.5f;

    static constexpr std::int32_t kNoFinger = std::numeric_limits<std::int32_t>::min();

private:
    /// Moves the goal against the pointer's movement since the last position, which becomes `position`.
    void Drag(Engine::Vector2 position, float deltaTime);
    [[nodiscard]] static SightRect SightAt(float x, float z);

    Engine::Handle<Engine::Transform> m_Root;
    Engine::Handle<Engine::SceneObject> m_Foundation;
    Engine::Handle<Engine::Transform> m_Target;
    std::int32_t m_sizeX = 0;
    std::int32_t m_sizeY = 0;
    bool m_CanMove = false;
    bool m_isVaildMouse = true;
    Engine::Vector3 m_lastMousePos{};
    Engine::Vector3 m_velocity{};
    SightRect m_sightRect{};
};

/// Which tiles of a board are blocked, row-major (index u + v x width), with a texture of them for the board's shader:
/// red where a tile is free, black where it is set.
class ChessMapData final : public Base::Object {
public:
    /// One byte a tile, 0 or 1.
    using Tiles = std::vector<std::uint8_t>;

    ChessMapData() = default;
    ChessMapData(const ChessMapData&) = delete;
    ChessMapData& operator=(const ChessMapData&) = delete;
    ~ChessMapData() override { Release(); }

    /// Takes the tiles when there are exactly width x height of them; otherwise nothing changes.
    void Init(std::int32_t width, std::int32_t height, Tiles tiles);
    /// False, with `tile` false, outside the map.
    bool TryGetTile(std::int32_t u, std::int32_t v, bool& tile) const;
    /// The tiles themselves: a change shows in the map, though not in a texture made before.
    [[nodiscard]] Tiles& GetAllTiles() noexcept { return m_Tiles; }
    /// Outside the map logs a warning and changes nothing.
    void SetTile(std::int32_t u, std::int32_t v, bool value);
    /// Made on first use from the tiles as they are then, and kept.
    [[nodiscard]] Engine::Handle<Engine::Texture> GetChessMapTexture();
    /// Drops the tiles and the texture; the map is empty until the next `Init`.
    void Release();

    [[nodiscard]] std::int32_t Width() const noexcept { return m_Width; }
    [[nodiscard]] std::int32_t Height() const noexcept { return m_Height; }

private:
    [[nodiscard]] bool Inside(std::int32_t u, std::int32_t v) const noexcept {
        return u >= 0 && v >= 0 && u < m_Width && v < m_Height;
    }
    /// The place of a tile that is inside.
    [[nodiscard]] std::size_t TileIndex(std::int32_t u, std::int32_t v) const noexcept {
        return static_cast<std::size_t>(u) + static_cast<std::size_t>(v) * static_cast<std::size_t>(m_Width);
    }

    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    Tiles m_Tiles;
    Engine::Handle<Engine::Texture> m_ChessMapTexture;
};

}  // namespace Torvik::Experimental::Chess
