#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"

/// Cameras that see a small area of the scene straight along one axis, for effects that need a map of it: the trail
/// that things leave, seen from below, and the ripples on water, seen from above. Main thread only.
namespace Torvik::Experimental {

/// The camera of a `TrajectoryRender`, on a child object of its own: it renders the box from below into a 512 x 512
/// texture without depth, clearing only the depth, so that what it sees piles up. Its picture passes through it as an
/// image effect, unchanged.
class TrajectoryCamera final : public Engine::Component, public Engine::ImageEffect {
public:
    static constexpr int kTextureSize = 512;

    /// Adds the camera (orthographic, clearing depth only, with a depth texture), makes the texture its target and
    /// applies `size`. A second call changes only the size.
    void Init(Engine::Vector2 size);
    /// The orthographic size is half `m_Size.x` and the far plane half `m_Size.y`.
    void UpdateCamParam();
    void Tick(Engine::Vector2 size);
    /// Makes the texture if it is gone, and makes it the camera's target.
    void CheckRT();

    bool isInit = false;
    Engine::Handle<Engine::Camera> m_DrawCam;
    Engine::Handle<Engine::RenderTexture> m_CamRT;
    Engine::Vector2 m_Size{1.0f, 1.0f};

    void OnRenderImage(Engine::Handle<Engine::RenderTexture> source,
                       Engine::Handle<Engine::RenderTexture> destination) override;

private:
    void OnDestroy() override;
};

/// Renders a box of the scene, `Size.x` square and `Size.y` high, from below: while it is enabled it has a child
/// "TrajectoryCamera" that looks along its up axis.
class TrajectoryRender final : public Engine::Component {
public:
    /// Sets the world rotation to none.
    void FixRotate();

    /// x: the side of the square area; y: the height of the box.
    Engine::Vector2 Size{1.0f, 1.0f};
    Engine::Handle<TrajectoryCamera> m_Cam;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps its camera looking straight down, and tells the water's shared material where that camera is
/// ("_CamPosition", its world position with w 0) and how much it sees ("_OrthographicCamSize").
class WaterRippleCamera final : public Engine::Component {
public:
    /// The camera of this object while none is assigned.
    Engine::Handle<Engine::Camera> cam;
    Engine::Handle<Engine::MeshRenderer> waterPlane;

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace Torvik::Experimental
