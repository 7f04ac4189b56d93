/*
 * Plays timeline clips through a director on a rendered rabbit and checks what they do to its
 * materials. For each test the fixture builds the scene anew and keeps a picture of the untouched
 * rabbit. The tests then start a timeline, step a counted number of frames and compare pictures,
 * pool counts, material values or active flags. The counts take 60 frames to the second, and any
 * call that renders moves the timeline on, so adding or removing one shifts the moment that later
 * checks see.
 */
#include "rendering/material/material_clips.h"

#include <filesystem>

#include "base/files.h"
#include "core/core_types.h"
#include "engine/animation/timeline.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/cloning.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "media/effects/sfx_manager.h"
#include "media/screenfit/screen_types.h"
#include "rendering/material/material_change.h"
#include "rendering/material/material_effects.h"
#include "rendering/material/standard_properties.h"
#include "rendering/rendering_types.h"
#include "resources/content.h"
#include "support/child_process.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using namespace Testing;

constexpr std::string_view kCharacter = "Assets/Character/";

// Keys are the folder string joined to the bare file name, so the folder must end in a slash:
// "Assets/Character/" and "studio.prefab" give "Assets/Character/studio.prefab". Subfolders are
// not walked, and a folder that does not exist makes the iterator throw.
void AddFolder(Files& files, std::string_view folder) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(SAMPLE_FOLDER "/") + std::string(folder))) {
        files[std::string(folder) + entry.path().filename().string()] = Base::ReadBytes(entry.path().string());
    }
}

/// The sample's rabbit in its studio, with a material controller that scripts reach as `look`, and a director on it
/// that binds "rabbit" to the controller.
class MaterialClips : public DeviceTest {
protected:
    void SetUp() override {
        // What an earlier test left in the scene would stand in front of the rabbit.
        DestroyNow(Scene::Active());
        Files files;
        AddFolder(files, "Assets/TorvikGraphics/Shaders/MaterialEffect/");
        AddFolder(files, kCharacter);
        // The freeze effect finds an object under each of its sfx paths, but with a rate of 0 no
        // particles get into the pictures that are compared.
        for (const std::string& path :
             {FreezeEffect::BEGIN_SFX_PATH, FreezeEffect::END_SFX_PATH, FreezeEffect::LOOP_SFX_PATH}) {
            files[path] = R"({"components": [{"class": "Engine.ParticleEmitter", "rate": 0}]})";
        }
        const std::string rabbit = workshop.Path() + "/rabbit.glb";
        // A non-zero exit code ends SetUp here and the test body is then skipped, so a failed
        // generator shows up as such and not as a wrong picture.
        ASSERT_EQ(RunProcess({SAMPLE_FOLDER "/generators/rabbit.py", rabbit}).exitCode, 0);
        files[std::string(kCharacter) + "rabbit.glb"] = Base::ReadBytes(rabbit);
        Launch(files);

        const auto studio = Clone(*Manager().LoadAsset<SceneObject>(std::string(kCharacter) + "studio.prefab"));
        const auto model = Clone(*Manager().LoadAsset<SceneObject>(std::string(kCharacter) + "rabbit.glb"),
                                 studio->GetTransform()->Find("Spot"));
        look = model->AddComponent<MaterialController>();
        director = model->AddComponent<Director>();
        // The tests start the director themselves, after choosing a timeline. Without wrapping it
        // comes to rest at the end, which the first test checks as State::Stopped.
        director->playOnAwake = false;
        director->wrap = Director::Wrap::None;
        director->SetReference("rabbit", look);
        camera = studio->GetTransform()->Find("Camera")->Owner()->GetComponent<Camera>();
        lua.Set("look", look);
        lua.Set("director", director);
        // Taken last, with the controller in place but nothing playing. Later pictures are
        // compared with it byte for byte, so whatever is added to the scene must look the same in
        // each frame.
        before = Picture();
    }

    /// After `frames` frames.
    std::string Picture(int frames = 1) {
        // Starts at 1 because the return statement renders the last frame: Picture(40) steps 39
        // here and encodes the 40th. A count of 0 still renders one.
        for (int frame = 1; frame < frames; ++frame) {
            screen.Frame();
        }
        return screen.Frame().EncodePng();
    }

    TestScreen screen{320, 180};
    Lua lua{&RegisterRenderingTypes, &Framework::RegisterCoreTypes, &Framework::Utils::EngineEx::RegisterScreenTypes};
    Handle<MaterialController> look;
    Handle<Director> director;
    Handle<Camera> camera;
    std::string before;
};

TEST_F(MaterialClips, ATimelineAndAScriptStackFreezeDissolveAndHueAndClearBringsBackTheFirstFrame) {
    lua.Set("show", Manager().LoadAsset<Timeline>(std::string(kCharacter) + "show.timeline"));
    lua.Run("director.timeline = show director:Play()");
    const std::string frozen = Picture(40);
    KeepPicture(screen.Frame(), "clips_frozen");
    EXPECT_TRUE(frozen != before);

    // Each call renders a frame of its own, so counting pixels also advances the timeline by a
    // sixtieth of a second.
    const auto greenPixels = [&] { return CountPixels(screen.Frame(), {0.0f, 0.75f, 0.0f, 1.0f}, 0.25f); };
    EXPECT_EQ(greenPixels(), 0);
    lua.Run("look:AddHue('#00ff00')");
    const std::string hued = Picture(20);
    KeepPicture(screen.Frame(), "clips_hued");
    EXPECT_TRUE(hued != frozen);
    EXPECT_GT(greenPixels(), 1000);

    // The dissolve takes the rabbit away from 1.5 s to 3, and brings it back from 3.5 to 4.5; the ice thaws at 5.
    const std::string dissolving = Picture(60);
    KeepPicture(screen.Frame(), "clips_dissolving");
    EXPECT_TRUE(dissolving != hued && dissolving != before);
    // The frames of KeepPicture and greenPixels count too: 64 had passed when the dissolving
    // picture was begun, which made it frame 124, about 2.1 s. This one is frame 205, about 3.4 s,
    // between the end of the dissolve and the start of the return.
    const std::string gone = Picture(80);
    KeepPicture(screen.Frame(), "clips_gone");
    EXPECT_TRUE(gone != dissolving);
    // Frame 291, about 4.85 s: the rabbit is whole again but still frozen.
    const std::string back = Picture(85);
    KeepPicture(screen.Frame(), "clips_back");
    EXPECT_TRUE(back != gone && back != dissolving);
    const std::string thawed = Picture(60);
    KeepPicture(screen.Frame(), "clips_thawed");
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    // The hue came from a script and not from a clip, so it outlasts the timeline and keeps this
    // picture different from the first one until Clear().
    EXPECT_TRUE(thawed != back && thawed != before);
    EXPECT_GT(greenPixels(), 1000);

    lua.Run("look:Clear()");
    EXPECT_TRUE(Picture() == before);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(MaterialClips, EachKindOfClipPlaysWhatItsSettingsAndBindingsAllow) {
    using enum MATERIAL_EFFECT_TYPE;
    const auto effect = [](MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode = MATERIAL_EFFECT_MODE::FORWARD) {
        auto asset = std::make_shared<MaterialEffectPlayableAsset>();
        asset->_controller = {"rabbit"};
        asset->_camera = {"camera"};
        asset->_type = type;
        asset->_mode = mode;
        asset->_color = {1.0f, 0.2f, 0.0f, 1.0f};
        asset->_solidColor = {0.0f, 0.4f, 1.0f, 1.0f};
        asset->_solidColorFactor = 1.0f;
        return std::shared_ptr<ClipAsset>(asset);
    };
    const auto change = [] {
        auto asset = std::make_shared<MaterialChangePlayableAsset>();
        asset->_controller = {"rabbit"};
        asset->_metallic_factor = 1.0f;
        asset->_metallic = 1.0f;
        asset->_smoothness = 1.0f;
        return std::shared_ptr<ClipAsset>(asset);
    };
    // The lambda makes a new asset on each call, so renaming this one's controller leaves the
    // other cases alone. The cast holds because the lambda creates no other type.
    const auto unbound = effect(DISSOLVE);
    static_cast<MaterialEffectPlayableAsset&>(*unbound)._controller = {"nobody"};
    struct Case {
        const char* name;
        std::shared_ptr<ClipAsset> asset;
        bool withCamera;
        bool plays;
    };
    const Case cases[] = {
        {"dissolve", effect(DISSOLVE), false, true},
        {"a freeze played back that is not running", effect(FREEZE, MATERIAL_EFFECT_MODE::BACK), false, false},
        {"jade petrification", effect(JADE_PETRIFIED), true, false},
        {"advanced dissolve without a camera", effect(DISSOLVE_ADVANCED), false, false},
        {"advanced dissolve with a camera", effect(DISSOLVE_ADVANCED), true, true},
        {"an unbound controller", unbound, true, false},
        {"metallic change", change(), false, true},
    };
    // The advanced dissolve only sets values that a dissolving shader reads, which the rabbit's does not: that it runs
    // shows in its pool instead.
    const auto advancedIdle = [] { return MaterialEffectFactory::instance().IdleCount(DISSOLVE_ADVANCED); };
    for (const Case& clip : cases) {
        // Set anew for each case, null included; otherwise the camera bound for the jade case
        // would still be there for the dissolve that must do without one.
        director->SetReference("camera", clip.withCamera ? camera : nullptr);
        director->SetTimeline(Create<Timeline>(std::vector<Timeline::Clip>{{0.0, 0.5, clip.asset}}));
        // Read before Play(), since playing is what takes an effect out of the pool.
        const int idle = advancedIdle();
        director->Play();
        // 20 frames are a third of a second, inside the clip's half second. The picture has to be
        // taken before the pool is read again, so that the clip is running by then.
        const bool shows = Picture(20) != before;
        EXPECT_EQ(shows || advancedIdle() < idle, clip.plays) << clip.name;
        director->Stop();
        look->Clear();
        // Checks the clean-up and also guards the next case, which takes any difference from this
        // picture as a sign that its clip played.
        EXPECT_TRUE(Picture() == before) << clip.name;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(MaterialClips, AChangeLastsAsLongAsItsClipAndOverlappingChangesBothRun) {
    using Ids = ShaderPropertyIDs::Standard;
    const auto change = [] {
        auto asset = std::make_shared<MaterialChangePlayableAsset>();
        asset->_controller = {"rabbit"};
        asset->_smoothness = 1.0f;
        return asset;
    };
    look->CacheMaterials(false);
    Handle<Material> material;
    for (const auto& slots : look->CachedMaterials()) {
        for (const auto& slot : slots) {
            // Slots can be empty, hence the null test before the property is asked for. The first
            // match is kept.
            if (!material && slot && slot->HasProperty(Ids::GLOSSINESS)) {
                material = slot;
            }
        }
    }
    ASSERT_TRUE(material);
    const float from = material->GetFloat(Ids::GLOSSINESS);
    // Leaves room to measure: below 0.5 the value rises by more than 0.125 in a quarter of the
    // clip, well over the tolerance of 0.05.
    ASSERT_LT(from, 0.5f);
    const int idle = MaterialChange::MaterialChangeFactory::instance().IdleCount();
    director->SetTimeline(Create<Timeline>(std::vector<Timeline::Clip>{{0.0, 2.0, change()}, {0.0, 2.0, change()}}));
    director->Play();
    // Both changes leave the pool during Play() itself, before a frame is rendered.
    EXPECT_EQ(MaterialChange::MaterialChangeFactory::instance().IdleCount(), idle - 2);
    (void)Picture(30);  // half a second of the two seconds
    // Two changes towards the same target do not add up. From 0.2, for example, a quarter of the
    // way to 1 is 0.2 + 0.8 * 0.25 = 0.4, and at 90 frames, three quarters of the way, it is 0.8.
    EXPECT_NEAR(material->GetFloat(Ids::GLOSSINESS), from + (1.0f - from) * 0.25f, 0.05f);
    (void)Picture(60);
    EXPECT_NEAR(material->GetFloat(Ids::GLOSSINESS), from + (1.0f - from) * 0.75f, 0.05f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(MaterialClips, AnEffectRampsForAsLongAsItsClip) {
    using enum MATERIAL_EFFECT_TYPE;
    const auto effect = [](MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode) {
        auto asset = std::make_shared<MaterialEffectPlayableAsset>();
        asset->_controller = {"rabbit"};
        asset->_camera = {"camera"};
        asset->_type = type;
        asset->_mode = mode;
        asset->_color = {1.0f, 0.2f, 0.0f, 1.0f};
        return std::shared_ptr<ClipAsset>(asset);
    };
    director->SetReference("camera", camera);
    // Played back over a clip of a second from 0.5 s, these go back to their pool once the second has passed.
    for (const auto type : {DISSOLVE, GHOST, RIM_LIGHT, RIM_LIGHT_SPARKLE, SOLID_DISSOLVE}) {
        const auto idle = [type] { return MaterialEffectFactory::instance().IdleCount(type); };
        director->SetTimeline(
            Create<Timeline>(std::vector<Timeline::Clip>{{0.0, 0.25, effect(type, MATERIAL_EFFECT_MODE::FORWARD)},
                                                         {0.5, 1.0, effect(type, MATERIAL_EFFECT_MODE::BACK)}}));
        director->Play();
        (void)Picture(84);  // 1.4 s
        // The backward clip runs from 0.5 to 1.5 s, so at 1.4 s its effect is still out. Just one
        // is missing from the pool, although two clips have played.
        EXPECT_EQ(idle(), MaterialEffectFactory::POOL_INIT_NUM - 1) << static_cast<int>(type);
        (void)Picture(12);
        // 96 frames are 1.6 s, past the end of the clip. The count is absolute, so it also relies
        // on earlier users having returned their effects of this type.
        EXPECT_EQ(idle(), MaterialEffectFactory::POOL_INIT_NUM) << static_cast<int>(type);
        EXPECT_TRUE(Picture() == before) << static_cast<int>(type);
        director->Stop();
    }
    // These set in over their clip and then hold still.
    for (const auto type : {FREEZE, PETRIFIED}) {
        director->SetTimeline(
            Create<Timeline>(std::vector<Timeline::Clip>{{0.0, 1.0, effect(type, MATERIAL_EFFECT_MODE::FORWARD)}}));
        director->Play();
        const std::string late = Picture(50);
        // Frames 50 and 56 both lie within the clip's 60 and must differ. Frames 64 and 70 lie
        // after it and must be identical.
        EXPECT_TRUE(Picture(6) != late) << static_cast<int>(type);
        const std::string done = Picture(8);
        EXPECT_TRUE(Picture(6) == done) << static_cast<int>(type);
        director->Stop();
        // No backward clip takes these effects off, so they would stay on the rabbit for the next
        // type.
        look->Clear();
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(MaterialClips, ARendererOutsideTheCacheIsHiddenAndShownAndStaysSoAfterItsClip) {
    const auto prop = Create<SceneObject>("Prop");
    prop->AddComponent<MeshRenderer>();  // without a material, so not cached
    prop->GetTransform()->SetParent(look->Owner()->GetTransform());
    const auto clip = [](bool isActive) {
        auto asset = std::make_shared<MatDisableOtherRenderersAsset>();
        asset->_controller = {"rabbit"};
        asset->_isActive = isActive;
        return asset;
    };
    director->SetTimeline(
        Create<Timeline>(std::vector<Timeline::Clip>{{0.0, 0.25, clip(false)}, {1.0, 0.25, clip(true)}}));
    director->Play();
    // The first clip acts within Play(), with no frame in between.
    EXPECT_FALSE(prop->IsActiveSelf());
    (void)Picture(30);
    // At 0.5 s the hiding clip, which ended at 0.25, is over, and its end has not brought the prop
    // back.
    EXPECT_FALSE(prop->IsActiveSelf());
    (void)Picture(40);
    // 70 frames are about 1.17 s, so the clip that starts at 1 s has switched the prop on.
    EXPECT_TRUE(prop->IsActiveSelf());
    ASSERT_EQ(look->otherCachedRenderers.size(), 1u);
}

}  // namespace
}  // namespace Torvik::Graphics
