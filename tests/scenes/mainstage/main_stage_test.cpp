/*
 * Runs the sample's stage, read from the sample folder, through a real render device and checks
 * the result by pixels, component fields and reference counts. The fixture loads the content and
 * starts a Lua state, and the tests then make and destroy stages from Lua and from C++ alike. The
 * chapter player films into a render texture that the root hands to the book's cover, so enabling
 * order matters. A second thread of checks follows a hero's sounds and its timeline, without going
 * through the stage root.
 */
#include "scenes/mainstage/main_stage.h"

#include <filesystem>

#include "base/files.h"
#include "core/core_types.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "media/audio/audio_manager.h"
#include "resources/content.h"
#include "scenes/scenes_types.h"
#include "support/child_process.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Gameplay::MainStage {
namespace {

using namespace Engine;
using namespace Testing;
using Framework::Audio::AudioManager;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kStage = "Assets/MainStage/stage.prefab";
/// The chapter's sky, #9fd6f2.
constexpr Color kSky{0.624f, 0.839f, 0.949f, 1.0f};

/// The sample's stage and hero, with a camera of the test's own in front of the book.
class MainStage : public DeviceTest {
protected:
    // Content has to be complete before Launch, since the files are handed over in one go. A
    // failed ASSERT here returns before Launch, and the test body is then not run.
    void SetUp() override {
        DestroyNow(Scene::Active());
        Files files;
        // Keys are the folder plus the bare file name, so they equal the asset paths that the
        // tests load. The iterator does not descend into subfolders.
        for (const std::string folder : {"Assets/MainStage/", "Assets/Character/", "Assets/InBundle/AudioMixer/"}) {
            for (const auto& entry : std::filesystem::directory_iterator(std::string(SAMPLE_FOLDER "/") + folder)) {
                files[folder + entry.path().filename().string()] = Base::ReadBytes(entry.path().string());
            }
        }
        // Each broken file fails at a different step: a scene object without a root component, an
        // asset that is no scene object, and a root whose player is there but whose book is not.
        files["Assets/Broken/no_root.prefab"] = R"({"name": "NoRoot", "children": [{"name": "Child"}]})";
        files["Assets/Broken/plain.mat"] = R"({"shader": "Torvik/Unlit"})";
        files["Assets/Broken/bookless.prefab"] = R"({"components": [{"class": "Gameplay.MainStage.MainStageRoot",
            "player": "#Chapter"}], "children": [{"name": "Chapter", "components": [
                {"class": "Gameplay.MainStage.ChapterPlayer"}]}]})";
        // The rabbit model is generated by a script for each test instead of being read from the
        // sample, and joins the other character files under its own asset path.
        const std::string rabbit = workshop.Path() + "/rabbit.glb";
        ASSERT_EQ(RunProcess({SAMPLE_FOLDER "/generators/rabbit.py", rabbit}).exitCode, 0);
        files["Assets/Character/rabbit.glb"] = Base::ReadBytes(rabbit);
        Launch(files);
        // These globals stay for the whole test, so later Lua snippets can use them without a
        // declaration of their own. PATH has the same value as kStage.
        lua.Run(R"(
            MainStageRoot = Gameplay.MainStage.MainStageRoot
            PATH = "Assets/MainStage/stage.prefab"
        )");
    }

    /// How many references the manager holds of `path`.
    static int References(const std::string& path) {
        // The probe hands back its own reference before it reads the count, so the result covers
        // the other holders alone. A path that does not load counts as 0.
        const auto resource = Manager().TryLoad(path, Base::TypeOf<EngineObject>());
        if (!resource) {
            return 0;
        }
        resource->Release();
        return resource->count;
    }

    TestScreen screen{320, 180};
    Lua lua{&Framework::RegisterCoreTypes, &Gameplay::RegisterScenesTypes};
};

TEST_F(MainStage, TheCoverShowsWhatTheChapterCameraFilmsAndFollowsIt) {
    // Lua keeps the stage in a global as well, because the destroy call and the stale-object check
    // further down need the script's own reference.
    const auto root = lua.Run<Handle<MainStageRoot>>("stage = MainStageRoot.CreateMainStageRoot(PATH) return stage");
    ASSERT_TRUE(root);
    const Handle<ChapterPlayer> player = root->player;
    const Handle<RenderTexture> picture = player->GetRT();
    EXPECT_EQ(picture->Width(), 1024);
    EXPECT_EQ(picture->Height(), 512);
    EXPECT_EQ(picture->DepthBits(), 16);
    // The packed format is expected only where the device supports it; elsewhere the default HDR
    // format must be chosen.
    EXPECT_EQ(picture->Format(), RenderTexture::SupportsFormat(PixelFormat::RgbPackedFloat)
                                     ? PixelFormat::RgbPackedFloat
                                     : RenderTexture::DefaultHdrFormat());
    EXPECT_EQ(player->cam->target, picture);
    EXPECT_EQ(root->book->_coverMaterial->GetTexture(MainStageBook::MAIN_TEX_ID()), picture);
    screen.Frame();
    EXPECT_EQ(player->canvas->sortingOrder, -1);

    // The cover's middle has the chapter's sky and meadow, which nothing else on the stage has; as the lens pans, the
    // cover changes.
    const Image first = screen.Frame();
    KeepPicture(first, "stage_cover");
    // The picture has 320 x 180 = 57600 pixels, so more than 300 is about half a percent. The
    // tolerance of 0.06 per comparison allows for small colour shifts in rendering.
    const int sky = CountPixels(first, kSky, 0.06f);
    EXPECT_GT(sky, 300);
    for (int frame = 0; frame < 90; ++frame) {
        screen.Frame();
    }
    const Image later = screen.Frame();
    KeepPicture(later, "stage_cover_panned");
    EXPECT_TRUE(later.EncodePng() != first.EncodePng());

    // Without the chapter's picture the cover no longer shows the sky; the root's enabling shows the new one.
    player->SetEnabled(false);
    EXPECT_FALSE(player->cam->target);
    // The player comes back while the root is still off, so its new texture exists by the time the
    // root is enabled and passes it to the cover.
    root->SetEnabled(false);
    player->SetEnabled(true);
    root->SetEnabled(true);
    EXPECT_EQ(root->book->_coverMaterial->GetTexture(MainStageBook::MAIN_TEX_ID()), player->GetRT());
    EXPECT_GT(CountPixels(screen.Frame(), kSky, 0.06f), 300);

    EXPECT_EQ(References(kStage), 1);
    // The second call passes nil and must do nothing: the count ends at 0 and no error is logged.
    lua.Run("MainStageRoot.DestroyMainStageRoot(PATH, stage) MainStageRoot.DestroyMainStageRoot(PATH, nil)");
    EXPECT_FALSE(root);
    EXPECT_EQ(References(kStage), 0);
    // By now the C++ handle is empty and is accepted like nil, whereas Lua's variable still names
    // the destroyed object and raises an error.
    MainStageRoot::DestroyMainStageRoot(kStage, root);
    EXPECT_THAT(lua.ErrorOf("MainStageRoot.DestroyMainStageRoot(PATH, stage)"), HasSubstr("a destroyed object"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MainStage, ATemplateThatCannotMakeAStageGivesNilAndKeepsNoReference) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Assets/Broken/missing.prefab", "Assets/Broken/missing.prefab"},
        {"Assets/Broken/plain.mat", "\"Assets/Broken/plain.mat\" is no scene object"},
        {"Assets/Broken/no_root.prefab", "\"Assets/Broken/no_root.prefab\" has no MainStageRoot"},
    };
    // The log is cleared after each case, so ElementsAre also proves that a case logs exactly one
    // error. The search for NoRoot matters for the last case, where a clone could be left in the
    // scene.
    for (const Case& bad : cases) {
        lua.Set("path", std::string(bad.path));
        EXPECT_TRUE(lua.Run<bool>("return MainStageRoot.CreateMainStageRoot(path) == nil")) << bad.path;
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(bad.error))) << bad.path;
        EXPECT_EQ(References(bad.path), 0) << bad.path;
        EXPECT_FALSE(SceneObject::Find("NoRoot")) << bad.path;
        log.Clear();
    }

    // A stage without a book is still a stage, which says what it lacks.
    const auto bookless = MainStageRoot::CreateMainStageRoot("Assets/Broken/bookless.prefab");
    ASSERT_TRUE(bookless);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("has no book to show the chapter with")));
    MainStageRoot::DestroyMainStageRoot("Assets/Broken/bookless.prefab", bookless);
    EXPECT_EQ(References("Assets/Broken/bookless.prefab"), 0);
}

TEST_F(MainStage, AHeroPlaysFromTheStartOfAStageAndItsVoicesAndSoundsFollowTheirGroups) {
    // The scales multiply the authored volumes: 0.8 x 0.5 = 0.4 for the voice and 0.6 x 0.25 =
    // 0.15 for the thud.
    AudioManager::Instance().SetVolumeScale("Voice", 0.5f);
    AudioManager::Instance().SetVolumeScale("Effect", 0.25f);
    const auto hero = Clone(*Manager().LoadAsset<SceneObject>(kStage))->GetTransform()->Find("Hero")->Owner();
    // The thud is added after the hero was cloned and is inactive, so the player can know it only
    // if InitAllAudioSource searches again and includes inactive children.
    const auto thud = Create<SceneObject>("thud");
    thud->GetTransform()->SetParent(hero->GetTransform());
    thud->SetActive(false);
    thud->AddComponent<SoundSource>()->volume = 0.6f;
    const Handle<HeroPlayer> player = hero->GetComponent<HeroPlayer>();
    lua.Set("hero", player);

    // The stage's own player found its sources when it was made; the inactive one comes with another look.
    EXPECT_THAT(player->adapterOriTimeList, ElementsAre(0.0f, FloatNear(1.5f, 1e-5f), FloatNear(3.25f, 1e-5f)));
    player->InitAllAudioSource();
    ASSERT_EQ(player->_audioSources.size(), 2);
    EXPECT_THAT(player->_audioSourceVolumes, ElementsAre(0.8f, 0.6f));
    EXPECT_FLOAT_EQ(player->_audioSources[0]->volume, 0.4f) << "vox_greeting speaks";
    EXPECT_FLOAT_EQ(player->_audioSources[1]->volume, 0.15f);
    EXPECT_FALSE(player->_audioSources[1]->playOnEnable);
    // The new scale applies to the remembered 0.8 and not to the current 0.4, which is why the
    // showing gives 0.8 x 1.0 = 0.8.
    AudioManager::Instance().SetVolumeScale("Voice", 1.0f);
    hero->SetActive(false);
    hero->SetActive(true);
    EXPECT_FLOAT_EQ(player->_audioSources[0]->volume, 0.8f) << "a new volume counts from the next showing";

    // The rig camera waits for the scripts.
    EXPECT_FALSE(player->VirtualCamera()->IsEnabled());
    lua.Run("hero:SetCameraEnable(true)");
    EXPECT_TRUE(player->VirtualCamera()->IsEnabled());

    lua.Run("hero:PlayInStage(1)");
    const Handle<Director> director = player->Playable();
    EXPECT_EQ(director->GetState(), Director::State::Playing);
    EXPECT_NEAR(director->Time(), 1.3, 1e-6) << "the authored time, not the converted one";
    // The hero has three start times, so 3 is the first index past the end and -1 lies before the
    // start. Stopping first lets the Stopped state prove that the refused call started nothing.
    for (const int stage : {3, -1}) {
        lua.Set("stage", stage);
        lua.Run("hero:StopPlayable() hero:PlayInStage(stage)");
        EXPECT_EQ(director->GetState(), Director::State::Stopped);
        EXPECT_EQ(log.Count(fmt::format("没有第{}阶段的timeline", stage)), 1);
    }

    lua.Run("hero:PlayInStage(0)");
    // Pausing holds the time at 0 over two frames while the state stays Playing, so the state
    // alone does not tell whether a director is held.
    ChapterPlayer::PauseDirector(director);
    screen.Frame();
    screen.Frame();
    EXPECT_EQ(director->Time(), 0.0) << "held without a pause";
    EXPECT_EQ(director->GetState(), Director::State::Playing);
    // Destroying the player stops its director. The two calls after it have no expectation of
    // their own: pausing a stopped director or a null one just has to return.
    DestroyNow(player);
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    ChapterPlayer::PauseDirector(director);
    ChapterPlayer::PauseDirector(nullptr);
}

}  // namespace
}  // namespace Gameplay::MainStage
