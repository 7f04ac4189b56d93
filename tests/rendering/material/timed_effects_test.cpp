/*
 * Plays timed material effects on a lit sphere and judges them by rendered pixels, property
 * blocks, pool counts and logged errors. SetUp stores the untouched picture in `before`, and a
 * later picture that equals it byte for byte shows that an effect has left nothing behind. Plays
 * forward begin an effect and plays back end it, made from C++ with a tuple or from Lua text. Time
 * advances with the frames that a test renders, so their number and the seconds given to them
 * decide how far a ramp has come. The factory's pool of effects is shared between the controllers.
 */
#include "rendering/material/material_effects.h"

#include <filesystem>

#include "base/files.h"
#include "core/core_types.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/stage.h"
#include "media/effects/sfx_manager.h"
#include "rendering/material/material_controller.h"
#include "rendering/rendering_types.h"
#include "resources/content.h"
#include "support/lua_fixture.h"
#include "support/test_screen.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using namespace Testing;
using enum MATERIAL_EFFECT_TYPE;
using Framework::Utils::NonEngine::ScopedTuple;
constexpr auto FORWARD = MATERIAL_EFFECT_MODE::FORWARD;
constexpr auto BACK = MATERIAL_EFFECT_MODE::BACK;
constexpr std::string_view kShaders = "Assets/TorvikGraphics/Shaders/MaterialEffect/";

// Gathers the files that the launched game can load, keyed by their path within the game. The
// shaders are read from the sample folder, so the tests draw with the real ones. The freeze's
// three paths get an emitter with a rate of 0: they can be loaded without particles that would
// disturb the pixel comparisons.
Files Content() {
    Files files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(SAMPLE_FOLDER "/") + std::string(kShaders))) {
        files[std::string(kShaders) + entry.path().filename().string()] = Base::ReadBytes(entry.path().string());
    }
    for (const std::string& path :
         {FreezeEffect::BEGIN_SFX_PATH, FreezeEffect::END_SFX_PATH, FreezeEffect::LOOP_SFX_PATH}) {
        files[path] = R"({"components": [{"class": "Engine.ParticleEmitter", "rate": 0}]})";
    }
    return files;
}

/// A lit, four-coloured sphere in front of a grey sky, and scripts that reach it as `model`.
class ShaderEffects : public DeviceTest {
protected:
    // The order matters: the content is launched before the objects that use it are made, and
    // `before` is taken last, when the scene is complete.
    void SetUp() override {
        Launch(Content());
        camera->orthographic = true;
        camera->orthographicSize = 1.2f;
        camera->backgroundColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        Place<Light>()->Owner()->GetTransform()->SetRotation(Engine::FromEuler({20.0f, -30.0f, 0.0f}));
        const auto root = Create<SceneObject>("Hero");
        const auto skin = Paint(kWhite, Shaders::kLit);
        skin->SetTexture("_MainTex", Create<Texture>(FourColors()));
        // The mesh hangs under `root`, which carries the controller, so the controller has to find
        // the renderer among its children.
        Show(Mesh::Sphere(), skin)->GetTransform()->SetParent(root->GetTransform());
        model = root->AddComponent<MaterialController>();
        lua.Set("model", model);
        before = Picture();
    }

    // Renders `frames` frames and returns the last one as PNG bytes. The loop starts at 1 because
    // the return statement renders a frame itself: Picture(3) draws two frames in the loop and
    // encodes the third.
    std::string Picture(int frames = 1) {
        for (int frame = 1; frame < frames; ++frame) {
            screen.Frame();
        }
        return screen.Frame().EncodePng();
    }

    // Wraps the items in a tuple that lives until the end of this call and hands it to the
    // controller. The item types are taken as given, so they must already have the kind and the
    // order that the effect reads.
    template <class... Items>
    void Play(MATERIAL_EFFECT_TYPE type, MATERIAL_EFFECT_MODE mode, const Items&... items) {
        const ScopedTuple<Items...> tuple(items...);
        model->PlayMaterialEffect(type, mode, *tuple);
    }

    // These members are built in the order written, before SetUp runs. On a 96 x 96 screen, pixel
    // (48, 48) is the middle, where the tests look for the model.
    TestScreen screen{96, 96};
    Handle<Camera> camera = Place<Camera>({0.0f, 0.0f, -10.0f});
    Lua lua{&RegisterRenderingTypes, &Framework::RegisterCoreTypes};
    Handle<MaterialController> model;
    std::string before;
};

// Plays nine effects forward and back through Lua on the same model. A case begins where the last
// one ended, so an effect that leaves something behind fails its own check and spoils the cases
// after it.
TEST_F(ShaderEffects, EachSetsInAndGoesAwayToTheVerySamePixels) {
    struct Case {
        const char* name;
        std::string forward;
        // Empty where CTuple.Create(0) is enough to play the effect back.
        std::string back;
    };
    const Case cases[] = {
        {"freeze", "CTuple.Create(0.5, Vector3(0, 0, -1))", ""},
        {"petrified", "CTuple.Create(0.5)", ""},
        {"jade_petrified", "CTuple.Create(0.5)", ""},
        {"dissolve", "CTuple.Create(1, 0.06, '#ffb000')", "CTuple.Create(0.5, 0.06, '#ffb000')"},
        {"ghost", "CTuple.Create(0.5, 0.05, '#40c0ff')", "CTuple.Create(0.5, 0.05, '#40c0ff')"},
        {"rim_light", "CTuple.Create(0.5, '#ff4000')", "CTuple.Create(0.5, '#ff4000')"},
        {"rim_light_sparkle", "CTuple.Create(0.5, '#ffff00')", "CTuple.Create(0.5, '#ffff00')"},
        {"optical_camouflage", "CTuple.Create('#80ffff')", ""},
        {"solid_dissolve", "CTuple.Create(3, 0.06, '#ffb000', {camera}, '#40ff80', 0, 0.5, 0)",
         "CTuple.Create(0.5, 0.06, '#ffb000', {camera}, '#40ff80', 0, 0.5, 0)"},
    };
    // The solid dissolve's tuples name this global inside a Lua table, as `{camera}`.
    lua.Set("camera", camera);
    lua.Run("CTuple, Vector3 = Framework.Utils.NonEngine.CTuple, Engine.Vector3");
    for (const Case& effect : cases) {
        std::string type = effect.name;
        // Turns the name into the enum's spelling, `rim_light` into `RIM_LIGHT`; the lower-case
        // form still names the kept picture and the failures.
        std::ranges::transform(type, type.begin(), [](char c) { return std::toupper(c); });
        lua.Run(fmt::format("model:PlayMaterialEffect('{}', 'FORWARD', {})", type, effect.forward));
        const std::string halfWay = Picture(10);
        const Image set = screen.Frame();
        // With the ten frames of `halfWay` and the one after them, `full` is the 42nd frame since
        // the play.
        for (int frame = 0; frame < 30; ++frame) {
            screen.Frame();
        }
        const Image full = screen.Frame();
        KeepPicture(full, std::string("effect_") + effect.name);
        // The PNG bytes are compared inside EXPECT_TRUE, so a failure prints the effect's name and
        // not two binary files.
        EXPECT_TRUE(halfWay != before && full.EncodePng() != before) << effect.name;
        lua.Run(fmt::format("model:PlayMaterialEffect('{}', 'BACK', {})", type,
                            effect.back.empty() ? "CTuple.Create(0)" : effect.back));
        EXPECT_TRUE(Picture(45) == before) << effect.name;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A tuple of the wrong shape used to count the play and leave the effect in the list, shown with what its last use
// left in it.
TEST_F(ShaderEffects, ATupleOfTheWrongShapeIsAnErrorAndStartsNothing) {
    struct Case {
        MATERIAL_EFFECT_TYPE type;
        const char* tuple;
    };
    // The freeze lacks its vector, the dissolve has colour and width swapped, the solid dissolve
    // lacks its list of cameras and the advanced one its fifth item.
    const Case cases[] = {
        {FREEZE, "CTuple.Create(0.5)"},
        {PETRIFIED, "CTuple.Create('#ffffff')"},
        {JADE_PETRIFIED, "CTuple.Create(Vector3(0, 0, 1))"},
        {DISSOLVE, "CTuple.Create(1, '#ffb000', 0.06)"},
        {GHOST, "CTuple.Create(0.5, 0.05)"},
        {RIM_LIGHT, "CTuple.Create('#ff4000', 0.5)"},
        {RIM_LIGHT_SPARKLE, "CTuple.Create(0.5)"},
        {OPTICAL_CAMOUFLAGE, "CTuple.Create(0.5)"},
        {SOLID_DISSOLVE, "CTuple.Create(3, 0.06, '#ffb000', '#40ff80', 0, 0.5, 0)"},
        {DISSOLVE_ADVANCED, "CTuple.Create(0.5, 0.05, '#ffffff', '#ff0000')"},
    };
    lua.Run("CTuple, Vector3 = Framework.Utils.NonEngine.CTuple, Engine.Vector3");
    for (const Case& effect : cases) {
        const int type = static_cast<int>(effect.type);
        EXPECT_THAT(lua.ErrorOf(fmt::format("model:PlayMaterialEffect({}, 'FORWARD', {})", type, effect.tuple)),
                    testing::HasSubstr(fmt::format("effect {}: ", type)))
            << type;
        // An effect taken from the pool for a play that fails has to go back, or the count would
        // stay one short.
        EXPECT_EQ(MaterialEffectFactory::instance().IdleCount(effect.type), MaterialEffectFactory::POOL_INIT_NUM)
            << type;
        EXPECT_TRUE(Picture(3) == before) << type;
    }
    // Nor does a wrong play change one that runs: the freeze still thaws at its first play back.
    Play(FREEZE, FORWARD, 0.0f, Vector3(0.0f, 0.0f, -1.0f));
    const std::string frozen = Picture(3);
    // Were this play counted, the freeze would stand at two, and the single back play below would
    // leave the ice on. That back play gets by with the time alone, without the vector.
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialEffect('FREEZE', 'FORWARD', CTuple.Create(0.5))"),
                testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(Picture(3) == frozen);
    Play(FREEZE, BACK, 0.0f);
    EXPECT_TRUE(Picture(2) == before);
}

// A back play too many used to leave the count below zero and mark the effect alive again, frozen for good.
TEST_F(ShaderEffects, ABackPlayTooManyDoesNotBringTheIceBack) {
    const Vector3 along(0.0f, 0.0f, -1.0f);
    Play(FREEZE, FORWARD, 0.5f, along);
    Play(FREEZE, BACK, 0.5f, along);
    Play(FREEZE, BACK, 0.5f, along);
    EXPECT_TRUE(Picture(3) == before);

    // Two forward plays and one back leave a count of 1, so the ice is still there 40 frames
    // later. This also shows that the extra back play above left no debt: from -1 the same three
    // plays would end at 0 and thaw the model.
    Play(FREEZE, FORWARD, 0.5f, along);
    Play(FREEZE, FORWARD, 0.5f, along);
    Play(FREEZE, BACK, 0.5f, along);
    const std::string frozen = Picture(40);
    EXPECT_TRUE(frozen != before);
    Play(FREEZE, BACK, 0.5f, along);
    // One frame is enough: the last back play takes the ice off at once, although its tuple says
    // 0.5.
    EXPECT_TRUE(Picture() == before);
}

// The camouflage used to keep its count in the pool, so the next model could not play it back.
TEST_F(ShaderEffects, TheCamouflageCountsAfreshOnEachModel) {
    const auto other = Create<SceneObject>("Other");
    // At x = 5 the cube lies outside the camera's view, so the pictures can still be compared with
    // `before`.
    Show(Mesh::Cube(), Paint(kGreen), {5.0f, 0.0f, 0.0f})->GetTransform()->SetParent(other->GetTransform());
    const auto first = other->AddComponent<MaterialController>();
    std::vector<std::unique_ptr<MaterialEffectBase>> idle;
    // Takes effects out of the pool until one is left, so that `first` plays with that one and
    // returns it when closed. The others wait in `idle`, out of the pool, and are destroyed when
    // it is cleared.
    while (MaterialEffectFactory::instance().IdleCount(OPTICAL_CAMOUFLAGE) > 1) {
        idle.push_back(MaterialEffectFactory::instance().Get(OPTICAL_CAMOUFLAGE, first));
    }
    for (int plays = 0; plays < 2; ++plays) {
        const ScopedTuple tuple(kWhite);
        first->PlayMaterialEffect(OPTICAL_CAMOUFLAGE, FORWARD, *tuple);
    }
    // Closing ends the effect although two forward plays were counted and no back play followed.
    // If the 2 stayed with the pooled effect, the forward play below would make it 3, and the back
    // play would leave 2 with the camouflage still on.
    first->CloseMaterialEffect(OPTICAL_CAMOUFLAGE);
    idle.clear();

    Play(OPTICAL_CAMOUFLAGE, FORWARD, kWhite);
    EXPECT_TRUE(Picture() != before);
    Play(OPTICAL_CAMOUFLAGE, BACK, kWhite);
    EXPECT_TRUE(Picture(2) == before);
}

// A ramp of no time used to divide 0 by 0, and a sparkle without a period to pulse with went on giving NaN.
TEST_F(ShaderEffects, ARampOfNoTimeEndsAtItsFirstTickWithoutNaN) {
    const Color sky(0.5f, 0.5f, 0.5f, 1.0f);
    Play(DISSOLVE, FORWARD, 0.0f, 0.05f, kWhite);
    screen.Frame(0.0f);
    EXPECT_THAT(screen.Frame(0.0f).At(48, 48), IsColor(sky));
    Play(DISSOLVE, BACK, 0.0f, 0.05f, kWhite);
    screen.Frame(0.0f);
    screen.Frame(0.0f);
    EXPECT_TRUE(screen.Frame(0.0f).EncodePng() == before);

    // The ramp's duration is also the period of the pulse, here 0. Two frames of no time end the
    // ramp, and the two of half a second would drive a pulse, yet the colour has to stay plain
    // white. A NaN would fail the comparison, since it equals nothing, not even itself.
    lua.Run("model:PlayMaterialEffectByParams('RIM_LIGHT_SPARKLE', 'FORWARD', {0, '#ffffff', 0.25})");
    for (int frame = 0; frame < 4; ++frame) {
        screen.Frame(frame < 2 ? 0.0f : 0.5f);
    }
    EXPECT_EQ(model->GetPropertyBlock(0, 0)->GetColor("_RimColor"), kWhite);
    // The sparkle has not been ended, so the red also shows that the effect played last is the one
    // whose colour reaches the block.
    Play(RIM_LIGHT, FORWARD, 0.0f, kRed);
    screen.Frame(0.0f);
    screen.Frame(0.0f);
    EXPECT_EQ(model->GetPropertyBlock(0, 0)->GetColor("_RimColor"), kRed);
}

// What another writer puts in the renderer's block stays there while an effect writes its own value each frame, and
// the controller's block mirrors the renderer's.
TEST_F(ShaderEffects, AnEffectsValuesJoinWhatOthersSetOnTheRenderer) {
    const Handle<Engine::Renderer> renderer = model->cachedRenderers.at(0);
    Play(RIM_LIGHT, FORWARD, 0.0f, kRed);
    screen.Frame(0.0f);
    Engine::PropertyBlock other;
    // The other writer reads the present block, adds its value and sets the whole again. In the
    // frame that follows, the effect has to write its colour without dropping `_Other`.
    renderer->GetBlock(other, 0);
    other.SetFloat("_Other", 3.0f);
    renderer->SetBlock(&other, 0);
    screen.Frame(0.0f);
    // A value set through the controller has to reach the renderer as well, so the loop below
    // looks for the three values in both blocks.
    model->SetBlockFloat(0, 0, "_Single", 2.0f);

    Engine::PropertyBlock held;
    renderer->GetBlock(held, 0);
    for (const Engine::PropertySet* block :
         {static_cast<const Engine::PropertySet*>(&held),
          static_cast<const Engine::PropertySet*>(model->GetPropertyBlock(0, 0).get())}) {
        EXPECT_EQ(block->GetColor("_RimColor"), kRed);
        EXPECT_EQ(block->GetFloat("_Other"), 3.0f);
        EXPECT_EQ(block->GetFloat("_Single"), 2.0f);
    }
}

// Steps a sparkle of one second in quarters and reads the brightness that it writes. As the colour
// is white, the red channel equals the brightness; the last parameter, 0.5, is the low end of the
// pulse.
TEST_F(ShaderEffects, TheSparklePulsesWithThePeriodOfItsRamp) {
    lua.Run("model:PlayMaterialEffectByParams('RIM_LIGHT_SPARKLE', 'FORWARD', {1, '#ffffff', 0.5})");
    const auto rim = [&](float seconds) {
        screen.Frame(seconds);
        // This second frame takes no time, so one reading moves the clock by `seconds` alone.
        screen.Frame(0.0f);
        return model->GetPropertyBlock(0, 0)->GetColor("_RimColor").r;
    };
    // The rise, its last tick, and then the pulse between 0.5 and 1 with a period of one second.
    for (const float expected : {0.5f, 0.70710677f, 0.8660254f, 1.0f, 1.0f, 0.75f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f}) {
        // The rise follows the square root of the elapsed share: 0.25 gives 0.5, 0.5 gives 0.7071,
        // 0.75 gives 0.8660 and 1 gives 1. The pulse is linear: it falls by 0.25 a step to 0.5 and
        // climbs back, four steps of 0.25 s to a period.
        EXPECT_NEAR(rim(0.25f), expected, 1e-5f);
    }
}

/// A model shader with a dissolve of its own: gone where the mask lies above the factor, tinted by the solid colour.
constexpr std::string_view kDissolvable = R"(#pragma shader Game/Dissolvable
#pragma property _DissolveMask texture black
#pragma property _DissolveFactor float 1
#pragma property _DissolveEdgeWidth float 0
#pragma property _DissolveEdgeColor color 1 1 1 1
#pragma property _SolidColor color 1 1 1 1
#pragma property _SolidColorFactor float 0
uniform sampler2D _DissolveMask;
uniform float _DissolveFactor;
uniform vec4 _SolidColor;
uniform float _SolidColorFactor;
VARYING vec2 vUv;
#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
void main() {
    if (texture(_DissolveMask, vUv).r > _DissolveFactor) {
        discard;
    }
    oColor = vec4(mix(vec3(0.0, 1.0, 0.0), _SolidColor.rgb, _SolidColorFactor), 1.0);
}
#endif
)";

// The shader discards a pixel whose mask value is above `_DissolveFactor`. The default mask is
// black and reads 0, so a factor of 0.9 draws the whole sphere in green, while at -0.2 even a mask
// value of 0 is above the factor and nothing is left.
TEST_F(ShaderEffects, TheAdvancedDissolveDrivesTheModelsOwnShaderAndPutsItsValuesBack) {
    const Color sky(0.5f, 0.5f, 0.5f, 1.0f);
    const auto own = model->GetMaterial(0, 0);
    own->shader = Create<Shader>(kDissolvable);
    own->SetFloat("_DissolveFactor", 0.9f);
    // Shader and factor were changed directly on the material, so the controller reads its
    // materials again before the effect plays; 0.9 is then the value to put back.
    model->CacheMaterials(true);
    const auto middle = [&] { return screen.Frame(0.25f).At(48, 48); };
    EXPECT_THAT(middle(), IsColor(kGreen));

    Play(DISSOLVE_ADVANCED, FORWARD, 0.5f, 0.05f, kWhite, kRed, 1.0f);
    // Three frames of 0.25 s make 0.75 s, past the ramp's 0.5 s.
    middle();
    middle();
    EXPECT_THAT(middle(), IsColor(sky));
    EXPECT_FLOAT_EQ(model->GetMaterial(0, 0)->GetFloat("_DissolveFactor"), -0.2f);
    Play(DISSOLVE_ADVANCED, BACK, 0.5f, 0.05f, kWhite, kRed, 1.0f);
    // Played back, the model is whole again but still tinted: a solid colour factor of 1 mixes the
    // green out completely and leaves red. The material's own 0.9 and its green return when the
    // effect is closed.
    for (int frame = 0; frame < 4; ++frame) {
        middle();
    }
    EXPECT_THAT(middle(), IsColor(kRed));
    model->CloseMaterialEffect(DISSOLVE_ADVANCED);
    EXPECT_FLOAT_EQ(model->GetMaterial(0, 0)->GetFloat("_DissolveFactor"), 0.9f);
    EXPECT_THAT(middle(), IsColor(kGreen));
}

using Cameras = SolidDissolveEffect::Cameras;

TEST_F(ShaderEffects, TheSolidCoatDissolvesOffTheModelAndLeavesItsMaterialsAlone) {
    const Handle<Shader> own = model->GetMaterial(0, 0)->shader;
    const auto coat = [&](float seconds) { return screen.Frame(seconds).At(48, 48); };
    // The first item is the duration and the last one the delay before the coat begins to
    // dissolve.
    Play(SOLID_DISSOLVE, FORWARD, 1.0f, 0.05f, kWhite, Cameras{camera}, kGreen, 0.0f, 0.0f, 0.5f);
    const Color coated = coat(0.25f);
    EXPECT_GT(coated.g, 2.0f * coated.r);
    EXPECT_EQ(model->GetMaterial(0, 0)->shader, own);
    // Two frames of 0.25 s stay within the delay of 0.5, so the coat looks the same in both. The
    // frames after them carry the clock past the duration of 1.
    EXPECT_THAT(coat(0.25f), IsColor(coated));
    for (int frame = 0; frame < 3; ++frame) {
        coat(0.25f);
    }
    EXPECT_TRUE(Picture() == before);

    // Played back, it holds its start through a delay as long as the duration, and is taken off at the end.
    Play(SOLID_DISSOLVE, BACK, 1.0f, 0.05f, kWhite, Cameras{camera}, kGreen, 0.0f, 0.0f, 1.0f);
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_TRUE(screen.Frame(0.25f).EncodePng() == before) << frame;
    }
    // And forward alike: all coat until the duration has passed, then none.
    Play(SOLID_DISSOLVE, FORWARD, 1.0f, 0.05f, kWhite, Cameras{camera}, kGreen, 0.0f, 0.0f, 2.0f);
    // The delay of 2 is longer than the duration of 1, so the dissolve does not get to start: the
    // coat is whole in five quarter-second frames and gone in the sixth.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_THAT(coat(0.25f), IsColor(coated)) << frame;
    }
    EXPECT_TRUE(screen.Frame(0.25f).EncodePng() == before);
    model->ClearMaterialEffects();
    // The plays above must have given back what they took; an effect that was not returned would
    // show as a count below the starting size.
    EXPECT_EQ(MaterialEffectFactory::instance().IdleCount(SOLID_DISSOLVE), MaterialEffectFactory::POOL_INIT_NUM);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A second play while the coat showed used to forget the cameras that it was on, which then drew destroyed materials.
TEST_F(ShaderEffects, TheCoatLeavesTheCamerasThatItIsOnWhicheverTheLastPlayNamed) {
    camera->Owner()->SetTag("MainCamera");
    const auto off = Place<Camera>({0.0f, 0.0f, -10.0f});
    off->SetEnabled(false);
    // The named camera is disabled, and the coat still shows in the picture, as it does for the
    // empty list at the end: the camera tagged MainCamera takes over. A duration and a delay of 9
    // keep the coat whole throughout the test.
    Play(SOLID_DISSOLVE, FORWARD, 9.0f, 0.05f, kWhite, Cameras{off}, kGreen, 0.0f, 0.0f, 9.0f);
    const std::string coated = Picture();
    EXPECT_TRUE(coated != before);

    const auto other = Place<Camera>({0.0f, 0.0f, -10.0f});
    other->depth = -1.0f;
    // Names another camera while the coat is on the first. The picture has to stay as it was, and
    // the clear below has to reach the cameras of both plays.
    Play(SOLID_DISSOLVE, FORWARD, 9.0f, 0.05f, kWhite, Cameras{other}, kGreen, 0.0f, 0.0f, 9.0f);
    EXPECT_TRUE(Picture() == coated);
    // Hidden behind a rim light of no colour, which looks like the model itself.
    Play(RIM_LIGHT, FORWARD, 0.0f, kBlack);
    screen.Frame();
    EXPECT_THAT(screen.Frame().At(48, 48), IsColor(Image::Decode(before).At(48, 48)));
    // The coat is hidden at this moment, and the clear must take it off the cameras all the same;
    // a camera still drawing it would change the picture or log an error.
    model->ClearMaterialEffects();
    EXPECT_TRUE(Picture() == before);
    Play(SOLID_DISSOLVE, FORWARD, 9.0f, 0.05f, kWhite, Cameras{}, kGreen, 0.0f, 0.0f, 9.0f);
    EXPECT_TRUE(Picture() == coated);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A planar shadow is the mesh's last sub-mesh, which the model has no slot for: the coat leaves it out.
TEST_F(ShaderEffects, TheCoatDrawsOnlyTheSubMeshesThatTheModelHasSlotsFor) {
    const auto renderer = model->cachedRenderers.front().As<MeshRenderer>();
    // This is a copy, and the renderer gets a new mesh made from it, so the mesh from
    // Mesh::Sphere() is left unchanged.
    MeshData shadowed = renderer->mesh->Data();
    shadowed.subMeshes.push_back(shadowed.subMeshes.front());
    renderer->mesh = Create<Mesh>(shadowed);
    // The vertex shader puts its vertices at (2, 2, 2, 1), outside the clip volume, so the shadow
    // draws nothing that could disturb the middle pixel.
    const auto shadow = Create<Material>(Create<Shader>("#pragma shader Game/PlanarShadow\nvoid main() {\n#ifdef "
                                                        "VERTEX\ngl_Position = vec4(2.0, 2.0, 2.0, 1.0);\n#endif\n}"));
    renderer->SetSharedMaterials({renderer->SharedMaterial(), shadow});
    model->CacheMaterials(true);
    // Two materials but one slot: the controller has left the shadow out. Without that the rest
    // would test nothing, hence ASSERT.
    ASSERT_EQ(model->cachedSlots.front().size(), 1u);
    Play(SOLID_DISSOLVE, FORWARD, 9.0f, 0.05f, kWhite, Cameras{camera}, kGreen, 0.0f, 0.0f, 9.0f);
    const Color coated = screen.Frame().At(48, 48);
    EXPECT_GT(coated.g, 2.0f * coated.r);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A freeze ended while another effect hid it used to keep its ice loop running on a model that was no longer frozen.
TEST_F(ShaderEffects, EndingAHiddenFreezeStopsItsIceLoop) {
    Framework::Sfx::SfxManager& sfx = Framework::Sfx::SfxManager::Instance();
    // Counts the players of the ice loop among the ids 1 to 19; an id without a player adds 0.
    const auto loops = [&] {
        int live = 0;
        for (int id = 1; id < 20; ++id) {
            const auto player = sfx.GetSfx(id);
            live += player && player->resPath == FreezeEffect::LOOP_SFX_PATH;
        }
        return live;
    };
    Play(FREEZE, FORWARD, 0.0f, Vector3(0.0f, 0.0f, -1.0f));
    // The rim light, played later, hides the freeze, yet the loop runs on because the freeze has
    // not ended. Closing the freeze must stop it without the ice being shown again.
    Play(RIM_LIGHT, FORWARD, 0.5f, kRed);
    screen.Frame();
    EXPECT_EQ(loops(), 1);
    model->CloseMaterialEffect(FREEZE);
    EXPECT_EQ(loops(), 0);
}

}  // namespace
}  // namespace Torvik::Graphics
