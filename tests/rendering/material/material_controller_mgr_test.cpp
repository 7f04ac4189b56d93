/*
 * Checks the single manager that keeps a movement record for each enabled controller known to it.
 * Controllers join by being created or enabled while the manager exists, or by hand through
 * AddController, and rendered frames then update their records.
 */
#include "rendering/material/material_controller_mgr.h"

#include "engine/graphics/stage.h"
#include "rendering/material/material_controller.h"
#include "rendering/rendering_types.h"
#include "support/lua_fixture.h"

namespace Torvik::Graphics {
namespace {

using namespace Engine;
using namespace Testing;
using testing::IsEmpty;
using testing::SizeIs;

struct Tracker : Stage {
    Handle<MaterialController> Model() {
        const auto root = Create<SceneObject>("Hero");
        Show(Mesh::Cube(), Paint(kRed))->GetTransform()->SetParent(root->GetTransform());
        return root->AddComponent<MaterialController>();
    }

    Lua lua{&RegisterRenderingTypes};
};

TEST_F(Tracker, ThereIsOnlyOneAndItOutlivesTheScene) {
    EXPECT_FALSE(MaterialControllerMgr::current());
    const auto first = MaterialControllerMgr::Create();
    // While the first manager lives, a second Create() gives a null handle instead of replacing
    // it.
    const auto second = MaterialControllerMgr::Create();
    EXPECT_EQ(MaterialControllerMgr::current(), first);
    EXPECT_FALSE(second);
    EXPECT_EQ(first->Owner()->GetScene(), Scene::Persistent());
    EXPECT_EQ(first->Name(), "MaterialControllerMgr");
    DestroyNow(first->Owner());
    EXPECT_FALSE(MaterialControllerMgr::current());
}

TEST_F(Tracker, RecordsMeasureFromWhereTheControllerJoined) {
    const auto early = Model();
    MaterialControllerMgr::Create();
    const auto tracker = MaterialControllerMgr::current();
    EXPECT_THAT(tracker->decoratorDict(), IsEmpty());

    // This controller joins while it is still at the origin and is moved only afterwards, so the
    // first measured step starts from the origin.
    const auto model = Model();
    model->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    tracker->AddController(early);
    ASSERT_THAT(tracker->decoratorDict(), SizeIs(2));
    const auto record = tracker->decoratorDict()[0];
    EXPECT_EQ(record->controller, model);
    EXPECT_EQ(record->worldSpeed, Vector3(0.0f, 1.0f, 0.0f));

    model->GetTransform()->SetPosition({1.0f, 0.0f, 2.0f});
    screen.Frame(0.25f);
    EXPECT_EQ(record->worldPosition, Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(record->worldDirection, Vector3(0.0f, 0.0f, 1.0f));
    // The step from (0, 0, 0) to (1, 0, 2) in 0.25 s gives (4, 0, 8). The direction above stays
    // (0, 0, 1), so it does not follow the movement.
    EXPECT_EQ(record->worldSpeed, Vector3(4.0f, 0.0f, 8.0f));
    model->GetTransform()->SetPosition({1.0f, 0.0f, 2.001f});
    screen.Frame(0.0f);
    // A frame of no length must not divide by zero: 0.001 units give 100, as if 0.00001 s had
    // passed.
    EXPECT_NEAR(record->worldSpeed.z, 100.0f, 1.0f);

    model->SetEnabled(false);
    EXPECT_THAT(tracker->decoratorDict(), SizeIs(1));
    // Enabling appends a new record with the starting speed, so the model is now second, which is
    // index 2 in Lua.
    model->SetEnabled(true);
    lua.Set("model", model);
    lua.Run(R"(
        local records = Torvik.Graphics.MaterialControllerMgr.current.decoratorDict
        assert(#records == 2 and records[2].controller == model and records[2].worldSpeed.y == 1)
    )");
    DestroyNow(early->Owner());
    screen.Frame();
    EXPECT_THAT(tracker->decoratorDict(), SizeIs(1));
}

}  // namespace
}  // namespace Torvik::Graphics
