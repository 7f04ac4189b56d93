/*
 * Runs a twenty-faced die as a state machine: it spins idly, turns under a finger, plays a timed
 * opening, or brings a chosen face to the front. DiceController owns the four states and passes
 * them the frame time and, while interactable, the touches. The states turn the die's transform
 * and switch effects through DiceRig, which finds faces and body by child name. Each of the other
 * three states finds its own way back to idle, two by a timer and dragging by losing speed. Touch
 * listeners live from OnEnable to OnDisable.
 */
#include "scenes/dice/dice_controller.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/notifications/noti_center.h"
#include "engine/loop/time.h"
#include "engine/maths/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Gameplay::Character::Dice {
namespace {

using Engine::Clamp01;
using Engine::Handle;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Framework::Noti::INotification;
using Framework::Noti::NotiCenter;
using namespace Framework::Noti::FrameworkNotis;

// Also the highest number looked up among the model's heads, which count from 1.
constexpr int kFaceCount = 20;
/// A fling slower than this, in pixels a frame squared, is no fling.
constexpr float kStillSpeed = 0.1f;

/// Per-frame amounts are for a frame of 1/60 s.
float FrameFactor(float deltaTime) {
    // Gives 1 for a frame of 1/60 s and 2 for one of 1/30 s, so a slow frame does the work of two.
    return deltaTime * 60.0f;
}

/// Turns `transform` about the world's axes by `degrees`.
void TurnInWorld(Engine::Transform& transform, Vector3 degrees) {
    // Multiplying on the left applies the new turn after the present rotation, hence about the
    // world's axes. On the right it would turn about the die's own axes, and a sideways drag would
    // go astray once the die had tilted.
    transform.SetRotation(Engine::FromEuler(degrees) * transform.Rotation());
}

[[nodiscard]] float Random01() {
    return Engine::Random::Shared().Float(0.0f, 1.0f);
}

// Null when there is no such child. The callers test for it, so a model may lack a part.
Handle<Engine::SceneObject> ChildNamed(const Engine::SceneObject& parent, const std::string& name) {
    const Handle<Engine::Transform> child = parent.GetTransform()->Find(name);
    return child ? child->Owner() : nullptr;
}

/// The touch's screen position.
Vector2 TouchPosition(const INotification& noti) {
    // The states read the pointer from slot 0 and the movement since the last event from slot 2.
    return noti.Get<Vector2>(1);
}

// Turns the die at full speed about world y and at a changing share of it, 0 to 1, about x and z.
// The shares drift towards random goals that are drawn again after three seconds, so the axis
// wanders without a jerk. It does not end by itself: a touch on the die starts a drag, or another
// ChangeState replaces it.
class DiceStateIdle final : public DiceState {
public:
    using DiceState::DiceState;
    // In degrees for a frame of 1/60 s, so 30 degrees a second about y.
    static constexpr float _tarSpeed = 0.5f;

    int type() const override { return static_cast<int>(DICE_STATE_TYPE::IDLE); }

    void OnEnter(int /*previous*/, const StateArguments& /*objs*/) override {
        // Starts from rest, so the spin builds up afresh after a drag or an opening.
        _curSpeed = 0.0f;
        _speedXFactor = 0.0f;
        _speedZFactor = 0.0f;
        _interval = 0.0f;
        _tarSpeedXFactor = Random01();
        _tarSpeedZFactor = Random01();
        controller().IdleSFX(true, -1);
    }

    void OnUpdate(float deltaTime) override {
        const float f = FrameFactor(deltaTime);
        // Closes 5% of the gap in a frame of 1/60 s: from 0 the speed goes to 0.025, then to
        // 0.04875. The clamp matters for frames longer than 1/3 s, which would otherwise shoot
        // past the goal.
        _curSpeed += (_tarSpeed - _curSpeed) * Clamp01(f * 0.05f);
        _interval += deltaTime;
        if (_interval > 3.0f) {
            // New goals only; the present shares stay and ease over, so the spin shows no jump.
            _tarSpeedXFactor = Random01();
            _tarSpeedZFactor = Random01();
            _interval = 0.0f;
        }
        const float towards = Clamp01(deltaTime * 0.05f * 60.0f);
        _speedXFactor += (_tarSpeedXFactor - _speedXFactor) * towards;
        _speedZFactor += (_tarSpeedZFactor - _speedZFactor) * towards;
        const float step = f * _curSpeed;
        TurnInWorld(*controller().GetTransform(), {step * _speedXFactor, step, step * _speedZFactor});
    }

    void OnTouchDown(INotification& noti) override {
        if (TouchHitsCollider(controller().touchCollider, TouchPosition(noti))) {
            // Entering the drag catches the die, so this touch needs no second event; its movement
            // comes through later OnTouchMove calls.
            controller().ChangeState(static_cast<int>(DICE_STATE_TYPE::DRAGGING), {});
        }
    }

private:
    float _curSpeed = 0.0f;
    float _speedXFactor = 0.0f;
    float _tarSpeedXFactor = 0.0f;
    float _speedZFactor = 0.0f;
    float _tarSpeedZFactor = 0.0f;
    float _interval = 0.0f;
};

// Has two phases, told apart by _isDamping. While the die is held, moves turn it directly. After a
// fast enough release the last movement is repeated and fades by 10% a frame, until it is too slow
// to see and the die goes idle. During that glide moves are ignored, and a new touch on the die
// catches it.
class DiceStateDragging final : public DiceState {
public:
    using DiceState::DiceState;

    int type() const override { return static_cast<int>(DICE_STATE_TYPE::DRAGGING); }

    void OnEnter(int /*previous*/, const StateArguments& /*objs*/) override { Catch(); }

    void OnTouchDown(INotification& noti) override {
        // A touch beside the die leaves a running glide alone.
        if (TouchHitsCollider(controller().touchCollider, TouchPosition(noti))) {
            Catch();
        }
    }

    void OnTouchMove(INotification& noti) override {
        if (_isDamping) {
            return;
        }
        _lastDeltaPos = noti.Get<Vector2>(2);
        // Full strength again, since this movement is fresh; OnUpdate wears it down from here.
        _dampingInitVelocityFactor = 1.0f;
        // Only the first finger turns the die; another one only sets how fast a release throws it.
        const int pointer = noti.Get<int>(0);
        if (pointer == 0 || pointer == -1) {
            Turn();
        }
    }

    void OnUpdate(float deltaTime) override {
        const float f = FrameFactor(deltaTime);
        controller().IdleSFX(true, -1);
        // Measures how fresh the last movement is by losing 30% in a frame of 1/60 s. After three
        // such frames without a move 0.7³ = 0.343 is left, so a last movement of 6 pixels throws
        // at about 2.
        _dampingInitVelocityFactor -= _dampingInitVelocityFactor * Clamp01(f * 0.3f);
        if (!_isDamping) {
            return;
        }
        _lastDeltaPos -= _lastDeltaPos * Clamp01(f * 0.1f);
        Turn();
        // The limit is on the square, so the glide ends below about 0.32 pixels a frame. One that
        // starts at 10 pixels loses a tenth each 1/60 s and gets there after 33 frames.
        if (Engine::SquaredLength(_lastDeltaPos) < kStillSpeed) {
            controller().ChangeState(static_cast<int>(DICE_STATE_TYPE::IDLE), {});
        }
    }

    // Where the finger lifts is not tested, so a drag that ends beside the die still throws it.
    void OnTouchUp(INotification& /*noti*/) override {
        // A finger that rested before it lifted throws weakly, or not at all.
        _lastDeltaPos *= _dampingInitVelocityFactor;
        if (Engine::SquaredLength(_lastDeltaPos) < kStillSpeed) {
            controller().ChangeState(static_cast<int>(DICE_STATE_TYPE::IDLE), {});
        } else {
            _isDamping = true;
        }
    }

private:
    // Clearing the movement matters as much as clearing the flag: a tap that stops a glide and
    // lifts without moving then has length 0 and goes to idle, instead of taking up the old spin.
    void Catch() {
        _isDamping = false;
        _lastDeltaPos = {};
    }
    // One pixel is one degree. Movement along the screen's x turns about world y with the sign
    // reversed, and movement along its y turns about world x: (6, 2) gives the angles (2, -6, 0).
    void Turn() { TurnInWorld(*controller().GetTransform(), {_lastDeltaPos.y, -_lastDeltaPos.x, 0.0f}); }

    bool _isDamping = false;
    Vector2 _lastDeltaPos{};
    float _dampingInitVelocityFactor = 0.0f;
};

// Plays the opening against a clock: in the first second the die spins up, in the second it slows,
// in the third it shakes while the faces' effects play, and in the last half second the blow and
// card effects show. The arguments are the grade, the card, the flags and a list of faces; the
// first three count as 0 when missing. Switches are thrown again on each frame of their phase.
class DiceStateOpenning final : public DiceState {
public:
    using DiceState::DiceState;

    int type() const override { return static_cast<int>(DICE_STATE_TYPE::OPENNING); }

    void OnEnter(int /*previous*/, const StateArguments& objs) override {
        _shakingIntervalCount = 0.0f;
        _curSpeed = 0.0f;
        _timeCount = 0.0f;
        _isShaking = false;
        // The resting place, from which shakes are measured and to which the die returns at the
        // end.
        _originalPos = controller().GetTransform()->LocalPosition();
        // OnExit turns off the rotating effects but not the rest, so those of an earlier opening
        // are cleared here.
        controller().RotatingSFX(false, -1);
        controller().StoppingSFX(false, -1);
        controller().CardSFX(false, -1);
        controller().FaceOpenSFXAll(false);

        const int grade = StateArgument::Integer(objs, 0, 0);
        // Grades fall into three effects: up to 1 gives index 0, 2 gives 1, and 3 or more gives 2.
        _stoppingAndBlowIndex = grade <= 1 ? 0 : grade == 2 ? 1 : 2;
        _cardIndex = StateArgument::Integer(objs, 1, 0) > 1 ? 1 : 0;
        const int flags = StateArgument::Integer(objs, 2, 0);
        // Flag 1 plays stopping effect 3, flag 2 plays effect 4 and flag 3 plays both; other
        // values play neither.
        _playGodSFX = flags == 1 || flags == 3;
        _playDevilSFX = flags == 2 || flags == 3;
        ReadFaceIndices(StateArgument::At(objs, 3));
    }

    void OnUpdate(float deltaTime) override {
        DiceController& dice = controller();
        Engine::Transform& transform = *dice.GetTransform();
        _timeCount += deltaTime;
        const float t = _timeCount;
        // Tested before the phases, and left at once, so nothing below turns or shakes the die
        // after the state has changed.
        if (t >= 3.5f) {
            _isShaking = false;
            _shakingIntervalCount = 0.0f;
            transform.SetLocalPosition(_originalPos);
            dice.ChangeState(static_cast<int>(DICE_STATE_TYPE::IDLE), {});
            return;
        }
        if (t < 1.0f) {
            dice.RotatingSFX(true, -1);
            dice.StoppingSFX(true, _stoppingAndBlowIndex);
            // In degrees for a frame of 1/60 s. At 5% of the gap a frame, the speed is near 38
            // after one second; the next phase sets the goal to 0, where it stays, and a second
            // later less than 2 is left.
            _tarSpeed = 40.0f;
            _isShaking = false;
        } else if (t < 2.0f) {
            _tarSpeed = 0.0f;
        } else if (t < 3.0f) {
            dice.BlowSFX(false, -1);
            _isShaking = true;
            // Takes back the last jolt before Shake may add another, so in this phase a jolt shows
            // for one frame. In the phase after it the shaking goes on without this line, and an
            // offset holds until the next jolt.
            transform.SetLocalPosition(_originalPos);
            if (_playGodSFX) {
                dice.StoppingSFX(true, 3);
            }
            if (_playDevilSFX) {
                dice.StoppingSFX(true, 4);
            }
            for (const int face : _playOpenSFXFaceIndices) {
                dice.FaceOpenSFX(true, face);
            }
        } else {
            dice.RotatingSFX(false, -1);
            dice.BlowSFX(true, _stoppingAndBlowIndex);
            dice.CardSFX(true, _cardIndex);
        }
        const float f = FrameFactor(deltaTime);
        _curSpeed += (_tarSpeed - _curSpeed) * Clamp01(f * 0.05f);
        TurnInWorld(transform, {0.0f, f * _curSpeed, 0.0f});
        if (_isShaking) {
            Shake(transform, deltaTime);
        }
    }

    // Repeats the reset for the case that another state cuts the opening short in the middle of a
    // jolt, which would otherwise become the die's new resting place.
    void OnExit(int /*next*/) override {
        controller().GetTransform()->SetLocalPosition(_originalPos);
        controller().RotatingSFX(false, -1);
    }

private:
    /// A script's sequence of face indices replaces those of the last opening; anything else keeps them.
    void ReadFaceIndices(const Base::Value& indices) {
        if (indices.GetKind() != Base::Value::Kind::Object && indices.GetKind() != Base::Value::Kind::List) {
            return;
        }
        const auto items = indices.AsList();
        _playOpenSFXFaceIndices.clear();
        for (std::size_t index = 0; index < items->size(); ++index) {
            // An entry that yields no integer is left out, so the list may end up shorter than the
            // script's. Indices beyond the faces are kept here and passed over by GetDiceFace.
            if (const auto face = StateArgument::Integer(*items, index)) {
                _playOpenSFXFaceIndices.push_back(*face);
            }
        }
    }

    void Shake(Engine::Transform& transform, float deltaTime) {
        // At most 20 jolts a second. The count restarts from 0 and drops what is over, so one long
        // frame brings one jolt and not several.
        _shakingIntervalCount += deltaTime;
        if (_shakingIntervalCount < 0.05f) {
            return;
        }
        _shakingIntervalCount = 0.0f;
        Engine::Random& random = Engine::Random::Shared();
        const float x = random.Float(-0.08f, 0.08f);
        const float y = random.Float(-0.08f, 0.08f);
        // Measured from the resting place and not from the present one, so the jolts never add up;
        // each stays within 0.08 of it in x and y.
        transform.SetLocalPosition(_originalPos + Vector3(x, y, 0.0f));
    }

    float _tarSpeed = 20.0f;
    float _curSpeed = 0.0f;
    float _timeCount = 0.0f;
    float _shakingIntervalCount = 0.0f;
    bool _isShaking = false;
    Vector3 _originalPos{};
    int _stoppingAndBlowIndex = 0;
    int _cardIndex = 0;
    bool _playGodSFX = false;
    bool _playDevilSFX = false;
    std::vector<int> _playOpenSFXFaceIndices;
};

// Turns the die for one second so that the given face looks at the target direction. The arguments
// are the face, whether it goes in, and optionally the info it is to show. The turn begins at
// once, while the info and the effect follow from 0.1 s on.
class DiceStateRedirecting final : public DiceState {
public:
    using DiceState::DiceState;
    /// Looks along the world's backward axis, towards a camera in front of the die.
    static Quaternion TARGET_WORLD_FACE_LOOK_ROTATION() { return Engine::LookRotation(-Engine::kForward, Engine::kUp); }

    int type() const override { return static_cast<int>(DICE_STATE_TYPE::REDIRECTING); }

    void OnEnter(int /*previous*/, const StateArguments& objs) override {
        _timeCount = 0.0f;
        _originalPos = controller().GetTransform()->LocalPosition();
        controller().FaceInOutSFX(false, nullptr, -1);
        _targetFace = ObjectArgument<DiceFace>(objs, 0);
        const std::optional<bool> putIn = StateArgument::Flag(objs, 1);
        _isPutIn = putIn.value_or(true);
        const Base::Value& info = StateArgument::At(objs, 2);
        const bool isInfo =
            info.GetKind() == Base::Value::Kind::Object && dynamic_cast<DiceFaceInfo*>(info.GetObject());
        // Kind and type are both tested before the conversion, so any other value gives null, and
        // the face then keeps the info it has.
        _faceInfo = isInfo ? Base::FromValue<DiceFaceInfoPtr>(info) : nullptr;
        // Logged but not refused: a missing flag counts as going in, and without a face the second
        // simply runs out before idle.
        if (!_targetFace || !putIn) {
            Base::LogError("DiceController: turning a face needs the face and whether it goes in, not ({}, {})",
                           StateArgument::At(objs, 0).TypeName(), StateArgument::At(objs, 1).TypeName());
        }
    }

    void OnUpdate(float deltaTime) override {
        DiceController& dice = controller();
        Engine::Transform& transform = *dice.GetTransform();
        _timeCount += deltaTime;
        const float t = _timeCount;
        if (t >= 1.0f) {
            transform.SetLocalPosition(_originalPos);
            dice.ChangeState(static_cast<int>(DICE_STATE_TYPE::IDLE), {});
            return;
        }
        if (!_targetFace) {
            return;
        }
        // Repeated on each frame from here on, which keeps the effect turned with the moving face.
        // Effect 0 goes with putting in, 1 with taking out.
        if (t >= 0.1f) {
            if (_faceInfo) {
                _targetFace->SetDiceFaceInfo(_faceInfo);
            }
            dice.FaceInOutSFX(true, _targetFace, _isPutIn ? 0 : 1);
        }
        // Read from the right: the die's rotation, then the turn that carries the face's present
        // look onto the target. The target is half a turn about y, so a face that stands at 90
        // degrees about y needs 90 more, and the whole die is given them. It is worked out anew
        // each frame, since the face moves with the die.
        const Quaternion goal =
            TARGET_WORLD_FACE_LOOK_ROTATION() * glm::inverse(_targetFace->worldLookRotation) * transform.Rotation();
        // Covers 30% of what remains in a frame of 1/60 s, which leaves about 3% after ten frames.
        // The cap at 1 makes a frame longer than 1/18 s land on the goal and not beyond it.
        transform.SetRotation(Engine::Slerp(transform.Rotation(), goal, std::min(FrameFactor(deltaTime) * 0.3f, 1.0f)));
    }

    void OnExit(int /*next*/) override {
        controller().GetTransform()->SetLocalPosition(_originalPos);
        // The state object is kept for the next turn, so the face and its info are let go here and
        // not held until then.
        _targetFace = nullptr;
        _faceInfo = nullptr;
    }

private:
    // Null for a missing argument, for a value that is no entity, and for an entity of another
    // type.
    template <class T>
    static Handle<T> ObjectArgument(const StateArguments& objs, std::size_t index) {
        const Base::Value& item = StateArgument::At(objs, index);
        if (item.GetKind() != Base::Value::Kind::Entity) {
            return nullptr;
        }
        return Handle<T>(dynamic_cast<T*>(item.GetObject()));
    }

    float _timeCount = 0.0f;
    bool _isPutIn = true;
    DiceFaceInfoPtr _faceInfo;
    Handle<DiceFace> _targetFace;
    Vector3 _originalPos{};
};

}  // namespace

// The common path of the indexed effects: -1 means the whole list, 0 and up a single effect, and
// an index past the end does nothing. Anything below -1 is logged with the caller's `name`. Empty
// places in the list are skipped. When a face is given, the effect takes its rotation before it is
// switched, so it does not appear in an old pose.
void DiceRig::Switch(const Effects& effects, bool play, int index, std::string_view name,
                     const Handle<DiceFace>& face) {
    if (index < -1) {
        Base::LogWarning("{}.{}: there is no effect {}", Owner()->Name(), name, index);
        return;
    }
    const auto apply = [&](const Handle<Engine::SceneObject>& effect) {
        if (!effect) {
            return;
        }
        if (face) {
            effect->GetTransform()->SetRotation(face->worldLookRotation);
        }
        effect->SetActive(play);
    };
    if (index == -1) {
        for (const auto& effect : effects) {
            apply(effect);
        }
    } else if (index < std::ssize(effects)) {
        apply(effects[index]);
    }
}

void DiceRig::FaceInOutSFX(bool play, const Handle<DiceFace>& relativeFace, int index) {
    Switch(faceInOutSFX, play, index, "FaceInOutSFX", relativeFace);
}

void DiceRig::FaceOpenSFXAll(bool play) {
    for (const auto& face : diceFaces) {
        if (face) {
            face->PlayFaceOpenSFX(play);
        }
    }
}

void DiceRig::FaceOpenSFX(bool play, int index) {
    if (const auto face = GetDiceFace(index)) {
        face->PlayFaceOpenSFX(play);
    }
}

// Null outside the list. The index counts the faces that were found, from 0, so dice_head_001 has
// index 0.
Handle<DiceFace> DiceRig::GetDiceFace(int index) const {
    return index >= 0 && index < std::ssize(diceFaces) ? diceFaces[index] : nullptr;
}

// Two lines of 3 units from the rig's position: forward in yellow, up in red.
DebugLines DiceRig::SelectionLines() const {
    const Engine::Transform& transform = *GetTransform();
    const Vector3 from = transform.Position();
    return {{from, from + transform.Forward() * 3.0f, {1.0f, 0.92f, 0.016f, 1.0f}},
            {from, from + transform.Up() * 3.0f, {1.0f, 0.0f, 0.0f, 1.0f}}};
}

// Can run again: the body's material is kept once found, and the face list is rebuilt, so faces
// are not doubled. A number without a child or without a DiceFace is skipped and later faces move
// up a place: if dice_head_005 is missing, dice_head_006 gets index 4.
void DiceRig::FindBodyAndFaces() {
    if (!diceObject) {
        return;
    }
    if (!_diceBodyMaterial) {
        if (const auto body = ChildNamed(*diceObject, "dice_body")) {
            if (const auto renderer = body->GetComponent<Engine::Renderer>()) {
                _diceBodyMaterial = renderer->OwnMaterial();
            }
        }
    }
    diceFaces.clear();
    diceFaces.reserve(kFaceCount);
    for (int index = 1; index <= kFaceCount; ++index) {
        // The names are "dice_head_00" and the number as it is: dice_head_009, then dice_head_0010.
        if (const auto head = ChildNamed(*diceObject, fmt::format("dice_head_00{}", index))) {
            if (const auto face = head->GetComponent<DiceFace>()) {
                diceFaces.push_back(face);
            }
        }
    }
}

void DiceRig::SwitchAllOff() {
    OtherSFX(false, -1);
    CardSFX(false, -1);
    IdleSFX(false, -1);
    RotatingSFX(false, -1);
    StoppingSFX(false, -1);
    BlowSFX(false, -1);
    FaceInOutSFX(false, nullptr, -1);
    FaceOpenSFXAll(false);
}

// The states are made once, each with a reference to this controller, and are reused for every
// change; what must start afresh is therefore reset in their OnEnter.
DiceController::DiceController() {
    _states.Add(std::make_unique<DiceStateIdle>(*this));
    _states.Add(std::make_unique<DiceStateDragging>(*this));
    _states.Add(std::make_unique<DiceStateOpenning>(*this));
    _states.Add(std::make_unique<DiceStateRedirecting>(*this));
}

DiceController::~DiceController() = default;

// The parts are looked up before the first state is entered, so that the die is complete when its
// first update comes.
void DiceController::OnCreate() {
    CheckDiceDetails();
    ChangeState(static_cast<int>(DICE_STATE_TYPE::IDLE), {});
}

void DiceController::CheckDiceDetails() {
    if (!diceObject) {
        return;
    }
    static constexpr std::string_view kDecorations[] = {
        "", "dice_all", "dice_blue", "dice_green", "dice_orange", "dice_purple", "dice_hreat", "dice_gold"};
    // The slot number is the die type, so both tables must keep the order of DICE_TYPE, and
    // kDecorations needs a name for each slot of _subObjDict. Slot 0 is passed over. Decorations
    // found earlier are kept and missing ones are looked for again.
    for (std::size_t type = 1; type < _subObjDict.size(); ++type) {
        if (!_subObjDict[type]) {
            _subObjDict[type] = ChildNamed(*diceObject, std::string(kDecorations[type]));
        }
    }
    FindBodyAndFaces();
}

// Shows the decoration of the given type, hides the others and colours the body to match. The
// range test comes first because the type then indexes FRAME_COLOR. Without a die object the type
// is still remembered, but nothing is shown.
void DiceController::SetDiceType(DICE_TYPE diceType) {
    const int type = static_cast<int>(diceType);
    if (type < 1 || type >= std::ssize(_subObjDict)) {
        Base::LogWarning("DiceController {}: there is no die type {}", Owner()->Name(), type);
        return;
    }
    _diceType = diceType;
    if (!diceObject) {
        return;
    }
    for (std::size_t each = 1; each < _subObjDict.size(); ++each) {
        if (_subObjDict[each]) {
            _subObjDict[each]->SetActive(static_cast<int>(each) == type);
        }
    }
    if (_diceBodyMaterial) {
        _diceBodyMaterial->SetColor(Engine::MainColorId(), FRAME_COLOR[type]);
    }
}

void DiceController::ChangeState(int stateType, const StateArguments& objs) {
    _states.ChangeState(stateType, objs);
}

// Null both for a type out of range and for a decoration that the model lacks.
Handle<Engine::SceneObject> DiceController::Decoration(DICE_TYPE type) const {
    const int index = static_cast<int>(type);
    return index >= 1 && index < std::ssize(_subObjDict) ? _subObjDict[index] : nullptr;
}

// Each listener added here is removed in OnDisable with the same notification, object and method;
// a change to one list needs the same change in the other, or a disabled die would go on receiving
// touches.
void DiceController::OnEnable() {
    NotiCenter::AddStaticListener(SCREEN_TOUCH_DOWN, {this, &DiceController::OnTouchDown});
    NotiCenter::AddStaticListener(SCREEN_TOUCH_UP_IGNORE_UI, {this, &DiceController::OnTouchUp});
    NotiCenter::AddStaticListener(SCREEN_TOUCH_MOVE, {this, &DiceController::OnTouchMove});
}

void DiceController::OnDisable() {
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_DOWN, {this, &DiceController::OnTouchDown});
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_UP_IGNORE_UI, {this, &DiceController::OnTouchUp});
    NotiCenter::RemoveStaticListener(SCREEN_TOUCH_MOVE, {this, &DiceController::OnTouchMove});
    SwitchAllOff();
}

void DiceController::Update() {
    _states.Update(Engine::Time::Delta());
}

// The flag holds back touches but not Update, so a die that is locked in the middle of a glide or
// an opening still finishes it.
void DiceController::OnTouchDown(INotification& noti) {
    if (interactable && _states.Current()) {
        _states.Current()->OnTouchDown(noti);
    }
}

void DiceController::OnTouchUp(INotification& noti) {
    if (interactable && _states.Current()) {
        _states.Current()->OnTouchUp(noti);
    }
}

void DiceController::OnTouchMove(INotification& noti) {
    if (interactable && _states.Current()) {
        _states.Current()->OnTouchMove(noti);
    }
}

// Takes a free colour where SetDiceType picks one from a table; does nothing until the body's
// material has been found.
void DiceControllerNew::SetSkeletonType(Engine::Color color) {
    if (diceObject && _diceBodyMaterial) {
        _diceBodyMaterial->SetColor(Engine::MainColorId(), color);
    }
}

}  // namespace Gameplay::Character::Dice
