/*
 * Records painter operations as closures and plays them later, in order, on a copy of the painter
 * it is given. Targets given as ids are resolved only while the list plays, so they can mean the
 * target that playing began with, the current one or a temporary texture the list holds by then.
 * Temporaries come from the pool, are published as shader globals under their names, and go back
 * when the outermost play ends. The commands cannot be changed while the list plays, and one that
 * throws does not stop the rest.
 */
#include "engine/graphics/command_list.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/graphics/compute.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_pool.h"

namespace Engine {

void CommandList::Draw(const DrawCall& call, PropertySet values) {
    // The command owns its values, so the list can play any number of times after the caller's set
    // is gone.
    Add([call, values = std::move(values)](Painter& painter) { painter.Draw(call, {&values}); });
}

void CommandList::DrawMesh(Handle<Mesh> mesh, const Matrix4& model, Handle<Material> material, int subMesh, int pass,
                           PropertySet values) {
    Draw({.mesh = mesh, .material = material, .model = model, .subMesh = subMesh, .pass = pass}, std::move(values));
}

void CommandList::DrawRenderer(Handle<Renderer> renderer, Handle<Material> material, int subMesh, int pass) {
    Add([=](Painter& painter) {
        // The renderer may be destroyed between recording and playing; the command then does
        // nothing.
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
        // Works on a copy, so the commands that follow still draw into the target set before the
        // blit.
        Painter blitter = painter;
        if (destination) {
            blitter.SetTarget(destination);
        }
        blitter.Blit(source ? source : Handle<Texture>(painter.Target()), material, pass);
    });
}

void CommandList::SetTarget(const RenderTargetId& target) {
    Add([this, target](Painter& painter) {
        // The camera's target is its colour with its depth and stencil, which may be another texture's.
        if (target.kind == RenderTargetId::Kind::CameraTarget && m_startDepth) {
            const Handle<RenderTexture> colors[] = {m_startTarget};
            painter.SetTargets(colors, m_startDepth);
            return;
        }
        painter.SetTarget(ResolveTarget(target, painter), target.mip);
    });
}

void CommandList::SetTarget(const RenderTargetId& color, const RenderTargetId& depth) {
    SetTargets({color}, depth);
}

void CommandList::SetTargets(std::vector<RenderTargetId> colors, const RenderTargetId& depth) {
    // Checked while recording, so the caller gets the exception; thrown during play, it would be
    // caught by Guarded.
    if (colors.empty() || colors.size() > static_cast<std::size_t>(kMaxColorTargets)) {
        throw std::invalid_argument(
            fmt::format("a list draws into 1 to {} colour targets, not {}", kMaxColorTargets, colors.size()));
    }
    Add([this, colors = std::move(colors), depth](Painter& painter) {
        std::vector<Handle<RenderTexture>> targets;
        for (const RenderTargetId& color : colors) {
            targets.push_back(ResolveTarget(color, painter));
        }
        painter.SetTargets(targets, ResolveDepth(depth, painter));
    });
}

void CommandList::Blit(const RenderTargetId& destination, Handle<Material> material, int pass) {
    static_cast<void>(Base::Require(material, "the material of a blit without a source"));
    Add([=, this](Painter& painter) {
        Painter blitter = painter;
        if (destination.kind != RenderTargetId::Kind::Current) {
            blitter.SetTarget(ResolveTarget(destination, painter), destination.mip);
        }
        blitter.Blit(nullptr, material, pass);
    });
}

void CommandList::Blit(const RenderTargetId& source, const RenderTargetId& destination, Handle<Material> material,
                       int pass) {
    Add([=, this](Painter& painter) {
        Handle<Texture> from = Resolve(source, painter);
        const Handle<RenderTexture> to = ResolveTarget(destination, painter);
        Painter blitter = painter;
        if (destination.kind != RenderTargetId::Kind::Current) {
            blitter.SetTarget(to, destination.mip);
        }
        Handle<RenderTexture> aside;
        // The current target is copied aside whatever the destination, and a null source means the
        // screen. The copy has no depth buffer and keeps the picture's format.
        if (source.kind == RenderTargetId::Kind::Current || !from) {
            // A target cannot be sampled while it is drawn into, and the screen cannot be sampled at all.
            const Handle<RenderTexture> picture =
                from ? from.As<RenderTexture>() : Handle<RenderTexture>(&Screen::Target());
            aside = TexturePool::Borrow(picture->Width(), picture->Height(), 0, picture->Format());
            Painter(aside).Blit(picture);
            from = aside;
        }
        blitter.Blit(from, material, pass);
        TexturePool::Return(aside);
    });
}

void CommandList::GetTemporary(PropertyId name, int width, int height, int depthBits, TextureFilter filter,
                               PixelFormat format) {
    CheckImageSize(width, height);
    Add([=, this](Painter&) {
        // A name stands for one texture at a time: one already held under it goes back to the pool
        // before the new one is borrowed.
        const auto held = std::ranges::find(m_temporaries, name, &Temporary::name);
        if (held != m_temporaries.end()) {
            TexturePool::Return(held->texture);
            m_temporaries.erase(held);
        }
        const Handle<RenderTexture> texture = TexturePool::Borrow(width, height, depthBits, format);
        texture->filter = filter;
        m_temporaries.push_back({name, texture});
        ShaderGlobals::Instance().SetTexture(name, texture);
    });
}

void CommandList::ReleaseTemporary(PropertyId name) {
    Add([=, this](Painter&) {
        const auto held = std::ranges::find(m_temporaries, name, &Temporary::name);
        // A name that is not held is passed over, and its global keeps its value.
        if (held != m_temporaries.end()) {
            TexturePool::Return(held->texture);
            m_temporaries.erase(held);
            ShaderGlobals::Instance().SetTexture(name, nullptr);
        }
    });
}

void CommandList::SetGlobalTexture(PropertyId id, const RenderTargetId& texture) {
    // The id is resolved at play, so a temporary must have been got by an earlier command. Play
    // does not put the global's earlier value back when it ends.
    Add([=, this](Painter& painter) { ShaderGlobals::Instance().SetTexture(id, Resolve(texture, painter)); });
}

Handle<Texture> CommandList::Resolve(const RenderTargetId& id, const Painter& painter) const {
    switch (id.kind) {
        case RenderTargetId::Kind::Texture:
            return id.texture;
        case RenderTargetId::Kind::Temporary: {
            // NOLINTBEGIN(bugprone-unchecked-optional-access): a temporary target always has its name
            const auto held = std::ranges::find(m_temporaries, *id.name, &Temporary::name);
            // Happens when the name was never got, or when an earlier command released it. Play
            // guards each command, so only the one that asked is lost.
            if (held == m_temporaries.end()) {
                throw std::invalid_argument(
                    fmt::format("the list \"{}\" holds no temporary texture \"{}\"", name, id.name->Name()));
            }
            // NOLINTEND(bugprone-unchecked-optional-access)
            return held->texture;
        }
        case RenderTargetId::Kind::Current:
            return painter.Target();
        case RenderTargetId::Kind::CameraTarget:
            break;
    }
    // The target that the outermost play began with, whatever has been set since; null stands for
    // the screen.
    return m_startTarget;
}

Handle<RenderTexture> CommandList::ResolveTarget(const RenderTargetId& id, const Painter& painter) const {
    const Handle<Texture> texture = Resolve(id, painter);
    const Handle<RenderTexture> target = texture.As<RenderTexture>();
    // A null texture is let through as the screen; only a real texture that is no render target is
    // refused.
    if (texture && !target) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be drawn into", texture->Name()));
    }
    return target;
}

Handle<RenderTexture> CommandList::ResolveDepth(const RenderTargetId& id, const Painter& painter) const {
    switch (id.kind) {
        case RenderTargetId::Kind::CameraTarget:
            // A null depth target means that the colour target's own depth is in use, so the
            // colour target answers for it.
            return m_startDepth ? m_startDepth : m_startTarget;
        case RenderTargetId::Kind::Current:
            return painter.DepthTarget() ? painter.DepthTarget() : painter.Target();
        default:
            return ResolveTarget(id, painter);
    }
}

void CommandList::ReturnTemporaries() const {
    // Empties the member before anything is returned. The globals are cleared so that no later
    // draw samples through them a texture that the pool may have lent out again.
    for (const Temporary& temporary : std::exchange(m_temporaries, {})) {
        TexturePool::Return(temporary.texture);
        ShaderGlobals::Instance().SetTexture(temporary.name, nullptr);
    }
}

void CommandList::SetGlobal(PropertyId id, PropertyValue value) {
    Add([id, value = std::move(value)](Painter&) { ShaderGlobals::Instance().Set(id, value); });
}

// Compute kernels

void CommandList::SetKernelFloats(Handle<ComputeShader> shader, std::string name, std::vector<float> values) {
    Add([shader, name = std::move(name), values = std::move(values)](Painter&) {
        // The shader is tested at each play, as it may be gone by then.
        if (shader) {
            shader->SetFloats(name, values);
        }
    });
}

void CommandList::SetKernelMatrix(Handle<ComputeShader> shader, std::string name, const Matrix4& value) {
    Add([shader, name = std::move(name), value](Painter&) {
        if (shader) {
            shader->SetMatrix(name, value);
        }
    });
}

void CommandList::SetKernelInts(Handle<ComputeShader> shader, std::string name, std::vector<int> values) {
    Add([shader, name = std::move(name), values = std::move(values)](Painter&) {
        if (shader) {
            shader->SetInts(name, values);
        }
    });
}

void CommandList::SetKernelBuffer(Handle<ComputeShader> shader, int kernel, std::string name,
                                  Handle<ComputeBuffer> buffer) {
    Add([shader, kernel, name = std::move(name), buffer](Painter&) {
        if (shader) {
            shader->SetBuffer(kernel, name, buffer);
        }
    });
}

void CommandList::SetKernelTexture(Handle<ComputeShader> shader, int kernel, std::string name,
                                   const RenderTargetId& texture) {
    Add([this, shader, kernel, name = std::move(name), texture](Painter& painter) {
        if (shader) {
            // Resolved at play, like a target, so a temporary or the current target can be bound
            // by its id.
            shader->SetTexture(kernel, name, Resolve(texture, painter), texture.mip);
        }
    });
}

void CommandList::Dispatch(Handle<ComputeShader> shader, int kernel, int groupsX, int groupsY, int groupsZ) {
    Add([=](Painter&) {
        if (shader) {
            shader->Dispatch(kernel, groupsX, groupsY, groupsZ);
        }
    });
}

void CommandList::Clear() {
    RequireIdle();
    m_commands.clear();
}

void CommandList::Add(Command command) {
    // Play walks this vector, and adding to it could move its elements under the loop.
    RequireIdle();
    m_commands.push_back(std::move(command));
}

void CommandList::Play(const Painter& painter) const {
    // Target changes made by the commands stay in this copy; the caller's painter keeps its own
    // target.
    Painter own = painter;
    // Counts nested plays of the same list. Only the outermost, where the count goes from 0 to 1,
    // notes the start targets, and the temporaries return only when it falls back to 0; an inner
    // play would otherwise take away textures that the outer one still uses.
    if (m_playing++ == 0) {
        m_startTarget = painter.Target();
        m_startDepth = painter.DepthTarget();
    }
    for (const Command& command : m_commands) {
        // Guarded stops what a command throws, so the count below is always lowered again and the
        // list does not stay locked against changes.
        Base::Guarded([&] { command(own); });
    }
    if (--m_playing == 0) {
        ReturnTemporaries();
    }
}

void CommandList::RequireIdle() const {
    if (m_playing > 0) {
        throw std::logic_error("a command list cannot change while it plays");
    }
}

}  // namespace Engine
