#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/painter.h"

namespace Engine {

/// Drawing that is recorded once and played, in order, any number of times: in a camera (`RenderQueue`,
/// `Camera::AddCommands`) or over the screen (`DrawOverlay`). Meshes and materials are read as they are when it plays.
class CommandList final : public Base::Object {
public:
    using Command = std::function<void(Painter&)>;

    /// `values` override the material's.
    void Draw(const DrawCall& call, PropertySet values = {});
    void ClearTarget(std::optional<Color> color, bool depth = true);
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
