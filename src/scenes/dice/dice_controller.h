#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/box_collider.h"
#include "engine/graphics/material.h"
#include "scenes/dice/dice_face.h"
#include "scenes/screen_states.h"

namespace Framework::Noti {
class INotification;
}

namespace Gameplay::Character::Dice {

/// The die's colour set.
enum class DICE_TYPE { ALL = 1, BLUE = 2, GREEN = 3, ORANGE = 4, PURPLE = 5, HEART = 6, GOLD = 7 };

enum class DICE_STATE_TYPE { NONE = 0, IDLE = 1, DRAGGING = 2, OPENNING = 3, REDIRECTING = 4 };

/// What both die components share: the model, its body material and faces, and the effect objects that scripts and
/// states switch on and off. A switch takes -1 for every effect of its list or an index from 0; an index past the end
/// is ignored, and so, with a log line, is any other negative one. Main thread only.
class DiceRig : public Engine::Component {
public:
    using Effects = std::vector<Engine::Handle<Engine::SceneObject>>;

    void IdleSFX(bool play, int index) { Switch(idleSFX, play, index, "IdleSFX"); }
    void RotatingSFX(bool play, int index) { Switch(openningRotateSFX, play, index, "RotatingSFX"); }
    void StoppingSFX(bool play, int index) { Switch(openningStopSFX, play, index, "StoppingSFX"); }
    void BlowSFX(bool play, int index) { Switch(openningBlowSFX, play, index, "BlowSFX"); }
    void CardSFX(bool play, int index) { Switch(cardSFX, play, index, "CardSFX"); }
    void OtherSFX(bool play, int index) { Switch(otherSFX, play, index, "OtherSFX"); }
    /// As the other switches; with a face, each effect switched first takes the rotation that looks out of it.
    void FaceInOutSFX(bool play, const Engine::Handle<DiceFace>& relativeFace, int index);
    void FaceOpenSFXAll(bool play);
    /// Nothing for an index that is no face's.
    void FaceOpenSFX(bool play, int index);
    /// Null for an index that is no face's.
    [[nodiscard]] Engine::Handle<DiceFace> GetDiceFace(int index) const;
    /// The forward axis in yellow and the up axis in red, 3 units each.
    [[nodiscard]] DebugLines SelectionLines() const;

    Engine::Handle<Engine::Material> _diceBodyMaterial;
    /// In the order of their names, without gaps: an index is a place in this list.
    std::vector<Engine::Handle<DiceFace>> diceFaces;
    bool interactable = true;
    /// The model, below which the body, the decorations and the faces are found by name.
    Engine::Handle<Engine::SceneObject> diceObject;
    /// Where a drag must start; without one, anywhere.
    Engine::Handle<Engine::BoxCollider> touchCollider;
    Effects idleSFX;
    Effects openningRotateSFX;
    Effects openningStopSFX;
    Effects openningBlowSFX;
    Effects cardSFX;
    Effects faceInOutSFX;
    Effects otherSFX;

protected:
    /// Finds the body material on "dice_body" unless one is set, and the faces "dice_head_001" to "dice_head_0020".
    void FindBodyAndFaces();
    /// Every effect off.
    void SwitchAllOff();

private:
    void Switch(const Effects& effects, bool play, int index, std::string_view name,
                const Engine::Handle<DiceFace>& face = nullptr);
};

class DiceController;
using DiceState = ScreenState<DiceController>;

/// The summon die: it turns slowly while idle, follows a drag and keeps spinning after a fling, plays the opening of
/// a summon, and turns a chosen face to the viewer while a new picture goes onto it. Scripts drive it with
/// `ChangeState`; touches come as the screen's global notifications while it is enabled. Main thread only.
class DiceController final : public DiceRig {
public:
    /// Colour by type. Red, green, blue, alpha.
    static constexpr std::array<Engine::Color, 8> FRAME_COLOR{{{1.0f, 1.0f, 1.0f, 1.0f},
                                                               {1.0f, 0.76f, 0.72f, 1.0f},
                                                               {0.36f, 0.62f, 1.0f, 1.0f},
                                                               {0.39f, 0.69f, 0.53f, 1.0f},
                                                               {0.9f, 0.39f, 0.05f, 1.0f},
                                                               {0.65f, 0.46f, 0.68f, 1.0f},
                                                               {1.0f, 0.31f, 0.48f, 1.0f},
                                                               {1.0f, 0.66f, 0.0f, 1.0f}}};

    DiceController();
    ~DiceController() override;

    /// Finds what the editor left unset: the body material, the decorations and the faces.
    void CheckDiceDetails();
    /// Shows the decoration of `diceType` alone and tints the body. An unknown type is logged and changes nothing.
    void SetDiceType(DICE_TYPE diceType);
    [[nodiscard]] DICE_TYPE diceType() const noexcept { return _diceType; }
    /// Leaves the current state and enters that of `stateType`, even when it is the current one. An unknown type is
    /// logged and changes nothing.
    void ChangeState(int stateType, const StateArguments& objs);
    [[nodiscard]] int CurrentStateType() const { return _states.CurrentType(); }
    /// The decoration of a type, or null.
    [[nodiscard]] Engine::Handle<Engine::SceneObject> Decoration(DICE_TYPE type) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnTouchDown(Framework::Noti::INotification& noti);
    void OnTouchUp(Framework::Noti::INotification& noti);
    void OnTouchMove(Framework::Noti::INotification& noti);

    ScreenStateMachine<DiceState> _states{"DiceController"};
    /// By type, from 1; slot 0 is unused.
    std::array<Engine::Handle<Engine::SceneObject>, 8> _subObjDict;
    DICE_TYPE _diceType = DICE_TYPE::ALL;
};

/// A second die: the same faces and effects and a free body colour, without states or touches. Main thread only.
class DiceControllerNew final : public DiceRig {
public:
    /// Tints the body, when there is a model and a body material.
    void SetSkeletonType(Engine::Color color);

    // Set in the editor for the screen's scripts; nothing here reads them.
    Engine::Handle<Engine::SceneObject> heroListRoot;
    Engine::Handle<Engine::SceneObject> dragonRoot;

private:
    void OnCreate() override { FindBodyAndFaces(); }
};

}  // namespace Gameplay::Character::Dice
