#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "scenes/screen_states.h"

namespace Engine {
class AnimationController;
}

namespace Gameplay::Character::PlayerCard {

class PlayerCardViewer;

enum class PLAYER_CARD_LOTTERY_STATE_TYPE : std::int32_t { NONE = 0, IDLE = 1, OPENNING = 2, VIEW = 3, COLLECT = 4 };

/// The showcase profile for opened cards on a screen of the current shape: "Card/OpenedPlayerCard11" up to 4:3,
/// "Card/OpenedPlayerCard43" near 3:2, "Card/OpenedPlayerCard" on wider screens.
[[nodiscard]] std::string_view OpenedCardProfileName();

class PlayerCardLotteryController;
using PlayerCardLotteryState = ScreenState<PlayerCardLotteryController>;

/// A card draw in a 3D scene, on the scene's root: a camera develops the photographs, the cards fall into view to be
/// looked at, and at the end they go into a book, perhaps before another draw. Scripts start each phase with
/// `ChangeState`; each phase then runs its own time line of animation states, effects, sounds and showcase profiles.
/// Main thread only.
///
/// `IDLE` → (script) `OPENNING` → (after 4 s) `VIEW` → (script) `COLLECT` → (after 1 s) `IDLE`, or `OPENNING` again
/// when the collect asks for another draw. What a scene leaves out (an effect, a bone, a viewer) is skipped; an effect
/// index that scripts choose and the scene has not is logged once, when the state is entered.
class PlayerCardLotteryController final : public Engine::Component {
public:
    /// How many card viewers and bones a scene has.
    static constexpr int kCardCount = 11;
    /// Group and tag of the lottery's sounds: a new one replaces the one before.
    static constexpr std::string_view SOUND_GROUP = "UI";
    static constexpr std::string_view SOUND_TAG = "TAG_UI_SOUND";

    PlayerCardLotteryController();
    ~PlayerCardLotteryController() override;

    /// Arguments: `OPENNING` [card count = 1, best quality = 1]; `COLLECT` [card count = 1, last card count = 1,
    /// another draw follows = false, best quality = 1]; none for the others. An unknown type is logged and ignored.
    void ChangeState(int stateType, const StateArguments& objs);
    /// `NONE` before the first frame.
    [[nodiscard]] PLAYER_CARD_LOTTERY_STATE_TYPE CurrentStateType() const;
    /// Switches every effect object off.
    void ClearSFX();

    // What the states do, in words of the scene.

    void SetBookShown(bool shown) const;
    /// Enables or disables the camera's, the book's and the card holder's animation controllers.
    void EnableAnimators(bool camera, bool book, bool cardHandle) const;
    /// Every viewer inactive; and, unless `keepInteractable`, not interactable either.
    void HideViewers(bool keepInteractable) const;
    /// Each viewer on its bone, facing out, shown, and neither interactable nor tilting.
    void BindViewers() const;
    void SetViewersInteractable(bool interactable) const;
    /// Takes every viewer off its bone to the controller's own object, where it stays in place.
    void ReleaseViewers() const;
    /// The sound for a single card below two cards, else that for five.
    static void PlayLotterySound(int cardCount, std::string_view singlePath, std::string_view fivePath);
    /// Chooses the current showcase's profile by name; nothing without a current showcase. With `step` it takes one
    /// smoothing step towards it at once.
    static void AssignProfile(std::string_view name, bool step = false);
    /// Activates the object at `index`, if there is one.
    static void Activate(const std::vector<Engine::Handle<Engine::SceneObject>>& objects, int index);

    Engine::Handle<Engine::SceneObject> cameraBody;
    Engine::Handle<Engine::SceneObject> bookBody;
    Engine::Handle<Engine::SceneObject> cardHandleBody;
    /// One bone for each viewer, at the same index.
    std::vector<Engine::Handle<Engine::Transform>> cardBones;
    Engine::Handle<Engine::AnimationController> cameraAnimator;
    Engine::Handle<Engine::AnimationController> bookAnimator;
    Engine::Handle<Engine::AnimationController> cardHandleAnimator;
    std::vector<Engine::Handle<PlayerCardViewer>> cardViewers;
    Engine::Handle<Engine::Transform> closeViewHandle;
    Engine::Handle<Engine::Transform> cardPoolRoot;
    Engine::Handle<Engine::SceneObject> flashLightSFX;
    Engine::Handle<Engine::SceneObject> lensSFX;
    /// 0: developing one photograph; 1: developing several.
    std::vector<Engine::Handle<Engine::SceneObject>> developPhotoSFX;
    /// At q - 2 for a best quality q of 2 or more.
    std::vector<Engine::Handle<Engine::SceneObject>> developPhotoQualitySFX;
    /// 1 when the last draw had one card, else 0.
    std::vector<Engine::Handle<Engine::SceneObject>> bookCollectSFX;
    /// The viewer that is being looked at, for scripts. Entering any state clears it.
    Engine::Handle<PlayerCardViewer> watchingViewer;

private:
    void Start() override;
    void Update() override;

    ScreenStateMachine<PlayerCardLotteryState> _stateDict{"PlayerCardLotteryController"};
};

}  // namespace Gameplay::Character::PlayerCard
