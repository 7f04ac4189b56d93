#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "base/delegate.h"
#include "base/object.h"
#include "engine/maths/maths.h"
#include "engine/scene/engine_object.h"
#include "resources/loading/resource.h"

namespace Base {
class TypeRegistry;
}

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Torvik::Graphics {
class MaterialController;
}

// The pieces on the chess board. A pawn has a tile and a facing; its body glides to the tile, turns towards the
// facing, and is drawn whole inside the table's inner view window, cut at the window's edge near it, and not at all
// beyond. The window is the one of the chess system's table; while the system has no board, pawns are drawn whole.
// Main thread only.
namespace Torvik::Experimental::Chess {

class BaseFogRevealer;

enum class e_PawnType : std::int32_t { PLAYER = 0, NPC = 1 };
enum class PawnLoadState : std::int32_t { NONE = 0, LOADING = 1, LOADED = 2 };
enum class PawnMoveState : std::int32_t { NONE = 0, MOVE = 1 };
enum class e_PawnMove_Dir : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

/// Tile coordinates on the board.
using PawnTile = glm::ivec2;

struct PawnCreateInfo {
    std::string PawnModelPath;
};

/// Small helpers of the board's pieces.
class ChessUtil {
public:
    ChessUtil() = delete;

    static constexpr float FloatError0001 = 0.001f;
    static constexpr float FloatError001 = 0.01f;
    static constexpr float FloatError01 = 0.1f;
    static constexpr float FloatError02 = 0.2f;
    static constexpr float FloatError1 = 1.0f;
    static constexpr float Overtime002 = 0.02f;
    static constexpr float Overtime01 = 0.1f;
    static constexpr float Overtime02 = 0.2f;
    static constexpr float Overtime025 = 0.25f;
    static constexpr float Overtime03 = 0.3f;
    static constexpr float Overtime04 = 0.4f;
    static constexpr float Overtime05 = 0.5f;
    static constexpr float Overtime1 = 1.0f;
    static constexpr float Overtime2 = 2.0f;
    static constexpr float Overtime5 = 5.0f;
    static constexpr float Overtime10 = 10.0f;
    static constexpr float Overtime30 = 30.0f;

    /// Whether (x, z) of the position lies in the rectangle, edges included.
    [[nodiscard]] static bool isPosInWorldRect(Engine::Vector3 pos, Engine::Rect worldRect);
    /// The two clipping planes for a pawn at `pos` in the window `worldRect`: (x of the nearer side's plane, 1 to keep
    /// what lies right of it or −1 left, z of the nearer end's plane, 1 or −1 likewise). The planes stand 0.25
    /// outside the window, and 0.3 at the near end.
    [[nodiscard]] static Engine::Vector4 GetClipEdgeEffectParam(Engine::Vector3 pos, Engine::Rect worldRect);
    /// The centre of the tile.
    [[nodiscard]] static Engine::Vector3 IntPosToVector3(PawnTile pos);
    [[nodiscard]] static Engine::Vector3 MoveDirToVector3(e_PawnMove_Dir dir);

    /// Stable: an element moves left past each earlier one for which fn(earlier, element) > 0.
    template <class T, class Compare>
    static void InsertionSort(std::vector<T>& arr, Compare fn) {
        for (std::size_t i = 1; i < arr.size(); ++i) {
            for (std::size_t j = i; j > 0 && fn(arr[j - 1], arr[j]) > 0; --j) {
                Swap(arr[j - 1], arr[j]);
            }
        }
    }
    /// The same for elements that compare themselves: earlier.CompareTo(element).
    template <class T>
    static void InsertionSort(std::vector<T>& list) {
        InsertionSort(list, [](const T& earlier, const T& element) { return earlier.CompareTo(element); });
    }
    template <class T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
};

/// A piece on the board: the object "PawnID_" + id with its stand, and the model that a derived pawn loads.
class Pawn : public Base::Object {
public:
    enum class e_EdgeEffectType : std::int32_t { Normal = 0, Edge = 1 };

    Pawn() = default;
    Pawn(const Pawn&) = delete;
    Pawn& operator=(const Pawn&) = delete;
    ~Pawn() override;

    /// Makes the body with its stand and its material controller; true. The create info is not read.
    virtual bool Init(std::uint32_t id, const PawnCreateInfo& createInfo);
    /// Glides and turns the body, and works out how it is seen; true. Nothing once the body is gone.
    virtual bool Tick(float deltaTime);
    /// Destroys the body and gives back the model's load; a load under way is then ignored. True.
    virtual bool Release();

    /// Travels to the centre of `pos`. The callback is kept for a later use and not called.
    void Move(PawnTile pos, const Base::Action<>& callback = {});
    /// Walking a path is not done: nothing.
    void Move(const std::vector<PawnTile>& posArray, const Base::Action<>& callback = {});
    /// As `Move`, with the body put on the tile at once.
    void Jump(PawnTile pos);
    /// Faces `dir`; with `Immediate` the body turns at once.
    void SetDir(e_PawnMove_Dir dir, bool Immediate);
    /// `Edge` swaps every material's shader for the clipping one; `Normal` gives the shaders back. Nothing without a
    /// material controller or for the current look.
    void SetEdgeEffect(e_EdgeEffectType type);
    /// In the `Edge` look only: the clipping planes (see `ChessUtil::GetClipEdgeEffectParam`) and the cut's colour.
    void SetClipEdgeParam(Engine::Vector4 clipPlaneParams, Engine::Color color);

    [[nodiscard]] PawnTile PosInt() const noexcept { return m_posInt; }
    [[nodiscard]] Engine::Vector3 Pos() const noexcept { return m_vPos; }
    /// Travels to the world position `pos`.
    void SetPos(Engine::Vector3 pos);
    [[nodiscard]] Engine::Vector3 Dir() const noexcept { return m_vDir; }
    void SetDir(Engine::Vector3 dir) { m_vDir = dir; }
    /// The body's world position, or the logical one without a body.
    [[nodiscard]] Engine::Vector3 BodyPos() const;
    /// The body's forward direction, or the logical facing without a body.
    [[nodiscard]] Engine::Vector3 BodyDir() const;

    [[nodiscard]] std::uint32_t id() const noexcept { return m_id; }
    [[nodiscard]] Engine::Handle<Engine::SceneObject> Body() const noexcept { return m_body; }
    [[nodiscard]] Engine::Handle<Engine::SceneObject> PawnBody() const noexcept { return m_Pawnbody; }
    /// Null once the body is gone.
    [[nodiscard]] Engine::Handle<Engine::Transform> BodyTrans() const;
    [[nodiscard]] PawnLoadState loadState() const noexcept { return m_loadState; }
    [[nodiscard]] const std::string& assetPath() const noexcept { return m_assetPath; }
    [[nodiscard]] e_EdgeEffectType currentEdgeType() const noexcept { return m_currentEdgeType; }
    [[nodiscard]] Engine::Handle<Graphics::MaterialController> materialController() const noexcept { return _matCtrl; }
    [[nodiscard]] PawnMoveState moveState() const noexcept { return m_PawnMoveState; }
    [[nodiscard]] bool syncBodyPos() const noexcept { return m_bSyncBodyPos; }
    [[nodiscard]] bool visible() const noexcept { return isVisible; }

    /// Set whenever a new position is given.
    bool PosChange = false;
    bool DirChange = false;

protected:
    /// Puts the stand under the body.
    virtual void LoadBaseInternal();
    /// Loads the model at `AssetPath` for this pawn; it goes under the body when it arrives.
    virtual void LoadRes(std::string AssetPath);
    virtual void OnAssetLoaded(const Ilvo::ResourcePtr& request);
    virtual void Init_Visible();
    virtual bool TickVisible();

    /// A fresh material controller on the body, in the `Normal` look; the previous one gives its shaders back first.
    void Init_Material();
    void Release_Material();
    void Tick_Material() {}
    void ReleaseRes();

private:
    void TickSyncBodyPos(float deltaTime);
    void TickSyncBodyDir(float deltaTime);
    void StartTravel(PawnTile pos);
    /// Gives back the model's request; its completion is then ignored.
    void ReleaseRequest();

    std::uint32_t m_id = 0;
    Engine::Handle<Engine::SceneObject> m_body;
    Engine::Handle<Engine::SceneObject> m_Pawnbody;
    Engine::Handle<Engine::Transform> objTrans;
    PawnLoadState m_loadState = PawnLoadState::NONE;
    std::string m_assetPath;
    Ilvo::ResourcePtr m_resource;
    /// Alive while the current load is wanted: a completion that finds it gone is ignored.
    std::shared_ptr<bool> m_loadWanted;
    e_EdgeEffectType m_currentEdgeType = e_EdgeEffectType::Normal;
    Engine::Handle<Graphics::MaterialController> _matCtrl;
    PawnMoveState m_PawnMoveState = PawnMoveState::NONE;
    PawnTile m_posInt{0, 0};
    Engine::Vector3 m_vPos{0.0f};
    bool m_bSyncBodyPos = false;
    Engine::Vector3 m_vDir{0.0f, 0.0f, -1.0f};
    std::queue<PawnTile> moveQueue;
    bool isVisible = false;
};

/// The player's pawn: it carries a revealer of radius 1 through the chess system's fog of war. Made while the system
/// has no board, it reveals nothing.
class PlayerPawn : public Pawn {
public:
    bool Init(std::uint32_t id, const PawnCreateInfo& createInfo) override;
    /// The pawn's tick, then the revealer moves to the pawn's tile.
    bool Tick(float deltaTime) override;
    /// The pawn's release; its revealer ends, and the fog's next tick takes it back.
    bool Release() override;

    [[nodiscard]] const std::shared_ptr<BaseFogRevealer>& fogRevealer() const noexcept { return m_fogRevealer; }

private:
    std::shared_ptr<BaseFogRevealer> m_fogRevealer;
    /// The pool's request number of the revealer while it is ours.
    std::uint32_t m_revealerSeq = 0;
};

/// Makes, ticks and releases the pawns of one board, with the object "PawnManager"; each pawn's body stands at the top
/// of the scene beside it. Ids start at 1 and are never handed out twice by one `Init`.
class PawnManager : public Base::Object {
public:
    PawnManager() = default;
    PawnManager(const PawnManager&) = delete;
    PawnManager& operator=(const PawnManager&) = delete;
    ~PawnManager() override;

    /// A manager for a board of the size given; one in use is released first.
    void Init(std::int32_t boardSizeX, std::int32_t boardSizeY);
    /// A new pawn: a player's pawn for `PLAYER` (which becomes `playerPawn`), a plain one otherwise. Its id, or 0
    /// before `Init` and after `Release`. The template id is not read.
    std::uint32_t CreatePawn(std::uint32_t templateID, e_PawnType type);
    /// False, and null, for an unknown id or a manager not in use.
    bool GetPawn(std::uint32_t ID, std::shared_ptr<Pawn>& outpawn) const;
    /// Ticks every pawn in order of id; true. Nothing before `Init` or after `Release`.
    bool Tick(float deltaTime);
    /// Releases every pawn and destroys "PawnManager".
    void Release();

    [[nodiscard]] Engine::Handle<Engine::Transform> Root() const noexcept { return m_Root; }
    [[nodiscard]] const std::shared_ptr<PlayerPawn>& playerPawn() const noexcept { return m_playerPawn; }
    [[nodiscard]] const std::map<std::uint32_t, std::shared_ptr<Pawn>>& PawnDict() const noexcept { return m_pawns; }
    [[nodiscard]] std::uint32_t PawnID() const noexcept { return m_PawnID; }
    [[nodiscard]] std::int32_t BoardSizeX() const noexcept { return m_BoardSizeX; }
    [[nodiscard]] std::int32_t BoardSizeY() const noexcept { return m_BoardSizeY; }

private:
    Engine::Handle<Engine::Transform> m_Root;
    std::uint32_t m_PawnID = 0;
    std::map<std::uint32_t, std::shared_ptr<Pawn>> m_pawns;
    std::shared_ptr<PlayerPawn> m_playerPawn;
    std::int32_t m_BoardSizeX = 0;
    std::int32_t m_BoardSizeY = 0;
    bool m_inUse = false;
};

/// Declares the pawns to scripts.
void RegisterPawnTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental::Chess
