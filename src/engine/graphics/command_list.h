#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/painter.h"

namespace Engine {

class ComputeBuffer;
class ComputeShader;
class Renderer;

/// Where a command list draws or what it copies: a texture (one of its mip levels, as a destination), a temporary
/// texture of the list by name, what is being drawn into at that moment, or the target that the list started with
/// (the camera's, when a camera plays it).
struct RenderTargetId {
    enum class Kind { Texture, Temporary, Current, CameraTarget };

    [[nodiscard]] static RenderTargetId Of(Handle<Texture> texture, int mip = 0) {
        return {Kind::Texture, texture, {}, mip};
    }
    [[nodiscard]] static RenderTargetId Temporary(PropertyId name) { return {Kind::Temporary, nullptr, name}; }
    [[nodiscard]] static RenderTargetId Current() { return {Kind::Current}; }
    [[nodiscard]] static RenderTargetId CameraTarget() { return {Kind::CameraTarget}; }

    Kind kind = Kind::Current;
    Handle<Texture> texture;
    std::optional<PropertyId> name;
    int mip = 0;
};

/// Drawing that is recorded once and played, in order, any number of times: in a camera (`RenderQueue`,
/// `Camera::AddCommands`) or over the screen (`DrawOverlay`). Meshes, materials and renderers are read as they are
/// when it plays, so a list shows their values of the moment. It refers to them by handle: one that has been destroyed
/// since is skipped, and draws nothing. A camera holds its lists by shared pointer, so a list lives for as long as it
/// is attached, whoever made it.
class CommandList final : public Base::Object {
public:
    using Command = std::function<void(Painter&)>;

    /// `values` override the material's.
    void Draw(const DrawCall& call, PropertySet values = {});
    /// Sub-mesh `subMesh` of `mesh`, placed by `model`, with that pass of `material` (or all of them).
    void DrawMesh(Handle<Mesh> mesh, const Matrix4& model, Handle<Material> material, int subMesh = 0,
                  int pass = kAllPasses, PropertySet values = {});
    /// Sub-mesh `subMesh` of what `renderer` draws, with `material`: where the renderer is at play time, a skinned
    /// one in its pose of the moment, particles turned to the list's viewer, under the values of its blocks for slot
    /// `subMesh`. The renderer need not be
    /// running, nor seen by the camera.
    void DrawRenderer(Handle<Renderer> renderer, Handle<Material> material, int subMesh = 0, int pass = kAllPasses);
    void ClearTarget(std::optional<Color> color, bool depth = true);
    /// Leaves the colour and the depth as they are.
    void ClearStencil();
    /// For the rest of this list. Null is the screen.
    void SetTarget(Handle<RenderTexture> target);
    /// The camera's target comes with the camera's depth and stencil buffer.
    void SetTarget(const RenderTargetId& target);
    /// Draws into the colour of `color` with the depth and stencil buffer of `depth`, which must be of the same size.
    void SetTarget(const RenderTargetId& color, const RenderTargetId& depth);
    /// Draws into all of `colors` at once (up to `kMaxColorTargets`, a shader's outputs 0 to 3) with the depth and
    /// stencil buffer of `depth`.
    void SetTargets(std::vector<RenderTargetId> colors, const RenderTargetId& depth);
    /// Copies `source` over `destination`. For either, null stands for what is being drawn into.
    void Blit(Handle<Texture> source, Handle<RenderTexture> destination, Handle<Material> material = nullptr,
              int pass = kAllPasses);
    /// Copying what is being drawn into first copies it aside, so that it may also be the destination.
    void Blit(const RenderTargetId& source, const RenderTargetId& destination, Handle<Material> material = nullptr,
              int pass = kAllPasses);
    /// Covers `destination` with that pass of `material`, which reads what it likes but gets no source: its own
    /// "_MainTex", or the global one. Drawing into what is being drawn into keeps every colour target and the depth.
    void Blit(const RenderTargetId& destination, Handle<Material> material, int pass = kAllPasses);
    /// Borrows a texture from the pool under `name`, which is also a global texture until it is released. Whatever
    /// the list has not released goes back to the pool when it has played.
    void GetTemporary(PropertyId name, int width, int height, int depthBits = 0,
                      TextureFilter filter = TextureFilter::Bilinear, PixelFormat format = PixelFormat::Rgba8);
    void ReleaseTemporary(PropertyId name);
    void SetGlobal(PropertyId id, PropertyValue value);
    void SetGlobalTexture(PropertyId id, const RenderTargetId& texture);
    void Add(Command command);

    // Compute kernels. Each value and binding is kept as it is now and set on the program when the list plays, so it
    // overrides what was set on the program directly before; a program or buffer destroyed since is skipped.
    void SetKernelFloats(Handle<ComputeShader> shader, std::string name, std::vector<float> values);
    void SetKernelFloat(Handle<ComputeShader> shader, std::string name, float value) {
        SetKernelFloats(shader, std::move(name), {value});
    }
    void SetKernelVector(Handle<ComputeShader> shader, std::string name, Vector4 value) {
        SetKernelFloats(shader, std::move(name), {value.x, value.y, value.z, value.w});
    }
    void SetKernelMatrix(Handle<ComputeShader> shader, std::string name, const Matrix4& value);
    void SetKernelInts(Handle<ComputeShader> shader, std::string name, std::vector<int> values);
    void SetKernelInt(Handle<ComputeShader> shader, std::string name, int value) {
        SetKernelInts(shader, std::move(name), {value});
    }
    void SetKernelBuffer(Handle<ComputeShader> shader, int kernel, std::string name, Handle<ComputeBuffer> buffer);
    /// A texture, or a target such as a temporary of the list, as it is when the list plays.
    void SetKernelTexture(Handle<ComputeShader> shader, int kernel, std::string name, const RenderTargetId& texture);
    void Dispatch(Handle<ComputeShader> shader, int kernel, int groupsX, int groupsY, int groupsZ = 1);

    void Clear();
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(m_commands.size()); }

    /// Leaves `painter` with the target and the view that it had. A command that fails is logged and skipped.
    /// Changing the list meanwhile throws.
    void Play(const Painter& painter) const;
    /// Plays it now, over the screen.
    void Execute() const { Play(Painter()); }

    std::string name;

private:
    struct Temporary {
        PropertyId name;
        Handle<RenderTexture> texture;
    };

    void RequireIdle() const;
    /// Null stands for the screen. Throws for a temporary that the list does not hold.
    [[nodiscard]] Handle<Texture> Resolve(const RenderTargetId& id, const Painter& painter) const;
    [[nodiscard]] Handle<RenderTexture> ResolveTarget(const RenderTargetId& id, const Painter& painter) const;
    /// Whose depth buffer that id stands for: the camera's own for `CameraTarget`, which may be another's.
    [[nodiscard]] Handle<RenderTexture> ResolveDepth(const RenderTargetId& id, const Painter& painter) const;
    void ReturnTemporaries() const;

    std::vector<Command> m_commands;
    mutable int m_playing = 0;
    /// While it plays.
    mutable std::vector<Temporary> m_temporaries;
    mutable Handle<RenderTexture> m_startTarget;
    mutable Handle<RenderTexture> m_startDepth;
};

}  // namespace Engine
