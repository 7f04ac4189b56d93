/*
 * Draws a supplied list of renderers through a child camera into the baker's own texture and shows
 * that texture on a ground quad. OnCreate makes the lasting resources, Update refreshes the light
 * and the projected corners each frame, and RenderAll, called from outside, draws and rebuilds the
 * quad from the latest corners. An update must therefore come before the first bake. MShadowBaker
 * stands apart and ties the massive-shadow manager to a component's lifetime.
 */
#include "experimental/shadow_baking/single_baker.h"

#include "engine/loop/application.h"
#include "experimental/massive_shadows/mega_texture.h"
#include "experimental/massive_shadows/shadow_manager.h"
#include "experimental/massive_shadows/tile_atlas.h"

namespace Torvik::Experimental {
namespace {

using Engine::Handle;
using Engine::Material;

// A restart bakes along the light of a fresh run.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        MShadowSingleBaker::lightDirection = DefaultLightDirection();
        MShadowSingleBaker::dist = 10.0f;
        MShadowSingleBaker::ground = Engine::Plane{};
    },
    true);

}  // namespace

Engine::Vector3 MShadowSingleBaker::GetRenderCameraPos() const {
    return GetTransform()->Position() - lightDirection * dist;
}

void MShadowSingleBaker::OnCreate() {
    ShadowTexture = Engine::Create<Engine::RenderTexture>(kTileSize, kTileSize, 0);
    ShadowTexture->SetName("BakedShadow");
    CamObject = Engine::Create<Engine::SceneObject>("Cam");
    CameraTrans = CamObject->GetTransform();
    CameraTrans->SetParent(GetTransform(), false);
    VCam = AddShadowCamera(*CamObject, ShadowTexture);
    commandBuffer = std::make_shared<Engine::CommandList>();
    commandBuffer->name = "ShadowVT";
    shadowObjectMaterial = Engine::Create<Material>(Engine::Shader::Find(MShadowMegaTexture::kUnlitFadeShader));
    m_mesh = Engine::Create<Engine::Mesh>();
    m_mesh->readable = false;
    shadowMaterial = Engine::Create<Material>(Engine::Shader::Find(MShadowMegaTexture::kShadowMeshShader));
    // Bakes draw into this same texture, so the quad shows a new one without the material being
    // touched again.
    shadowMaterial->SetTexture(Engine::MainTextureId(), ShadowTexture);
    MeshObject = Engine::Create<Engine::SceneObject>("Mesh");
    MeshObject->GetTransform()->SetParent(GetTransform(), false);
}

void MShadowSingleBaker::Update() {
    UpdateGeometry();
}

void MShadowSingleBaker::UpdateGeometry() {
    // Must precede the geometry call, which uses the direction for both the camera position and
    // the projection.
    lightDirection = GetTransform()->Forward();
    if (VCam) {
        VCam->orthographicSize = shadowSize;
    }
    ShadowProjector::CalculateShadowGeometry(*Owner(), GetRenderCameraPos(), lightDirection, ground, shadowHoverHeight);
    CameraTrans = CamObject->GetTransform();
    if (MeshObject) {
        // The quad's corners are in world space, so the child is reset each frame; otherwise the
        // parent's movement and rotation would be applied to them again.
        MeshObject->GetTransform()->SetPosition(Engine::Vector3(0.0f));
        MeshObject->GetTransform()->SetRotation(Engine::kIdentityRotation);
    }
}

void MShadowSingleBaker::RenderAll() {
    // Returning here leaves the previous texture, quad and canBake as they were.
    if (!isGoodPlaneIntersect || !VCam) {
        return;
    }
    commandBuffer = std::make_shared<Engine::CommandList>();
    commandBuffer->name = "ShadowVT";
    AlphaClipMat.clear();
    for (const Handle<Engine::Renderer> renderer : renderers) {
        if (!renderer) {
            continue;
        }
        // Each renderer needs its own copy: the draws run together later, and a single material
        // would give them all the last texture set.
        const Handle<Material> copy = shadowObjectMaterial->Copy();
        const Handle<Material> own = renderer->SharedMaterial();
        copy->SetTexture(Engine::MainTextureId(), own ? own->GetTexture(Engine::MainTextureId()) : nullptr);
        AlphaClipMat.push_back(copy);
        for (int subMesh = 0; subMesh < SubMeshCount(renderer); ++subMesh) {
            commandBuffer->DrawRenderer(renderer, copy, subMesh);
        }
    }
    RenderOnce(*VCam, commandBuffer, ShadowTexture);
    // The copies are destroyed only after RenderOnce, because the recorded draws refer to them.
    for (const Handle<Material> copy : AlphaClipMat) {
        Engine::DestroyNow(copy);
    }
    AlphaClipMat.clear();
    BuildQuad();
    canBake = true;
}

void MShadowSingleBaker::BuildQuad() {
    const ShadowQuad quad{m_corners, 0, 0};
    FillShadowArrays({&quad, 1}, m_arrays, 1.0f);
    m_mesh->Clear();
    m_mesh->SetName("shadow mesh");
    m_mesh->Set(ToMeshData(m_arrays));
    // Added with the first bake, so until then no quad is shown and GetFilterMesh returns null.
    if (!m_renderer && MeshObject) {
        m_renderer = MeshObject->AddComponent<Engine::MeshRenderer>();
        m_renderer->SetSharedMaterial(shadowMaterial);
    }
    if (m_renderer) {
        m_renderer->mesh = m_mesh;
    }
}

void MShadowSingleBaker::OnDestroy() {
    if (VCam && commandBuffer) {
        VCam->RemoveCommands(Engine::CameraStage::AfterOpaque, *commandBuffer);
    }
    commandBuffer.reset();
    Engine::DestroyNow(ShadowTexture);
    Engine::DestroyNow(shadowObjectMaterial);
    for (const Handle<Material> copy : AlphaClipMat) {
        Engine::DestroyNow(copy);
    }
    AlphaClipMat.clear();
    DestroyCamObject();
    Engine::DestroyNow(MeshObject);
    Engine::DestroyNow(m_mesh);
    Engine::DestroyNow(shadowMaterial);
}

void MShadowBaker::OnCreate() {
    MShadowManager::Init(true);
}

void MShadowBaker::OnDestroy() {
    // The manager is static, so destroying one of these components releases the shadows for any
    // other that is still alive.
    MShadowManager::Release();
}

}  // namespace Torvik::Experimental
