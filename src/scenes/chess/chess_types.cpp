#include "scenes/chess/chess_types.h"

#include "base/type_registry.h"

namespace Torvik::Experimental::Chess {

void RegisterChessTypes(Base::TypeRegistry& /*types*/) {}

}  // namespace Torvik::Experimental::Chess
