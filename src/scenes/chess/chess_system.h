#pragma once

#include <memory>

#include "scenes/chess/checker_board.h"
#include "scenes/chess/checker_camera.h"
#include "scenes/chess/chess_fog.h"
#include "scenes/chess/chess_pawn.h"

namespace Torvik::Experimental::Chess {

/// The root of the chess board scene: it builds, ticks and releases the board, the movable table with its view
/// window, the camera that follows the table, the fog of war over the board and the pawns on it. Scripts (or
/// `CheckerTest`) create it with `Init`, tick it once a frame and end it with `Release`; the one instance lives for the
/// whole run, and a second `Init` releases the first board before it builds the new one. The pawns see the table's
/// view window, the player's pawn reveals the fog, and the fog's picture goes on the board's material, all through
/// this instance. Main thread only.
class ChessSystem final : public Base::Object {
public:
    /// The one system, made on first use.
    static ChessSystem& instance();

    /// Releases what a previous `Init` built, then builds the board, the table, the camera, the fog and the pawn
    /// manager for `info`.
    void Init(const CheckerBoardCreateInfo& info);
    /// The table, the camera, the fog, then the pawns, each with the same delta in seconds. Nothing before `Init` or
    /// after `Release`; a frame time that is not finite is skipped with an error.
    void Tick(float deltaTime);
    /// Destroys the scene objects of the board, the table and the camera, stops the fog (joining its worker and
    /// forgetting its revealers) and releases the pawns; the board's root stays for the next board.
    void Release();

    [[nodiscard]] bool IsInited() const noexcept { return m_inited; }
    [[nodiscard]] CheckerBoard& Board() const noexcept { return *m_board; }
    [[nodiscard]] CheckerBoardFoundation& Foundation() const noexcept { return *m_fundation; }
    [[nodiscard]] CheckerCamera& Camera() const noexcept { return *m_Camera; }
    [[nodiscard]] ChessFog& FogManager() const noexcept { return *m_fogMgr; }
    [[nodiscard]] PawnManager& PawnManger() const noexcept { return *m_pawnMgr; }
    [[nodiscard]] const std::shared_ptr<ChessFog>& SharedFogManager() const noexcept { return m_fogMgr; }
    [[nodiscard]] const std::shared_ptr<CheckerBoard>& SharedBoard() const noexcept { return m_board; }
    [[nodiscard]] const std::shared_ptr<CheckerBoardFoundation>& SharedFoundation() const noexcept {
        return m_fundation;
    }
    [[nodiscard]] const std::shared_ptr<CheckerCamera>& SharedCamera() const noexcept { return m_Camera; }
    [[nodiscard]] const std::shared_ptr<PawnManager>& SharedPawnManger() const noexcept { return m_pawnMgr; }

    /// Use `instance`.
    ChessSystem();

private:
    std::shared_ptr<CheckerBoard> m_board;
    std::shared_ptr<CheckerBoardFoundation> m_fundation;
    std::shared_ptr<CheckerCamera> m_Camera;
    std::shared_ptr<ChessFog> m_fogMgr;
    std::shared_ptr<PawnManager> m_pawnMgr;
    bool m_inited = false;
};

}  // namespace Torvik::Experimental::Chess
