#include "scenes/chess/chess_types.h"

#include "base/type_registry.h"
#include "scenes/chess/chess_fog.h"
#include "scenes/chess/chess_pawn.h"

namespace Torvik::Experimental::Chess {

void RegisterChessTypes(Base::TypeRegistry& types) {
    RegisterFogTypes(types);
    RegisterPawnTypes(types);
}

}  // namespace Torvik::Experimental::Chess
