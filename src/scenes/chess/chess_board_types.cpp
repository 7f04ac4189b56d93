/*
 * Publishes the chess scene's C++ types to a type registry, so that they can be reached by name.
 * One call to RegisterBoardTypes runs two helpers: the first describes the board, table, camera,
 * map, system and keyboard test, the second the notification types. Each type is one chained
 * expression in which Names and DocMember describe the entry just before them, so an entry must
 * move together with the lines that follow it. Small lambdas stand in where a C++ signature has an
 * output parameter, an overload or a container that differs from the published form.
 */
#include "scenes/chess/chess_board_types.h"

#include "base/convert.h"
#include "base/type_registry.h"
#include "scenes/chess/chess_notify.h"
#include "scenes/chess/chess_system.h"
#include "scenes/chess/keyboard_driver.h"

namespace Torvik::Experimental::Chess {
namespace {

// Describes the plain records first, then the mesh helpers, then the classes that work with them,
// and ends with the system that owns the board and the component that drives it. The quoted
// strings are the published names, independent of the C++ identifiers: renaming a member in C++
// leaves its string as it was, while editing a string changes what callers must ask for.
void RegisterBoard(Base::TypeRegistry& types) {
    // The defaults 10, 6 and 0.2 in these texts are typed by hand and not read from the struct, so
    // a change to the struct's initial values must be repeated here, in the constructor's text as
    // well as in the fields' texts.
    types.Record<CheckerBoardCreateInfo>("Torvik.Experimental.Chess.CheckerBoardCreateInfo")
        .Doc("The size of a chess board in tiles and the width of its frame.")
        .Constructor()
        .DocMember("A 10 x 6 board with a frame 0.2 wide.")
        .Field("X", &CheckerBoardCreateInfo::X)
        .DocMember("Board width in tiles; 10 by default.")
        .Field("Y", &CheckerBoardCreateInfo::Y)
        .DocMember("Board depth in tiles; 6 by default.")
        .Field("BorderSize", &CheckerBoardCreateInfo::BorderSize)
        .DocMember("Width of the frame around the board in world units; 0.2 by default.")
        .Field("MaterialPath", &CheckerBoardCreateInfo::MaterialPath)
        .DocMember("Kept as given: the board's look comes from its built-in material.");
    // In each rectangle the second number is a world z, not a height, because the board lies in
    // the plane y = 0. For example (2, 1, 9, 6) spans x from 2 to 11 and z from 1 to 7.
    types.Record<SightRect>("Torvik.Experimental.Chess.SightRect")
        .Doc("The table's view rectangles on the board plane, (x, z, width, depth) each: inner, window and outer.")
        .Field("SightIn", &SightRect::SightIn)
        .Field("Sight", &SightRect::Sight)
        .Field("SightOut", &SightRect::SightOut);

    // A function pointer carries parameter types but no parameter names, so Names supplies them,
    // one for each parameter and in the same order. For the border mesh, x = 10, y = 6 and s = 0.2
    // describe a ring whose inner edge is 10 by 6 and whose outer edge is 10.4 by 6.4, since s is
    // added on both sides.
    types.Namespace("Torvik.Experimental.Chess.CheckerBoardUtil")
        .Doc("The meshes and objects of a chess board and its frame.")
        .Static("CreateCheckerBoard", &CheckerBoardUtil::CreateCheckerBoard)
        .Names({"x", "y", "material"})
        .DocMember("A dormant object \"ChessBoard\" drawing the board's quad with the material.")
        .Static("CreateCheckerBorder", &CheckerBoardUtil::CreateCheckerBorder)
        .Names({"x", "y", "size", "material"})
        .DocMember("A dormant object \"ChessBoardBorder\" drawing a frame size wide around the board.")
        .Static("CreateboardMesh", &CheckerBoardUtil::CreateboardMesh)
        .Names({"x", "y"})
        .DocMember("One upward quad over [0, x] x [0, y], its texture coordinates over the whole board.")
        .Static("CreateBorderMesh", &CheckerBoardUtil::CreateBorderMesh)
        .Names({"x", "y", "s"})
        .DocMember("The ring between the board's edge and a rectangle s further out.");

    // The m_ entries keep the look of fields but go through the accessors Root, BoardObject and
    // BorderObject, and are read-only, so the handles cannot be replaced from outside. X and Y are
    // plain fields. The material offered here is also the one that ChessFogTextureHolder gives the
    // fog texture to on each of its updates, so code that holds on to it should expect nil after a
    // clear and fetch it again after the next build.
    types.Class<CheckerBoard>("Torvik.Experimental.Chess.CheckerBoard")
        .Doc("The tiled board and its frame under the object \"CheckerBoardRoot\", drawn with copies of their "
             "built-in materials.")
        .Method("Init", &CheckerBoard::Init)
        .DocMember("Creates a root object \"CheckerBoardRoot\", kept across scene loads.")
        .Method("CreateCheckerBoard", &CheckerBoard::CreateCheckerBoard)
        .Names({"info"})
        .DocMember("Builds the board and its frame under the root.")
        .Method("Tick", &CheckerBoard::Tick)
        .Names({"deltaTime"})
        .DocMember("Does nothing: the board has no work of its own in a frame.")
        .Method("ClearBoard", &CheckerBoard::ClearBoard)
        .DocMember("Destroys the board and the frame; the root stays.")
        .Method("Release", &CheckerBoard::Release)
        .DocMember("The same as ClearBoard.")
        .Method("SetStaticMapTexture", &CheckerBoard::SetStaticMapTexture)
        .Names({"tex"})
        .DocMember("Sets the board material's map of blocked tiles, \"_BlockMask\".")
        .ReadOnly("sharedCheckerMaterial", &CheckerBoard::sharedCheckerMaterial)
        .DocMember("The board's own material; nil once the board is cleared.")
        .ReadOnly("m_Root", &CheckerBoard::Root)
        .DocMember("The root object \"CheckerBoardRoot\", which outlives the board.")
        .ReadOnly("m_CheckerBoardObject", &CheckerBoard::BoardObject)
        .DocMember("The object \"ChessBoard\"; nil once the board is cleared.")
        .ReadOnly("m_CheckerBoardBorderObject", &CheckerBoard::BorderObject)
        .DocMember("The object \"ChessBoardBorder\"; nil once the board is cleared.")
        .Field("X", &CheckerBoard::X)
        .Field("Y", &CheckerBoard::Y);

    using Foundation = CheckerBoardFoundation;
    // The alias shares its name with one of the class's own members: `&Foundation::Foundation`
    // below is the accessor for the table object, not the class. State that the table works out
    // itself, such as its sizes and whether it can move, is read-only, while the followed target,
    // the drag state and the two tuning values are registered as properties. Spellings such as
    // hasVaildMoveInput and VaildTouchFingerID are the published names and must stay the same for
    // callers to find them.
    types.Class<Foundation>("Torvik.Experimental.Chess.CheckerBoardFoundation")
        .Doc("The movable table under the board: its 9 x 6 view window glides after a goal that follows BindTarget "
             "until a finger drags the view.")
        .Constant("BoardFoundationRealModelSizeX", Foundation::BoardFoundationRealModelSizeX)
        .Constant("BoardFoundationRealModelSizeY", Foundation::BoardFoundationRealModelSizeY)
        .Method("Init", &Foundation::Init)
        .Names({"info"})
        .DocMember("Creates the root, the table and the goal for a board of that size.")
        .Method("Tick", &Foundation::Tick)
        .Names({"deltaTime"})
        .DocMember("One frame of the table: follow, drag, keep on the board, glide; the chess system calls it.")
        .Method("TickInput", &Foundation::TickInput)
        .Names({"deltaTime"})
        .DocMember("The touch drag, when the board is larger than the window.")
        .Method("TickTouchInput", &Foundation::TickTouchInput)
        .Names({"deltaTime"})
        .DocMember("A one-finger drag moves the goal; true when it did.")
        .Method("TickMouseInput", &Foundation::TickMouseInput)
        .Names({"deltaTime"})
        .DocMember("A drag with the left mouse button moves the goal; true while it drags.")
        .Method("ResetToTarget", &Foundation::ResetToTarget)
        .DocMember("Ends the effect of a drag: the goal follows BindTarget again.")
        .Method("AdjustPosInRect", &Foundation::AdjustPosInRect)
        .Names({"goalPos"})
        .DocMember("The goal kept within the board.")
        .Method("GetWorldSightRect", &Foundation::GetWorldSightRect)
        .Method("DrawDebugGizmo", &Foundation::DrawDebugGizmo)
        .DocMember("A debug wire sphere of radius 1 at the goal.")
        .Method("ClearFoundation", &Foundation::ClearFoundation)
        .DocMember("Destroys the table, its root and the goal.")
        .Method("Release", &Foundation::Release)
        .DocMember("The same as ClearFoundation.")
        .ReadOnly("m_Root", &Foundation::Root)
        .DocMember("The root \"CheckerBoardFoundation\", at the window's corner with the smallest x and z.")
        .ReadOnly("m_Foundation", &Foundation::Foundation)
        .DocMember("The table, a copy of the template \"Chess/Prefabs/ChessTable\" under the root.")
        .ReadOnly("Target", &Foundation::Target)
        .DocMember("The goal object \"FoundationMoveTarget\".")
        .ReadOnly("m_sizeX", &Foundation::SizeX)
        .ReadOnly("m_sizeY", &Foundation::SizeY)
        .ReadOnly("m_CanMove", &Foundation::CanMove)
        .DocMember("Whether the board is larger than the window, so that the view can move.")
        .ReadOnly("sightRect", &Foundation::sightRect)
        .Property("BindTarget", &Foundation::BindTarget)
        .Property("hasVaildMoveInput", &Foundation::hasVaildMoveInput)
        .Property("VaildTouchFingerID", &Foundation::VaildTouchFingerID)
        .Property("m_mouseSensitivity", &Foundation::m_mouseSensitivity)
        .Property("m_smoothTime", &Foundation::m_smoothTime);

    // No constructor is registered, so callers get the camera from the system's Camera entry
    // instead of making one. m_CamHeight is the stored height, not the camera's present y: with
    // the table at y = 0 a tick puts the camera at 15.8, while m_CamHeight still reads 6 unless
    // SetHeight or the constructor changed it. The field of view has a setter only; its current
    // value is found on m_Cam.
    types.Class<CheckerCamera>("Torvik.Experimental.Chess.CheckerCamera")
        .Doc("The board's camera \"ChessCamera\": it looks down at a fixed angle and follows the table.")
        .Method("Init", &CheckerCamera::Init)
        .Names({"bindTarget"})
        .DocMember("Creates the camera object at its height and angles, following bindTarget.")
        .Method("Tick", &CheckerCamera::Tick)
        .Names({"deltaTime"})
        .DocMember("Places the camera by its target.")
        .Method("Release", &CheckerCamera::Release)
        .DocMember("Destroys the camera object and its target's object.")
        .Method("SetEularAngle", &CheckerCamera::SetEularAngle)
        .Names({"eularAngle"})
        .Method("SetHeight", &CheckerCamera::SetHeight)
        .Names({"height"})
        .DocMember("Moves the camera to that height until the next tick places it by the table again.")
        .Method("SetFov", &CheckerCamera::SetFov)
        .Names({"fov"})
        .Method("Shake", &CheckerCamera::Shake)
        .DocMember("Does nothing.")
        .Method("Zoom", &CheckerCamera::Zoom)
        .DocMember("Does nothing.")
        .Method("GetWorldPosFromRay", &CheckerCamera::GetWorldPosFromRay)
        .Names({"ray"})
        .DocMember("Where the ray meets the board plane; the origin when it runs along it or away from it.")
        .Method("isPosInCameraView", &CheckerCamera::isPosInCameraView)
        .Names({"pos"})
        .Method("GetWorldPosToView",
                [](const CheckerCamera& self, Engine::Vector3 worldPos) {
                    // Receives the C++ output parameter, which the published form hands back as a
                    // second result. GetWorldPosToView resets it before anything else, so it holds
                    // the zero vector even when there is no camera yet.
                    Engine::Vector3 view;
                    const bool inView = self.GetWorldPosToView(worldPos, view);
                    // The flag comes first and must be checked before the place is used as an
                    // on-screen point: a point outside the view still gets a place, pulled to the
                    // nearest edge value. A point ahead at viewport (1.4, 0.5) gives false and (1,
                    // 0.5, 0).
                    return std::tuple(inView, view);
                })
        .Names({"worldPos"})
        .DocMember("Whether the point is in view, and its viewport place clamped to [0, 1].")
        .ReadOnly("m_Cam", &CheckerCamera::Cam)
        .ReadOnly("Target", &CheckerCamera::Target)
        .ReadOnly("m_CamHeight", &CheckerCamera::Height)
        .DocMember("The height that Init puts the camera at, and that SetHeight sets.")
        .ReadOnly("m_CamEularAngle", &CheckerCamera::EularAngle);

    // Rows follow one another in the tile list, so a map of width 4 keeps tile (1, 2) at index 1 +
    // 2 * 4 = 9. The lambdas exist because the published form speaks of lists of booleans and of
    // several results, while the class uses its own Tiles container and an output parameter.
    types.Class<ChessMapData>("Torvik.Experimental.Chess.ChessMapData")
        .Doc("Which tiles of a board are blocked, row by row, and the texture of them that the board shows.")
        .Constructor()
        .Method("Init",
                [](ChessMapData& self, std::int32_t width, std::int32_t height, const std::vector<bool>& tiles) {
                    // Copies the booleans one by one into the class's container; the size check is
                    // left to Init. A 3 x 2 map needs exactly 6 entries, and with 5 the earlier
                    // map stays in place.
                    self.Init(width, height, ChessMapData::Tiles(tiles.begin(), tiles.end()));
                })
        .Names({"width", "height", "Tiles"})
        .DocMember("Takes the tiles when there are exactly width x height of them; otherwise nothing changes.")
        .Method("TryGetTile",
                [](const ChessMapData& self, std::int32_t u, std::int32_t v) {
                    // Starts as false, so that the second result has a defined value for a place
                    // outside the map.
                    bool tile = false;
                    const bool inside = self.TryGetTile(u, v, tile);
                    // Two flags are needed because a free tile and a place off the map both read
                    // false: a free tile gives (true, false), a blocked one (true, true) and a
                    // place outside (false, false).
                    return std::tuple(inside, tile);
                })
        .Names({"u", "v"})
        .DocMember("Whether the tile is on the map, and its value (false outside).")
        .Method("GetAllTiles",
                [](ChessMapData& self) {
                    const ChessMapData::Tiles& tiles = self.GetAllTiles();
                    // A fresh list on each call: writing to it does not reach the map, and a list
                    // taken earlier does not show a later SetTile. Fetch it once before a loop
                    // over the tiles, not once per tile.
                    return std::vector<bool>(tiles.begin(), tiles.end());
                })
        .DocMember("A copy of the tiles, row by row; SetTile changes them.")
        .Method("SetTile", &ChessMapData::SetTile)
        .Names({"u", "v", "value"})
        .DocMember("Outside the map logs a warning and changes nothing.")
        .Method("GetChessMapTexture", &ChessMapData::GetChessMapTexture)
        .DocMember("Red where a tile is free and black where it is set; made once and kept.")
        .Method("Release", &ChessMapData::Release)
        .DocMember("Drops the tiles and the texture: the map is empty until the next Init.")
        .ReadOnly("Width", &ChessMapData::Width)
        .ReadOnly("Height", &ChessMapData::Height);

    // There is one system, reached through the static instance property, so no constructor is
    // registered. The parts are published through the Shared accessors, not through the plain ones
    // such as Board() that C++ code calls, while their published names drop the prefix. Init has
    // to come before Tick for a tick to do anything, and calling Init again replaces the whole
    // board, so parts fetched earlier should be fetched anew.
    types.Class<ChessSystem>("Torvik.Experimental.Chess.ChessSystem")
        .Doc("The root of the chess board scene: builds, ticks and releases the board, the table, the camera, the fog "
             "of war and the pawns.")
        .StaticProperty("instance", [] { return Base::Share(&ChessSystem::instance()); })
        .Method("Init", &ChessSystem::Init)
        .Names({"info"})
        .DocMember("Releases the board built before, then builds one for info.")
        .Method("Tick", &ChessSystem::Tick)
        .Names({"deltaTime"})
        .DocMember("Moves the table, the camera, the fog and the pawns; nothing before Init or after Release.")
        .Method("Release", &ChessSystem::Release)
        .DocMember("Destroys the board, the table, the camera, the fog and the pawns; the board's root object stays.")
        .ReadOnly("IsInited", &ChessSystem::IsInited)
        .ReadOnly("Board", &ChessSystem::SharedBoard)
        .ReadOnly("Foundation", &ChessSystem::SharedFoundation)
        .ReadOnly("Camera", &ChessSystem::SharedCamera)
        .ReadOnly("FogManager", &ChessSystem::SharedFogManager)
        .ReadOnly("PawnManger", &ChessSystem::SharedPawnManger)
        .DocMember("The pawns of the board.");

    // The second template argument names Engine::Component as the base of the published type. Only
    // the pawn is offered, and only for reading; building, ticking and releasing the board are the
    // component's own work and have no entry here.
    types.Class<CheckerTest, Engine::Component>("Torvik.Experimental.Chess.CheckerTest")
        .Doc("Plays the chess board from the keyboard: a 20 x 10 board, Q for the player's pawn, W, S, A and D to move "
             "it a tile; it ticks the chess system, and releases it when destroyed.")
        .ReadOnly("chessPlayer", &CheckerTest::chessPlayer)
        .DocMember("The player's pawn once Q has made it, else nil.");
}

void RegisterNotifications(Base::TypeRegistry& types) {
    using Type = e_NotifyMessage_Type;
    // Each pair ties a published name to its enumerator, and the number comes from the C++ enum,
    // so the order of this list does not matter. A new enumerator has to be added by hand to be
    // known by name.
    types
        .Enum<Type>("Torvik.Experimental.Chess.e_NotifyMessage_Type",
                    {{"ChessMapBeforeLoad", Type::ChessMapBeforeLoad},
                     {"ChessMapAfterLoad", Type::ChessMapAfterLoad},
                     {"ChessMapBeforeClose", Type::ChessMapBeforeClose},
                     {"ChessMapAfterClose", Type::ChessMapAfterClose},
                     {"ChessPlayerMove", Type::ChessPlayerMove},
                     {"ChessPlayerJump", Type::ChessPlayerJump}})
        .Doc("The chess scene's messages about its map and its player.");
    // One default is given for two parameters, so the payload can be left out and becomes a
    // default-made value, while the key is required.
    types.Class<Notification>("Torvik.Experimental.Chess.Notification")
        .Doc("A message of the chess scene: a key and a payload, any values.")
        .Constructor<Base::Value, Base::Value>({Base::Value()})
        .Names({"notiType", "notiData"})
        .Static("Create", &Notification::Create)
        .Names({"notiType", "notiData"})
        .Property("notiType", &Notification::notiType)
        .Property("notiData", &Notification::notiData);
    // All entries are static, so every caller shares the same listeners. Dispatch is overloaded in
    // C++, where its bare address would be ambiguous; the two lambdas each pick one overload, and
    // callers choose by passing one argument or two. Since keys must agree in kind as well as in
    // value, a listener added under the number 1 is not called for the text "1", and removal needs
    // the same key that was used to add it.
    types.Class<NotiCenter>("Torvik.Experimental.Chess.NotiCenter")
        .Doc("The chess scene's own listeners by key; keys match when of one kind and equal, and listeners run in "
             "the order they were added.")
        .Static("AddListener", &NotiCenter::AddListener)
        .Names({"notiName", "action"})
        .DocMember("Appends the listener to the key's list unless it is there already.")
        .Static("RemoveListener", &NotiCenter::RemoveListener)
        .Names({"notiName", "action"})
        .Static("Dispatch", [](const std::shared_ptr<Notification>& noti) { NotiCenter::Dispatch(noti); })
        .Names({"noti"})
        .Static("Dispatch", [](const Base::Value& notiName,
                               const Base::Value& notiData) { NotiCenter::Dispatch(notiName, notiData); })
        .Names({"notiName", "notiData"})
        .DocMember("Calls the key's listeners with a new notification.")
        .Static("ListenerCount", &NotiCenter::ListenerCount)
        .Names({"notiName"});
}

}  // namespace

// The only function here that other files can call, as both helpers have internal linkage. A
// further group of types needs its own call in this body, or it never reaches the registry.
void RegisterBoardTypes(Base::TypeRegistry& types) {
    RegisterBoard(types);
    RegisterNotifications(types);
}

}  // namespace Torvik::Experimental::Chess
