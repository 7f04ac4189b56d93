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

struct Ids {
    PropertyId model = "uModel";
    PropertyId view = "uView";
    PropertyId projection = "uProjection";
    PropertyId viewProjection = "uViewProjection";
    PropertyId eye = "uEye";
    PropertyId targetSize = "uTargetSize";
    PropertyId time = "uTime";
};

const Ids& TheIds() {
    static const Ids ids;
    return ids;
}

std::int64_t& Draws() {
    static std::int64_t draws = 0;
    return draws;
}

/// Overlays may stand this far in front of the screen or behind it.
constexpr float kOverlayDepth = 10000.0f;

bool Mirrors(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0.0f;
}

GLint ToPixel(float coordinate) {
    return std::isnan(coordinate) ? 0 : std::lround(Clamp(coordinate, -kMaxImageSize, 2 * kMaxImageSize));
}

const ShaderProgram* ErrorProgram() {
    return Material::Default(Shaders::kError)->shader->Program(0, {});
}

}  // namespace

Matrix4 ViewFrom(Vector3 position, Quaternion rotation) {
    return glm::inverse(Compose(position, rotation, {1.0f, 1.0f, -1.0f}));
}

Painter::Painter(Handle<RenderTexture> target) {
    SetTarget(target);
    m_values.SetFloat(TheIds().time, static_cast<float>(Time::Scaled()));
    SetView(ViewFrom(Vector3(0.0f), kIdentityRotation),
            glm::orthoRH_NO(0.0f, m_viewport.width, 0.0f, m_viewport.height, -kOverlayDepth, kOverlayDepth));
}

void Painter::SetTarget(Handle<RenderTexture> target, int mip) {
    m_target = target ? target : &Screen::Target();
    const Vector2 size = m_target->MipSize(mip);
    m_mip = mip;
    m_viewport = {0.0f, 0.0f, size.x, size.y};
    m_values.SetVector(TheIds().targetSize, {size, 1.0f / size});
}

void Painter::SetView(const Matrix4& view, const Matrix4& projection) {
    m_values.SetMatrix(TheIds().view, view);
    m_values.SetMatrix(TheIds().projection, projection);
    m_values.SetMatrix(TheIds().viewProjection, projection * view);
    m_values.SetVector(TheIds().eye, glm::inverse(view)[3]);
    // An ordinary view turns Z around.
    m_mirrored = !Mirrors(view);
}

void Painter::Clear(std::optional<Color> color, bool depth) {
    if (Bind()) {
        ClearBoundTarget(color, depth);
    }
}

void Painter::ClearStencil() {
    if (Bind()) {
        ClearBoundStencil();
    }
}

void Painter::Draw(const DrawCall& call, const Overrides& overrides) {
    if (!call.mesh || !call.material || call.subMesh < 0 || call.subMesh >= call.mesh->SubMeshCount()) {
        return;
    }
    const Handle<Shader> shader = m_replacement ? m_replacement : call.material->shader;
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
    const int first = call.pass == kAllPasses ? 0 : call.pass;
    const int end = call.pass == kAllPasses ? passes : call.pass + 1;
    for (int pass = first; pass < end; ++pass) {
        DrawPass(call, overrides, pass, models);
    }
}

void Painter::Blit(Handle<Texture> source, Handle<Material> material, int pass) {
    Painter flat = *this;
    flat.m_replacement = nullptr;
    flat.SetView(ViewFrom(Vector3(0.0f), kIdentityRotation), glm::orthoRH_NO(-0.5f, 0.5f, -0.5f, 0.5f, 0.0f, 1.0f));
    PropertySet values;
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
    const GLint width = ToPixel(m_viewport.Max().x) - left;
    const GLint height = ToPixel(m_viewport.Max().y) - bottom;
    if (width <= 0 || height <= 0) {
        return false;
    }
    m_target->BindAsTarget(m_mip);
    glViewport(left, bottom, width, height);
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
    const PropertySet* const chain[] = {overrides[0], overrides[1], overrides[2],
                                        &material,    &m_values,    &ShaderGlobals::Instance()};
    program->Use(chain);
    glFrontFace(Mirrors(call.model) == m_mirrored ? GL_CW : GL_CCW);
    call.mesh->Submit(call.subMesh, instances);
    ++Draws();
}

}  // namespace Engine
