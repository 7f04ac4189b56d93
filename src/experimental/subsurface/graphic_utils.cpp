/*
 * Records full-screen passes into a command list, with one shared quad as the geometry for every
 * draw. The overloads that take a source bind it as _MainTex and hand over to the ones without,
 * which set the targets and call DrawQuad. The quad is made on first use, and a shutdown handler
 * clears its handle so that the next use makes a new one.
 */
#include "experimental/subsurface/graphic_utils.h"

#include "engine/loop/application.h"

namespace Torvik::Experimental::SSS {
namespace {

using Engine::CommandList;
using Engine::Handle;

// A function-local static exists from its first use, so the quad and the shutdown handler can
// share the handle whatever the order of static initialisation.
Handle<Engine::Mesh>& TheQuad() {
    static Handle<Engine::Mesh> quad;
    return quad;
}

// Clip-space x and y map to u = (x + 1) / 2 and v = (1 - y) / 2, so the top left (-1, 1) gets (0,
// 0). Both triangles share the diagonal from corner 0 to 2 and wind the same way, so culling
// treats them alike.
Engine::MeshData QuadData() {
    Engine::MeshData data;
    data.positions = {{-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
    data.uvs[0] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.subMeshes = {{0, 1, 2, 0, 2, 3}};
    return data;
}

void DrawQuad(CommandList& buffer, GraphicUtils::Material material, int pass) {
    buffer.DrawMesh(GraphicUtils::FullScreenQuad(), Engine::Matrix4(1.0f), material, 0, pass);
}

/// The shutdown destroys the quad with every other engine object; a restart makes a new one.
const bool kForgetAtShutdown = (
    Engine::Application::OnShutDown() += [] { TheQuad() = nullptr; }, true);

}  // namespace

// The id is made from its name once, on the first call, and reused by every later draw.
const Engine::PropertyId& ShaderIDs::_MainTex() {
    static const Engine::PropertyId id = "_MainTex";
    return id;
}

Handle<Engine::Mesh> GraphicUtils::FullScreenQuad() {
    Handle<Engine::Mesh>& quad = TheQuad();
    // Empty on the first call and again after a shutdown has cleared the handle.
    if (!quad) {
        quad = Engine::Create<Engine::Mesh>(QuadData());
        quad->SetName("FullScreenQuad");
    }
    return quad;
}

void GraphicUtils::BlitSRT(CommandList& buffer, const Target& destination, Material material, int pass) {
    buffer.SetTarget(destination);
    DrawQuad(buffer, material, pass);
}

void GraphicUtils::BlitSRT(CommandList& buffer, Handle<Engine::Texture> source, const Target& destination,
                           Material material, int pass) {
    BlitSRT(buffer, Target::Of(source), destination, material, pass);
}

void GraphicUtils::BlitSRT(CommandList& buffer, const Target& source, const Target& destination, Material material,
                           int pass) {
    // The binding is recorded before the draw that reads it. The overload without a source records
    // none and leaves _MainTex alone.
    buffer.SetGlobalTexture(ShaderIDs::_MainTex(), source);
    BlitSRT(buffer, destination, material, pass);
}

void GraphicUtils::BlitMRT(CommandList& buffer, const std::vector<Target>& colors, const Target& depth,
                           Material material, int pass) {
    buffer.SetTargets(colors, depth);
    DrawQuad(buffer, material, pass);
}

void GraphicUtils::BlitMRT(CommandList& buffer, Handle<Engine::Texture> source, const std::vector<Target>& colors,
                           const Target& depth, Material material, int pass) {
    buffer.SetGlobalTexture(ShaderIDs::_MainTex(), Target::Of(source));
    BlitMRT(buffer, colors, depth, material, pass);
}

void GraphicUtils::BlitStencil(CommandList& buffer, const Target& colorSource, const Target& color,
                               const Target& depthStencil, Material material, int pass) {
    buffer.SetGlobalTexture(ShaderIDs::_MainTex(), colorSource);
    BlitStencil(buffer, color, depthStencil, material, pass);
}

void GraphicUtils::BlitStencil(CommandList& buffer, const Target& color, const Target& depthStencil, Material material,
                               int pass) {
    buffer.SetTarget(color, depthStencil);
    DrawQuad(buffer, material, pass);
}

}  // namespace Torvik::Experimental::SSS
