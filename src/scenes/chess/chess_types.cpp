#include "scenes/chess/chess_types.h"

#include "base/type_registry.h"
#include "scenes/chess/chess_board_types.h"

namespace Torvik::Experimental::Chess {

void RegisterChessTypes(Base::TypeRegistry& types) {
    RegisterBoardTypes(types);
}

}  // namespace Torvik::Experimental::Chess
