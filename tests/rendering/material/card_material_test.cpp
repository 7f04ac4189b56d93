/*
 * Checks the two parts that control how cards are drawn: the controller that swaps the materials
 * of a card's images, and the single fake light that feeds shader globals. The controller collects
 * images and masks as it is added, so the card is built first. The fake light takes over its
 * fields once per frame, but reacts to being disabled at once.
 */
#include <gmock/gmock.h>

#include "engine/graphics/material.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/image.h"
#include "rendering/material/card_material.h"
#include "support/log_capture.h"
#include "support/test_host.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;

TEST(CardMaterial, WithoutTheGreyMaterialGreyModeClearsAllButTheMasksAndRevertBringsThemBack) {
    Testing::TestHost::Install();
    Testing::LogCapture log;
    const auto card = Create<SceneObject>("Card");
    const auto add = [&](Handle<SceneObject> parent) {
        const auto object = Create<SceneObject>();
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        const auto image = object->AddComponent<Ui::Image>();
        image->SetMaterial(Create<Material>(Shader::Find(Shaders::kUi)));
        return image;
    };
    const auto frame = add(card);
    frame->Owner()->AddComponent<Ui::Mask>();
    const auto art = add(frame->Owner());
    // The image is inactive when the controller is added, yet it must be among the two collected
    // graphics.
    art->Owner()->SetActive(false);
    const Handle<Material> own = art->GetMaterial();
    const auto controller = card->AddComponent<CardMaterialController>();
    // The grey material cannot be loaded in this setup, which is logged as an error; grey mode
    // then clears materials instead of replacing them.
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("ResourceManager")));
    EXPECT_EQ(controller->cachedGraphics.size(), 2);
    EXPECT_THAT(controller->cachedMaskObjs, testing::ElementsAre(frame->Owner()));

    controller->SetAllMaterialsGray();
    EXPECT_FALSE(art->GetMaterial());
    EXPECT_TRUE(frame->GetMaterial()) << "a mask keeps its own";
    controller->RevertAllMaterials();
    EXPECT_EQ(art->GetMaterial(), own);
    // Unlike grey mode, this clears the masks too.
    controller->ClearAllMaterials();
    EXPECT_FALSE(frame->GetMaterial());
}

TEST(CardFakeLight, FeedsTheGlobalsEachFrameAndThereIsOnlyOne) {
    Testing::LogCapture log;
    ShaderGlobals& globals = ShaderGlobals::Instance();
    // Nothing has created the light here; current() makes one when there is none.
    const Handle<CardFakeLight> light = CardFakeLight::current();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->Owner()->Name(), "CardFakeLight");
    EXPECT_EQ(CardFakeLight::current(), light);
    // Turned to face +x, the light is published as the direction towards it, hence the -1 below.
    light->GetTransform()->SetEulerAngles({0, 90, 0});
    light->cardFakeLightIntensity = -2.0f;
    light->enableCardFakeLight = true;
    // Setting the field does not touch the keyword; the next frame does.
    EXPECT_FALSE(globals.HasKeyword(CardFakeLight::kKeyword));
    StepFrame(0.1f);
    EXPECT_TRUE(globals.HasKeyword(CardFakeLight::kKeyword));
    // The negative intensity is raised to 0 in the field itself, not just in the published colour.
    EXPECT_EQ(light->cardFakeLightIntensity, 0.0f);
    EXPECT_EQ(globals.GetVector("_CardFakeLightColor"), Vector4(0.0f));
    const Vector4 direction = globals.GetVector("_CardFakeLightDir");
    EXPECT_NEAR(direction.x, -1.0f, 1e-5f);
    EXPECT_NEAR(direction.z, 0.0f, 1e-5f);
    light->cardFakeLightIntensity = 0.5f;
    StepFrame(0.1f);
    EXPECT_EQ(globals.GetVector("_CardFakeLightColor"), Vector4(0.5f));

    light->SetEnabled(false);
    EXPECT_FALSE(globals.HasKeyword(CardFakeLight::kKeyword)) << "at once";

    // The second one destroys itself, so its handle is empty and the first stays current.
    const auto second = CardFakeLight::Create();
    EXPECT_FALSE(second);
    EXPECT_EQ(CardFakeLight::current(), light);
    DestroyNow(light->Owner());
    const Handle<CardFakeLight> next = CardFakeLight::current();
    EXPECT_TRUE(next && next != light);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Torvik::Graphics
