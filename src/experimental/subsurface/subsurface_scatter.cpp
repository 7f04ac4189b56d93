/*
 * Keeps one command list attached to the camera and records it anew before each render. OnEnable
 * finds the camera, makes the material and subscribes BeforeRender, which calls UpdateSubsurface.
 * That empties the list, asks Obstacle whether drawing is possible, and only then builds the
 * kernel, hands it to the material and records the two passes. OnDisable undoes the subscription
 * and drops the list, after which UpdateSubsurface does nothing.
 */
#include "experimental/subsurface/subsurface_scatter.h"

#include "base/log.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/scene_object.h"
#include "experimental/subsurface/graphic_utils.h"
#include "experimental/subsurface/kernel_calculate.h"

namespace Torvik::Experimental::SSS {
namespace {

using Engine::RenderTargetId;
using Engine::Vector3;

// Drops alpha and keeps the proportions: (1, 0.3, 0.2) has a length of about 1.063 and becomes
// about (0.94, 0.28, 0.19). For channels that are not negative, no result exceeds 1, as the
// kernel's strength requires.
Vector3 UnitRgb(Engine::Color color) {
    return Engine::Normalized(Vector3(color.r, color.g, color.b));
}

}  // namespace

const Engine::PropertyId& SubsurfaceScatterPostProcess::SceneColorID() {
    static const Engine::PropertyId id = "_SceneColor";
    return id;
}

const Engine::PropertyId& SubsurfaceScatterPostProcess::Kernel() {
    static const Engine::PropertyId id = "_Kernel";
    return id;
}

const Engine::PropertyId& SubsurfaceScatterPostProcess::SSSScaler() {
    static const Engine::PropertyId id = "_SSSScale";
    return id;
}

void SubsurfaceScatterPostProcess::OnEnable() {
    m_renderCamera = Owner()->GetComponent<Engine::Camera>();
    // Without the shader the material stays null, which Obstacle reports before anything uses it.
    if (const Engine::Handle<Engine::Shader> shader = Engine::Shader::Find(kShader)) {
        m_material = Engine::Create<Engine::Material>(shader);
    }
    m_buffer = std::make_shared<Engine::CommandList>();
    m_buffer->name = "Separable Subsurface Scatter";
    if (m_renderCamera) {
        m_renderCamera->depthTexture = true;
        m_renderCamera->clearStencilAfterLighting = true;
        // The list is added once, still empty; UpdateSubsurface refills this same object and never
        // adds it again.
        m_renderCamera->AddCommands(Engine::CameraStage::AfterOpaque, m_buffer);
        m_renderCamera->onPreRender += {this, &SubsurfaceScatterPostProcess::BeforeRender};
    }
}

void SubsurfaceScatterPostProcess::OnDisable() {
    if (m_renderCamera) {
        // The object and method must be the pair given in OnEnable, or the subscription would
        // stay.
        m_renderCamera->onPreRender -= {this, &SubsurfaceScatterPostProcess::BeforeRender};
    }
    if (m_buffer) {
        m_buffer->ReleaseTemporary(SceneColorID());
        if (m_renderCamera) {
            m_renderCamera->RemoveCommands(Engine::CameraStage::AfterOpaque, *m_buffer);
        }
        m_buffer->Clear();
        // A null list is what makes a later call to UpdateSubsurface return at once.
        m_buffer = nullptr;
    }
    Engine::DestroyNow(m_material);
}

void SubsurfaceScatterPostProcess::BeforeRender(Engine::Handle<Engine::Camera> /*camera*/) {
    UpdateSubsurface();
}

// The camera is tested first because the later tests read through it. The text returned is a
// literal, so the view stays valid.
std::string_view SubsurfaceScatterPostProcess::Obstacle() const {
    if (!m_renderCamera) {
        return "there is no camera on its object";
    }
    if (!m_material) {
        return "its shader is missing";
    }
    // A separate depth target takes precedence over the depth of the colour target; a depth of 16
    // bits or fewer counts as having no stencil.
    const Engine::Handle<Engine::RenderTexture> stencil =
        m_renderCamera->depthTarget ? m_renderCamera->depthTarget : m_renderCamera->target;
    if (!m_renderCamera->target || !stencil || stencil->DepthBits() <= 16) {
        return "its camera does not draw into a texture with a stencil";
    }
    return {};
}

void SubsurfaceScatterPostProcess::UpdateSubsurface() {
    if (!m_buffer) {
        return;
    }
    // Emptied before the obstacle test, so a camera that loses its target does not go on replaying
    // the passes of an earlier frame.
    m_buffer->Clear();
    if (const std::string_view obstacle = Obstacle(); !obstacle.empty()) {
        // The flag is never set back, so a second, different obstacle on the same component is not
        // logged.
        if (!std::exchange(m_reported, true)) {
            Base::LogError("The subsurface scattering on \"{}\" draws nothing: {}", Name(), obstacle);
        }
        return;
    }
    // Built from the current colours on each call, so a changed field shows in the next render.
    KernelCalculate::CalculateKernel(KernelArray, kSamples, UnitRgb(MainColor), UnitRgb(Falloff));
    m_material->SetVectors(Kernel(), KernelArray);
    m_material->SetFloat(SSSScaler(), Scaler);

    const Engine::Rect pixels = m_renderCamera->PixelRect();
    const auto scene = RenderTargetId::Temporary(SceneColorID());
    const auto camera = RenderTargetId::CameraTarget();
    m_buffer->GetTemporary(SceneColorID(), static_cast<int>(pixels.width), static_cast<int>(pixels.height), 0,
                           Engine::TextureFilter::Trilinear, Engine::RenderTexture::DefaultHdrFormat());
    // The first pass draws only where the stencil is marked: elsewhere the temporary holds nothing, which the second
    // pass, reading it, must be able to tell.
    m_buffer->SetTarget(scene);
    m_buffer->ClearTarget(Engine::kTransparent, false);
    // Reads the camera's picture and writes the temporary, with the camera's own depth and stencil
    // bound, since the temporary has no marks to test against.
    GraphicUtils::BlitStencil(*m_buffer, camera, scene, camera, m_material, 0);
    GraphicUtils::BlitSRT(*m_buffer, scene, camera, m_material, 1);
}

}  // namespace Torvik::Experimental::SSS
