/*
 * Drives a card lottery through its rest, opening, view and collect states in fixed time steps,
 * and checks what is on at chosen moments. The fixture builds the whole scene in code, and its
 * helpers read the outcome back: a sound is known by its clip's length and a studio profile by its
 * field of view. States are entered with ChangeState and then move on by themselves as Pass
 * advances frames and audio together. The single card's dragging, gliding and clicking are tested
 * without the fixture, on one viewer in a plain host.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../../resources/content.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/engine_types.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "media/audio/audio_manager.h"
#include "media/screenfit/resolution_fitter.h"
#include "rendering/rendering_types.h"
#include "rendering/studio/photostudio.h"
#include "scenes/character/character_ui_model_mgr.h"
#include "scenes/playercard/player_card_lottery_controller.h"
#include "scenes/playercard/player_card_viewer.h"
#include "scenes/scenes_types.h"
#include "support/lua_fixture.h"

namespace Gameplay::Character::PlayerCard {
namespace {

using namespace Engine;
using Base::Value;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using enum PLAYER_CARD_LOTTERY_STATE_TYPE;

// An eighth of a second is exact in binary, so sums of frames carry no rounding error and a check
// can sit right on a limit: 4 seconds are exactly 32 frames.
constexpr float kFrame = 0.125f;

/// A silent mono clip of that many seconds, which tells the lottery's four sounds apart by their lengths.
std::string Silence(float seconds) {
    // Each sample takes two bytes at 8000 samples a second, so 3 seconds give 24000 samples and
    // 48000 bytes of data.
    const auto samples = static_cast<std::uint32_t>(seconds * 8000.0f);
    std::string bytes = "RIFF";
    // Writes the lowest byte first, as the WAV format needs: 8000 is 0x1f40 and goes out as 40 1f.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int index = 0; index < size; ++index) {
            bytes.push_back(static_cast<char>(value >> (8 * index) & 0xff));
        }
    };
    // The RIFF size leaves out its own eight bytes. The 36 are 4 for "WAVE", 8 + 16 for the format
    // chunk and 8 for the data chunk's header.
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    // The format chunk has 16 bytes: PCM, one channel, 8000 samples and 16000 bytes a second, 2
    // bytes a frame, 16 bits a sample. The byte rate and frame size must agree with the rate and
    // the bits, or the length would come out wrong.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    bytes.append(samples * 2, '\0');
    return bytes;
}

/// A profile told apart from the others by its field of view.
std::string Profile(float fieldOfView) {
    // Doubled braces come out as single ones in the JSON; the lone pair takes the number.
    return fmt::format(R"({{"class": "Torvik.Graphics.PhotostudioProfile", "camera": {{"fieldOfView": {}}}}})",
                       fieldOfView);
}

// Every sound has a length of its own, 3 and 4 seconds for the opening and 5 and 6 for the
// collect, and every profile a different field of view. Two equal values would make SoundLength or
// ProfileInForce ambiguous.
Testing::Files LotteryFiles() {
    const std::string folder = std::string(Torvik::Graphics::PhotostudioDefine::PROFILE_FILES_FOLDER) + "/Card/";
    return {
        {Framework::Audio::AudioManager::kMixerPath, R"({"groups": [{"name": "Master", "groups": [
            {"name": "BGM"}, {"name": "Effect"}, {"name": "UI"}, {"name": "Environmental"}, {"name": "Voice"}]}]})"},
        {"Assets/InBundle/UI/Sound/FX_lottery_card_single.wav", Silence(3.0f)},
        {"Assets/InBundle/UI/Sound/FX_lottery_card_five.wav", Silence(4.0f)},
        {"Assets/InBundle/UI/Sound/FX_lottery_card_single_collect.wav", Silence(5.0f)},
        {"Assets/InBundle/UI/Sound/FX_lottery_card_five_collect.wav", Silence(6.0f)},
        {folder + "OpenedPlayerCard.asset", Profile(169)},
        {folder + "OpenedPlayerCard43.asset", Profile(43)},
        {folder + "OpenedPlayerCard11.asset", Profile(11)},
        {folder + "InitPlayerCard.asset", Profile(1)},
    };
}

/// An animation controller whose chart starts in "rest" and has the named states, each a second long.
Handle<AnimationController> Animate(Handle<SceneObject> object, std::vector<std::string> names,
                                    std::shared_ptr<StateBehaviour> showUp = nullptr) {
    // The chart starts in its first state, so "rest" has to be pushed before the named ones. A
    // test that sees another state name knows that the lottery asked for it.
    StateChart::Layer layer;
    layer.states.push_back({.name = "rest"});
    for (std::string& name : names) {
        layer.states.push_back({.name = std::move(name)});
    }
    if (showUp) {
        // Index 1 is the first named state, just after "rest", so a caller that passes a behaviour
        // must pass at least one name. For the card holder this is "ka_luoxia".
        layer.states[1].behaviours.push_back(std::move(showUp));
    }
    const auto controller = object->AddComponent<AnimationController>();
    controller->SetChart(Create<StateChart>(std::vector{layer}, StateChart::Parameters()));
    return controller;
}

Handle<SceneObject> Child(Handle<SceneObject> parent, std::string name) {
    const auto object = Create<SceneObject>(std::move(name));
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
}

/// A card of its own: a world-space canvas with a ray caster, a picture with content, a mask and an area in front.
Handle<PlayerCardViewer> MakeViewer(Handle<SceneObject> parent, int index, bool withContent = true) {
    // The children are made in the order card, area, mask, so the area starts at sibling index 1.
    // The last test relies on this when it expects index 2 after CheckTrans.
    const auto object = Child(parent, fmt::format("Viewer{}", index));
    object->AddComponent<Ui::Canvas>()->SetSpace(Ui::CanvasSpace::World);
    object->AddComponent<Ui::RayCaster>();
    const auto card = Child(object, "Card");
    // The frame alone does not count as content: a viewer made with withContent false ignores
    // clicks and show-ups, although its card has this child.
    Child(card, "Frame");
    if (withContent) {
        Child(card, "Content");
    }
    const auto viewer = object->AddComponent<PlayerCardViewer>();
    viewer->card = card;
    viewer->interactiveArea = Child(object, "Area");
    viewer->blackMask = Child(object, "Mask");
    return viewer;
}

/// The lottery's scene, built as an artist would: a camera, a book and a card holder, each animated, eleven bones on
/// the holder, eleven viewers and the effects.
class Lottery : public Testing::DeviceTest {
protected:
    Lottery() {
        // The types are declared before Launch, since the content names classes, such as the
        // profiles' one, that have to be known when it is read.
        Testing::DeclareOnce(&Engine::RegisterEngineTypes);
        Testing::DeclareOnce(&Torvik::Graphics::RegisterRenderingTypes);
        Testing::DeclareOnce(&Gameplay::RegisterScenesTypes);
        Launch(LotteryFiles());
        // The fit type is static and outlives a test. One test steps through several values, so
        // the constructor puts it back to 16:9, for which the profile of 169 is expected.
        Framework::Utils::EngineEx::ResolutionFitter::m_fitType =
            Framework::Utils::EngineEx::ResolutionFitType::Approach_16_9;
        // The component is added first and its fields are filled afterwards. This works because no
        // frame runs until the Pass at the end of the constructor.
        lottery = root->AddComponent<PlayerCardLotteryController>();
        lottery->cameraBody = Child(root, "Camera");
        lottery->bookBody = Child(root, "Book");
        lottery->cardHandleBody = Child(root, "Holder");
        lottery->cameraAnimator = Animate(lottery->cameraBody, {"xiangji_kaishi"});
        lottery->bookAnimator = Animate(lottery->bookBody, {"shu_kaishi"});
        lottery->cardHandleAnimator =
            Animate(lottery->cardHandleBody, {"ka_luoxia", "ka_huishou"}, std::make_shared<PlayerCardShowUp>());
        // The bones stand half a unit apart at height 1, so bone 4 is at (2, 1, 0). Different
        // places make it visible when a card ends up on the wrong bone.
        for (int index = 0; index < PlayerCardLotteryController::kCardCount; ++index) {
            const auto bone = Child(lottery->cardHandleBody, fmt::format("Bone{}", index));
            bone->GetTransform()->SetLocalPosition({0.5f * static_cast<float>(index), 1.0f, 0.0f});
            lottery->cardBones.push_back(bone->GetTransform());
            lottery->cardViewers.push_back(MakeViewer(root, index));
        }
        lottery->flashLightSFX = Child(root, "Flash");
        lottery->lensSFX = Child(root, "Lens");
        // The lottery picks these by position: entry 0 serves a single card, entry 1 several.
        for (const char* name : {"DevelopOne", "DevelopMany"}) {
            lottery->developPhotoSFX.push_back(Child(root, name));
        }
        // The first entry belongs to quality 2, so quality 4 is entry 2. Quality 1 has no effect
        // of its own, and quality 9 finds no entry.
        for (const char* name : {"Quality2", "Quality3", "Quality4"}) {
            lottery->developPhotoQualitySFX.push_back(Child(root, name));
        }
        // The order is the reverse of the develop effects: many comes first here, and one second.
        for (const char* name : {"CollectMany", "CollectOne"}) {
            lottery->bookCollectSFX.push_back(Child(root, name));
        }
        studio->SetActive(true);
        Pass(kFrame);
    }
    // As the game's shutdown does: the profiles that it keeps go with this test's content.
    ~Lottery() override { CCharacterUIModelMgr::Instance().Release(); }

    /// Frames of `kFrame`, ticking the sounds as the game does.
    void Pass(float seconds) {
        // Rounds to whole frames, so Pass(0.625f) steps 5 of them. Sounds are ticked after each
        // frame and not once at the end, which keeps them in step with the states.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            StepFrame(kFrame);
            Framework::Audio::AudioManager::Instance().Tick(kFrame);
        }
    }

    /// The names of the effects that are on.
    [[nodiscard]] std::vector<std::string> EffectsOn() const {
        std::vector<std::string> on;
        // Names are reported in this fixed order and not in the order of lighting, so tests can
        // compare whole lists. Only an object's own switch is read, not its parents'.
        for (const char* name : {"Flash", "Lens", "DevelopOne", "DevelopMany", "Quality2", "Quality3", "Quality4",
                                 "CollectMany", "CollectOne"}) {
            if (root->GetTransform()->Find(name)->Owner()->IsActiveSelf()) {
                on.emplace_back(name);
            }
        }
        return on;
    }

    /// The length of the lottery's sound, which tells which one it is; 0 for none.
    [[nodiscard]] static double SoundLength() {
        // The tag tells only whether there is a UI sound at all; the length comes from the first
        // playing source that has a clip.
        const auto player = Framework::Audio::AudioManager::Instance().GetSound("TAG_UI_SOUND");
        for (const Handle<Component>& found : SceneObject::FindComponents(Base::TypeOf<SoundSource>())) {
            const auto source = found.As<SoundSource>();
            if (player && source->IsPlaying() && source->clip) {
                return source->clip->Length();
            }
        }
        return 0.0;
    }

    /// The field of view of the studio's profile, which tells which one it is.
    [[nodiscard]] float ProfileInForce() const { return studio->profile ? studio->profile->camera.fieldOfView : -1.0f; }

    // Counts enabled ray casters, because a viewer that is not interactable has its ray caster
    // off.
    [[nodiscard]] int Interactable() const {
        int count = 0;
        for (const auto& viewer : lottery->cardViewers) {
            count += viewer->Owner()->GetComponent<Ui::RayCaster>()->IsEnabled() ? 1 : 0;
        }
        return count;
    }

    [[nodiscard]] int Shown() const {
        int count = 0;
        for (const auto& viewer : lottery->cardViewers) {
            count += viewer->Owner()->IsActiveSelf() ? 1 : 0;
        }
        return count;
    }

    // The root and the studio are made by these initialisers, before the constructor's body runs,
    // so the body can hang the scene below the root.
    Handle<SceneObject> root = Create<SceneObject>("Lottery");
    Handle<Torvik::Graphics::Photostudio> studio = Torvik::Graphics::Photostudio::Create();
    Handle<PlayerCardLotteryController> lottery;
};

// One frame has already passed in the constructor, so this is the state that the lottery settles
// into by itself, without a ChangeState.
TEST_F(Lottery, ItRestsUntilAScriptStartsADraw) {
    EXPECT_EQ(lottery->CurrentStateType(), IDLE);
    EXPECT_FALSE(lottery->bookBody->IsActiveSelf());
    EXPECT_FALSE(lottery->cameraAnimator->IsEnabled());
    EXPECT_FALSE(lottery->cardHandleAnimator->IsEnabled());
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Interactable(), 0);
    EXPECT_THAT(EffectsOn(), IsEmpty());
}

TEST_F(Lottery, AnOpeningLightsItsEffectsInTurnAndFallsIntoViewAfterFourSeconds) {
    // Both lists are needed because the quality effect comes before the develop effect: it is on
    // at 2.75 seconds, and the develop effect joins by 3.25.
    struct Case {
        int cards;
        int quality;
        double sound;
        std::vector<std::string> at2_75;
        std::vector<std::string> at3_25;
    };
    // One card takes the single sound of 3 seconds, five and ten the same one of 4. Quality 1 adds
    // nothing to the effects.
    const Case cases[] = {
        {1, 1, 3.0, {"Flash", "Lens"}, {"Flash", "Lens", "DevelopOne"}},
        {10, 4, 4.0, {"Flash", "Lens", "Quality4"}, {"Flash", "Lens", "DevelopMany", "Quality4"}},
        {5, 2, 4.0, {"Flash", "Lens", "Quality2"}, {"Flash", "Lens", "DevelopMany", "Quality2"}},
    };
    // From the second draw on, the opening starts out of the view with the last draw's effects
    // still lit. Finding "Flash" alone after 0.75 seconds proves that entering the opening clears
    // them.
    for (const Case& draw : cases) {
        SCOPED_TRACE(fmt::format("{} cards of best quality {}", draw.cards, draw.quality));
        lottery->ChangeState(static_cast<int>(OPENNING), {Value(draw.cards), Value(draw.quality)});
        EXPECT_TRUE(lottery->cameraAnimator->IsEnabled());
        EXPECT_FALSE(lottery->bookAnimator->IsEnabled());
        Pass(0.75f);
        EXPECT_EQ(lottery->cameraAnimator->StateName(), "xiangji_kaishi");
        EXPECT_EQ(SoundLength(), draw.sound);
        EXPECT_THAT(EffectsOn(), ElementsAre("Flash"));
        EXPECT_EQ(ProfileInForce(), 169);
        Pass(2.0f);
        EXPECT_EQ(EffectsOn(), draw.at2_75);
        Pass(0.5f);
        EXPECT_EQ(EffectsOn(), draw.at3_25);
        EXPECT_EQ(Shown(), 0);
        // The time is now 2.75 + 0.5 + 0.625 = 3.875 seconds, the last frame of the opening. One
        // more frame reaches 4 seconds and the view.
        Pass(0.625f);
        EXPECT_EQ(lottery->CurrentStateType(), OPENNING);
        Pass(kFrame);
        EXPECT_EQ(lottery->CurrentStateType(), VIEW);
        EXPECT_EQ(EffectsOn(), draw.at3_25) << "the view leaves the opening's effects as they are";
    }
}

TEST_F(Lottery, TheAspectProfileFollowsTheShapeOfTheScreen) {
    using enum Framework::Utils::EngineEx::ResolutionFitType;
    // Shapes up to 4:3 share the profile of 11 and those from 16:9 upwards share 169. An unknown
    // shape falls back to 11.
    const std::map<Framework::Utils::EngineEx::ResolutionFitType, float> cases{
        {UNKNOWN, 11},      {LessThan_4_3, 11},   {Approach_4_3, 11},
        {Approach_3_2, 43}, {Approach_16_9, 169}, {Greater_2_1, 169}};
    for (const auto& [fit, profile] : cases) {
        Framework::Utils::EngineEx::ResolutionFitter::m_fitType = fit;
        // No frame passes before the check, so the profile has to be set on entering the state.
        // The empty argument list must be accepted too.
        lottery->ChangeState(static_cast<int>(OPENNING), {});
        EXPECT_EQ(ProfileInForce(), profile) << static_cast<int>(fit);
        lottery->ChangeState(static_cast<int>(VIEW), {});
        EXPECT_EQ(ProfileInForce(), profile) << static_cast<int>(fit);
    }
}

TEST_F(Lottery, TheViewBindsTheCardsAnnouncesEachAndLetsThemBeTouchedAfterTwoSeconds) {
    std::vector<std::string> entered;
    std::map<int, float> announced;
    for (int index = 0; index < PlayerCardLotteryController::kCardCount; ++index) {
        const auto viewer = lottery->cardViewers[index];
        // The entered list gets an entry for every call, so its size of 11 would also show a
        // repeated one. The map keeps one fraction per card and therefore needs its own check for
        // repeats.
        viewer->onPlayerCardShowUpEnter = [&entered, index](Handle<PlayerCardViewer>) {
            entered.push_back(std::to_string(index));
        };
        viewer->onPlayerCardShowUpByCard = [this, &announced, index](Handle<PlayerCardViewer> self) {
            EXPECT_EQ(self, lottery->cardViewers[index]);
            EXPECT_FALSE(announced.contains(index)) << "once";
            announced[index] = lottery->cardHandleAnimator->Progress().fraction;
        };
    }
    // A watched viewer is set beforehand so that the view has something to clear.
    lottery->watchingViewer = lottery->cardViewers[3];
    lottery->ChangeState(static_cast<int>(VIEW), {});
    EXPECT_FALSE(lottery->watchingViewer);
    EXPECT_EQ(Shown(), 11);
    for (int index = 0; index < PlayerCardLotteryController::kCardCount; ++index) {
        const Handle<Transform> placed = lottery->cardViewers[index]->GetTransform();
        EXPECT_EQ(placed->Parent(), lottery->cardBones[index]);
        EXPECT_EQ(placed->SiblingIndex(), 0);
        // The last card, index 10, sits on its bone's origin, while the other ten are shifted by
        // -0.606 along x.
        EXPECT_EQ(placed->LocalPosition(), Vector3(index == 10 ? 0.0f : -0.606f, 0.0f, 0.0f));
        // The rotation is compared by angle, as different Euler triples can describe the same
        // rotation.
        EXPECT_LT(Angle(placed->LocalRotation(), FromEuler({180.0f, 0.0f, 90.0f})), 1e-2f);
    }

    // Ten frames are enough for the one-second fall to pass the highest threshold checked here,
    // 0.9 for card 9.
    Pass(1.25f);
    EXPECT_EQ(lottery->cardHandleAnimator->StateName(), "ka_luoxia");
    EXPECT_EQ(entered.size(), 11U);
    ASSERT_EQ(announced.size(), 11U);
    for (const auto& [index, fraction] : announced) {
        // A card is announced in the first frame at or past its threshold. The state lasts a
        // second, so one frame adds 0.125: card 9 must be announced between 0.9 and just over
        // 1.025.
        EXPECT_GE(fraction, PlayerCardShowUp::Threshold(index)) << index;
        EXPECT_LT(fraction, PlayerCardShowUp::Threshold(index) + kFrame + 1e-4f) << index;
    }
    // Cards 0 and 10 are announced in the same frame, so the eleventh card does not wait for the
    // other ten.
    EXPECT_EQ(announced[0], announced[10]);
    EXPECT_THAT(PlayerCardShowUp::Threshold(9), FloatNear(0.9f, 1e-6f));

    // This brings the view to exactly 2 seconds, where the cards are still locked. The next frame
    // unlocks them, so the limit itself does not count as passed.
    Pass(0.75f);
    EXPECT_EQ(Interactable(), 0) << "not yet at two seconds";
    // The position is taken just before the cards leave their bones for the root. It must survive
    // the change of parent, or the cards would visibly jump.
    const Vector3 before = lottery->cardViewers[4]->GetTransform()->Position();
    Pass(kFrame);
    EXPECT_EQ(Interactable(), 11);
    EXPECT_EQ(lottery->cardViewers[4]->GetTransform()->Parent(), root->GetTransform());
    EXPECT_TRUE(Approximately(lottery->cardViewers[4]->GetTransform()->Position(), before));

    // One card is locked by hand after the unlocking. If the view unlocked its cards in every
    // frame, the count would be back at 11.
    lottery->cardViewers[2]->SetInteractable(false);
    Pass(1.0f);
    EXPECT_EQ(Interactable(), 10) << "only once";
    lottery->ChangeState(static_cast<int>(IDLE), {});
    EXPECT_EQ(Interactable(), 0);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(Lottery, ACollectFillsTheBookAndGoesOnToAnotherDrawOrToRest) {
    // The arguments are the card count, the number that picks the book's effect, whether another
    // draw follows, and that draw's best quality. Sound and effect are chosen separately: 5 gives
    // the sound of 6 seconds, while 1 gives "CollectOne".
    lottery->ChangeState(static_cast<int>(COLLECT), {Value(5), Value(1), Value(true), Value(3)});
    EXPECT_TRUE(lottery->bookBody->IsActiveSelf());
    EXPECT_TRUE(lottery->bookAnimator->IsEnabled());
    EXPECT_FALSE(lottery->cameraAnimator->IsEnabled());
    EXPECT_EQ(Shown(), 11);
    Pass(0.25f);
    EXPECT_EQ(lottery->cardHandleAnimator->StateName(), "ka_huishou");
    EXPECT_EQ(lottery->bookAnimator->StateName(), "shu_kaishi");
    EXPECT_EQ(SoundLength(), 6.0);
    EXPECT_EQ(ProfileInForce(), 169);
    EXPECT_THAT(EffectsOn(), IsEmpty());
    // The book's effect is still off at 0.25 seconds and on at 0.5. The collect ends at 1 second.
    Pass(0.25f);
    EXPECT_THAT(EffectsOn(), ElementsAre("CollectOne"));
    Pass(0.5f);
    EXPECT_EQ(lottery->CurrentStateType(), OPENNING);
    EXPECT_FALSE(lottery->bookBody->IsActiveSelf());
    // The new opening began at the end of the last Pass, so this is its 2.75 second mark: the
    // quality effect is lit and the develop effect is not yet.
    Pass(2.75f);
    EXPECT_THAT(EffectsOn(), ElementsAre("Flash", "Lens", "Quality3")) << "the collect's best quality";
    EXPECT_EQ(SoundLength(), 4.0) << "the collect's five cards";

    // Without the third argument no draw follows, so the collect ends at rest. It also interrupts
    // a running opening, whose effects must be gone when "CollectMany" is the only one on.
    lottery->ChangeState(static_cast<int>(COLLECT), {Value(1), Value(4)});
    Pass(0.5f);
    EXPECT_THAT(EffectsOn(), ElementsAre("CollectMany"));
    EXPECT_EQ(SoundLength(), 5.0);
    Pass(0.5f);
    EXPECT_EQ(lottery->CurrentStateType(), IDLE);
    EXPECT_EQ(ProfileInForce(), 1) << "the initial profile, from the collect's exit";
}

TEST_F(Lottery, AnUnknownStateOrAQualityThatTheSceneHasNotIsLoggedAndIgnored) {
    // The quality is refused but the draw is not: it runs on with its three cards and simply lacks
    // a quality effect.
    lottery->ChangeState(static_cast<int>(OPENNING), {Value(3), Value(9)});
    // Types on both sides of the valid range are tried. Neither may disturb the opening that is
    // under way.
    lottery->ChangeState(9, {});
    lottery->ChangeState(-1, {});
    EXPECT_EQ(lottery->CurrentStateType(), OPENNING);
    // By 3.5 seconds both the quality and the develop effect would be lit, so a missing quality
    // effect is certain and not just early.
    Pass(3.5f);
    EXPECT_THAT(EffectsOn(), ElementsAre("Flash", "Lens", "DevelopMany"));
    ASSERT_EQ(log.Errors().size(), 3U);
    EXPECT_THAT(log.Errors()[0], HasSubstr("best quality 9"));
    EXPECT_THAT(log.Errors()[1], HasSubstr("no state of type 9"));
    EXPECT_THAT(log.Errors()[2], HasSubstr("no state of type -1"));
}

TEST(CardViewer, ADragTiltsWithinHalfTheRangeAndTheCardSpringsBackOnceLetGo) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles are first wrapped to at most 180 either way, then held to half the range, 22.5 and
    // 45, and z is dropped. So 300 becomes -60 and then -45, while -190 becomes 170 and then 22.5.
    // Clamping before wrapping would turn 350 into 22.5 instead of -10.
    const Case cases[] = {{{10, 20, 30}, {10, 20, 0}},      {{350, 300, 5}, {-10, -45, 0}},
                          {{40, 100, 0}, {22.5f, 45, 0}},   {{180, 180, 0}, {22.5f, 45, 0}},
                          {{-190, 540, 0}, {22.5f, 45, 0}}, {{200, -200, 0}, {-22.5f, 45, 0}}};
    for (const Case& tilt : cases) {
        const Vector3 clamped = ClampDragTilt(tilt.in, {45, 90});
        EXPECT_TRUE(Approximately(clamped, tilt.out)) << fmt::format(
            "({}, {}, {}) gave ({}, {}, {})", tilt.in.x, tilt.in.y, tilt.in.z, clamped.x, clamped.y, clamped.z);
    }

    // The table above is plain arithmetic and needs no host; the viewer below does.
    Testing::TestHost::Install();
    const auto viewer = MakeViewer(Create<SceneObject>("Cards"), 0);
    StepFrame(kFrame);
    Ui::Pointer pointer;
    viewer->OnPointerDown(pointer);
    EXPECT_FALSE(viewer->IsDragging()) << "drag rotation is off";
    viewer->SetDragRotationEnabled(true);
    viewer->OnPointerDown(pointer);
    ASSERT_TRUE(viewer->IsDragging());
    const Handle<Transform> card = viewer->card->GetTransform();
    // Most of these moves are far larger than the range allows, in both directions, so the limits
    // are really reached.
    for (const Vector2 delta : {Vector2(30, 40), Vector2(500, 900), Vector2(-2000, 100), Vector2(10, -3000)}) {
        pointer.delta = delta;
        viewer->OnDrag(pointer);
        // With a range of 360 the clamp allows 180 either way and so only wraps the angles. A tilt
        // read back as 350 is compared as -10.
        const Vector3 euler = ClampDragTilt(card->EulerAngles(), {360, 360});
        EXPECT_LE(std::abs(euler.x), 22.5f + 1e-3f);
        EXPECT_LE(std::abs(euler.y), 45.0f + 1e-3f);
        // The shift by 180 keeps a roll just below 360 from failing: 359.9995 becomes -0.0005.
        EXPECT_NEAR(std::fmod(card->EulerAngles().z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
        StepFrame(1.0f / 60);
        EXPECT_TRUE(viewer->IsDragging());
    }
    const float tilted = Angle(card->LocalRotation(), kIdentityRotation);
    viewer->OnPointerUp(pointer);
    StepFrame(1.0f / 60);
    // One frame at 60 a second takes away a tenth of the remaining tilt, so 20 degrees would
    // become 18.
    EXPECT_NEAR(Angle(card->LocalRotation(), kIdentityRotation), 0.9f * tilted, 1e-2f);
    viewer->OnPointerDown(pointer);
    // Switching rotation off in the middle of a drag has to end that drag, without waiting for the
    // pointer to go up.
    viewer->SetDragRotationEnabled(false);
    EXPECT_FALSE(viewer->IsDragging());
}

TEST(CardViewer, ItJumpsAtFullSpeedAndGlidesBelowIt) {
    Testing::TestHost::Install();
    const auto viewer = MakeViewer(Create<SceneObject>("Cards"), 0);
    // A speed of 1 places the card at once, without any frame, and leaves no glide running.
    viewer->SetPos({1, 2, 3}, 1.0f);
    EXPECT_EQ(viewer->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_FALSE(viewer->IsLerping());

    // Each frame covers 0.2 of the way that is left: 1 + 0.2 x 10 = 3, then 3 + 0.2 x 8 = 4.6.
    viewer->SetPos({11, 2, 3}, 0.2f);
    StepFrame(1.0f / 60);
    EXPECT_THAT(viewer->GetTransform()->Position().x, FloatNear(3.0f, 1e-4f));
    StepFrame(1.0f / 60);
    EXPECT_THAT(viewer->GetTransform()->Position().x, FloatNear(4.6f, 1e-4f));
    // The limit of 60 frames keeps a glide that never ends from hanging the test. Shrinking by a
    // fifth each time never reaches the target exactly, so the exact comparison below depends on
    // the final snap.
    for (int frame = 0; frame < 60 && viewer->IsLerping(); ++frame) {
        StepFrame(1.0f / 60);
    }
    EXPECT_FALSE(viewer->IsLerping());
    EXPECT_EQ(viewer->GetTransform()->Position(), Vector3(11, 2, 3)) << "it snaps the last bit";
}

TEST(CardViewer, ABlankCardIgnoresClicksAndAClickThroughReachesWhatLiesBehind) {
    Testing::TestHost::Install();
    // The show-up reaches the viewer by its method's name.
    Testing::DeclareOnce(&Engine::RegisterEngineTypes);
    Testing::DeclareOnce(&Gameplay::RegisterScenesTypes);
    Testing::LogCapture log;
    const auto canvas = Create<SceneObject>("Canvas")->AddComponent<Ui::Canvas>();
    std::vector<std::string> heard;
    // Gives an object a picture over the same 100 x 100 square, so one pointer position can hit
    // them all. A null object is created first, and the name is used only then.
    const auto image = [&](Handle<SceneObject> object, Handle<SceneObject> parent, std::string name) {
        if (!object) {
            object = Create<SceneObject>(std::move(name));
        }
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        const auto placed = object->GetOrAddComponent<RectTransform>();
        placed->Pin({0, 0});
        placed->SetOffsets({0, 0}, {100, 100});
        object->GetOrAddComponent<Ui::Image>();
        return object;
    };
    // The button is made before the viewer under the same canvas, so it is the earlier sibling and
    // lies behind the card.
    const auto behind = image(nullptr, canvas->Owner(), "Behind")->AddComponent<Ui::Button>();
    behind->onClick += [&heard] { heard.emplace_back("behind"); };
    const auto viewer = MakeViewer(canvas->Owner(), 0, false);
    // MakeViewer sets up a world-space canvas. In screen space the viewer shares the pointer's
    // coordinates with the button behind it.
    viewer->Owner()->GetComponent<Ui::Canvas>()->SetSpace(Ui::CanvasSpace::Screen);
    for (const auto& part : {viewer->card, viewer->blackMask, viewer->interactiveArea}) {
        image(part, viewer->Owner(), "");
    }
    const auto area = viewer->Owner()->GetOrAddComponent<RectTransform>();
    area->Pin({0, 0});
    area->SetOffsets({0, 0}, {100, 100});
    viewer->blackMask->AddComponent<Ui::Button>();
    // This runs once all three parts are in place. Afterwards the area, made second, is expected
    // to be the last child, at index 2.
    viewer->CheckTrans();
    viewer->onClick = [&heard](Handle<PlayerCardViewer>) { heard.emplace_back("card"); };
    viewer->onClickBlackMask = [&heard](Handle<PlayerCardViewer>) { heard.emplace_back("mask"); };
    viewer->onPlayerCardShowUpByCard = [&heard](Handle<PlayerCardViewer>) { heard.emplace_back("shown"); };
    StepFrame(kFrame);

    Ui::Pointer pointer;
    pointer.position = {50, 50};
    // The three routes, a click on the card, a click on the mask and a show-up sent by name, are
    // each tried on the blank card and must all stay silent.
    viewer->OnClick(pointer);
    viewer->blackMask->GetComponent<Ui::Button>()->Click();
    viewer->Owner()->Send("OnPlayerCardShowUpByCard");
    EXPECT_THAT(heard, IsEmpty()) << "a card without content";

    // No set-up call follows the new child, so the viewer has to look for content at the time of
    // each event and not remember an earlier answer.
    Child(viewer->card, "Content");
    viewer->OnClick(pointer);
    viewer->blackMask->GetComponent<Ui::Button>()->Click();
    viewer->Owner()->Send("OnPlayerCardShowUpByCard");
    // From here a click goes to what lies below and no longer to the card's own handler, so "card"
    // is heard once and "behind" comes last.
    viewer->SetCanClickThrough(true);
    viewer->OnClick(pointer);
    EXPECT_THAT(heard, ElementsAre("card", "mask", "shown", "behind")) << "the mask is passed over";
    EXPECT_EQ(viewer->interactiveArea->GetTransform()->SiblingIndex(), 2);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Gameplay::Character::PlayerCard
