/*
 * Runs a card draw as four timed states that share one controller. The constructor makes the
 * states once; after that, scripts or the states themselves pick the next one through
 * `ChangeState`, and `Update` feeds the frame time to the current one. A state keeps only its
 * clock and its arguments, and acts on the scene through the controller's helpers for effects,
 * animators, viewers, sound and showcase profile. The states switch effects on, and `ClearSFX` is
 * what switches them off, so a state that needs a clean stage has to call it on entry.
 */
#include "scenes/playercard/player_card_lottery_controller.h"

#include "base/log.h"
#include "engine/animation/animation_controller.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "media/audio/audio_manager.h"
#include "media/screenfit/resolution_fitter.h"
#include "rendering/studio/photostudio.h"
#include "scenes/character/character_ui_model_mgr.h"
#include "scenes/playercard/player_card_viewer.h"

namespace Gameplay::Character::PlayerCard {
namespace {

using Framework::Utils::EngineEx::ResolutionFitter;
using Framework::Utils::EngineEx::ResolutionFitType;
using enum PLAYER_CARD_LOTTERY_STATE_TYPE;

// Serves two places: the result of `OpenedCardProfileName` on wider screens, and the profile that
// `COLLECT` assigns whatever the screen's shape.
constexpr std::string_view kOpenedProfile = "Card/OpenedPlayerCard";
constexpr std::string_view kInitProfile = "Card/InitPlayerCard";

/// A state of the lottery, keyed by its type.
template <PLAYER_CARD_LOTTERY_STATE_TYPE Type>
class LotteryState : public PlayerCardLotteryState {
public:
    using PlayerCardLotteryState::PlayerCardLotteryState;

    // The template argument is the state's key, so the number used in `ChangeState` and the one
    // reported by `CurrentStateType` come from the same enum value.
    [[nodiscard]] int type() const override { return static_cast<int>(Type); }

protected:
    /// Changes the controller's state: what the state does after this call is done in the next state's name.
    void ChangeState(PLAYER_CARD_LOTTERY_STATE_TYPE next, const StateArguments& objs = {}) const {
        controller().ChangeState(static_cast<int>(next), objs);
    }
};

/// Nothing on screen.
class PlayerCardLotteryStateIdle final : public LotteryState<IDLE> {
public:
    using LotteryState::LotteryState;

    // Puts the scene into its resting form whichever state came before, including a collect that
    // has just ended. It leaves the showcase profile alone, so the one assigned when `COLLECT` was
    // left stays in force.
    void OnEnter(int /*previous*/, const StateArguments& /*objs*/) override {
        PlayerCardLotteryController& lottery = controller();
        lottery.ClearSFX();
        lottery.SetBookShown(false);
        lottery.EnableAnimators(false, false, false);
        lottery.watchingViewer = nullptr;
        lottery.HideViewers(false);
    }
};

/// The camera develops the photographs.
class PlayerCardLotteryStateOpenning final : public LotteryState<OPENNING> {
public:
    static constexpr std::string_view PLAYERCARD_LOTTERY_5_SOUND_PATH =
        "Assets/InBundle/UI/Sound/FX_lottery_card_five.wav";
    static constexpr std::string_view PLAYERCARD_LOTTERY_1_SOUND_PATH =
        "Assets/InBundle/UI/Sound/FX_lottery_card_single.wav";

    using LotteryState::LotteryState;

    void OnEnter(int /*previous*/, const StateArguments& objs) override {
        // Arguments are read by position, and a missing one falls back to 1, so a script may start
        // a draw with an empty list and get a single card of quality 1.
        _cardCount = StateArgument::Integer(objs, 0, 1);
        _maxQuality = StateArgument::Integer(objs, 1, 1);
        PlayerCardLotteryController& lottery = controller();
        // Quality q uses entry q - 2, so quality 4 needs index 2 and a list of at least 3. The
        // check sits on entry because `Activate` skips a bad index silently, and a message from
        // `OnUpdate` would repeat every frame.
        if (_maxQuality >= 2 && _maxQuality - 2 >= static_cast<int>(lottery.developPhotoQualitySFX.size())) {
            Base::LogError("PlayerCardLotteryController: no effect for the best quality {}, which needs {} entries in "
                           "developPhotoQualitySFX; the scene has {}",
                           _maxQuality, _maxQuality - 1, lottery.developPhotoQualitySFX.size());
        }
        lottery.ClearSFX();
        // The state object is reused for every draw, so without this the second draw would start
        // with the old time, already past 4 seconds, and jump straight to `VIEW`.
        _timeCount = 0.0f;
        lottery.SetBookShown(false);
        lottery.EnableAnimators(true, false, false);
        lottery.watchingViewer = nullptr;
        if (lottery.cameraAnimator) {
            lottery.cameraAnimator->Play("xiangji_kaishi", Engine::AnimationController::kAllLayers, 0.0f);
        }
        PlayerCardLotteryController::PlayLotterySound(_cardCount, PLAYERCARD_LOTTERY_1_SOUND_PATH,
                                                      PLAYERCARD_LOTTERY_5_SOUND_PATH);
        // Only hides the cards; whether they take input is left as it was, and `BindViewers`
        // switches that off when `VIEW` begins.
        lottery.HideViewers(true);
        PlayerCardLotteryController::AssignProfile(OpenedCardProfileName());
    }

    void OnUpdate(float deltaTime) override {
        _timeCount += deltaTime;
        PlayerCardLotteryController& lottery = controller();
        // Each test runs every frame, so an effect stays on once its time has come.
        if (_timeCount >= 0.7f && lottery.flashLightSFX) {
            lottery.flashLightSFX->SetActive(true);
        }
        if (_timeCount >= 1.5f && lottery.lensSFX) {
            lottery.lensSFX->SetActive(true);
        }
        // Quality 1 has no effect of its own, and quality 3 lights entry 1. The test on the
        // quality also keeps the index from going negative.
        if (_timeCount >= 2.6f && _maxQuality >= 2) {
            PlayerCardLotteryController::Activate(lottery.developPhotoQualitySFX, _maxQuality - 2);
        }
        if (_timeCount >= 3.2f) {
            PlayerCardLotteryController::Activate(lottery.developPhotoSFX, _cardCount == 1 ? 0 : 1);
        }
        // The tests above are separate rather than chained, so one long frame, say from 2.0 to 4.1
        // seconds, still lights every effect that came due before the state changes.
        if (_timeCount >= 4.0f) {
            ChangeState(VIEW);
        }
    }

private:
    float _timeCount = 0.0f;
    int _cardCount = 1;
    int _maxQuality = 1;
};

/// The cards fall into view, and after two seconds they may be touched.
class PlayerCardLotteryStateView final : public LotteryState<VIEW> {
public:
    static constexpr float kSettleSeconds = 2.0f;

    using LotteryState::LotteryState;

    // Does not call `ClearSFX`, so effects lit while the photographs developed stay on during the
    // view, until `COLLECT` or `IDLE` clears them.
    void OnEnter(int /*previous*/, const StateArguments& /*objs*/) override {
        PlayerCardLotteryController& lottery = controller();
        lottery.SetBookShown(false);
        _timeCount = 0.0f;
        lottery.EnableAnimators(false, false, true);
        lottery.watchingViewer = nullptr;
        if (lottery.cardHandleAnimator) {
            lottery.cardHandleAnimator->Play("ka_luoxia", Engine::AnimationController::kAllLayers, 0.0f);
        }
        lottery.BindViewers();
        PlayerCardLotteryController::AssignProfile(OpenedCardProfileName());
    }

    void OnUpdate(float deltaTime) override {
        _timeCount += deltaTime;
        // The phase makes the release happen once: at 1.9 seconds it is 1, at 2.1 the second
        // branch sets it to 2, and later frames match neither branch.
        if (_timeCount < kSettleSeconds) {
            _phase = 1;
        } else if (_timeCount > kSettleSeconds && _phase == 1) {
            _phase = 2;
            // Until now the cards hang on the holder's bones and follow its falling animation.
            // They are moved to the controller's own object before input is switched on, so a card
            // that can be touched is no longer driven by a bone.
            controller().ReleaseViewers();
            controller().SetViewersInteractable(true);
        }
    }

    // Runs on every way out of the view, including one taken before the cards have settled, so no
    // card takes input while it is being collected.
    void OnExit(int /*next*/) override { controller().SetViewersInteractable(false); }

private:
    float _timeCount = 0.0f;
    int _phase = 1;
};

/// The cards go into the book.
class PlayerCardLotteryStateCollect final : public LotteryState<COLLECT> {
public:
    static constexpr std::string_view PLAYERCARD_COLLECT_5_SOUND_PATH =
        "Assets/InBundle/UI/Sound/FX_lottery_card_five_collect.wav";
    static constexpr std::string_view PLAYERCARD_COLLECT_1_SOUND_PATH =
        "Assets/InBundle/UI/Sound/FX_lottery_card_single_collect.wav";

    using LotteryState::LotteryState;

    void OnEnter(int /*previous*/, const StateArguments& objs) override {
        // The card count and the best quality are handed on to the next draw if one follows, while
        // the last card count picks the book's effect.
        _cardCount = StateArgument::Integer(objs, 0, 1);
        _lastCardCount = StateArgument::Integer(objs, 1, 1);
        _doAnotherOpenning = StateArgument::Flag(objs, 2).value_or(false);
        _maxQuality = StateArgument::Integer(objs, 3, 1);
        PlayerCardLotteryController& lottery = controller();
        lottery.ClearSFX();
        _timeCount = 0.0f;
        lottery.SetBookShown(true);
        lottery.EnableAnimators(false, true, true);
        if (lottery.cardHandleAnimator) {
            lottery.cardHandleAnimator->Play("ka_huishou", Engine::AnimationController::kAllLayers, 0.0f);
        }
        if (lottery.bookAnimator) {
            lottery.bookAnimator->Play("shu_kaishi", Engine::AnimationController::kAllLayers, 0.0f);
        }
        lottery.watchingViewer = nullptr;
        PlayerCardLotteryController::PlayLotterySound(_cardCount, PLAYERCARD_COLLECT_1_SOUND_PATH,
                                                      PLAYERCARD_COLLECT_5_SOUND_PATH);
        // `VIEW` took the cards off their bones, so they have to be bound again, or the holder's
        // collecting animation would play without them.
        lottery.BindViewers();
        PlayerCardLotteryController::AssignProfile(kOpenedProfile);
    }

    void OnUpdate(float deltaTime) override {
        _timeCount += deltaTime;
        if (_timeCount >= 0.4f) {
            // The order is the reverse of `developPhotoSFX`: a last draw of one card uses entry 1,
            // and a last draw of five uses entry 0.
            PlayerCardLotteryController::Activate(controller().bookCollectSFX, _lastCardCount == 1 ? 1 : 0);
        }
        if (_timeCount < 1.0f) {
            return;
        }
        if (_doAnotherOpenning) {
            // The two values must keep the order in which `OPENNING` reads them, card count first
            // and best quality second.
            ChangeState(OPENNING, {Base::Value(_cardCount), Base::Value(_maxQuality)});
        } else {
            ChangeState(IDLE);
        }
    }

    // Takes one step towards the initial profile right away instead of only naming it, since
    // `IDLE` assigns no profile.
    void OnExit(int /*next*/) override { PlayerCardLotteryController::AssignProfile(kInitProfile, true); }

private:
    float _timeCount = 0.0f;
    bool _doAnotherOpenning = false;
    int _cardCount = 1;
    int _lastCardCount = 1;
    int _maxQuality = 1;
};

// Accepts an empty handle and does nothing, which lets a scene leave out an effect or the book
// without checks in each state.
void SetActive(const Engine::Handle<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void EnableAnimator(const Engine::Handle<Engine::AnimationController>& animator, bool enabled) {
    if (animator) {
        animator->SetEnabled(enabled);
    }
}

}  // namespace

std::string_view OpenedCardProfileName() {
    const ResolutionFitType fit = ResolutionFitter::m_fitType;
    // Relies on the order of the enum's values: everything up to and including `Approach_4_3` gets
    // the same profile, so a value inserted before it would join this group.
    if (fit <= ResolutionFitType::Approach_4_3) {
        return "Card/OpenedPlayerCard11";
    }
    return fit == ResolutionFitType::Approach_3_2 ? "Card/OpenedPlayerCard43" : kOpenedProfile;
}

// Each state gets a reference to this controller, which owns the states in `_stateDict`, so the
// reference cannot outlive its target. Their fields last from one entry to the next, which is why
// the timed states set `_timeCount` back to zero in `OnEnter`.
PlayerCardLotteryController::PlayerCardLotteryController() {
    _stateDict.Add(std::make_unique<PlayerCardLotteryStateIdle>(*this));
    _stateDict.Add(std::make_unique<PlayerCardLotteryStateOpenning>(*this));
    _stateDict.Add(std::make_unique<PlayerCardLotteryStateView>(*this));
    _stateDict.Add(std::make_unique<PlayerCardLotteryStateCollect>(*this));
}

PlayerCardLotteryController::~PlayerCardLotteryController() = default;

// Entering `IDLE` hides the book and the viewers and stops the animators, so whatever was left
// visible in the authored scene is gone before the first draw.
void PlayerCardLotteryController::Start() {
    ChangeState(static_cast<int>(IDLE), {});
}

void PlayerCardLotteryController::Update() {
    _stateDict.Update(Engine::Time::Delta());
}

void PlayerCardLotteryController::ChangeState(int stateType, const StateArguments& objs) {
    _stateDict.ChangeState(stateType, objs);
}

PLAYER_CARD_LOTTERY_STATE_TYPE PlayerCardLotteryController::CurrentStateType() const {
    return static_cast<PLAYER_CARD_LOTTERY_STATE_TYPE>(_stateDict.CurrentType());
}

void PlayerCardLotteryController::ClearSFX() {
    SetActive(flashLightSFX, false);
    SetActive(lensSFX, false);
    for (const auto* effects : {&developPhotoSFX, &developPhotoQualitySFX, &bookCollectSFX}) {
        for (const Engine::Handle<Engine::SceneObject>& effect : *effects) {
            SetActive(effect, false);
        }
    }
}

void PlayerCardLotteryController::SetBookShown(bool shown) const {
    SetActive(bookBody, shown);
}

void PlayerCardLotteryController::EnableAnimators(bool camera, bool book, bool cardHandle) const {
    EnableAnimator(cameraAnimator, camera);
    EnableAnimator(bookAnimator, book);
    EnableAnimator(cardHandleAnimator, cardHandle);
}

void PlayerCardLotteryController::HideViewers(bool keepInteractable) const {
    // Walks a copy of the list, because switching objects on or off can run other code, and a
    // change to `cardViewers` during the loop would invalidate the iteration. The other loops over
    // viewers do the same.
    for (const Engine::Handle<PlayerCardViewer>& viewer : std::vector(cardViewers)) {
        if (viewer) {
            viewer->Owner()->SetActive(false);
            if (!keepInteractable) {
                viewer->SetInteractable(false);
            }
        }
    }
}

void PlayerCardLotteryController::BindViewers() const {
    const std::vector<Engine::Handle<PlayerCardViewer>> viewers = cardViewers;
    for (std::size_t index = 0; index < viewers.size(); ++index) {
        const Engine::Handle<PlayerCardViewer>& viewer = viewers[index];
        if (!viewer) {
            continue;
        }
        // Viewer and bone are paired by index, so with 11 viewers and 10 bones the viewer at index
        // 10 is logged and passed over. It keeps its parent and stays hidden if it was hidden.
        if (index >= cardBones.size() || !cardBones[index]) {
            Base::LogError("PlayerCardLotteryController: viewer {} has no bone in cardBones", index);
            continue;
        }
        // Input, mask and tilting are switched off and the card is placed before its object is
        // activated, so it does not appear at its old position or react to a touch on the way.
        viewer->SetInteractable(false);
        SetActive(viewer->blackMask, false);
        viewer->SetDragRotationEnabled(false);
        // The last card lies in the middle of the holder, the others off to one side of their bones.
        const float x = index == kCardCount - 1 ? 0.0f : -0.606f;
        viewer->SetBindingTrans(cardBones[index], {x, 0.0f, 0.0f}, {180.0f, 0.0f, 90.0f});
        viewer->Owner()->SetActive(true);
    }
}

void PlayerCardLotteryController::SetViewersInteractable(bool interactable) const {
    for (const Engine::Handle<PlayerCardViewer>& viewer : std::vector(cardViewers)) {
        if (viewer) {
            viewer->SetInteractable(interactable);
        }
    }
}

void PlayerCardLotteryController::ReleaseViewers() const {
    for (const Engine::Handle<PlayerCardViewer>& viewer : std::vector(cardViewers)) {
        if (viewer) {
            // The overload without a position changes only the parent, whereas the one used in
            // `BindViewers` also sets the local position and angles.
            viewer->SetBindingTrans(GetTransform());
        }
    }
}

void PlayerCardLotteryController::PlayLotterySound(int cardCount, std::string_view singlePath,
                                                   std::string_view fivePath) {
    // The test is for fewer than two, so counts of 0 and 1 use the single sound, and 2 already
    // uses the one for five.
    const std::string path(cardCount < 2 ? singlePath : fivePath);
    Framework::Audio::AudioManager::Instance().PlaySound(path, std::string(SOUND_GROUP), std::string(SOUND_TAG), false,
                                                         1.0f, 1.0f, 0.0, 0.0f, 0.0f);
}

void PlayerCardLotteryController::AssignProfile(std::string_view name, bool step) {
    const Engine::Handle<Torvik::Graphics::Photostudio> studio = Torvik::Graphics::Photostudio::current();
    if (!studio) {
        return;
    }
    studio->profile = CCharacterUIModelMgr::Instance().GetPhotostudioProfile(name);
    if (step) {
        studio->UpdateParams(false);
    }
}

void PlayerCardLotteryController::Activate(const std::vector<Engine::Handle<Engine::SceneObject>>& objects, int index) {
    // Both ends are checked because the index can come from script arguments; the cast keeps the
    // comparison signed, so that -1 is not turned into a huge number.
    if (index >= 0 && index < static_cast<int>(objects.size())) {
        SetActive(objects[index], true);
    }
}

}  // namespace Gameplay::Character::PlayerCard
