/*
 * Turns draw calls into GL work on one target, or on several joined in a shared framebuffer.
 * `Draw`, `DrawInstanced` and, through `Draw`, `Blit` check the call and pick the passes, and
 * `DrawPass` then finds the program, binds the target, gives the program its chain of property
 * sets and submits the mesh. The values that the setters keep in `m_values` wait there until a
 * draw passes them on. `SetTarget` resets the viewport, the further colour targets and the lent
 * depth, so a caller's own viewport has to be set after it.
 */
#include "engine/graphics/painter.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shader_program.h"
#include "engine/loop/time.h"

namespace Engine {
namespace {

// The uniforms that the painter fills by itself. They go into `m_values`, which stands behind the
// overrides and the material in the chain of `DrawPass`.
struct Ids {
    PropertyId model = "uModel";
    PropertyId view = "uView";
    PropertyId projection = "uProjection";
    PropertyId viewProjection = "uViewProjection";
    PropertyId eye = "uEye";
    PropertyId targetSize = "uTargetSize";
    PropertyId time = "uTime";
};

// The ids are made at the first call and then shared by all painters.
const Ids& TheIds() {
    static const Ids ids;
    return ids;
}

// One count for the whole process, raised by `DrawPass` alone.
std::int64_t& Draws() {
    static std::int64_t draws = 0;
    return draws;
}

/// Overlays may stand this far in front of the screen or behind it.
constexpr float kOverlayDepth = 10000.0f;

// The determinant is negative when an odd number of axes is flipped: a scale of (-1, 1, 1)
// mirrors, while (-1, -1, 1) is only a half turn. A scale of zero counts as not mirrored.
bool Mirrors(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0.0f;
}

// Not-a-number has no defined rounding, so it becomes 0, and the clamp brings infinite or huge
// coordinates into a range that an integer holds. Halves round away from zero: 10.5 gives 11.
GLint ToPixel(float coordinate) {
    return std::isnan(coordinate) ? 0 : std::lround(Clamp(coordinate, -kMaxImageSize, 2 * kMaxImageSize));
}

const ShaderProgram* ErrorProgram() {
    return Material::Default(Shaders::kError)->shader->Program(0, {});
}

/// What a render texture's own framebuffer holds: GL's names of its colour texture and of its depth buffer (0 for
/// none), and whether that buffer has a stencil.
struct Attachments {
    GLuint color = 0;
    GLuint depth = 0;
    bool stencil = false;
};

// Asks GL instead of the texture, and for that has to bind the texture's framebuffer. It stays
// bound afterwards, so a caller must bind its own framebuffer after the last query.
Attachments AttachmentsOf(RenderTexture& texture, int mip) {
    texture.BindAsTarget(mip);
    const auto query = [](GLenum attachment, GLenum what) {
        GLint value = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, what, &value);
        return value;
    };
    Attachments attachments;
    attachments.color = static_cast<GLuint>(query(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME));
    // Only a renderbuffer counts, because `BindJoined` attaches the depth as one. Otherwise
    // `depth` stays 0, which means none.
    if (query(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_RENDERBUFFER) {
        attachments.depth = static_cast<GLuint>(query(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME));
        attachments.stencil = query(GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) == GL_RENDERBUFFER;
    }
    return attachments;
}

/// The one framebuffer that joins the buffers of several render textures. It is filled again at every bind, so it
/// never refers to a buffer that has gone since.
GpuName& JoinedFramebuffer() {
    // The object is never deleted, so its destructor does not run at exit, when the GL context may
    // already be gone.
    static auto& framebuffer = *new GpuName(GpuName::Kind::Framebuffer);
    return framebuffer;
}

// Collects the names of all buffers first, since each query binds another framebuffer, and only
// then binds the joined one and attaches them.
void BindJoined(RenderTexture& first, int mip, std::span<const Handle<RenderTexture>> more, RenderTexture& depth) {
    std::array<GLuint, kMaxColorTargets> colors{};
    colors[0] = AttachmentsOf(first, mip).color;
    for (std::size_t index = 0; index < more.size(); ++index) {
        colors[index + 1] = AttachmentsOf(*more[index], 0).color;
    }
    const Attachments depthBuffer = AttachmentsOf(depth, 0);
    GpuName& joined = JoinedFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, joined ? joined.Get() : joined.Make());
    std::array<GLenum, kMaxColorTargets> outputs{};
    // Runs over all slots and not just the used ones: attaching the name 0 detaches what an
    // earlier bind left there. With two targets, slots 2 and 3 are emptied this way.
    for (int index = 0; index < kMaxColorTargets; ++index) {
        const GLuint color = colors[index];
        outputs[index] = color ? GL_COLOR_ATTACHMENT0 + index : GL_NONE;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + index, GL_TEXTURE_2D, color,
                               index == 0 ? mip : 0);
    }
    glDrawBuffers(static_cast<GLsizei>(more.size() + 1), outputs.data());
    // Both parts are detached first. Attaching a buffer without a stencil sets only the depth
    // part, and the stencil of an earlier bind would otherwise remain.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthBuffer.stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, depthBuffer.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Device::Error(
            fmt::format("the device cannot draw into \"{}\" with {} more targets and the depth of \"{}\"", first.Name(),
                        more.size(), depth.Name()));
    }
}

}  // namespace

// The scale of -1 turns the eye's +Z into the -Z along which GL's view space looks. For an
// unrotated eye at the origin, the point (0, 0, 5) becomes (0, 0, -5). It also makes the matrix a
// mirroring one, which `SetView` takes as the ordinary case.
Matrix4 ViewFrom(Vector3 position, Quaternion rotation) {
    return glm::inverse(Compose(position, rotation, {1.0f, 1.0f, -1.0f}));
}

Painter::Painter(Handle<RenderTexture> target) {
    // Must come before `SetView` below, whose projection takes its extent from the viewport set
    // here. On a target of 800 x 600, the point (400, 300) then lands in the middle.
    SetTarget(target);
    m_values.SetFloat(TheIds().time, static_cast<float>(Time::Scaled()));
    SetView(ViewFrom(Vector3(0.0f), kIdentityRotation),
            glm::orthoRH_NO(0.0f, m_viewport.width, 0.0f, m_viewport.height, -kOverlayDepth, kOverlayDepth));
}

void Painter::SetTarget(Handle<RenderTexture> target, int mip) {
    m_moreTargets.clear();
    m_depthTarget = nullptr;
    // Null becomes the screen here and not at the draw. If the target is destroyed later, `Bind`
    // therefore fails and the draw does not fall back to the screen.
    m_target = target ? target : &Screen::Target();
    const Vector2 size = m_target->MipSize(mip);
    m_mip = mip;
    m_viewport = {0.0f, 0.0f, size.x, size.y};
    // The last two components are the size of one pixel as a share of the target: 800 x 600 gives
    // (800, 600, 0.00125, 0.00167).
    m_values.SetVector(TheIds().targetSize, {size, 1.0f / size});
}

void Painter::SetTargets(std::span<const Handle<RenderTexture>> colors, Handle<RenderTexture> depth) {
    if (colors.empty() || colors.size() > static_cast<std::size_t>(kMaxColorTargets)) {
        throw std::invalid_argument(
            fmt::format("a draw goes into 1 to {} colour targets, not {}", kMaxColorTargets, colors.size()));
    }
    // Clears the further targets and the lent depth, which are filled in below only once their
    // checks pass. When a check throws, the painter is left with the first colour target alone.
    SetTarget(colors.front());
    const auto check = [&](const Handle<RenderTexture>& other, std::string_view role) {
        if (!other) {
            throw std::invalid_argument(fmt::format("the {} beside \"{}\" is absent", role, m_target->Name()));
        }
        if (other->Size() != m_target->Size()) {
            throw std::invalid_argument(fmt::format("the {} \"{}\" of {} x {} does not match \"{}\" of {} x {}", role,
                                                    other->Name(), other->Width(), other->Height(), m_target->Name(),
                                                    m_target->Width(), m_target->Height()));
        }
    };
    for (const Handle<RenderTexture>& color : colors.subspan(1)) {
        check(color, "colour target");
    }
    // Lending the first target its own depth is the same as lending none, so the handle stays
    // null.
    if (depth && depth != m_target) {
        check(depth, "depth target");
        if (depth->DepthBits() == 0) {
            throw std::invalid_argument(fmt::format("\"{}\" has no depth buffer to lend", depth->Name()));
        }
        m_depthTarget = depth;
    }
    m_moreTargets.assign(colors.begin() + 1, colors.end());
}

void Painter::SetView(const Matrix4& view, const Matrix4& projection) {
    m_values.SetMatrix(TheIds().view, view);
    m_values.SetMatrix(TheIds().projection, projection);
    m_values.SetMatrix(TheIds().viewProjection, projection * view);
    // The last column of the inverse view is where the view's origin lies in the world, thus the
    // eye's position, with a w of 1.
    m_values.SetVector(TheIds().eye, glm::inverse(view)[3]);
    m_view = view;
    // This element is 1 in an orthographic projection and 0 in a perspective one.
    m_orthographic = projection[3][3] == 1.0f;
    // An ordinary view turns Z around.
    m_mirrored = !Mirrors(view);
}

void Painter::Clear(std::optional<Color> color, bool depth) {
    if (!Bind()) {
        return;
    }
    ClearBoundTarget(color, depth);
    for (std::size_t index = 0; color && index < m_moreTargets.size(); ++index) {
        glClearBufferfv(GL_COLOR, static_cast<GLint>(index + 1), &color->r);
    }
}

void Painter::ClearStencil() {
    if (Bind()) {
        ClearBoundStencil();
    }
}

void Painter::ClearDepth() {
    if (Bind()) {
        ClearBoundDepth();
    }
}

void Painter::Draw(const DrawCall& call, const Overrides& overrides) {
    if (!call.mesh || !call.material || call.subMesh < 0 || call.subMesh >= call.mesh->SubMeshCount()) {
        return;
    }
    // The replacement also decides how many passes there are, so `call.pass` is checked against it
    // and not against the material's shader.
    const Handle<Shader> shader = m_replacement ? m_replacement : call.material->shader;
    // Without a shader there is one pass, which `DrawPass` draws with the error program.
    const int passes = shader ? shader->PassCount() : 1;
    if (shader && (call.pass < kAllPasses || call.pass >= passes)) {
        throw std::out_of_range(fmt::format("the shader \"{}\" has no pass {}", shader->Name(), call.pass));
    }
    if (call.pass != kAllPasses) {
        DrawPass(call, overrides, call.pass);
        return;
    }
    for (int pass = 0; pass < passes; ++pass) {
        DrawPass(call, overrides, pass);
    }
}

void Painter::DrawInstanced(const DrawCall& call, std::span<const Matrix4> models, const Overrides& overrides) {
    if (models.size() > static_cast<std::size_t>(kMaxInstances)) {
        throw std::length_error(
            fmt::format("an instanced draw takes at most {} instances, not {}", kMaxInstances, models.size()));
    }
    // An empty list must stop here: `DrawPass` takes an empty span for an ordinary draw and would
    // draw `call.model` once.
    if (models.empty() || !call.mesh || !call.material || call.subMesh < 0 ||
        call.subMesh >= call.mesh->SubMeshCount()) {
        return;
    }
    // The passes are those of the shader that draws, as in `Draw`.
    const Handle<Shader> shader = m_replacement ? m_replacement : call.material->shader;
    const int passes = shader ? shader->PassCount() : 1;
    if (shader && (call.pass < kAllPasses || call.pass >= passes)) {
        throw std::out_of_range(fmt::format("the shader \"{}\" has no pass {}", shader->Name(), call.pass));
    }
    // A half-open range of passes: with three passes, `kAllPasses` gives 0 to 3, and pass 1 gives
    // 1 to 2.
    const int first = call.pass == kAllPasses ? 0 : call.pass;
    const int end = call.pass == kAllPasses ? passes : call.pass + 1;
    for (int pass = first; pass < end; ++pass) {
        DrawPass(call, overrides, pass, models);
    }
}

void Painter::Blit(Handle<Texture> source, Handle<Material> material, int pass) {
    // Works on a copy, so this painter keeps its view and replacement, while the copy has the same
    // targets, viewport and values.
    Painter flat = *this;
    flat.m_replacement = nullptr;
    flat.SetView(ViewFrom(Vector3(0.0f), kIdentityRotation), glm::orthoRH_NO(-0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 1.0f));
    PropertySet values;
    // Goes in as the strongest override, so `source` wins over a main texture that the material
    // itself holds.
    values.SetTexture(MainTextureId(), source);
    flat.Draw({.mesh = Mesh::Quad(), .material = material ? material : Material::Default(Shaders::kCopy), .pass = pass},
              {&values});
}

std::int64_t Painter::DrawCount() noexcept {
    return Draws();
}

bool Painter::Bind() const {
    if (!Device::IsOpen() || !m_target) {
        return false;
    }
    const GLint left = ToPixel(m_viewport.x);
    const GLint bottom = ToPixel(m_viewport.y);
    // Both edges are rounded and then subtracted, so viewports that touch share a pixel edge. One
    // from 0 to 10.5 and one from 10.5 to 21 become 11 and 10 pixels wide, with no gap or overlap.
    const GLint width = ToPixel(m_viewport.Max().x) - left;
    const GLint height = ToPixel(m_viewport.Max().y) - bottom;
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (m_moreTargets.empty() && !m_depthTarget) {
        m_target->BindAsTarget(m_mip);
    } else {
        // Every one of them must still be there, or the draw would go to part of what it was meant for.
        const auto gone = [](const Handle<RenderTexture>& target) { return !target; };
        if (std::ranges::any_of(m_moreTargets, gone) ||
            (m_depthTarget.Id() != Base::EntityId{} && gone(m_depthTarget))) {
            return false;
        }
        BindJoined(*m_target, m_mip, m_moreTargets, m_depthTarget ? *m_depthTarget : *m_target);
    }
    glViewport(left, bottom, width, height);
    // GL's viewport does not limit clears, but the scissor does, and this keeps `Clear` and its
    // siblings within the viewport.
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, width, height);
    return true;
}

void Painter::DrawPass(const DrawCall& call, const Overrides& overrides, int pass, std::span<const Matrix4> instances) {
    if (call.mesh->Data().subMeshes.at(call.subMesh).empty() || !Device::IsOpen()) {
        return;
    }
    // Compiling may log, and whoever listens may draw or destroy: so it comes first.
    const Material& material = *call.material;
    const Handle<Shader> shader = m_replacement ? m_replacement : material.shader;
    const ShaderProgram* program = nullptr;
    if (shader && !instances.empty()) {
        // A copy of the material's keywords, so that switching instancing on for this draw leaves
        // the material as it was.
        KeywordSet keywords = material;
        keywords.SetKeyword(kInstancingKeyword, true);
        program = shader->Program(pass, keywords);
    } else if (shader) {
        program = shader->Program(pass, material);
    }
    program = program ? program : ErrorProgram();
    if (!program || !Bind()) {
        return;
    }
    m_values.SetMatrix(TheIds().model, call.model);
    // The strongest comes first: the caller's overrides, the material, this painter's values, then
    // the globals.
    const PropertySet* const chain[] = {overrides[0], overrides[1], overrides[2],
                                        &material,    &m_values,    &ShaderGlobals::Instance()};
    program->Use(chain);
    // An ordinary view and an unmirrored model give `GL_CW`. A mirror in either one reverses the
    // winding on screen and gives `GL_CCW`, and mirrors in both cancel out.
    glFrontFace(Mirrors(call.model) == m_mirrored ? GL_CW : GL_CCW);
    call.mesh->Submit(call.subMesh, instances);
    // Counts submissions, not instances: 100 instances in two passes add 2.
    ++Draws();
}

}  // namespace Engine
