#include "engine/graphics/command_list.h"

#include "base/log.h"
#include "engine/graphics/renderer.h"

namespace Engine {

void CommandList::Draw(const DrawCall& call, PropertySet values) {
    Add([call, values = std::move(values)](Painter& painter) { painter.Draw(call, {&values}); });
}

void CommandList::DrawRenderer(Handle<Renderer> renderer, Handle<Material> material, int subMesh, int pass) {
    Add([=](Painter& painter) {
        if (renderer) {
            renderer->DrawSubMesh(painter, material, subMesh, pass);
        }
    });
}

void CommandList::ClearTarget(std::optional<Color> color, bool depth) {
    Add([=](Painter& painter) { painter.Clear(color, depth); });
}

void CommandList::ClearStencil() {
    Add([](Painter& painter) { painter.ClearStencil(); });
}

void CommandList::SetTarget(Handle<RenderTexture> target) {
    Add([=](Painter& painter) { painter.SetTarget(target); });
}

void CommandList::Blit(Handle<Texture> source, Handle<RenderTexture> destination, Handle<Material> material, int pass) {
    Add([=](Painter& painter) {
        Painter blitter = painter;
        if (destination) {
            blitter.SetTarget(destination);
        }
        blitter.Blit(source ? source : Handle<Texture>(painter.Target()), material, pass);
    });
}

void CommandList::SetGlobal(PropertyId id, PropertyValue value) {
    Add([id, value = std::move(value)](Painter&) { ShaderGlobals::Instance().Set(id, value); });
}

void CommandList::Clear() {
    RequireIdle();
    m_commands.clear();
}

void CommandList::Add(Command command) {
    RequireIdle();
    m_commands.push_back(std::move(command));
}

void CommandList::Play(const Painter& painter) const {
    Painter own = painter;
    ++m_playing;
    for (const Command& command : m_commands) {
        Base::Guarded([&] { command(own); });
    }
    --m_playing;
}

void CommandList::RequireIdle() const {
    if (m_playing > 0) {
        throw std::logic_error("a command list cannot change while it plays");
    }
}

}  // namespace Engine
