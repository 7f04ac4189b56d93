#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

/// Planar reflections: the nearest reflecting plane of each camera renders the scene from behind itself into a square
/// texture, blurs that texture more at each mip level, and hands it to the plane's materials. Main thread only.
namespace Torvik::Graphics {

/// The small blur that fills the reflection's mip levels: a downsampling copy, then pairs of vertical and horizontal
/// passes, each wider than the last. Its shader comes from the game's content; without it, it copies unblurred.
class BlurOptimizedTool final : public Base::Object {
public:
    static constexpr std::string_view kShaderPath =
        "Assets/TorvikGraphics/Shaders/ReflectPlane/BlurForReflectPlane.shader";
    static constexpr std::string_view kName = "BlurOptimizedTool";

    BlurOptimizedTool() = default;
    BlurOptimizedTool(const BlurOptimizedTool&) = delete;
    ~BlurOptimizedTool() override;

    /// The blur works at the size shifted right by this.
    int downsample = 1;
    float blurSize = 3.0f;
    /// Vertical-and-horizontal pairs.
    int blurIterations = 2;
    bool supportHDRTextures = true;
    bool supportDX11 = false;
    bool isSupported = true;
    /// Every material that the tool has made; they go with it.
    std::vector<Engine::Handle<Engine::Material>> createdMaterials;

    [[nodiscard]] bool enabled() const noexcept { return m_enabled; }
    /// Switching it off destroys its material at once.
    void SetEnabled(bool enabled);
    [[nodiscard]] Engine::Handle<Engine::Material> BlurMaterial() const { return _blurMaterial; }

    /// Blurs `source` into `destination`; copies it plainly while the tool is off or its shader is missing. Nothing
    /// when either is missing.
    void Blit(Engine::Handle<Engine::Texture> source, Engine::Handle<Engine::RenderTexture> destination);

private:
    /// Whether the shader and the material are there.
    bool CheckResources();
    /// Makes the material, or reuses it; false when the shader is missing or does not run here.
    bool CheckShaderAndCreateMaterial();

    Engine::Handle<Engine::Material> _blurMaterial;
    bool m_enabled = false;
    bool m_reportedMissing = false;
};

enum class UP_AXIS { X = 0, Y = 1, Z = 2 };

/// On a flat surface: makes its materials show the scene reflected in it, once `SetReflectPlaneEnabled` has switched
/// the feature on. The materials read "_TorvikReflectPlaneTex" while "_TorvikReflectPlaneFactor" is 1. The picture is
/// that of a camera turned to look along the reflected view, not a mirrored one, so the plane's shader flips it left
/// to right and nothing is culled the other way round.
class ReflectPlane final : public Engine::Component {
public:
    /// What the plane itself is moved to while it renders, so that it is not in its own reflection.
    static constexpr int kReflectionLayer = 29;

    /// Switches the feature, and every live plane with it.
    static void SetReflectPlaneEnabled(bool enabled);
    [[nodiscard]] static bool IsReflectPlaneEnabled();
    static void AddReflectPlane(Engine::Handle<ReflectPlane> plane);
    static void RemoveReflectPlane(Engine::Handle<ReflectPlane> plane);
    [[nodiscard]] static std::vector<Engine::Handle<ReflectPlane>> AllReflectPlanes();

    /// A render pipeline's hand-over of the camera about to draw; it is used from then on in place of the current one.
    void OnCameraBeginRenderObject(Engine::Handle<Engine::Camera> camera);
    /// Whether this plane is the one that renders for `camera`; the first plane to ask is kept until a nearer one does.
    [[nodiscard]] bool IsNearest(Engine::Handle<Engine::Camera> camera);
    /// What happens just before a camera draws the plane.
    void RenderReflection(Engine::Handle<Engine::Camera> camera);

    UP_AXIS upAxis = UP_AXIS::Y;
    int reflectCullingMask = -1;
    /// The edge of the square texture; 0 or less has no reflection.
    int renderTextureSize = 512;
    /// Null: the scene's own shaders.
    Engine::Handle<Engine::Shader> replaceShader;
    bool allowHDR = true;
    /// Whose materials receive the reflection besides those of the plane's own renderer.
    std::vector<Engine::Handle<Engine::Renderer>> sharedRenderers;

    [[nodiscard]] Engine::Handle<Engine::RenderTexture> rtRefl() const { return m_rtRefl; }
    [[nodiscard]] const std::shared_ptr<BlurOptimizedTool>& BlurTool() const noexcept { return _blurTool; }
    [[nodiscard]] Engine::Matrix4 ReflectionMatrix() const noexcept { return _reflectionMtrx; }
    [[nodiscard]] Engine::Handle<Engine::Camera> ReflectionCamera(Engine::Handle<Engine::Camera> viewer) const;
    [[nodiscard]] const std::vector<Engine::Handle<Engine::Material>>& Materials() const noexcept { return _materials; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HearWillRender(Engine::Handle<Engine::Camera> camera);
    void CheckReflectionTexture();
    void ReleaseReflectionTexture();
    [[nodiscard]] Engine::Handle<Engine::Camera> ReflectionCameraFor(Engine::Camera& viewer);
    [[nodiscard]] Engine::Vector3 Normal() const;
    void FillMips(Engine::Handle<Engine::RenderTexture> full);

    std::shared_ptr<BlurOptimizedTool> _blurTool = std::make_shared<BlurOptimizedTool>();
    Engine::Matrix4 _reflectionMtrx{1.0f};
    std::vector<std::pair<Engine::Handle<Engine::Camera>, Engine::Handle<Engine::Camera>>> _reflectCameras;
    std::vector<Engine::Handle<Engine::Material>> _materials;
    Engine::Handle<Engine::RenderTexture> m_rtRefl;
    Engine::Handle<Engine::Renderer> m_renderer;
    bool _usingHDRRT = false;
    Engine::Handle<Engine::Camera> _curCamera;
    bool _gotCameraFromSRP = false;
};

}  // namespace Torvik::Graphics
