/*
 * Drives dice through simulated touches, stepped frames and Lua scripts, then checks what shows
 * from outside: state numbers, rotations, active effects, pixels, log lines and asset reference
 * counts. Touches travel as notifications, and time passes only when a test runs frames, so an
 * expectation about timing depends on the number of frames before it. A die is assembled from
 * named parts under an inactive root, which is activated once the controller's fields are set. One
 * fixture works on such a die without assets; the other serves pictures and effect templates from
 * memory and counts what a face holds.
 */
#include "scenes/dice/dice_controller.h"

#include <fmt/format.h>

#include "core/core_types.h"
#include "core/notifications/noti_center.h"
#include "engine/graphics/image.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/stage.h"
#include "engine/loop/application.h"
#include "engine/maths/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "resources/content.h"
#include "scenes/scenes_types.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Gameplay::Character::Dice {
namespace {

using namespace Engine;
using namespace Testing;
using Framework::Noti::NotiCenter;
using namespace Framework::Noti::FrameworkNotis;
using Base::Value;

// Plain integers, because states are passed and reported as numbers; that also lets a test try 7,
// which matches none of them.
constexpr int IDLE = static_cast<int>(DICE_STATE_TYPE::IDLE);
constexpr int DRAGGING = static_cast<int>(DICE_STATE_TYPE::DRAGGING);
constexpr int OPENNING = static_cast<int>(DICE_STATE_TYPE::OPENNING);
constexpr int REDIRECTING = static_cast<int>(DICE_STATE_TYPE::REDIRECTING);

/// Twenty heads by default, each looking out along a direction of its own.
Handle<SceneObject> MakeModel(int heads = 20) {
    const auto model = Create<SceneObject>("Model");
    const auto child = [&](const std::string& name) {
        const auto object = Create<SceneObject>(name);
        object->GetTransform()->SetParent(model->GetTransform(), false);
        return object;
    };
    const auto body = child("dice_body")->AddComponent<MeshRenderer>();
    body->mesh = Mesh::Sphere();
    body->SetSharedMaterial(Paint(kWhite, Shaders::kLit));
    // The spelling counts: the decoration for HEART is expected to be the part called
    // "dice_hreat", so renaming it here breaks that lookup.
    for (const char* name :
         {"dice_all", "dice_blue", "dice_green", "dice_orange", "dice_purple", "dice_hreat", "dice_gold"}) {
        child(name);
    }
    for (int index = 1; index <= heads; ++index) {
        // The "00" is fixed text and not padding, so head 10 is "dice_head_0010". Heads count from
        // 1 and faces from 0, which makes that head face 9.
        const auto head = child(fmt::format("dice_head_00{}", index));
        // Pitch and yaw grow at different rates, so head 3 gets 51 and 123 degrees. Turning a
        // chosen face to the viewer then takes a rotation that depends on the face.
        head->GetTransform()->SetLocalEulerAngles({index * 17.0f, index * 41.0f, 0.0f});
        head->AddComponent<MeshRenderer>()->mesh = Mesh::Quad();
        head->AddComponent<DiceFace>();
    }
    return model;
}

/// A die as a template would make it: fields set before it is created.
Handle<DiceController> MakeDie(int heads = 20) {
    const auto root = Create<SceneObject>("Dice");
    // The root stays inactive while the model and the effect lists are filled in and is activated
    // as the last step, so the controller starts with complete fields.
    root->SetActive(false);
    const auto dice = root->AddComponent<DiceController>();
    dice->diceObject = MakeModel(heads);
    dice->diceObject->GetTransform()->SetParent(root->GetTransform(), false);
    // Seven lists with five effects each, so 0 to 4 are the valid indices. The effects start
    // inactive; whatever ActiveIndices() reports later was switched on by the die.
    for (auto* list : {&dice->idleSFX, &dice->openningRotateSFX, &dice->openningStopSFX, &dice->openningBlowSFX,
                       &dice->cardSFX, &dice->faceInOutSFX, &dice->otherSFX}) {
        for (int index = 0; index < 5; ++index) {
            const auto effect = Create<SceneObject>(fmt::format("Effect{}", index));
            effect->SetActive(false);
            list->push_back(effect);
        }
    }
    root->SetActive(true);
    return dice;
}

// Returns the indices in ascending order, so a test can compare against an exact list. It reads
// the object's own flag, and a parent's state does not count.
std::vector<int> ActiveIndices(const DiceRig::Effects& effects) {
    std::vector<int> active;
    for (int index = 0; index < std::ssize(effects); ++index) {
        if (effects[index]->IsActiveSelf()) {
            active.push_back(index);
        }
    }
    return active;
}

// The touch helpers go through the notification centre instead of calling the die, so they also
// test that it listens. The pointer number tells fingers apart.
void Down(int pointer, Vector2 at = {32.0f, 32.0f}) {
    NotiCenter::DispatchStatic(SCREEN_TOUCH_DOWN, pointer, at);
}
void Move(int pointer, Vector2 delta) {
    // The position stays the same in every move; the delta alone says how far the finger went.
    NotiCenter::DispatchStatic(SCREEN_TOUCH_MOVE, pointer, Vector2{32.0f, 32.0f}, delta);
}
void Up(int pointer) {
    NotiCenter::DispatchStatic(SCREEN_TOUCH_UP_IGNORE_UI, pointer, Vector2{32.0f, 32.0f});
}

// Members are constructed in order of declaration: the screen and the log capture exist before the
// die is made, and outlive it when the fixture is torn down.
class Die : public testing::Test {
protected:
    /// Runs frames of 1/60 s for about `seconds`.
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, where a bare cast would drop one if the
        // product fell just short of a whole number. For 0.95 s it gives 57 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            screen.Frame();
        }
    }

    TestScreen screen;
    LogCapture log;
    Handle<DiceController> dice = MakeDie();
};

TEST_F(Die, FindsItsPartsByNameAndTakesATypesColourAndDecoration) {
    EXPECT_EQ(dice->diceFaces.size(), 20u);
    EXPECT_EQ(dice->GetDiceFace(9)->Owner()->Name(), "dice_head_0010");
    // With twenty faces the valid indices are 0 to 19; the values just outside on both sides give
    // an empty handle.
    EXPECT_FALSE(dice->GetDiceFace(20));
    EXPECT_FALSE(dice->GetDiceFace(-1));
    EXPECT_EQ(dice->CurrentStateType(), IDLE);

    dice->SetDiceType(DICE_TYPE::HEART);
    EXPECT_TRUE(dice->Decoration(DICE_TYPE::HEART)->IsActiveSelf());
    EXPECT_EQ(dice->Decoration(DICE_TYPE::HEART)->Name(), "dice_hreat");
    EXPECT_FALSE(dice->Decoration(DICE_TYPE::ALL)->IsActiveSelf());
    EXPECT_THAT(dice->_diceBodyMaterial->GetColor(MainColorId()), IsColor({1.0f, 0.31f, 0.48f, 1.0f}));

    // Numbers that match nothing are refused: the type stays HEART, the state stays IDLE, and each
    // of the three calls leaves a single log line.
    dice->SetDiceType(static_cast<DICE_TYPE>(9));
    EXPECT_EQ(dice->diceType(), DICE_TYPE::HEART);
    dice->ChangeState(7, {});
    EXPECT_EQ(dice->CurrentStateType(), IDLE);
    dice->IdleSFX(true, -2);
    EXPECT_EQ(log.Count("there is no die type 9"), 1);
    EXPECT_EQ(log.Count("there is no state of type 7"), 1);
    EXPECT_EQ(log.Count("IdleSFX: there is no effect -2"), 1);

    // The number of faces follows the heads found in the model, so a die with nine heads works as
    // well as one with twenty.
    const auto nine = MakeDie(9);
    EXPECT_EQ(nine->diceFaces.size(), 9u);
    EXPECT_EQ(nine->GetDiceFace(8)->Owner()->Name(), "dice_head_009");
}

TEST_F(Die, TheFirstFingerTurnsItAndAReleaseFlingsItOrNot) {
    Down(0);
    ASSERT_EQ(dice->CurrentStateType(), DRAGGING);
    const Quaternion before = dice->GetTransform()->Rotation();
    // Finger 0 went down first and holds the die, so the same move by finger 1 has no effect.
    Move(1, {30.0f, 0.0f});
    EXPECT_TRUE(Approximately(dice->GetTransform()->Rotation(), before)) << "a second finger does not turn it";
    Move(0, {30.0f, 0.0f});
    // A delta of 30 turns the die by 30 degrees, one degree for each unit of movement.
    EXPECT_NEAR(Angle(dice->GetTransform()->Rotation(), before), 30.0f, 0.01f);

    // A finger that rests for half a second before it lifts throws nothing.
    Run(0.5f);
    Up(0);
    EXPECT_EQ(dice->CurrentStateType(), IDLE);

    Down(0);
    // No frame runs between the move and the release, so the finger is still fast when it lifts.
    // The state stays DRAGGING because the throw is played out within it.
    Move(0, {30.0f, 0.0f});
    Up(0);
    ASSERT_EQ(dice->CurrentStateType(), DRAGGING) << "flung";
    const Quaternion thrown = dice->GetTransform()->Rotation();
    screen.Frame();
    EXPECT_GT(Angle(dice->GetTransform()->Rotation(), thrown), 10.0f) << "it keeps turning";
    // 120 frames are enough for the throw to die down and hand over to IDLE without another touch.
    Run(2.0f);
    EXPECT_EQ(dice->CurrentStateType(), IDLE) << "until it slows down";

    // Switching interaction off blocks the touch from starting a drag but leaves the idle state
    // running, hence the check for rotation after half a second.
    dice->interactable = false;
    Down(0);
    EXPECT_EQ(dice->CurrentStateType(), IDLE);
    const Quaternion idle = dice->GetTransform()->Rotation();
    Run(0.5f);
    EXPECT_GT(Angle(dice->GetTransform()->Rotation(), idle), 1.0f) << "the idle spin goes on";
}

TEST_F(Die, AnOpeningPlaysItsEffectsInTimeAndEndsIdle) {
    struct Case {
        // The opening's arguments: a number for the stop and blow effects, a number for the card,
        // a number that adds further stop effects, and a list of face indices.
        Value::List objs;
        // One less than the first argument: 3 gives effect 2, 2 gives effect 1, and a missing
        // argument gives 0. The card index follows from the second argument in the same way.
        int stopAndBlow;
        int card;
        // Stop effects added later by the third argument: 3 adds effects 3 and 4, 2 adds 4 alone,
        // and without an argument nothing is added.
        std::vector<int> godAndDevil;
    };
    const Case cases[] = {
        {{Value(3), Value(2.0), Value(3), Value(Value::List{Value(2), Value(5)})}, 2, 1, {3, 4}},
        {{Value(2), Value(1), Value(2)}, 1, 0, {4}},
        {{}, 0, 0, {}},
    };
    // The cases share one die, so each opening must also clear what the one before it left on.
    // Effects 3 and 4 of the first case would otherwise show up in the third.
    for (const Case& test : cases) {
        const std::string which = Value(Value::List(test.objs)).ToString();
        dice->ChangeState(OPENNING, test.objs);
        // Taken after the state change but before a frame has run, so it is the position before
        // any shaking.
        const Vector3 place = dice->GetTransform()->LocalPosition();
        // At 0.5 s the chosen stop effect is on and all five rotate effects are running.
        Run(0.5f);
        EXPECT_THAT(ActiveIndices(dice->openningStopSFX), testing::ElementsAre(test.stopAndBlow)) << which;
        EXPECT_THAT(ActiveIndices(dice->openningRotateSFX), testing::SizeIs(5)) << which;
        // At 2.5 s the added stop effects have joined the first one. In the first case the
        // expected list is 2 followed by 3 and 4.
        Run(2.0f);
        std::vector<int> stops{test.stopAndBlow};
        stops.insert(stops.end(), test.godAndDevil.begin(), test.godAndDevil.end());
        // Keeps the expected list in the ascending order that ActiveIndices() returns.
        std::ranges::sort(stops);
        EXPECT_THAT(ActiveIndices(dice->openningStopSFX), testing::ElementsAreArray(stops)) << which;
        // At 3.2 s the blow and card effects are on and the rotate effects are off again. The
        // steps add up, so changing one duration shifts every later check.
        Run(0.7f);
        EXPECT_THAT(ActiveIndices(dice->openningBlowSFX), testing::ElementsAre(test.stopAndBlow)) << which;
        EXPECT_THAT(ActiveIndices(dice->cardSFX), testing::ElementsAre(test.card)) << which;
        EXPECT_THAT(ActiveIndices(dice->openningRotateSFX), testing::IsEmpty()) << which;
        // At 3.7 s the opening is over. The position is compared exactly, so a small offset left
        // by the shaking would fail.
        Run(0.5f);
        EXPECT_EQ(dice->CurrentStateType(), IDLE) << which;
        EXPECT_EQ(dice->GetTransform()->LocalPosition(), place) << which << ": the shaking ends where it began";
    }

    // Half a second into an opening, rotate and stop effects are known to be on, so the checks
    // after disabling have something to find.
    dice->ChangeState(OPENNING, {});
    Run(0.5f);
    dice->SetEnabled(false);
    for (const auto* list : {&dice->idleSFX, &dice->openningRotateSFX, &dice->openningStopSFX}) {
        EXPECT_THAT(ActiveIndices(*list), testing::IsEmpty()) << "disabled, every effect is off";
    }
    // Disabling turns the effects off but does not end the state: the die still reports OPENNING
    // when it is enabled again.
    dice->SetEnabled(true);
    EXPECT_EQ(dice->CurrentStateType(), OPENNING);
}

TEST_F(Die, RedirectingTurnsTheChosenFaceToTheViewerWithItsNewPicture) {
    // Lets the idle spin turn the die first, so that the redirection starts from a rotation other
    // than the initial one.
    Run(0.3f);
    const auto face = dice->GetDiceFace(13);
    const auto info = DiceControllerUtility::GetDiceFaceInfo();
    info->color = kGreen;
    dice->ChangeState(REDIRECTING, {Base::ToValue(face), Value(true), Base::ToValue(info)});
    // 57 frames, just short of the end. The turn is as good as finished, but IDLE has not begun;
    // its spin would carry the face away from the viewer again.
    Run(0.95f);
    EXPECT_LT(Angle(face->worldLookRotation, LookRotation(-kForward, kUp)), 0.5f);
    EXPECT_EQ(face->CurrentInfo(), info);
    // Going in, the second argument being true, uses effect 0; the script test below passes false
    // and gets effect 1.
    EXPECT_THAT(ActiveIndices(dice->faceInOutSFX), testing::ElementsAre(0));
    EXPECT_TRUE(Approximately(dice->faceInOutSFX[0]->GetTransform()->Rotation(), face->worldLookRotation));
    Run(0.1f);
    EXPECT_EQ(dice->CurrentStateType(), IDLE);

    const auto other = dice->GetDiceFace(2);
    const Quaternion before = dice->GetTransform()->Rotation();
    // The empty value stands where the flag for going in belongs. The state is entered all the
    // same and lasts its usual time, but it neither turns the die nor changes the picture.
    dice->ChangeState(REDIRECTING, {Base::ToValue(other), Value(), Base::ToValue(info)});
    EXPECT_EQ(log.Count("turning a face needs the face and whether it goes in"), 1);
    // The rotation is compared while the state still runs, so it also shows that the idle spin
    // rests meanwhile. The in-and-out effect of the previous redirection is off as well.
    Run(0.5f);
    EXPECT_TRUE(Approximately(dice->GetTransform()->Rotation(), before)) << "without whether it goes in, no turn";
    EXPECT_NE(other->CurrentInfo(), info);
    EXPECT_THAT(ActiveIndices(dice->faceInOutSFX), testing::IsEmpty());
    Run(0.55f);
    EXPECT_EQ(dice->CurrentStateType(), IDLE);
}

TEST_F(Die, ScriptsDriveItWithTheirOwnNumbersAndTables) {
    Lua lua{&Framework::RegisterCoreTypes, &RegisterScenesTypes};
    lua.Set("dice", dice);
    // Lua's 3.0 is a floating-point number, yet it has to select stop effect 2 just as an integer
    // 3 would.
    lua.Run(R"(
        local Dice = Gameplay.Character.Dice
        dice.diceType = Dice.DICE_TYPE.GOLD
        dice:ChangeState(Dice.DICE_STATE_TYPE.OPENNING, {3.0, 2, 1, {1, 4}})
    )");
    EXPECT_THAT(dice->_diceBodyMaterial->GetColor(MainColorId()), IsColor({1.0f, 0.66f, 0.0f, 1.0f}));
    Run(0.5f);
    EXPECT_THAT(ActiveIndices(dice->openningStopSFX), testing::ElementsAre(2));
    // This interrupts the opening half a second in, so a new state need not wait for the running
    // one. The colour is given as text and must arrive as green.
    lua.Run(R"(
        local Dice = Gameplay.Character.Dice
        local info = Dice.DiceControllerUtility.GetDiceFaceInfo()
        info.color = "#00ff00"
        dice:ChangeState(Dice.DICE_STATE_TYPE.REDIRECTING, {dice:GetDiceFace(3), false, info})
    )");
    Run(0.5f);
    EXPECT_THAT(ActiveIndices(dice->faceInOutSFX), testing::ElementsAre(1)) << "taken out";
    EXPECT_THAT(dice->GetDiceFace(3)->CurrentInfo()->color, IsColor(kGreen));
}

TEST_F(Die, ItsSelectionLinesShowOverTheSceneWhenAScriptAsksWhileDebugDrawingIsOn) {
    // From the side, eight pixels to the unit: the die's forward axis runs across, its up axis upwards.
    const auto camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({-10.0f, 0.0f, 0.0f});
    camera->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    camera->orthographic = true;
    // Half the height of the view in units: 8 units at 8 pixels each make a picture 64 pixels
    // high, with its centre at 32.
    camera->orthographicSize = 4.0f;
    Lua lua{&Framework::RegisterCoreTypes, &RegisterScenesTypes};
    lua.Set("dice", dice);
    // Each call renders a frame of its own, so two calls never look at the same picture.
    const auto count = [&](Color color) { return CountPixels(screen.Frame(), color); };
    const Color yellow{1.0f, 1.0f, 0.0f, 1.0f};

    lua.Run("dice:DrawSelectionLines()");
    EXPECT_EQ(count(yellow), 0) << "debug drawing is off";
    lua.Run("Engine.DebugDraw.enabled = true; dice:DrawSelectionLines()");
    // Keeps one frame so that both colours are measured in it; the lines are gone from the next
    // one, as the later count shows.
    const Image picture = screen.Frame();
    // 3 units at 8 pixels are 24, from x 8 to the centre at 32. The line is two pixels thick and
    // covers rows 31 and 32.
    EXPECT_EQ(AreaOf(picture, yellow), (Rect{8, 31, 24, 2})) << "3 units along its forward axis";
    EXPECT_EQ(AreaOf(picture, kRed), (Rect{31, 32, 2, 24})) << "and 3 up";
    EXPECT_EQ(count(yellow), 0) << "for the frame in which it was asked";

    const auto face = dice->GetDiceFace(0);
    // Without rotation the face's up axis is the world's, so its line of 2 units measures 2 * 8 =
    // 16 pixels in height.
    face->GetTransform()->SetRotation(kIdentityRotation);
    // This camera looks along the positive x axis, so a face pointing to kRight points the same
    // way as the view.
    face->_forwardVec = kRight;
    lua.Run("dice:GetDiceFace(0):DrawSelectionLines()");
    const Image faceLines = screen.Frame();
    const Vector3 at = camera->WorldToScreen(face->GetTransform()->Position());
    EXPECT_EQ(AreaOf(faceLines, kGreen).height, 16.0f) << "2 units up";
    EXPECT_NEAR(AreaOf(faceLines, kGreen).y, std::round(at.y), 1.0f);
    EXPECT_EQ(CountPixels(faceLines, kBlue), 0) << "its outward direction points away from this camera";
}

TEST_F(Die, TheSecondDieTintsItsBodyAndAHeroIconReportsItsClicks) {
    const auto root = Create<SceneObject>("Second");
    root->SetActive(false);
    const auto second = root->AddComponent<DiceControllerNew>();
    second->diceObject = MakeModel(12);
    root->SetActive(true);
    EXPECT_EQ(second->diceFaces.size(), 12u);
    second->SetSkeletonType(kBlue);
    EXPECT_THAT(second->_diceBodyMaterial->GetColor(MainColorId()), IsColor(kBlue));

    const auto icon = Create<SceneObject>("Icon");
    const auto button = icon->AddComponent<Ui::Button>();
    const auto viewer = icon->AddComponent<HeroIconViewer>();
    Handle<HeroIconViewer> clicked;
    // The hook receives the viewer itself, which lets one function serve several icons. The click
    // starts at the button on the same object.
    viewer->onClick = [&](Handle<HeroIconViewer> from) { clicked = from; };
    button->Click();
    EXPECT_EQ(clicked, viewer);
}

/// Faces whose pictures are loaded from bundles.
class FacePictures : public DeviceTest {
protected:
    FacePictures() {
        // One picture serves under four names, since the tests tell assets apart by path and
        // reference count and not by content.
        const std::string picture = Image(4, 4, kRed).EncodePng();
        Launch({
            {"Assets/Heads/a_d.png", picture},
            {"Assets/Heads/a_n.png", picture},
            {"Assets/Heads/a_m.png", picture},
            {"Assets/Heads/b_d.png", picture},
            {"Assets/Sfx/blue.prefab", R"({"children": [{"name": "Spark"}]})"},
            {"Assets/Sfx/green.prefab", R"({"children": [{"name": "Leaf"}]})"},
        });
    }

    /// The references on `path`, less the one this asks for.
    int References(const std::string& path) {
        // Asking for the general EngineObject type lets the same helper count pictures and
        // templates. A path held by no one gives a count of 1 here and so a result of 0.
        const Ilvo::ResourcePtr resource = Manager().Load(path, Base::TypeOf<EngineObject>());
        const int count = resource->count - 1;
        resource->Release();
        return count;
    }

    // Builds a picture that loads its albedo as a texture and not as a sprite. The normal map is
    // the same in every one, so its count shows whether changing pictures leaks a reference.
    DiceFaceInfoPtr Info(const std::string& albedo, const std::string& effect) {
        auto info = DiceControllerUtility::GetDiceFaceInfo();
        info->albedoPath = albedo;
        info->isAlbedoSprite = false;
        info->normalMapPath = "Assets/Heads/a_n.png";
        info->openSFXPath = effect;
        info->metallic = 1.0f;
        return info;
    }

    // A member initialiser runs before the body of the constructor, so the face exists before
    // Launch() is called.
    Handle<DiceFace> face = [] {
        const auto head = Create<SceneObject>("dice_head_001");
        head->AddComponent<MeshRenderer>()->mesh = Mesh::Quad();
        return head->AddComponent<DiceFace>();
    }();
};

TEST_F(FacePictures, EachAssetIsHeldOnceWhateverIsAppliedAgainOrEdited) {
    const auto first = Info("Assets/Heads/a_d.png", "Assets/Sfx/blue.prefab");
    // Applying the same picture three times must load its assets once; the counts of 1 below would
    // otherwise grow with each round.
    for (int again = 0; again < 3; ++again) {
        face->SetDiceFaceInfo(first);
    }
    const auto effect = face->OpenSFX();
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->IsActiveSelf());
    EXPECT_EQ(effect->GetTransform()->LocalScale(), Vector3(0.01f));
    EXPECT_EQ(References("Assets/Heads/a_d.png"), 1);
    EXPECT_EQ(References("Assets/Heads/a_n.png"), 1);
    EXPECT_EQ(References("Assets/Sfx/blue.prefab"), 1);
    PropertySet block;
    // The picture's values are read from the renderer's property block, not from the material.
    face->_renderer->GetBlock(block);
    EXPECT_TRUE(block.GetTexture(MainTextureId()));
    EXPECT_EQ(block.GetFloat("_Metallic"), 1.0f);

    // A script edits the picture on show: what was loaded is what goes back.
    first->albedoPath = "Assets/Heads/b_d.png";
    first->openSFXPath = "Assets/Sfx/green.prefab";
    const auto second = Info("", "Assets/Sfx/green.prefab");
    face->SetDiceFaceInfo(second);
    EXPECT_EQ(References("Assets/Heads/a_d.png"), 0);
    EXPECT_EQ(References("Assets/Heads/b_d.png"), 0);
    EXPECT_EQ(References("Assets/Sfx/blue.prefab"), 0);
    EXPECT_EQ(References("Assets/Sfx/green.prefab"), 1);
    EXPECT_FALSE(effect) << "another effect path takes another effect";
    EXPECT_TRUE(face->OpenSFX());
    face->_renderer->GetBlock(block);
    EXPECT_FALSE(block.GetTexture(MainTextureId())) << "without an albedo the material's own texture shows";

    // Given back for a picture with the same effect that never comes, the effect stays until one with another.
    face->ReleaseCurDiceFaceInfo(Info("", "Assets/Sfx/green.prefab"));
    EXPECT_EQ(References("Assets/Heads/a_n.png"), 0);
    EXPECT_EQ(References("Assets/Sfx/green.prefab"), 1);
    // The new picture names another effect, so the kept one is given back now. The child called
    // "Spark" proves that the new effect was created and the old one not reused.
    face->SetDiceFaceInfo(Info("", "Assets/Sfx/blue.prefab"));
    EXPECT_EQ(References("Assets/Sfx/green.prefab"), 0);
    EXPECT_EQ(face->OpenSFX()->GetTransform()->Child(0)->Owner()->Name(), "Spark");
    face->ReleaseCurDiceFaceInfo(Info("", "Assets/Sfx/blue.prefab"));

    // Destroying the face must give back the effect that the release before it kept; no frame is
    // needed for that.
    DestroyNow(face->Owner());
    EXPECT_EQ(References("Assets/Heads/a_n.png"), 0);
    EXPECT_EQ(References("Assets/Sfx/blue.prefab"), 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(FacePictures, AMissingOrWrongAssetIsSkippedAndTheRestApplied) {
    // The first path does not exist, and the second is a picture where an effect template is
    // expected. Both are logged, and the normal map is applied nonetheless.
    face->SetDiceFaceInfo(Info("Assets/Heads/none.png", "Assets/Heads/b_d.png"));
    EXPECT_EQ(log.Count("ResourceManager.Load load failed:Assets/Heads/none.png"), 1);
    EXPECT_EQ(log.Count("\"Assets/Heads/b_d.png\" is no object template"), 1);
    face->SetDiceFaceInfo(face->CurrentInfo());
    EXPECT_EQ(References("Assets/Heads/b_d.png"), 1) << "the wrong asset is held once, not once a frame";
    PropertySet block;
    face->_renderer->GetBlock(block);
    EXPECT_TRUE(block.GetTexture("_BumpMap"));
    // With no next picture there is no effect worth keeping, so the wrong asset goes back too.
    face->ReleaseCurDiceFaceInfo(nullptr);
    EXPECT_EQ(References("Assets/Heads/b_d.png"), 0);
    EXPECT_EQ(References("Assets/Heads/a_n.png"), 0);
}

TEST_F(FacePictures, AScriptsNilPictureChangesNothingAndNilGivesBackTheEffectToo) {
    face->SetDiceFaceInfo(Info("Assets/Heads/a_d.png", "Assets/Sfx/blue.prefab"));
    Lua lua{&Framework::RegisterCoreTypes, &RegisterScenesTypes};
    lua.Set("face", face);
    // Nil is handled differently by the two calls: setting it leaves the picture alone, while
    // releasing with it gives back picture and effect.
    lua.Run("face:SetDiceFaceInfo(nil)");
    EXPECT_EQ(References("Assets/Heads/a_d.png"), 1) << "the picture on show stays";
    lua.Run("face:ReleaseCurDiceFaceInfo(nil)");
    EXPECT_EQ(References("Assets/Heads/a_d.png"), 0);
    EXPECT_EQ(References("Assets/Sfx/blue.prefab"), 0);
    EXPECT_FALSE(face->OpenSFX());
}

TEST_F(FacePictures, TheNextRunStartsFromTheReadyMadePicturesAndWithoutDebugLines) {
    Lua lua{&Framework::RegisterCoreTypes, &RegisterScenesTypes};
    lua.Run(R"(
        local Utility = Gameplay.Character.Dice.DiceControllerUtility
        Utility.REGION_CITY_FACE_INFO.color = "#ff0000"
        Utility.REGION_DARK_FACE_INFO.albedoPath = ""
        Utility.TEST_DICE_FACE_INFO = {Utility.GetDiceFaceInfo()}
        Engine.DebugDraw.enabled = true
    )");
    // Makes sure that the script's edit arrived; otherwise the checks after the shutdown would
    // pass without a reset.
    ASSERT_THAT(DiceControllerUtility::REGION_CITY_FACE_INFO()->color, IsColor(kRed));
    Application::Shutdown();
    EXPECT_THAT(DiceControllerUtility::REGION_CITY_FACE_INFO()->color, IsColor({0.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(DiceControllerUtility::REGION_DARK_FACE_INFO()->albedoPath,
              "Assets/InBundle/UI/UIModel/Models/dice/HeroHead/dice_head_yn_d.tga");
    EXPECT_THAT(DiceControllerUtility::TEST_DICE_FACE_INFO(), testing::IsEmpty());
    EXPECT_FALSE(DebugDraw::IsEnabled());
}

TEST_F(FacePictures, AnOpeningShowsTheEffectsOfTheFacesThatAScriptNames) {
    const auto dice = MakeDie();
    for (const auto& each : dice->diceFaces) {
        each->SetDiceFaceInfo(Info("", "Assets/Sfx/blue.prefab"));
    }
    Lua lua{&Framework::RegisterCoreTypes, &RegisterScenesTypes};
    lua.Set("dice", dice);
    lua.Run("dice:ChangeState(Gameplay.Character.Dice.DICE_STATE_TYPE.OPENNING, {1, 1, 0, {4, 9}})");
    // 75 steps for 2.5 s mean 30 frames a second here, against the 60 of Die::Run(). By then the
    // opening has shown the effects of the named faces, whose indices count from 0.
    Step(75);  // 2.5 s
    std::vector<int> open;
    for (int index = 0; index < std::ssize(dice->diceFaces); ++index) {
        if (dice->GetDiceFace(index)->OpenSFX()->IsActiveSelf()) {
            open.push_back(index);
        }
    }
    EXPECT_THAT(open, testing::ElementsAre(4, 9));
    // Leaving the list out differs from passing an empty one: without it, faces 4 and 9 are kept
    // from the last opening, while an empty list clears them.
    lua.Run("dice:ChangeState(Gameplay.Character.Dice.DICE_STATE_TYPE.OPENNING, {1, 1, 0})");
    ASSERT_FALSE(dice->GetDiceFace(9)->OpenSFX()->IsActiveSelf()) << "an opening hides them first";
    Step(75);
    EXPECT_TRUE(dice->GetDiceFace(9)->OpenSFX()->IsActiveSelf()) << "an opening without a list keeps the last one";
    lua.Run("dice:ChangeState(Gameplay.Character.Dice.DICE_STATE_TYPE.OPENNING, {1, 1, 0, {}})");
    Step(75);
    EXPECT_FALSE(dice->GetDiceFace(4)->OpenSFX()->IsActiveSelf()) << "an empty list names no face";
}

}  // namespace
}  // namespace Gameplay::Character::Dice
