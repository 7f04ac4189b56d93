#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental::Chess {

/// The chess system, its board, table, camera and map, and the chess notifications.
void RegisterBoardTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental::Chess
