#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"

namespace Engine {

inline constexpr int kAllPasses = -1;
/// The most colour targets that one draw writes: what every OpenGL ES 3 device has.
inline constexpr int kMaxColorTargets = 4;
/// The most instances that one instanced draw takes.
inline constexpr int kMaxInstances = 1023;
/// On while an instanced draw compiles a shader that declares it: the model matrix is then `aInstanceModel`.
inline constexpr std::string_view kInstancingKeyword = "INSTANCING_ON";

/// One sub-mesh with one material. Nothing is drawn if either is absent.
struct DrawCall {
    Handle<Mesh> mesh;
    Handle<Material> material;
    Matrix4 model{1.0f};
    int subMesh = 0;
    int pass = kAllPasses;
};

/// Sets whose values go before the material's, the strongest first. Any may be null.
using Overrides = std::array<const PropertySet*, 3>;

/// The view matrix of an eye that looks along the +Z of `rotation`.
[[nodiscard]] Matrix4 ViewFrom(Vector3 position, Quaternion rotation);

/// Draws at once, into one target and from one point of view. It counts on no GL state from one call to the next, so
/// a render may nest inside another by using a painter of its own. Without a device it does nothing.
class Painter {
public:
    /// Covers the whole target, which is the screen if null, and counts in its pixels from the bottom-left corner.
    explicit Painter(Handle<RenderTexture> target = nullptr);

    /// The first colour target.
    [[nodiscard]] Handle<RenderTexture> Target() const { return m_target; }
    [[nodiscard]] int TargetMip() const noexcept { return m_mip; }
    /// Those after the first, which a shader writes as its outputs 1, 2 and 3.
    [[nodiscard]] std::span<const Handle<RenderTexture>> MoreTargets() const noexcept { return m_moreTargets; }
    /// Whose depth and stencil buffer the draws use: the first target's own while null.
    [[nodiscard]] Handle<RenderTexture> DepthTarget() const { return m_depthTarget; }
    /// The viewport becomes the whole of that copy of the target; the point of view stays. Throws for a level that
    /// the target does not have.
    void SetTarget(Handle<RenderTexture> target, int mip = 0);
    /// Draws into all of `colors` at once (the first may be null, for the screen), with the depth and stencil buffer of
    /// `depth` (null: the first's own). The viewport becomes the whole of the first. Throws for none or more than
    /// `kMaxColorTargets`, and for targets whose sizes differ or a depth target without a depth buffer.
    void SetTargets(std::span<const Handle<RenderTexture>> colors, Handle<RenderTexture> depth = nullptr);
    /// In pixels of the target.
    void SetViewport(Rect viewport) { m_viewport = viewport; }
    void SetView(const Matrix4& view, const Matrix4& projection);
    [[nodiscard]] const Matrix4& View() const noexcept { return m_view; }
    /// Whether the projection keeps sizes at every distance.
    [[nodiscard]] bool IsOrthographic() const noexcept { return m_orthographic; }
    /// What every draw gets where the material has no value, ahead of the globals: a camera's lights and fog.
    [[nodiscard]] PropertySet& Values() noexcept { return m_values; }
    /// Draws that follow use it in place of their material's shader, with the material's values and keywords; null
    /// brings back their own. A blit keeps its own.
    void SetReplacement(Handle<Shader> shader) { m_replacement = shader; }
    [[nodiscard]] Handle<Shader> Replacement() const { return m_replacement; }

    /// Within the viewport. The stencil is cleared with the depth.
    void Clear(std::optional<Color> color, bool depth = true);
    /// Within the viewport, and leaving the colour and the depth as they are.
    void ClearStencil();
    /// Within the viewport, and leaving the colour and the stencil as they are.
    void ClearDepth();
    /// Throws for a pass that the shader does not have.
    void Draw(const DrawCall& call, const Overrides& overrides = {});
    /// Draws the sub-mesh once for each of `models`, which stand in for `call.model`, in one call for each pass. The
    /// shader must declare the keyword `kInstancingKeyword` and place vertices by `ModelMatrix()`. Throws for more than
    /// `kMaxInstances`.
    void DrawInstanced(const DrawCall& call, std::span<const Matrix4> models, const Overrides& overrides = {});
    /// Covers the viewport with `source`, through `material` (as its "_MainTex") if there is one.
    void Blit(Handle<Texture> source, Handle<Material> material = nullptr, int pass = kAllPasses);

    /// How many draws the process has sent to the GPU.
    [[nodiscard]] static std::int64_t DrawCount() noexcept;

private:
    /// False when there is nothing to draw into.
    [[nodiscard]] bool Bind() const;
    void DrawPass(const DrawCall& call, const Overrides& overrides, int pass, std::span<const Matrix4> instances = {});

    Handle<RenderTexture> m_target;
    int m_mip = 0;
    std::vector<Handle<RenderTexture>> m_moreTargets;
    Handle<RenderTexture> m_depthTarget;
    Handle<Shader> m_replacement;
    Rect m_viewport;
    PropertySet m_values;
    Matrix4 m_view{1.0f};
    bool m_orthographic = true;
    bool m_mirrored = false;
};

}  // namespace Engine
