/*
 * Describes the summon die, its faces, their picture data and a hero icon to the script type
 * registry, so that scripts can reach them by name. `RegisterDiceTypes` is the entry point; it
 * hands the same registry first to `RegisterFaces` and then to `RegisterControllers`. The two dice
 * classes there each add their own members and then pass their builder to the `RegisterRig`
 * template for those they have in common. Members are bound by pointer, with lambdas where a
 * signature, a default or a result has to be reshaped for scripts.
 */
#include "scenes/dice/dice_types.h"

#include <optional>

#include "base/type_registry.h"
#include "scenes/dice/dice_controller.h"

namespace Gameplay::Character::Dice {
namespace {

using Engine::Component;
using Optional = std::optional<Base::Value::List>;

// The entries form chains in which `Names` and `DocMember` carry no member name of their own.
// Their place ties them to the member declared just before, so an entry has to move together with
// the lines that follow it.
void RegisterFaces(Base::TypeRegistry& types) {
    // Registered with a constructor, unlike the other classes here, so that scripts can make
    // pictures of their own and pass them to `SetDiceFaceInfo`. The script name nests the type
    // under `DiceFace`, while the C++ code here names it directly.
    types.Class<DiceFaceInfo>("Gameplay.Character.Dice.DiceFace.DiceFaceInfo")
        .Doc("The picture of a die's face: maps, tint, metallic and smoothness values, and an opening effect.")
        .Constructor()
        .Field("isAlbedoSprite", &DiceFaceInfo::isAlbedoSprite)
        .Field("albedoPath", &DiceFaceInfo::albedoPath)
        .Field("color", &DiceFaceInfo::color)
        .Field("normalMapPath", &DiceFaceInfo::normalMapPath)
        .Field("metallicSmoothnessPath", &DiceFaceInfo::metallicSmoothnessPath)
        .Field("metallic", &DiceFaceInfo::metallic)
        .Field("smoothness", &DiceFaceInfo::smoothness)
        .Field("openSFXPath", &DiceFaceInfo::openSFXPath)
        .Field("camp", &DiceFaceInfo::camp);

    // The current picture and its opening effect are read-only and come from getters. A script
    // changes them through `SetDiceFaceInfo` and `ReleaseCurDiceFaceInfo`, not by assigning to the
    // fields.
    types.Class<DiceFace, Component>("Gameplay.Character.Dice.DiceFace")
        .Doc("One face of the summon die: shows a picture on its own renderer and tells which way it looks.")
        .Field("_renderer", &DiceFace::_renderer)
        .Field("_upVec", &DiceFace::_upVec)
        .Field("_forwardVec", &DiceFace::_forwardVec)
        .Field("worldLookRotation", &DiceFace::worldLookRotation)
        .ReadOnly("_curInfo", &DiceFace::CurrentInfo)
        .ReadOnly("_openSFX", &DiceFace::OpenSFX)
        .Method("CheckRenderer", &DiceFace::CheckRenderer)
        .Method("SetDiceFaceInfo",
                [](DiceFace& face, Base::Nullable<DiceFaceInfo> faceInfo) { face.SetDiceFaceInfo(faceInfo); })
        .Names({"faceInfo"})
        .DocMember("Shows the picture in place of the one before; nil changes nothing.")
        .Method(
            "ReleaseCurDiceFaceInfo",
            [](DiceFace& face, const Base::Nullable<DiceFaceInfo>& newInfo) { face.ReleaseCurDiceFaceInfo(newInfo); })
        .Names({"newInfo"})
        .DocMember("Gives back what the picture on show holds; the opening effect stays for a newInfo with its path.")
        .Method("PlayFaceOpenSFX", &DiceFace::PlayFaceOpenSFX)
        .Names({"isPlay"})
        .Method("CalculateVectors",
                [](const DiceFace& face) {
                    // Unpacks the two vectors and returns them as a list, so their order is part
                    // of the script interface: the normal comes first, the bitangent second.
                    const auto [normal, bitangent] = face.CalculateVectors();
                    return std::vector<Engine::Vector3>{normal, bitangent};
                })
        .DocMember("The first vertex's normal and bitangent, as a list of two.")
        .Method("SelectionLines", &DiceFace::SelectionLines)
        .DocMember("The outward direction in blue and the up direction in green, 2 units each.")
        .Method("DrawSelectionLines", &DiceFace::DrawSelectionLines)
        .DocMember("Draws those lines over the scene in this frame, while `Engine.DebugDraw` is on.");

    using Utility = DiceControllerUtility;
    // The effect paths are turned into `std::string` values before they are registered.
    // `TEST_DICE_FACE_INFO` is the one entry with a setter: its getter returns the list by value,
    // so adding to a list that was read changes only that copy, and a script has to assign a whole
    // list to replace the stored one.
    types.Class<Utility>("Gameplay.Character.Dice.DiceControllerUtility")
        .Doc("Ready-made face pictures for the four regions, and their colours.")
        .Constant("COLOR_CITY", Utility::COLOR_CITY)
        .Constant("COLOR_TRIBE", Utility::COLOR_TRIBE)
        .Constant("COLOR_NATURAL", Utility::COLOR_NATURAL)
        .Constant("COLOR_DARK", Utility::COLOR_DARK)
        .Constant("FACE_OPEN_SFX_PATH_CITY", std::string(Utility::FACE_OPEN_SFX_PATH_CITY))
        .Constant("FACE_OPEN_SFX_PATH_TRIBE", std::string(Utility::FACE_OPEN_SFX_PATH_TRIBE))
        .Constant("FACE_OPEN_SFX_PATH_NATURAL", std::string(Utility::FACE_OPEN_SFX_PATH_NATURAL))
        .Constant("FACE_OPEN_SFX_PATH_DARK", std::string(Utility::FACE_OPEN_SFX_PATH_DARK))
        .StaticProperty("REGION_CITY_FACE_INFO", &Utility::REGION_CITY_FACE_INFO)
        .StaticProperty("REGION_TRIBE_FACE_INFO", &Utility::REGION_TRIBE_FACE_INFO)
        .StaticProperty("REGION_NATURAL_FACE_INFO", &Utility::REGION_NATURAL_FACE_INFO)
        .StaticProperty("REGION_DARK_FACE_INFO", &Utility::REGION_DARK_FACE_INFO)
        .StaticProperty(
            "TEST_DICE_FACE_INFO", [] { return Utility::TEST_DICE_FACE_INFO(); },
            [](std::vector<DiceFaceInfoPtr> infos) { Utility::TEST_DICE_FACE_INFO() = std::move(infos); })
        .Static("GetDiceFaceInfo", &Utility::GetDiceFaceInfo);

    // Both members are plain fields rather than read-only ones, so a script can set its view and
    // its click callback directly on the component.
    types.Class<HeroIconViewer, Component>("Gameplay.Character.Dice.HeroIconViewer")
        .Doc("A hero's icon on the summon screen: a click on its button calls `onClick` with the viewer.")
        .Field("luaView", &HeroIconViewer::luaView)
        .Field("onClick", &HeroIconViewer::onClick);
}

/// What both dice have.
template <class Dice>
void RegisterRig(Base::TypeBuilder<Dice>& type) {
    // The member pointers are taken from whichever class `Dice` stands for, so both dice must
    // declare every name used here or the template does not compile. A member that only one die
    // has belongs in that die's own chain. The spelling of the strings, such as
    // `openningRotateSFX`, is what scripts look up and has to stay in step with them.
    type.Field("_diceBodyMaterial", &Dice::_diceBodyMaterial)
        .Field("diceFaces", &Dice::diceFaces)
        .Field("interactable", &Dice::interactable)
        .Field("diceObject", &Dice::diceObject)
        .Field("touchCollider", &Dice::touchCollider)
        .Field("idleSFX", &Dice::idleSFX)
        .Field("openningRotateSFX", &Dice::openningRotateSFX)
        .Field("openningStopSFX", &Dice::openningStopSFX)
        .Field("openningBlowSFX", &Dice::openningBlowSFX)
        .Field("cardSFX", &Dice::cardSFX)
        .Field("faceInOutSFX", &Dice::faceInOutSFX)
        .Field("otherSFX", &Dice::otherSFX)
        .Method("GetDiceFace", &Dice::GetDiceFace)
        .Names({"index"})
        .Method("IdleSFX", &Dice::IdleSFX)
        .Names({"play", "index"})
        .Method("RotatingSFX", &Dice::RotatingSFX)
        .Names({"play", "index"})
        .Method("StoppingSFX", &Dice::StoppingSFX)
        .Names({"play", "index"})
        .Method("BlowSFX", &Dice::BlowSFX)
        .Names({"play", "index"})
        .Method("CardSFX", &Dice::CardSFX)
        .Names({"play", "index"})
        .Method("OtherSFX", &Dice::OtherSFX)
        .Names({"play", "index"})
        .Method("FaceInOutSFX", &Dice::FaceInOutSFX)
        .Names({"play", "relativeFace", "index"})
        .Method("FaceOpenSFX", &Dice::FaceOpenSFX)
        .Names({"play", "index"})
        .Method("FaceOpenSFXAll", &Dice::FaceOpenSFXAll)
        .Names({"play"})
        .Method("SelectionLines", &Dice::SelectionLines)
        .DocMember("The forward axis in yellow and the up axis in red, 3 units each.")
        .Method("DrawSelectionLines", &Dice::DrawSelectionLines)
        .DocMember("Draws those lines over the scene in this frame, while `Engine.DebugDraw` is on.");
}

// Each dice class keeps its builder in a named variable, because `RegisterRig` takes a non-const
// reference, which cannot bind to the temporary that a single long chain would work on.
void RegisterControllers(Base::TypeRegistry& types) {
    // Each pair ties a script name to an enumerator, so a new die type stays without a name in
    // scripts until it gets a pair here. The numeric values also serve as keys in `FRAME_COLOR`
    // below.
    types
        .Enum<DICE_TYPE>("Gameplay.Character.Dice.DICE_TYPE", {{"ALL", DICE_TYPE::ALL},
                                                               {"BLUE", DICE_TYPE::BLUE},
                                                               {"GREEN", DICE_TYPE::GREEN},
                                                               {"ORANGE", DICE_TYPE::ORANGE},
                                                               {"PURPLE", DICE_TYPE::PURPLE},
                                                               {"HEART", DICE_TYPE::HEART},
                                                               {"GOLD", DICE_TYPE::GOLD}})
        .Doc("The die's colour sets.");
    // `ChangeState` below takes its state as a plain `int`, and these names give scripts the
    // numbers to pass to it.
    types
        .Enum<DICE_STATE_TYPE>("Gameplay.Character.Dice.DICE_STATE_TYPE",
                               {{"NONE", DICE_STATE_TYPE::NONE},
                                {"IDLE", DICE_STATE_TYPE::IDLE},
                                {"DRAGGING", DICE_STATE_TYPE::DRAGGING},
                                {"OPENNING", DICE_STATE_TYPE::OPENNING},
                                {"REDIRECTING", DICE_STATE_TYPE::REDIRECTING}})
        .Doc("What the summon die is doing.");

    // Assigning `diceType` goes through `SetDiceType`, so the property and the method have the
    // same effect. `curStateType` has no setter: a script moves the die to another state with
    // `ChangeState`, which also carries the state's arguments.
    auto controller = types.Class<DiceController, Component>("Gameplay.Character.Dice.DiceController");
    controller.Doc("The summon die: idle spin, drags and flings, the opening of a summon, and a face turned to you.")
        .StaticProperty("FRAME_COLOR",
                        [] {
                            Base::Value::Map colors;
                            // Starts at 1, so the array's entry 0 is left out and each key equals
                            // the array index: an array of 4 colours would give the keys 1, 2 and
                            // 3. `std::ssize` is signed, which keeps the comparison with `int`
                            // free of sign conversions.
                            for (int type = 1; type < std::ssize(DiceController::FRAME_COLOR); ++type) {
                                colors.emplace_back(type, Base::ToValue(DiceController::FRAME_COLOR[type]));
                            }
                            // The map is built anew on every call of this getter, so a script that
                            // edits the result leaves the die's own colours as they are.
                            return Base::Value(std::move(colors));
                        })
        .DocMember("The body's colour for each die type.")
        .Property("diceType", &DiceController::diceType, &DiceController::SetDiceType)
        .ReadOnly("curStateType", &DiceController::CurrentStateType)
        .Method("CheckDiceDetails", &DiceController::CheckDiceDetails)
        .Method("SetDiceType", &DiceController::SetDiceType)
        .Names({"diceType"})
        .Method("ChangeState",
                [](DiceController& dice, int stateType, const Optional& objs) {
                    // A script may leave out `objs`. The empty optional then becomes an empty
                    // list, so that the state receives a list either way.
                    dice.ChangeState(stateType, objs.value_or(Base::Value::List()));
                })
        .Names({"stateType", "objs"})
        .DocMember("OPENNING takes {grade, cardGrade, flags, {face indices}}; REDIRECTING {face, putIn, faceInfo}.")
        .Method("Decoration", &DiceController::Decoration)
        .Names({"type"});
    RegisterRig(controller);

    // This die has no type or state entries. Its colour is set through `SetSkeletonType`, which
    // takes a colour where `SetDiceType` takes a die type.
    auto second = types.Class<DiceControllerNew, Component>("Gameplay.Character.Dice.DiceControllerNew");
    second.Doc("A die with the summon die's faces and effects and a free body colour, without states or touches.")
        .Field("heroListRoot", &DiceControllerNew::heroListRoot)
        .Field("dragonRoot", &DiceControllerNew::dragonRoot)
        .Method("SetSkeletonType", &DiceControllerNew::SetSkeletonType)
        .Names({"color"});
    RegisterRig(second);
}

}  // namespace

void RegisterDiceTypes(Base::TypeRegistry& types) {
    RegisterFaces(types);
    RegisterControllers(types);
}

}  // namespace Gameplay::Character::Dice
