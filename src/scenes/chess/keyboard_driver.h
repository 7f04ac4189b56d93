#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Torvik::Experimental::Chess {

class Pawn;

/// Plays the chess board from the keyboard. When it starts it builds a 20 × 10 board through the chess system; every
/// frame Q makes the player's pawn on tile (5, 5), if there is none yet, and W, S, A or D (the first of them that went
/// down, in that order) moves it a tile up, down, left or right, with no regard for the board's edges; then it ticks
/// the system. Destroying it releases the board. Main thread only.
class CheckerTest final : public Engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The player's pawn once Q has made it.
    std::shared_ptr<Pawn> chessPlayer;

private:
    void TickCreatePlayer();
    void TickPlayerInput();
};

}  // namespace Torvik::Experimental::Chess
