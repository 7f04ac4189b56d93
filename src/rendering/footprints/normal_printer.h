#pragma once

#include <vector>

#include "engine/graphics/camera.h"

/// Footprints as a print of normals seen from above: an orthographic print camera draws a small quad for each
/// footprint into a texture cleared to an upward normal, and ground shaders read that texture through the print
/// camera's view and projection. Main thread only.
namespace Torvik::Graphics {

/// On the print camera's object: keeps the live footprints, ages them and draws them all in one instanced draw. All
/// of its state is shared, since the game adds footprints without knowing the camera.
class NormalPrinterManager final : public Engine::Component {
public:
    /// One footprint.
    struct FootPrinter {
        Engine::Vector3 m_pos{0.0f};
        Engine::Quaternion m_rot = Engine::kIdentityRotation;
        /// Its y is replaced by the strength when it is drawn: the quad is flat, so y carries the fade to the shader.
        Engine::Vector3 m_scale{1.0f};
        /// Seconds left before the fade begins.
        float alphaStartTime = kFullStrengthSeconds;
        /// Strength, from 1 down to 0.
        float alpha = 1.0f;

        bool operator==(const FootPrinter&) const = default;
    };

    static constexpr float kFullStrengthSeconds = 3.0f;
    /// How fast the strength falls once the fade has begun: to nothing in two seconds.
    static constexpr float kFadePerSecond = 0.5f;
    /// The layer that the print camera sees, and nothing else.
    static constexpr int kPrintLayer = 20;
    static constexpr std::string_view kMeshPath = "NormalPrinterInhouse/quadMesh";
    static constexpr std::string_view kMaterialPath = "NormalPrinterInhouse/Footprinter";

    /// The enabled manager, or null.
    [[nodiscard]] static Engine::Handle<NormalPrinterManager>& Instance();
    [[nodiscard]] static Engine::Handle<Engine::Mesh>& FootMesh();
    [[nodiscard]] static Engine::Handle<Engine::Material>& FootMaterial();
    [[nodiscard]] static Engine::Handle<Engine::Camera>& PrintCamera();
    /// The live footprints, oldest first.
    [[nodiscard]] static std::vector<FootPrinter>& footPrinterList();
    /// Refilled each frame for the instanced draw, and never shrunk.
    [[nodiscard]] static std::vector<Engine::Matrix4>& MatrixList();

    /// Adds a footprint at full strength while a manager is enabled; otherwise it is dropped.
    static void AddFootPrinter(Engine::Vector3 pos, Engine::Quaternion rot, Engine::Vector3 scale);
    /// Removes the first footprint equal to `footprint`, while a manager is enabled.
    static void Remove(const FootPrinter& footprint);
    /// Ages every footprint by `deltaTime`, drops those that have faded out, then draws the rest.
    static void Tick(float deltaTime);
    /// Draws at most `Engine::kMaxInstances` footprints, the oldest first, for the print camera alone.
    static void RenderAll();
    /// The footprint quad made in code: 2 `MeshSize` across in x and z, facing up, its texture turned half round.
    [[nodiscard]] static Engine::Handle<Engine::Mesh> CreatMesh(float MeshSize);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

/// Ages one footprint: it keeps its strength for `alphaStartTime` seconds, then loses `kFadePerSecond` of it a second.
/// True while it is still to be kept.
bool AgeFootPrinter(NormalPrinterManager::FootPrinter& footprint, float deltaTime);

/// On the print camera: makes it an orthographic view of the print layer into a texture of its own, and publishes
/// that texture as "_NormalPrinterRT" and its view-projection as "_TorvikNormalPrinterCamVP" before each render.
class NormalPrinterCamera final : public Engine::Component {
public:
    /// What the texture is cleared to: the normal (0, 1, 0), as colour.
    static constexpr Engine::Color kFlatNormal{0.5f, 1.0f, 0.5f, 0.0f};

    /// Of the print texture; a change takes effect before the next render.
    int width = 512;
    int height = 256;

    [[nodiscard]] Engine::Handle<Engine::RenderTexture> Texture() const { return _rt; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetUpCamera();
    void CheckTexture();
    void BeforeRender(Engine::Handle<Engine::Camera> camera);
    void ReleaseTexture();

    Engine::Handle<Engine::Camera> _cam;
    Engine::Handle<Engine::RenderTexture> _rt;
};

}  // namespace Torvik::Graphics
