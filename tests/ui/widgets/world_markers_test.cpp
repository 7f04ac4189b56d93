/*
 * Checks the components that tie canvas rectangles to places in the world: an arrow held to the
 * screen's edge, a label that follows a place, and a road map drawn through nodes. The fixtures
 * build a camera and a canvas, and most tests set a world position, step a frame and compare where
 * the rectangle ends up. Places are chosen as viewport points, so that being on or off the screen
 * can be read from the numbers. The last test reads the road map's nodes from Lua.
 */
#include "ui/widgets/world_markers.h"

#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "script/script_host.h"
#include "support/lua_fixture.h"
#include "ui/ui_types.h"
#include "ui/widgets/smooth_line.h"

namespace {

using Engine::Camera;
using Engine::Create;
using Engine::Handle;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::StepFrame;
using Engine::Vector2;
using Engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

// The distance works for two and three dimensions alike, so the same matcher serves canvas
// positions and world positions.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

/// A camera at the origin looking along +Z, and a canvas over the 1280 × 720 screen laid out for 1920 × 1080, so
/// that a unit is 2/3 of a pixel, as the resolution scale has it.
class WorldMarkers : public testing::Test {
protected:
    // The camera and the canvas are declared further down but are built before this body runs, so
    // the canvas can be used here.
    WorldMarkers() {
        Engine::Screen::SetResolution(1280, 720);
        canvas->SetReferenceSize({1920, 1080});
    }

    Handle<RectTransform> AddRect(std::string name, Handle<Engine::Transform> parent = nullptr) {
        const auto object = Create<SceneObject>(std::move(name));
        object->GetTransform()->SetParent(parent ? parent : canvas->GetTransform(), false);
        const auto rect = object->AddComponent<RectTransform>();
        // Pinned to the lower left corner, a rectangle has an anchored position that counts from
        // there, so a viewport point times the reference size gives it directly.
        rect->Pin({0, 0});
        rect->SetSizeDelta({40, 40});
        return rect;
    }

    /// The place in the world at that viewport point, 10 ahead.
    [[nodiscard]] Vector3 At(float x, float y) const { return camera->ViewportToWorld({x, y, 10}); }

    const Handle<Camera> camera = Create<SceneObject>("Camera")->AddComponent<Camera>();
    const Handle<Engine::Ui::Canvas> canvas = Create<SceneObject>("Canvas")->AddComponent<Engine::Ui::Canvas>();
};

class EdgeArrows : public WorldMarkers {
protected:
    // The base fixture and the marker are complete before this body, so the camera and the canvas
    // can be handed over. The direction is a child of the arrow and moves with it.
    EdgeArrows() {
        marker->CanvasRect = canvas->Owner()->GetComponent<RectTransform>();
        marker->arrow = AddRect("Arrow");
        marker->arrowDir = AddRect("Direction", marker->arrow->GetTransform());
        marker->Camera3D = camera;
    }

    // The arrow's own object is switched on and off, while the marker's object stays active and
    // goes on updating.
    [[nodiscard]] bool Shown() const { return marker->arrow->Owner()->IsActiveSelf(); }

    const Handle<UIEdgeArrow> marker = Create<SceneObject>("Marker")->AddComponent<UIEdgeArrow>();
};

TEST_F(EdgeArrows, APlaceBehindTheCameraIsMovedJustInFrontOfItForGood) {
    // A place behind the camera goes to 0.1 in front of it, and one already in front comes back
    // unchanged.
    EXPECT_THAT(UIEdgeArrow::WorldPosCameraProjected(*camera, {0, 0, -10}), Near(Vector3(0, 0, 0.1f)));
    EXPECT_THAT(UIEdgeArrow::WorldPosCameraProjected(*camera, {3, 2, 5}), Near(Vector3(3, 2, 5)));
    marker->SetWorldPos({0, 0, -10});
    StepFrame(0.1f);
    // The stored target itself is replaced, so later frames start from the corrected place.
    EXPECT_THAT(marker->TargetWorldPos, Near(Vector3(0, 0, 0.1f)));
}

TEST_F(EdgeArrows, TheArrowHidesOverThePlaceAndHoldsToTheEdgeTowardsItOtherwise) {
    marker->SetWorldPos(At(0.3f, 0.6f));
    StepFrame(0.1f);
    EXPECT_FALSE(Shown()) << "the place is on the canvas";

    // The place is far to the right at half height, so the arrow stops at the right edge, at 720 /
    // 2 = 360 pixels.
    marker->SetWorldPos(At(3.0f, 0.5f));
    StepFrame(0.1f);
    ASSERT_TRUE(Shown());
    const Vector3 at = marker->arrow->GetTransform()->Position();
    EXPECT_NEAR(at.x, marker->corners[3].x, 1e-3f) << "on the right edge";
    EXPECT_NEAR(at.y, 360.0f, 1e-2f) << "at half height";
    // The direction's up axis points away from the place: for a place to the right it points left.
    EXPECT_THAT(marker->arrowDir->GetTransform()->Up(), Near(Vector3(-1, 0, 0)));

    marker->SetWorldPos(At(-1.0f, -1.0f));
    StepFrame(0.1f);
    const Vector3 corner = marker->arrow->GetTransform()->Position();
    EXPECT_THAT(Vector2(corner), Near(Vector2(marker->corners[0])));
    // In the lower left corner the axis is the even diagonal, not the line to the middle of the
    // screen, which would be (640, 360) before scaling.
    EXPECT_THAT(marker->arrowDir->GetTransform()->Up(), Near(Engine::Normalized(Vector3(1, 1, 0))));

    marker->ShowArrow = false;
    StepFrame(0.1f);
    EXPECT_FALSE(Shown());
}

TEST_F(WorldMarkers, ARectangleFollowsItsPlaceWithinTheMarginsAroundTheView) {
    const auto sync = Create<SceneObject>("Sync")->AddComponent<UIWorldPosSync>();
    sync->RectTarget = AddRect("Label");
    sync->Camera3D = camera;
    struct Case {
        Vector3 place;
        bool inScreen;
    };
    const Case cases[] = {
        {At(0.5f, 0.5f), true},    {At(1.15f, 0.5f), true},     {At(1.25f, 0.5f), false},
        {At(0.5f, -0.25f), false}, {Vector3(0, 0, -10), false},  // behind the camera, where the projection turns over
    };
    for (const Case& c : cases) {
        sync->WorldPos = c.place;
        StepFrame(0.1f);
        EXPECT_EQ(sync->isInScreen, c.inScreen) << c.place.x << ", " << c.place.y << ", " << c.place.z;
    }
    sync->WorldPos = At(1.15f, 0.5f);
    StepFrame(0.1f);
    // A rectangle within the margin but off the screen is still placed: 1.15 × 1920 = 2208 across
    // and half of 1080 up.
    EXPECT_THAT(sync->RectTarget->AnchoredPosition(), Near(Vector2(1.15f * 1920, 540)));

    const auto target = Create<SceneObject>("Target")->GetTransform();
    target->SetPosition(At(0.25f, 0.75f));
    // A target takes the place of WorldPos, which still holds the earlier point, and the offset is
    // added to the target's position.
    sync->WorldTarget = target;
    sync->WorldPosOffset = {0, 0, 10};
    StepFrame(0.1f);
    Vector3 expected;
    ASSERT_TRUE(UIWorldPosSync::WorldPosToScreenPos(camera.Get(), At(0.25f, 0.75f) + Vector3(0, 0, 10), expected));
    EXPECT_THAT(sync->RectTarget->AnchoredPosition(), Near(Vector2(expected)));
    // Without a camera the call fails and the result is set to zero, so no earlier value is left
    // in it.
    EXPECT_FALSE(UIWorldPosSync::WorldPosToScreenPos(nullptr, At(0.5f, 0.5f), expected));
    EXPECT_EQ(expected, Vector3(0.0f));

    // The margins are static and shared by every sync. With 0.5 the view reaches to 1.5, so 1.25
    // now counts as inside, and unless Shutdown put 0.2 back the change would reach later tests.
    UIWorldPosSync::ViewPointSafeDeltaX = 0.5f;
    EXPECT_TRUE(UIWorldPosSync::WorldPosToScreenPos(camera.Get(), At(1.25f, 0.5f), expected)) << "wider margins";
    UIWorldPosSync::ViewPointSafeDeltaY = 0.5f;
    Engine::Application::Shutdown();
    EXPECT_EQ(UIWorldPosSync::ViewPointSafeDeltaX, 0.2f) << "a restart begins with the margins of a fresh run";
    EXPECT_EQ(UIWorldPosSync::ViewPointSafeDeltaY, 0.2f);
}

TEST_F(WorldMarkers, TheRoadMapDrawsItsNodesAndGivesTheirPlacesInTheWorld) {
    const auto rect = AddRect("Road");
    rect->GetTransform()->SetLocalPosition({100, 50, 0});
    // The line is added to the same object before the road map, which finds it there and reports
    // it as its renderer.
    const auto line = rect->Owner()->AddComponent<UI::SmoothLine>();
    const auto road = rect->Owner()->AddComponent<UI::UIChapterRoadMap>();
    EXPECT_EQ(road->GetNodeNumber(), 0);
    EXPECT_THAT(road->GetWorldNodePos(), IsEmpty());

    road->RoadNodeList = {{0, 0}, {30, 60}, {90, 0}};
    // The node list is a plain field, so a change to it reaches the line through this call.
    road->SyncRenderData();
    EXPECT_EQ(road->GetNodeNumber(), 3);
    EXPECT_EQ(road->GetLineRenderer(), line);
    EXPECT_EQ(line->Points(), road->RoadNodeList);
    const Vector3 origin = rect->GetTransform()->PointToWorld(Vector3(0.0f));
    // The nodes are in the rectangle's own space, so the last one is expected at (90, 0) carried
    // into the world by its transform.
    const Vector3 last = rect->GetTransform()->PointToWorld({90, 0, 0});
    const std::vector<Vector3> world = road->GetWorldNodePos();
    ASSERT_EQ(world.size(), 3U);
    EXPECT_THAT(world.front(), Near(origin));
    EXPECT_THAT(world.back(), Near(last));

    const std::vector<Vector2> curve = line->Curve();
    // Three nodes make two segments of eight steps each, and one closing point makes 17, so the
    // middle node is at index 8.
    EXPECT_EQ(curve.size(), 2U * 8 + 1);
    EXPECT_EQ(curve[0], Vector2(0, 0));
    EXPECT_THAT(curve[8], Near(Vector2(30, 60))) << "the curve runs through every node";
    EXPECT_EQ(curve.back(), Vector2(90, 0));
}

/// Declared before the script host binds what there is.
struct UiTypes {
    UiTypes() { Testing::DeclareOnce(&UI::RegisterUiTypes); }
};

// Bases are built from left to right, so UiTypes must stay first for the types to be declared
// before ScriptTest sets up its host.
class RoadMapScripts : public UiTypes, public Testing::ScriptTest<> {};

TEST_F(RoadMapScripts, ScriptsGetTheNodesAsATableFromOne) {
    // The object stands at x = 10, so the first node (1, 2) is at x = 11 in the world, and the
    // second keeps its y of 4. Without nodes the table is empty, not nil.
    Run(R"(
        local object = Engine.SceneObject("Road")
        object:AddComponent(Engine.RectTransform)
        local road = object:AddComponent(UI.UIChapterRoadMap)
        assert(road:GetNodeNumber() == 0 and #road:GetWorldNodePosLuaTable() == 0)
        road.RoadNodeList = {Engine.Vector2(1, 2), Engine.Vector2(3, 4)}
        object.transform.position = Engine.Vector3(10, 0, 0)
        local nodes = road:GetWorldNodePosLuaTable()
        assert(#nodes == 2 and nodes[1].x == 11 and nodes[2].y == 4, tostring(nodes[1]))
    )");
}

}  // namespace
