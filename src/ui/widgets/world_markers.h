#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/ui/rect_transform.h"

namespace Binding {
class LuaTable;
}

// UI elements tied to points of the world. Screen pixels become UI units by the resolution scale of
// `Framework::Utils::EngineEx::ResolutionScale`. They follow their targets after every frame's updates, so that a
// camera moved in an update is seen in the same frame. Main thread only.

/// Keeps an arrow on a canvas that points at a place in the world: hidden while the place is on the canvas, and held
/// at the canvas's edge, its direction part turned towards the place, while it is off it. The arrow is expected to be
/// anchored at the canvas's bottom-left corner.
class UIEdgeArrow final : public Engine::Component {
public:
    void SetWorldPos(Engine::Vector3 pos) { TargetWorldPos = pos; }
    void SetCamera3D(Engine::Handle<Engine::Camera> cam) { Camera3D = cam; }

    /// A point behind the camera mirrored to just in front of its plane, along the view; others as they are.
    [[nodiscard]] static Engine::Vector3 WorldPosCameraProjected(const Engine::Camera& camera,
                                                                 Engine::Vector3 worldPos);
    /// Of that point, in screen pixels.
    [[nodiscard]] static Engine::Vector2 WorldToScreenPointProjected(const Engine::Camera& camera,
                                                                     Engine::Vector3 worldPos);

    /// Replaced by the point in front of the camera, for good, once it is followed.
    Engine::Vector3 TargetWorldPos{0.0f};
    Engine::Handle<Engine::RectTransform> CanvasRect;
    Engine::Handle<Engine::RectTransform> arrow;
    /// May be absent.
    Engine::Handle<Engine::RectTransform> arrowDir;
    Engine::Handle<Engine::Camera> Camera3D;
    bool ShowArrow = true;
    /// The canvas's world corners, clockwise from the bottom-left one, as last read.
    std::array<Engine::Vector3, 4> corners{};
    /// The viewport's centre, which the direction part points away from the edge towards.
    Engine::Vector2 _05{0.5f, 0.5f};

private:
    void LateUpdate() override;
    void Hide();
};

/// Keeps a UI rectangle over a place in the world, or over a transform, while that is near enough to the view.
class UIWorldPosSync final : public Engine::Component {
public:
    /// True, with the place in UI units, when it lies ahead of the camera and within the margins around the view.
    [[nodiscard]] static bool WorldPosToScreenPos(const Engine::Camera* Cam, Engine::Vector3 worldPos,
                                                  Engine::Vector3& screenpos);

    /// How far outside the viewport, in viewport widths and heights, a place still counts.
    static inline float ViewPointSafeDeltaX = 0.2f;
    static inline float ViewPointSafeDeltaY = 0.2f;

    Engine::Vector3 WorldPos{0.0f};
    Engine::Vector3 WorldPosOffset{0.0f};
    /// When set, `WorldPos` follows it.
    Engine::Handle<Engine::Transform> WorldTarget;
    Engine::Handle<Engine::RectTransform> RectTarget;
    Engine::Handle<Engine::Camera> Camera3D;
    bool isInScreen = false;

private:
    void LateUpdate() override;
};

namespace UI {

class SmoothLine;

/// The nodes of a chapter map's road, in its rectangle's own space, drawn as a smooth line by the `SmoothLine`
/// beside it.
class UIChapterRoadMap final : public Engine::Component {
public:
    [[nodiscard]] Engine::Handle<Engine::RectTransform> GetRectTransform();
    [[nodiscard]] Engine::Handle<SmoothLine> GetLineRenderer();

    [[nodiscard]] int GetNodeNumber() const { return static_cast<int>(RoadNodeList.size()); }
    /// Each node at z = 0, into the world.
    [[nodiscard]] std::vector<Engine::Vector3> GetWorldNodePos();
    /// The same as a new script table, 1 to n, in the script host's state.
    [[nodiscard]] std::shared_ptr<Binding::LuaTable> GetWorldNodePosLuaTable();
    /// Hands the nodes to the line.
    void SyncRenderData();

    std::vector<Engine::Vector2> RoadNodeList;

private:
    Engine::Handle<Engine::RectTransform> m_Cache_RectTransform;
    Engine::Handle<SmoothLine> m_UISmoothLineRenderer;
};

}  // namespace UI
