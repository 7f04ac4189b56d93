#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/painter.h"

namespace Engine {

class Renderer;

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
    /// Sub-mesh `subMesh` of what `renderer` draws, with `material`: where the renderer is at play time, a skinned
    /// one in its pose of the moment, under the values of its blocks for slot `subMesh`. The renderer need not be
    /// running, nor seen by the camera.
    void DrawRenderer(Handle<Renderer> renderer, Handle<Material> material, int subMesh = 0, int pass = kAllPasses);
    void ClearTarget(std::optional<Color> color, bool depth = true);
    /// Leaves the colour and the depth as they are.
    void ClearStencil();
    /// For the rest of this list. Null is the screen.
    void SetTarget(Handle<RenderTexture> target);
    /// Copies `source` over `destination`. For either, null stands for what is being drawn into.
    void Blit(Handle<Texture> source, Handle<RenderTexture> destination, Handle<Material> material = nullptr,
              int pass = kAllPasses);
    void SetGlobal(PropertyId id, PropertyValue value);
    void Add(Command command);

    void Clear();
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(m_commands.size()); }

    /// Leaves `painter` with the target and the view that it had. A command that fails is logged and skipped.
    /// Changing the list meanwhile throws.
    void Play(const Painter& painter) const;

    std::string name;

private:
    void RequireIdle() const;

    std::vector<Command> m_commands;
    mutable int m_playing = 0;
};

}  // namespace Engine
