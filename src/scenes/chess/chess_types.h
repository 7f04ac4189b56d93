#pragma once

namespace Base {
class TypeRegistry;
}

namespace Torvik::Experimental::Chess {

/// Declares the chess board, its fog of war, camera, pawns and keyboard driver to scripts.
void RegisterChessTypes(Base::TypeRegistry& types);

}  // namespace Torvik::Experimental::Chess
