/*
 * Keeps the targets, viewport and matrices between calls and builds a new painter from them for
 * each draw. Most setters only store a value, which takes effect at the next draw; choosing a
 * target also changes the active render texture and drops the stored viewport. Both ways of
 * drawing end in `DrawQuadWith`, which refills one shared mesh.
 */
#include "engine/graphics/immediate.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/errors.h"
#include "engine/graphics/screen.h"
#include "engine/loop/application.h"

namespace Engine::Immediate {
namespace {

struct Matrices {
    Matrix4 modelView{1.0f};
    Matrix4 projection{1.0f};
};

struct State {
    /// Those of `SetTargets`, good while the first is still the active target.
    std::vector<Handle<RenderTexture>> colors;
    Handle<RenderTexture> depth;
    std::optional<Rect> viewport;
    Matrices matrices;
    std::vector<Matrices> saved;
    // Made at the first draw, then given new data for each one.
    Handle<Mesh> quad;
};

State& TheState() {
    // Allocated and never deleted, so its handles are not released while static objects are being
    // destroyed at exit.
    static auto& state = *new State;
    return state;
}

// The comma expression subscribes the handler during static initialisation and yields true for the
// constant. Assigning an empty state lets go of the handles and saved matrices and makes both
// current matrices the identity again.
const bool kForgottenAtShutdown = (
    Application::OnShutDown() += [] { TheState() = {}; }, true);

Painter PainterOfTheMoment() {
    State& state = TheState();
    Painter painter(RenderTexture::Active());
    // Other code can change the active target without coming through here. The stored set then no
    // longer applies, and the painter keeps the active target alone.
    if (!state.colors.empty() && state.colors.front() == RenderTexture::Active()) {
        painter.SetTargets(state.colors, state.depth);
    }
    if (state.viewport) {
        painter.SetViewport(*state.viewport);
    }
    painter.SetView(state.matrices.modelView, state.matrices.projection);
    return painter;
}

Vector2 Projected(Vector3 point) {
    const Matrices& matrices = TheState().matrices;
    return ProjectPoint(matrices.projection * matrices.modelView, point);
}

void DrawQuadWith(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, Handle<Material> material,
                  int pass, const PropertySet* values) {
    State& state = TheState();
    if (!state.quad) {
        state.quad = Create<Mesh>();
        state.quad->SetName("Immediate quad");
    }
    MeshData data;
    data.positions.assign(corners.begin(), corners.end());
    data.uvs[0].assign(uvs.begin(), uvs.end());
    data.normals.assign(4, Vector3(0.0f, 0.0f, -1.0f));
    // With the identity for a model, a painter takes faces that turn anticlockwise on the target as the front ones.
    const Vector2 first = Projected(corners[1]) - Projected(corners[0]);
    const Vector2 second = Projected(corners[2]) - Projected(corners[0]);
    // This is the sign of the cross product of two edges. Corners projected to (0, 0), (1, 0) and
    // (1, 1) give 1 * 1 - 0 * 1 = 1, so they keep their order; a projection that turns y over
    // gives -1, and the indices are reversed to keep the front towards the viewer.
    const bool anticlockwise = first.x * second.y - first.y * second.x > 0.0f;
    data.subMeshes = {anticlockwise ? std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}
                                    : std::vector<std::uint32_t>{2, 1, 0, 0, 3, 2}};
    state.quad->Set(data);
    PainterOfTheMoment().Draw({.mesh = state.quad, .material = material, .pass = pass}, {values});
}

}  // namespace

void SetTarget(Handle<RenderTexture> target) {
    TheState().colors.clear();
    TheState().depth = nullptr;
    TheState().viewport.reset();
    RenderTexture::SetActive(target);
}

void SetTargets(std::span<const Handle<RenderTexture>> colors, Handle<RenderTexture> depth) {
    // The painter checks them.
    Painter().SetTargets(colors, depth);
    // A set that the painter refuses throws before this point, so the earlier state stays.
    // `SetTarget` clears the stored set, so it has to run before the new one is stored.
    SetTarget(colors.front());
    TheState().colors.assign(colors.begin(), colors.end());
    TheState().depth = depth;
}

void SetViewport(Rect viewport) {
    TheState().viewport = viewport;
}

void PushMatrix() {
    TheState().saved.push_back(TheState().matrices);
}

void PopMatrix() {
    State& state = TheState();
    if (state.saved.empty()) {
        throw std::logic_error("there are no matrices to pop: each PopMatrix follows a PushMatrix");
    }
    // Model-view and projection come back together, as `PushMatrix` saved them. The viewport and
    // targets are not part of what is saved.
    state.matrices = state.saved.back();
    state.saved.pop_back();
}

void LoadIdentity() {
    TheState().matrices.modelView = Matrix4(1.0f);
}

void LoadProjectionMatrix(const Matrix4& projection) {
    TheState().matrices.projection = projection;
}

void LoadPixelMatrix(float left, float right, float bottom, float top) {
    // With a left of 0 and a right of 800, x = 400 lands at 0 in clip space; with a bottom of 600
    // and a top of 0, y = 0 lands at 1, the upper edge. The depth range of -1 to 1 puts the flat
    // quads, at z = 0, in its middle.
    TheState().matrices = {Matrix4(1.0f), glm::orthoRH_NO(left, right, bottom, top, -1.0f, 1.0f)};
}

void LoadPixelMatrix() {
    const Painter painter = PainterOfTheMoment();
    const Rect viewport =
        TheState().viewport.value_or(Rect{0.0f, 0.0f, painter.Target()->Size().x, painter.Target()->Size().y});
    // The viewport's own position is left out, as coordinates count from its corner: one at (100,
    // 50) of 200 x 80 gives 0 to 200 and 0 to 80.
    LoadPixelMatrix(0.0f, viewport.width, 0.0f, viewport.height);
}

void DrawTexture(Rect area, Handle<Texture> texture, Handle<Material> material, int pass) {
    const std::array<Vector3, 4> corners{Vector3(area.x, area.y, 0.0f), Vector3(area.Max().x, area.y, 0.0f),
                                         Vector3(area.Max().x, area.Max().y, 0.0f),
                                         Vector3(area.x, area.Max().y, 0.0f)};
    // The texture's bottom row goes to whichever edge is lower on the target.
    const bool upwards = Projected(corners[3]).y >= Projected(corners[0]).y;
    // When y grows downwards, corner 0 is on the upper edge, so it takes v = 1, the texture's top
    // row, and corner 3 takes v = 0.
    const float low = upwards ? 0.0f : 1.0f;
    const std::array<Vector2, 4> uvs{Vector2(0.0f, low), Vector2(1.0f, low), Vector2(1.0f, 1.0f - low),
                                     Vector2(0.0f, 1.0f - low)};
    static_cast<void>(Base::Require(texture, "the texture to draw"));
    PropertySet values;
    values.SetTexture(MainTextureId(), texture);
    DrawQuadWith(corners, uvs, material ? material : Material::Default(Shaders::kCopy), pass, &values);
}

void DrawQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, Handle<Material> material,
              int pass) {
    static_cast<void>(Base::Require(material, "the material of a quad"));
    DrawQuadWith(corners, uvs, material, pass, nullptr);
}

}  // namespace Engine::Immediate
