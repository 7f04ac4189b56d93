/*
 * Declares the pawns to scripts: their enums, the helpers and constants of ChessUtil, then the
 * pawn, the player's pawn and the manager that makes them. Arguments are converted on the way in:
 * two ints become a tile, a list of vectors goes through TilesOf, and an absent callback becomes
 * an empty action. RegisterPawnTypes runs the three steps with the enums first, since the helpers
 * and the pawn use them in their signatures.
 */
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "base/convert.h"
#include "base/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "scenes/chess/checker_board.h"
#include "scenes/chess/chess_fog.h"
#include "scenes/chess/chess_pawn.h"

namespace Torvik::Experimental::Chess {
namespace {

// Each script name is tied to its C++ enumerator and not to a number, so renumbering an enum needs
// no change here.
void RegisterEnums(Base::TypeRegistry& types) {
    types
        .Enum<e_PawnType>("Torvik.Experimental.Chess.e_PawnType",
                          {{"PLAYER", e_PawnType::PLAYER}, {"NPC", e_PawnType::NPC}})
        .Doc("The kind of a pawn: the player's own, which reveals the fog of war, or any other.");
    types
        .Enum<PawnLoadState>(
            "Torvik.Experimental.Chess.PawnLoadState",
            {{"NONE", PawnLoadState::NONE}, {"LOADING", PawnLoadState::LOADING}, {"LOADED", PawnLoadState::LOADED}})
        .Doc("Whether a pawn's model is loading or has arrived.");
    types
        .Enum<PawnMoveState>("Torvik.Experimental.Chess.PawnMoveState",
                             {{"NONE", PawnMoveState::NONE}, {"MOVE", PawnMoveState::MOVE}})
        .Doc("Whether a pawn's body is travelling.");
    // A tile's y runs along world z, which is why Up is +z and not the world's upward axis.
    types
        .Enum<e_PawnMove_Dir>("Torvik.Experimental.Chess.e_PawnMove_Dir", {{"Up", e_PawnMove_Dir::Up},
                                                                           {"Down", e_PawnMove_Dir::Down},
                                                                           {"Left", e_PawnMove_Dir::Left},
                                                                           {"Right", e_PawnMove_Dir::Right}})
        .Doc("A facing on the board: Up is +z, Right is +x.");
    // The enum is nested in Pawn in C++, and its dotted script name mirrors that.
    types
        .Enum<Pawn::e_EdgeEffectType>(
            "Torvik.Experimental.Chess.Pawn.e_EdgeEffectType",
            {{"Normal", Pawn::e_EdgeEffectType::Normal}, {"Edge", Pawn::e_EdgeEffectType::Edge}})
        .Doc("How a pawn is drawn: whole, or cut at the edge of the view window.");
}

// Declared as a namespace, since these are free constants and functions with no object behind
// them. For the rectangle test, (2, 3, 10, 5) spans x from 2 to 12 and z from 3 to 8, so (12, 0,
// 8) lies inside at its corner; the height of the position plays no part.
void RegisterUtil(Base::TypeRegistry& types) {
    types.Namespace("Torvik.Experimental.Chess.ChessUtil")
        .Doc("Small helpers of the chess board's pieces.")
        .Constant("FloatError0001", ChessUtil::FloatError0001)
        .Constant("FloatError001", ChessUtil::FloatError001)
        .Constant("FloatError01", ChessUtil::FloatError01)
        .Constant("FloatError02", ChessUtil::FloatError02)
        .Constant("FloatError1", ChessUtil::FloatError1)
        .Constant("Overtime002", ChessUtil::Overtime002)
        .Constant("Overtime01", ChessUtil::Overtime01)
        .Constant("Overtime02", ChessUtil::Overtime02)
        .Constant("Overtime025", ChessUtil::Overtime025)
        .Constant("Overtime03", ChessUtil::Overtime03)
        .Constant("Overtime04", ChessUtil::Overtime04)
        .Constant("Overtime05", ChessUtil::Overtime05)
        .Constant("Overtime1", ChessUtil::Overtime1)
        .Constant("Overtime2", ChessUtil::Overtime2)
        .Constant("Overtime5", ChessUtil::Overtime5)
        .Constant("Overtime10", ChessUtil::Overtime10)
        .Constant("Overtime30", ChessUtil::Overtime30)
        .Static("isPosInWorldRect", &ChessUtil::isPosInWorldRect)
        .Names({"pos", "worldRect"})
        .DocMember(
            "Whether x and z of the position lie in the rectangle (x, y = world z, width, height), edges included.")
        .Static("GetClipEdgeEffectParam", &ChessUtil::GetClipEdgeEffectParam)
        .Names({"pos", "worldRect"})
        .DocMember("The clipping planes of a pawn at pos near the edge of the window: (x, side, z, side).")
        .Static("IntPosToVector3",
                [](int x, int y) {
                    return ChessUtil::IntPosToVector3({x, y});
                })
        .Names({"x", "y"})
        .DocMember("The centre of tile (x, y).")
        .Static("MoveDirToVector3", &ChessUtil::MoveDirToVector3)
        .Names({"dir"})
        .Static("InsertionSort",
                [](std::vector<Base::Value> arr, const Base::Delegate<int(Base::Value, Base::Value)>& fn) {
                    // `arr` came in by value, so the sort works on a copy and the script's own
                    // list keeps its order. Every comparison calls back through fn, and the cost
                    // grows with the square of the length: a list of 10 in reverse order has 45
                    // pairs to swap, each needing a call.
                    ChessUtil::InsertionSort(arr, fn);
                    return arr;
                })
        .Names({"arr", "fn"})
        .DocMember("A sorted copy of the list, equal elements in their order: an element moves left past each earlier "
                   "one for which fn(earlier, element) > 0.");
}

/// The tiles of a path. A place that is no tile (not whole, not finite, beyond an int) is refused, naming it.
std::vector<PawnTile> TilesOf(const std::vector<Engine::Vector2>& posArray) {
    // Both bounds are powers of two and exact as floats. The upper test is strict because the
    // greatest int, 2147483647, has no float of its own and would round up to 2147483648. NaN
    // fails the first comparison and an infinity fails one of the two, so what passes can be cast
    // to int without undefined behaviour.
    const auto whole = [](float value) {
        return value >= -2147483648.0f && value < 2147483648.0f && std::trunc(value) == value;
    };
    std::vector<PawnTile> tiles;
    tiles.reserve(posArray.size());
    for (std::size_t index = 0; index < posArray.size(); ++index) {
        const Engine::Vector2 at = posArray[index];
        // One bad place refuses the path as a whole, as the tiles gathered so far are lost with
        // the exception. For (3, 4), (5, 2.5) the message names posArray[2], since it counts
        // places from 1.
        if (!whole(at.x) || !whole(at.y)) {
            throw std::invalid_argument(
                fmt::format("Pawn.Move: posArray[{}] is ({}, {}), which is no tile", index + 1, at.x, at.y));
        }
        // Exact, since the test above let through whole numbers within the range of int and
        // nothing else.
        tiles.emplace_back(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    return tiles;
}

// Pawn comes before PlayerPawn, which names it as its base. Neither gets a script constructor: a
// script asks the manager's CreatePawn for an id and turns it into a pawn with GetPawn. Ids start
// at 1, which leaves 0 free to mean that no pawn was made.
void RegisterPawn(Base::TypeRegistry& types) {
    // Pos and Dir are goals that a script may set, while BodyPos and BodyDir tell where the body
    // is now and can only be read; between ticks of a journey or a turn the two pairs differ.
    // SetDir and Dir are overloaded, so their plain addresses would be ambiguous, and Base::Select
    // names the signature that is meant.
    types.Class<Pawn>("Torvik.Experimental.Chess.Pawn")
        .Doc("A piece on the chess board: its body glides to its tile, turns to its facing, and is cut or hidden at "
             "the edge of the table's view window.")
        .Method("Move",
                [](Pawn& self, int x, int y, const std::optional<Base::Action<>>& callback) {
                    // Without a callback the pawn gets an empty action, so Move itself needs no
                    // second form for a missing one.
                    self.Move({x, y}, callback.value_or(Base::Action<>()));
                })
        .Names({"x", "y", "callback"})
        .Method("Move",
                [](Pawn& self, const std::vector<Engine::Vector2>& posArray,
                   const std::optional<Base::Action<>>& callback) {
                    // The list is converted before Move is entered, so a place that TilesOf
                    // refuses throws while the pawn is still as it was.
                    self.Move(TilesOf(posArray), callback.value_or(Base::Action<>()));
                })
        .Names({"posArray", "callback"})
        .DocMember("Travels to the centre of tile (x, y). Walking a path of tiles (posArray) is not done: nothing. The "
                   "callback is kept for a later use and not called.")
        .Method("Jump",
                [](Pawn& self, int x, int y) {
                    self.Jump({x, y});
                })
        .Names({"x", "y"})
        .DocMember("Puts the body on tile (x, y) at once.")
        .Method("SetDir", Base::Select<void(e_PawnMove_Dir, bool)>(&Pawn::SetDir))
        .Names({"dir", "Immediate"})
        .DocMember("Faces dir; with Immediate the body turns at once, otherwise it turns over the next ticks.")
        .Method("SetEdgeEffect", &Pawn::SetEdgeEffect)
        .Names({"type"})
        .Method("SetClipEdgeParam", &Pawn::SetClipEdgeParam)
        .Names({"clipPlaneParams", "color"})
        .DocMember("In the Edge look only: the clipping planes and the cut's colour.")
        .ReadOnly("PosInt", [](const Pawn& self) { return Engine::Vector2(self.PosInt()); })
        .DocMember("The tile: x, and y along world z, whole numbers.")
        .Property("Pos", &Pawn::Pos, &Pawn::SetPos)
        .DocMember("The world position the body travels to.")
        .Property("Dir", Base::Select<Engine::Vector3() const>(&Pawn::Dir),
                  Base::Select<void(Engine::Vector3)>(&Pawn::SetDir))
        .DocMember("The facing the body turns to.")
        .ReadOnly("BodyPos", &Pawn::BodyPos)
        .ReadOnly("BodyDir", &Pawn::BodyDir)
        .ReadOnly("Body", &Pawn::Body)
        .DocMember("The scene object \"PawnID_\" + id.")
        .ReadOnly("BodyTrans", &Pawn::BodyTrans)
        .ReadOnly("m_id", &Pawn::id)
        .ReadOnly("m_loadState", &Pawn::loadState)
        .ReadOnly("m_assetPath", &Pawn::assetPath)
        .ReadOnly("m_currentEdgeType", &Pawn::currentEdgeType)
        .ReadOnly("m_PawnMoveState", &Pawn::moveState)
        .ReadOnly("isVisible", &Pawn::visible)
        .DocMember("Whether the last tick found the pawn in view; the body follows one tick later.");
    // By the revealers' rule, radius 1 is a square of 3 × 3 tiles with the revealer's tile in the
    // middle.
    types.Class<PlayerPawn, Pawn>("Torvik.Experimental.Chess.PlayerPawn")
        .Doc("The player's pawn: it carries a revealer of radius 1 through the fog of war.")
        .ReadOnly("m_fogRevealer", &PlayerPawn::fogRevealer);
    // The manager can be constructed by scripts but hands out no pawns until Init, hence the id 0
    // from CreatePawn. In C++, GetPawn returns a flag and fills a reference; a script receives the
    // two as results.
    types.Class<PawnManager>("Torvik.Experimental.Chess.PawnManager")
        .Doc("Makes, ticks and releases the pawns of the chess board.")
        .Constructor<>()
        .Method("Init", &PawnManager::Init)
        .Names({"boardSizeX", "boardSizeY"})
        .DocMember("Makes \"PawnManager\"; a manager in use is released first.")
        .Method("Init", [](PawnManager& self, const CheckerBoardCreateInfo& info) { self.Init(info.X, info.Y); })
        .Names({"info"})
        .DocMember("The same for the board of `info`.")
        .Method("CreatePawn", &PawnManager::CreatePawn)
        .Names({"templateID", "type"})
        .DocMember("A new pawn's id (from 1), or 0 for a manager not in use.")
        .Method("GetPawn", &PawnManager::GetPawn)
        .Names({"ID"})
        .DocMember("Whether there is a pawn of that id, and the pawn.")
        .Method("Tick", &PawnManager::Tick)
        .Names({"deltaTime"})
        .Method("Release", &PawnManager::Release)
        .ReadOnly("Root", &PawnManager::Root)
        .ReadOnly("playerPawn", &PawnManager::playerPawn)
        .DocMember("The last player's pawn made.")
        .ReadOnly("PawnID", &PawnManager::PawnID)
        .DocMember("The last id handed out.")
        .ReadOnly("PawnDict", &PawnManager::PawnDict)
        .DocMember("The pawns by id.")
        .ReadOnly("m_BoardSizeX", &PawnManager::BoardSizeX)
        .ReadOnly("m_BoardSizeY", &PawnManager::BoardSizeY);
}

}  // namespace

// Enums go first: MoveDirToVector3 in the helpers takes e_PawnMove_Dir, and the pawn's methods use
// that enum and others.
void RegisterPawnTypes(Base::TypeRegistry& types) {
    RegisterEnums(types);
    RegisterUtil(types);
    RegisterPawn(types);
}

}  // namespace Torvik::Experimental::Chess
