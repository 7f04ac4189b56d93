/*
 * Turns key presses into calls on the chess system. A pawn is made and moved before the system
 * ticks, so the tick of the same frame already works with the new target.
 */
#include "scenes/chess/keyboard_driver.h"

#include <array>
#include <utility>

#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "scenes/chess/chess_system.h"

namespace Torvik::Experimental::Chess {
namespace {

constexpr PawnTile kPlayerStart{5, 5};

/// The keys that move the player, in the order they are tried, with the step each takes.
constexpr std::array<std::pair<Engine::Key, PawnTile>, 4> kMoves{{
    {Engine::Key::W, {0, 1}},
    {Engine::Key::S, {0, -1}},
    {Engine::Key::A, {-1, 0}},
    {Engine::Key::D, {1, 0}},
}};

}  // namespace

void CheckerTest::Start() {
    CheckerBoardCreateInfo info;
    info.X = 20;
    info.Y = 10;
    ChessSystem::instance().Init(info);
}

void CheckerTest::Update() {
    TickCreatePlayer();
    TickPlayerInput();
    ChessSystem::instance().Tick(Engine::Time::Delta());
}

void CheckerTest::OnDestroy() {
    ChessSystem::instance().Release();
    // Let go, so that the released board's pawn is not kept alive from here and Q can make
    // another.
    chessPlayer = nullptr;
}

void CheckerTest::TickCreatePlayer() {
    if (chessPlayer || !Engine::Input::WasPressed(Engine::Key::Q)) {
        return;
    }
    PawnManager& pawns = ChessSystem::instance().PawnManger();
    // The pawn is placed only if the new id can be looked up; GetPawn fills chessPlayer.
    if (pawns.GetPawn(pawns.CreatePawn(0, e_PawnType::PLAYER), chessPlayer)) {
        chessPlayer->Jump(kPlayerStart);
    }
}

void CheckerTest::TickPlayerInput() {
    if (!chessPlayer) {
        return;
    }
    for (const auto& [key, step] : kMoves) {
        if (Engine::Input::WasPressed(key)) {
            // From (5, 5), D asks for (6, 5). Returning here keeps two keys from adding up to a
            // diagonal.
            chessPlayer->Move(chessPlayer->PosInt() + step);
            return;
        }
    }
}

}  // namespace Torvik::Experimental::Chess
