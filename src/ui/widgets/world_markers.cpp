/*
 * Turns points of the world into places on a canvas: for an arrow at the canvas's edge, a
 * rectangle that follows a target, and the nodes of a road map. The two followers work in
 * LateUpdate: they read the camera, scale its screen pixels by ResolutionScale and hand the result
 * to PlaceAt, which moves the rectangle. The road map follows nothing by itself; its nodes are
 * converted, or passed to the line, when a caller asks.
 */
#include "ui/widgets/world_markers.h"

#include <cmath>

#include "base/convert.h"
#include "base/errors.h"
#include "binding/lua_reference.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "media/screenfit/resolution_fitter.h"
#include "script/host/lua_script_mgr.h"
#include "ui/widgets/smooth_line.h"

using Engine::Camera;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Scripts may widen the margins; a restart begins with those of a fresh run.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        UIWorldPosSync::ViewPointSafeDeltaX = 0.2f;
        UIWorldPosSync::ViewPointSafeDeltaY = 0.2f;
    },
    true);

/// Puts the rectangle's pivot at `position` from its anchors, with z as its own local depth.
void PlaceAt(Engine::RectTransform& rect, Vector3 position) {
    // The anchored position has to be set first: it changes the local x and y, which are then read
    // back and kept while z alone is replaced.
    rect.SetAnchoredPosition(Vector2(position));
    const auto transform = rect.GetTransform();
    const Vector3 local = transform->LocalPosition();
    transform->SetLocalPosition({local.x, local.y, position.z});
}

}  // namespace

Vector3 UIEdgeArrow::WorldPosCameraProjected(const Camera& camera, Vector3 worldPos) {
    const auto transform = camera.GetTransform();
    const Vector3 forward = transform->Forward();
    const float ahead = glm::dot(forward, worldPos - transform->Position());
    // Here ahead is the signed distance along the view. At -10 the point is moved forward by 10.1
    // and ends 0.1 in front of the camera's plane, keeping its offset to the sides.
    return ahead <= 0.0f ? worldPos - forward * (ahead * 1.01f) : worldPos;
}

Vector2 UIEdgeArrow::WorldToScreenPointProjected(const Camera& camera, Vector3 worldPos) {
    return Vector2(camera.WorldToScreen(WorldPosCameraProjected(camera, worldPos)));
}

void UIEdgeArrow::LateUpdate() {
    if (!CanvasRect) {
        return;
    }
    // Checked before the camera and the arrow are, so that switching the arrow off hides it even
    // when no camera is set.
    if (!ShowArrow) {
        Hide();
        return;
    }
    if (!Camera3D || !arrow) {
        return;
    }
    TargetWorldPos = WorldPosCameraProjected(*Camera3D, TargetWorldPos);
    const Vector3 screen = Camera3D->WorldToScreen(TargetWorldPos);
    const float scale = Framework::Utils::EngineEx::ResolutionScale();
    corners = CanvasRect->WorldCorners();
    // The arrow is first placed without any limit, so that its world position can be compared with
    // the canvas's corners, which are in world space too.
    PlaceAt(*arrow, {screen.x * scale, screen.y * scale, screen.z});

    const auto placed = arrow->GetTransform();
    const Vector3 at = placed->Position();
    const Vector3 bottomLeft = corners[0];
    // Corner 3 gives the right edge and corner 1 the top, which holds for a canvas that is not
    // rotated in the world. A place exactly on an edge counts as outside.
    const bool inside = at.x > bottomLeft.x && at.x < corners[3].x && at.y > bottomLeft.y && at.y < corners[1].y;
    if (inside) {
        Hide();
        return;
    }
    if (!arrow->Owner()->IsActiveSelf()) {
        arrow->Owner()->SetActive(true);
    }
    placed->SetPosition(
        {Engine::Clamp(at.x, bottomLeft.x, corners[3].x), Engine::Clamp(at.y, bottomLeft.y, corners[1].y), at.z});
    placed->SetLocalScale(Vector3(1.0f));
    if (arrowDir) {
        const Vector3 viewport = Camera3D->WorldToViewport(TargetWorldPos);
        // A place off the right side at viewport (1.4, 0.5) is clamped to (1, 0.5), which gives
        // (-0.5, 0): the part's up axis points left, back to the centre.
        const Vector2 towards = _05 - Vector2(Engine::Clamp01(viewport.x), Engine::Clamp01(viewport.y));
        // Nearly at the centre there is no direction to speak of, and the part stands upright.
        arrowDir->GetTransform()->SetUp(Vector3(Engine::Normalized(towards), 0.0f));
    }
}

void UIEdgeArrow::Hide() {
    if (arrow && arrow->Owner()->IsActiveSelf()) {
        arrow->Owner()->SetActive(false);
    }
}

bool UIWorldPosSync::WorldPosToScreenPos(const Camera* Cam, Vector3 worldPos, Vector3& screenpos) {
    (void)kResetAtShutdown;
    screenpos = Vector3(0.0f);
    if (!Cam) {
        return false;
    }
    const Vector3 viewport = Cam->WorldToViewport(worldPos);
    // Behind a perspective camera the projection turns over, and would put the place on the screen.
    if (!Cam->orthographic && viewport.z <= 0.0f) {
        return false;
    }
    // With margins of 0.2, x and y from -0.2 to 1.2 pass. A NaN passes as well, since its
    // comparisons are false; the isfinite test at the end turns a NaN x away.
    if (viewport.x > 1.0f + ViewPointSafeDeltaX || viewport.x < -ViewPointSafeDeltaX ||
        viewport.y > 1.0f + ViewPointSafeDeltaY || viewport.y < -ViewPointSafeDeltaY) {
        return false;
    }
    const Vector3 screen = Cam->WorldToScreen(worldPos);
    const float scale = Framework::Utils::EngineEx::ResolutionScale();
    screenpos = Vector3(screen.x * scale, screen.y * scale, 0.0f);
    return std::isfinite(screenpos.x);
}

void UIWorldPosSync::LateUpdate() {
    if (!Camera3D || !RectTarget) {
        return;
    }
    if (WorldTarget) {
        WorldPos = WorldTarget->Position();
    }
    Vector3 screen;
    isInScreen = WorldPosToScreenPos(Camera3D.Get(), WorldPos + WorldPosOffset, screen);
    // Out of view, the rectangle is neither moved nor hidden here; isInScreen tells others that
    // its place is out of date.
    if (isInScreen) {
        PlaceAt(*RectTarget, screen);
        RectTarget->GetTransform()->SetLocalScale(Vector3(1.0f));
    }
}

namespace UI {

Engine::Handle<Engine::RectTransform> UIChapterRoadMap::GetRectTransform() {
    if (!m_Cache_RectTransform) {
        m_Cache_RectTransform = Owner()->GetOrAddComponent<Engine::RectTransform>();
    }
    return m_Cache_RectTransform;
}

Engine::Handle<SmoothLine> UIChapterRoadMap::GetLineRenderer() {
    if (!m_UISmoothLineRenderer) {
        // Unlike the RectTransform, a missing SmoothLine is not added, so the handle may be empty.
        m_UISmoothLineRenderer = Owner()->GetComponent<SmoothLine>();
    }
    return m_UISmoothLineRenderer;
}

std::vector<Vector3> UIChapterRoadMap::GetWorldNodePos() {
    const auto transform = GetRectTransform()->GetTransform();
    std::vector<Vector3> world;
    world.reserve(RoadNodeList.size());
    for (const Vector2 node : RoadNodeList) {
        world.push_back(transform->PointToWorld({node, 0.0f}));
    }
    return world;
}

std::shared_ptr<Binding::LuaTable> UIChapterRoadMap::GetWorldNodePosLuaTable() {
    const auto table = Torvik::Lua::LuaScriptMgr::Instance().NewTable();
    const std::vector<Vector3> world = GetWorldNodePos();
    for (std::size_t i = 0; i < world.size(); ++i) {
        table->Set(static_cast<std::int64_t>(i + 1), Base::ToValue(world[i]));
    }
    return table;
}

void UIChapterRoadMap::SyncRenderData() {
    Base::Require(GetLineRenderer(), "the road map's SmoothLine").SetPoints(RoadNodeList);
}

}  // namespace UI
