/*
 * Makes the card lottery scriptable by describing its C++ types to the type registry, one call
 * chain for each type. `RegisterPlayerCardTypes` is the way in and hands the same registry to two
 * file-local helpers, one for the viewer and its show-up behaviour, one for the phases and the
 * controller. In a chain, `Names` and `DocMember` belong to the member just before them, so a new
 * entry must not be slipped in between. Scripts see the quoted strings rather than the C++
 * identifiers, so changing a string changes what scripts must write.
 */
#include "scenes/playercard/playercard_types.h"

#include "base/type_registry.h"
#include "engine/animation/animation_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events.h"
#include "scenes/playercard/player_card_lottery_controller.h"
#include "scenes/playercard/player_card_viewer.h"

namespace Gameplay::Character::PlayerCard {
namespace {

// Settings are bound with `Field`, callbacks and `luaView` with `Property`, and running state with
// `ReadOnly`. Scripts can therefore read `dragRotationEnabled` but change it through
// `SetDragRotationEnabled`, which also ends a drag. `OnBeginDrag` and `OnEndDrag` have empty
// bodies, yet they are bound like the other pointer handlers, so all five pointer events and the
// click can be reached by name.
void RegisterViewer(Base::TypeRegistry& types) {
    using Self = PlayerCardViewer;
    // The two `SetBindingTrans` overloads share one script name and differ in their parameters,
    // three against one. Each `static_cast` picks one of them; a bare `&Self::SetBindingTrans`
    // would be ambiguous here and not compile.
    types.Class<Self, Engine::Component>("Gameplay.Character.PlayerCard.PlayerCardViewer")
        .Doc("One card of the card lottery on a world-space canvas: it glides, tilts under a drag and reports clicks.")
        .Field("blackMask", &Self::blackMask)
        .Field("card", &Self::card)
        .Field("interactiveArea", &Self::interactiveArea)
        .Field("dragRotationMaxDegree", &Self::dragRotationMaxDegree)
        .Field("touchRotateSpeed", &Self::touchRotateSpeed)
        .Field("touchRotateResetSpeed", &Self::touchRotateResetSpeed)
        .Property("onClick", &Self::onClick)
        .Property("onClickBlackMask", &Self::onClickBlackMask)
        .Property("onPlayerCardShowUpEnter", &Self::onPlayerCardShowUpEnter)
        .Property("onPlayerCardShowUpByCard", &Self::onPlayerCardShowUpByCard)
        .Property("luaView", &Self::luaView)
        .ReadOnly("isDragging", &Self::IsDragging)
        .ReadOnly("isLerping", &Self::IsLerping)
        .ReadOnly("dragRotationEnabled", &Self::DragRotationEnabled)
        .ReadOnly("canClickThrough", &Self::CanClickThrough)
        .Method("CheckTrans", &Self::CheckTrans)
        .Method("SetInteractable", &Self::SetInteractable)
        .Names({"interactable"})
        .Method("SetDragRotationEnabled", &Self::SetDragRotationEnabled)
        .Names({"dragRotationEnabled"})
        .Method("SetBindingTrans",
                static_cast<void (Self::*)(Engine::Handle<Engine::Transform>, Engine::Vector3, Engine::Vector3)>(
                    &Self::SetBindingTrans))
        .Names({"bindingTrans", "localPosition", "localEulerAngles"})
        .Method("SetBindingTrans",
                static_cast<void (Self::*)(Engine::Handle<Engine::Transform>)>(&Self::SetBindingTrans))
        .Names({"bindingTrans"})
        .Method("SetPos", &Self::SetPos)
        .Names({"worldPosition", "lerpSpeed"})
        .Method("SetCanClickThrough", &Self::SetCanClickThrough)
        .Names({"canClickThrough"})
        .Method("OnPointerDown", &Self::OnPointerDown)
        .Names({"eventData"})
        .Method("OnPointerUp", &Self::OnPointerUp)
        .Names({"eventData"})
        .Method("OnBeginDrag", &Self::OnBeginDrag)
        .Names({"eventData"})
        .Method("OnDrag", &Self::OnDrag)
        .Names({"eventData"})
        .Method("OnEndDrag", &Self::OnEndDrag)
        .Names({"eventData"})
        .Method("OnClick", &Self::OnClick)
        .Names({"eventData"})
        .Method("OnClickBlackMask", &Self::OnClickBlackMask)
        .Method("OnPlayerCardShowUpEnter", &Self::OnPlayerCardShowUpEnter)
        .Method("OnPlayerCardShowUpByCard", &Self::OnPlayerCardShowUpByCard);

    // `Threshold` is static, so scripts can ask for a card's moment without holding a behaviour.
    // The state callbacks are left unbound, as they are overrides that the animation side calls.
    types.Class<PlayerCardShowUp, Engine::StateBehaviour>("Gameplay.Character.PlayerCard.PlayerCardShowUp")
        .Doc("Behaviour of the card holder's show-up state: tells each of the eleven viewers when its card shows up.")
        .Static("Threshold", &PlayerCardShowUp::Threshold)
        .Names({"index"});
}

// The `using enum` holds for this function alone and lets the table below name the enumerators
// without their type.
void RegisterLottery(Base::TypeRegistry& types) {
    using enum PLAYER_CARD_LOTTERY_STATE_TYPE;
    // Each string repeats its enumerator letter for letter, `OPENNING` included, so C++ and
    // scripts spell a phase the same way.
    types
        .Enum<PLAYER_CARD_LOTTERY_STATE_TYPE>(
            "Gameplay.Character.PlayerCard.PLAYER_CARD_LOTTERY_STATE_TYPE",
            {{"NONE", NONE}, {"IDLE", IDLE}, {"OPENNING", OPENNING}, {"VIEW", VIEW}, {"COLLECT", COLLECT}})
        .Doc("The phases of the card lottery.");

    using Self = PlayerCardLotteryController;
    // `curStateType` is read-only, which leaves `ChangeState` as the bound way to move between
    // phases. The braces after `ChangeState` hold one default, itself an empty list, for the last
    // parameter: a script may pass `stateType` alone and `objs` is then a list with no items.
    types.Class<Self, Engine::Component>("Gameplay.Character.PlayerCard.PlayerCardLotteryController")
        .Doc("A card draw in 3D: the camera develops the cards, they fall to be looked at, then go into a book.")
        .Constant("SOUND_GROUP", std::string(Self::SOUND_GROUP))
        .Constant("SOUND_TAG", std::string(Self::SOUND_TAG))
        .Field("cameraBody", &Self::cameraBody)
        .Field("bookBody", &Self::bookBody)
        .Field("cardHandleBody", &Self::cardHandleBody)
        .Field("cardBones", &Self::cardBones)
        .Field("cameraAnimator", &Self::cameraAnimator)
        .Field("bookAnimator", &Self::bookAnimator)
        .Field("cardHandleAnimator", &Self::cardHandleAnimator)
        .Field("cardViewers", &Self::cardViewers)
        .Field("closeViewHandle", &Self::closeViewHandle)
        .Field("cardPoolRoot", &Self::cardPoolRoot)
        .Field("flashLightSFX", &Self::flashLightSFX)
        .Field("lensSFX", &Self::lensSFX)
        .Field("developPhotoSFX", &Self::developPhotoSFX)
        .Field("developPhotoQualitySFX", &Self::developPhotoQualitySFX)
        .Field("bookCollectSFX", &Self::bookCollectSFX)
        .Property("watchingViewer", &Self::watchingViewer)
        .ReadOnly("curStateType", &Self::CurrentStateType)
        .DocMember("The phase that runs; NONE before the controller's first frame.")
        .Method("ChangeState", &Self::ChangeState, {Base::Value(Base::Value::List{})})
        .Names({"stateType", "objs"})
        .DocMember("OPENNING takes {cards, best quality}, COLLECT {cards, last cards, another draw, best quality}.")
        .Method("ClearSFX", &Self::ClearSFX);
}

}  // namespace

void RegisterPlayerCardTypes(Base::TypeRegistry& types) {
    // This text describes the namespace as a whole; the types below it carry their own.
    types.Describe("Gameplay.Character.PlayerCard",
                   "The card lottery: its controller, its card viewers and their show-up.");
    RegisterViewer(types);
    RegisterLottery(types);
}

}  // namespace Gameplay::Character::PlayerCard
