/*
 * Fills one type registry with the script declarations of the board, the fog and the pawns, in
 * that order.
 */
#include "scenes/chess/chess_types.h"

#include "base/type_registry.h"
#include "scenes/chess/chess_board_types.h"
#include "scenes/chess/chess_fog.h"
#include "scenes/chess/chess_pawn.h"

namespace Torvik::Experimental::Chess {

void RegisterChessTypes(Base::TypeRegistry& types) {
    RegisterBoardTypes(types);
    RegisterFogTypes(types);
    RegisterPawnTypes(types);
}

}  // namespace Torvik::Experimental::Chess
