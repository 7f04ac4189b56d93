/*
 * Drives the massive shadow functions from Lua through one whole cycle, from start to release, and
 * checks the shared state of the manager and the caster class after each stage.
 */
#include <gmock/gmock.h>

#include "experimental/massive_shadows/shadow_caster.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "shell/running_game.h"

namespace {

using testing::HasSubstr;
using Torvik::Experimental::MShadowCaster;
using Torvik::Experimental::MShadowManager;
using MassiveShadowsFacade = Testing::GameTest;

TEST_F(MassiveShadowsFacade, ScriptsStartShadowsAddAndRemoveCastersAndRelease) {
    // The offset can be set before and after the start, and the later 0.25 wins. The light
    // direction is stored with length 1: (0, -2, 0) becomes (0, -1, 0).
    Run(R"(
        Util.MegaShadowSetYOffset(4)
        Util.MegaShadowInit()
        Util.MegaShadowSetYOffset(0.25)
        Util.MegaShadowSetLightDir(0, -2, 0)
        hero = Engine.SceneObject("Hero")
        hero:AddComponent(Engine.MeshRenderer).mesh = Engine.Mesh.cube
        Util.MegaShadowAddCasterToGameObject(hero)
        Util.MegaShadowRemoveCasterFromGameObject(hero.transform)
    )");
    Frame();
    // Removal is asked for twice, first by a component and now by the object, and the new add must
    // still leave a single caster.
    Run(R"(
        Util.MegaShadowRemoveCasterFromGameObject(hero)
        Util.MegaShadowAddCasterToGameObject(hero)
    )");
    ASSERT_TRUE(MShadowManager::isInit);
    EXPECT_EQ(MShadowManager::MassiveShadow->GetTransform()->Position().y, 0.25f);
    EXPECT_EQ(MShadowCaster::lightDirection, Engine::Vector3(0, -1, 0));
    ASSERT_EQ(MShadowManager::casterList().size(), 1U);
    EXPECT_EQ(MShadowManager::casterList().front()->Owner()->Name(), "Hero");
    EXPECT_EQ(MShadowManager::casterList().front()->tileInfo->ID, 1) << "the first caster's tile went to the back";

    Run("Util.MegaShadowRelease()");
    EXPECT_FALSE(MShadowManager::isInit);
    EXPECT_FALSE(Engine::SceneObject::Find("/MassiveShadow"));

    // Bad arguments raise Lua errors, which `Eval` returns as text, so the error log stays empty.
    EXPECT_THAT(Eval("Util.MegaShadowAddCasterToGameObject(nil)"), HasSubstr("the shadow caster's object"));
    EXPECT_THAT(Eval("Util.MegaShadowRemoveCasterFromGameObject(Engine.Mesh.cube)"),
                HasSubstr("is neither a scene object nor a component"));
    EXPECT_THAT(Eval("Util.MegaShadowSetLightDir('up', 0, 0)"), HasSubstr("MegaShadowSetLightDir"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
