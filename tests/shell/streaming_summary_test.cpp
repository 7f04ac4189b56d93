/*
 * Checks that asking for the texture streaming summary twice makes one tagged object with its
 * component, and that an object which already bears the tag prevents another.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "shell/running_game.h"
#include "ui/devtools/texture_streaming_summary.h"

namespace {

using Facade = Testing::GameTest;

TEST_F(Facade, TheTextureSummaryIsShownOnceOnATaggedObject) {
    Run("Util.ShowTextureStreamingSum(); Util.ShowTextureStreamingSum()");
    const auto tagged = Engine::SceneObject::FindTagged("TextureStreamingSummary");
    ASSERT_EQ(tagged.size(), 1U);
    EXPECT_EQ(tagged.front()->Name(), "TextureStreamingSummary");
    EXPECT_TRUE(tagged.front()->GetComponent<UI::ShowTextureStreamingSummary>());

    // Anything tagged so counts, whoever made it.
    Engine::DestroyNow(tagged.front());
    const auto own = Engine::Create<Engine::SceneObject>("Mine");
    own->SetTag("TextureStreamingSummary");
    // `own` gets no component and remains the sole match, which shows that the tag alone decides.
    Run("Util.ShowTextureStreamingSum()");
    EXPECT_THAT(Engine::SceneObject::FindTagged("TextureStreamingSummary"), testing::ElementsAre(own));
    EXPECT_FALSE(own->GetComponent<UI::ShowTextureStreamingSummary>());
}

}  // namespace
