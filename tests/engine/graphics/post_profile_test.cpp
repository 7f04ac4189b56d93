/*
 * Checks which colour settings win when a camera's post effects have a profile: the first enabled
 * settings of the kind in the profile, otherwise the effect's own.
 */
#include "engine/graphics/post_effects.h"
#include "engine/scene/scene_object.h"
#include "stage.h"

namespace Engine {
namespace {

using namespace Testing;
using PostProfiles = Stage;

TEST_F(PostProfiles, AProfilesFirstSettingsOfAKindTakeThePlaceOfTheEffectsOwn) {
    // The scene has nothing else to draw, and a tint over white shows as the tint itself, so the
    // middle pixel tells which settings were used.
    camera->backgroundColor = kWhite;
    const auto effects = camera->Owner()->AddComponent<PostEffects>();
    const auto profile = Create<PostProfile>();
    effects->profile = profile;
    EXPECT_THAT(Middle(), IsColor(kWhite)) << "an empty profile changes nothing";

    const auto green = std::make_shared<ColorAdjustments>();
    green->tint = kGreen;
    const auto red = std::make_shared<ColorAdjustments>();
    red->tint = kRed;
    // Settings of another kind come first and must be passed over. The effect already holds this
    // profile, so the new list counts from the next frame.
    profile->settings = {std::make_shared<EdgeSmoothing>(), green, red};
    EXPECT_EQ(profile->Find<ColorAdjustments>(), green);
    EXPECT_EQ(profile->Find<PostEffectSettings>(), nullptr) << "only the exact class counts";
    EXPECT_THAT(Middle(), IsColor(kGreen));

    green->enabled = false;
    EXPECT_EQ(profile->Find<ColorAdjustments>(), green) << "a lookup finds settings that are switched off too";
    EXPECT_THAT(Middle(), IsColor(kRed)) << "switched off, settings count as absent, and the next of the kind counts";
    red->enabled = false;
    // The effect's own tint is set only now, when both entries of the profile are switched off.
    effects->tint = kBlue;
    EXPECT_THAT(Middle(), IsColor(kBlue)) << "with none switched on, the effect's own";
}

}  // namespace
}  // namespace Engine
