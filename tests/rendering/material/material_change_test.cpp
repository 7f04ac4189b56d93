/*
 * Plays timed material changes on a cube whose shader shows the three animated values as red,
 * green and blue, so that a pixel tells how far a change has come. The fixture puts the cube under
 * a root with a MaterialController and hands that to Lua as "model". Changes are given as a tuple
 * of six floats, built in C++ by Play or in a script, and frames of fixed length move them on.
 */
#include "rendering/material/material_change.h"

#include "core/core_types.h"
#include "engine/graphics/stage.h"
#include "rendering/material/material_controller.h"
#include "rendering/rendering_types.h"
#include "support/lua_fixture.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using namespace Testing;
using Framework::Utils::NonEngine::ScopedTuple;
using MaterialChange::MaterialChangeFactory;

/// Shows its metallic factor in red, its metallic in green and its smoothness in blue.
constexpr std::string_view kMetal = R"(#pragma shader Game/Metal
#pragma property _MetallicFactor float 0
#pragma property _Metallic float 0
#pragma property _Glossiness float 0
uniform float _MetallicFactor;
uniform float _Metallic;
uniform float _Glossiness;
#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
}
#else
void main() {
    oColor = vec4(_MetallicFactor, _Metallic, _Glossiness, 1.0);
}
#endif
)";

struct Changes : Stage {
    Changes() {
        const auto root = Create<SceneObject>("Statue");
        const auto metal = Create<Material>(Create<Shader>(kMetal));
        // Smoothness starts at 1 and the other two at 0, so the untouched cube is blue.
        metal->SetFloat("_Glossiness", 1.0f);
        Show(Mesh::Cube(), metal)->GetTransform()->SetParent(root->GetTransform());
        model = root->AddComponent<MaterialController>();
        lua.Set("model", model);
    }

    void Play(float duration, float factor, float metallic, float smoothness, float delay) {
        const ScopedTuple<float, float, float, float, float, float> tuple(duration, factor, metallic, smoothness, 0.5f,
                                                                          delay);
        model->PlayMaterialChange(*tuple);
    }

    /// After a frame of a quarter of a second.
    Color Quarter() { return screen.Frame(0.25f).At(32, 32); }

    Lua lua{&RegisterRenderingTypes, &Framework::RegisterCoreTypes};
    Handle<MaterialController> model;
};

// Allows 0.02 per channel and does not compare alpha.
MATCHER_P(Shows, expected, "") {
    return std::abs(arg.r - expected.r) < 0.02f && std::abs(arg.g - expected.g) < 0.02f &&
           std::abs(arg.b - expected.b) < 0.02f;
}

// The duration includes the delay: of 1 second, the first 0.5 is waiting and the values move in
// the other half. After 0.75 seconds they are halfway, which the fourth frame shows, and after 1
// second they are at the end.
TEST_F(Changes, TheValuesWaitForTheDelayThenMoveAndStay) {
    // Each frame shows what the change had reached by the end of the frame before.
    Play(1.0f, 1.0f, 1.0f, 0.0f, 0.5f);
    for (const float moved : {0.0f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f}) {
        EXPECT_THAT(Quarter(), Shows(Color(moved, moved, 1.0f - moved)));
    }
    // The finished change has gone back to the pool, which is as full as at the start.
    EXPECT_EQ(MaterialChangeFactory::instance().IdleCount(), MaterialChangeFactory::POOL_INIT_NUM);
    // Clear resets metallic and smoothness but not the factor, so red stays at 1.
    lua.Run("model:Clear()");
    EXPECT_THAT(Quarter(), Shows(Color(1.0f, 0.0f, 1.0f)));
}

// When the delay is as long as the duration or longer, no time is left to move. The values keep
// their start and then jump, and a delay of 2 seconds does not hold back the end of a change that
// lasts 0.5.
TEST_F(Changes, WithoutTimeToMoveTheyJumpToTheEnd) {
    for (const auto& [duration, delay, frame] :
         {std::tuple(0.0f, 0.0f, 0.0f), {0.0f, 1.0f, 0.25f}, {0.5f, 0.5f, 0.25f}, {0.5f, 2.0f, 0.25f}}) {
        // Clearing leaves the metallic factor where the last change took it.
        const Color start(model->GetMaterial(0, 0)->GetFloat("_MetallicFactor"), 0.0f, 1.0f);
        Play(duration, 1.0f, 1.0f, 0.0f, delay);
        for (int frames = 0; frames < 3; ++frames) {
            EXPECT_THAT(screen.Frame(frame).At(32, 32), Shows(start)) << duration << " " << delay;
            // With no duration, one frame shows the start and the next already the end.
            if (duration == 0.0f) {
                break;
            }
        }
        const Color shown = screen.Frame(frame).At(32, 32);
        EXPECT_THAT(shown, Shows(Color(1.0f, 1.0f, 0.0f))) << duration << " " << delay;
        model->Clear();
    }
}

// While both run, the pixel follows the first: factor 0.5 after a quarter of a second, 1 after a
// half. The second counts its time from its own start, so its end shows after 1 second in all and
// not after 1.5.
TEST_F(Changes, TheOlderOfTwoChangesHoldsUntilItEndsAndClosingStopsNeither) {
    Play(0.5f, 1.0f, 0.0f, 1.0f, 0.0f);
    Play(1.0f, 0.0f, 1.0f, 1.0f, 0.0f);
    lua.Run("model:CloseMaterialChange()");
    Quarter();
    EXPECT_THAT(Quarter(), Shows(Color(0.5f, 0.0f, 1.0f)));
    EXPECT_THAT(Quarter(), Shows(Color(1.0f, 0.0f, 1.0f)));
    EXPECT_THAT(Quarter(), Shows(Color(1.0f, 0.0f, 1.0f)));
    EXPECT_THAT(Quarter(), Shows(Color(0.0f, 1.0f, 1.0f)));
}

TEST_F(Changes, ScriptsPlayThemWithATuple) {
    lua.Run("model:PlayMaterialChange(Framework.Utils.NonEngine.CTuple.Create(0.5, 1, 1, 0, 0, 0))");
    Quarter();
    Quarter();
    EXPECT_THAT(Quarter(), Shows(Color(1.0f, 1.0f, 0.0f)));
    // Dropping a change leaves the values where they are; they do not go back to those before it.
    lua.Run("model:PlayMaterialChange(Framework.Utils.NonEngine.CTuple.Create(1, 0, 0, 1, 0, 0)); "
            "model:ClearMaterialChanges()");
    EXPECT_THAT(Quarter(), Shows(Color(1.0f, 1.0f, 0.0f)));
    // Neither a value of the wrong type nor one that is not a number starts a change.
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialChange(Framework.Utils.NonEngine.CTuple.Create(1, 'x', 0, 1, 0, 0))"),
                testing::Not(testing::IsEmpty()));
    EXPECT_THAT(Quarter(), Shows(Color(1.0f, 1.0f, 0.0f)));
    // Value 6 is the delay, and 0/0 makes it not a number; the message counts from 1, as Lua does.
    EXPECT_THAT(lua.ErrorOf("model:PlayMaterialChange(Framework.Utils.NonEngine.CTuple.Create(1, 0, 0, 1, 0, 0/0))"),
                testing::HasSubstr("value 6 of the change is"));
    EXPECT_THAT(Quarter(), Shows(Color(1.0f, 1.0f, 0.0f)));
}

}  // namespace
}  // namespace Torvik::Graphics
