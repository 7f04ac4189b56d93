/*
 * Ages footprints, draws them as instanced quads for one camera, and hands that camera's texture
 * and matrix to shaders as globals. Each frame the manager's Update calls Tick, which ages, drops
 * and then draws; before its camera renders, NormalPrinterCamera renews the camera's settings,
 * checks the texture's size and publishes both globals. The two components share no fields: they
 * meet at the camera on their object and at kPrintLayer, which one draws to and the other shows.
 * The manager's state is in function statics, which are cleared at shutdown.
 */
#include "rendering/footprints/normal_printer.h"

#include "base/log.h"
#include "engine/assets/built_in.h"
#include "engine/graphics/instanced_draw.h"
#include "engine/graphics/texture_pool.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace Torvik::Graphics {

using namespace Engine;

namespace {

struct PrintIds {
    PropertyId viewProjection = "_TorvikNormalPrinterCamVP";
    PropertyId texture = "_NormalPrinterRT";
};

const PrintIds& Ids() {
    static const PrintIds ids;
    return ids;
}

// Strictly below 0: a strength of exactly 0 stays in the list until the next loss.
bool HasFadedOut(const NormalPrinterManager::FootPrinter& footprint) {
    return footprint.alpha < 0.0f;
}

// A restart begins with no manager, no footprint, and nothing of the last run's mesh, material or camera.
const bool kResetAtShutdown = (
    Application::OnShutDown() +=
    [] {
        using Manager = NormalPrinterManager;
        Manager::Instance() = nullptr;
        Manager::FootMesh() = nullptr;
        Manager::FootMaterial() = nullptr;
        Manager::PrintCamera() = nullptr;
        Manager::footPrinterList() = {};
        Manager::MatrixList() = {};
    },
    true);

}  // namespace

bool AgeFootPrinter(NormalPrinterManager::FootPrinter& footprint, float deltaTime) {
    footprint.alphaStartTime -= deltaTime;
    // The tick that crosses 0 is charged in full. With steps of 0.5, six bring alphaStartTime from
    // 3 to 0 with no loss; the seventh gives alpha 0.75, the tenth 0, and the eleventh -0.25,
    // which ends it.
    if (footprint.alphaStartTime < 0.0f) {
        footprint.alpha -= deltaTime * NormalPrinterManager::kFadePerSecond;
    }
    return !HasFadedOut(footprint);
}

Handle<NormalPrinterManager>& NormalPrinterManager::Instance() {
    static Handle<NormalPrinterManager> instance;
    return instance;
}

Handle<Mesh>& NormalPrinterManager::FootMesh() {
    static Handle<Mesh> mesh;
    return mesh;
}

Handle<Material>& NormalPrinterManager::FootMaterial() {
    static Handle<Material> material;
    return material;
}

Handle<Camera>& NormalPrinterManager::PrintCamera() {
    static Handle<Camera> camera;
    return camera;
}

std::vector<NormalPrinterManager::FootPrinter>& NormalPrinterManager::footPrinterList() {
    static auto& list = *new std::vector<FootPrinter>;
    return list;
}

std::vector<Matrix4>& NormalPrinterManager::MatrixList() {
    static auto& list = *new std::vector<Matrix4>;
    return list;
}

void NormalPrinterManager::AddFootPrinter(Vector3 pos, Quaternion rot, Vector3 scale) {
    if (Instance()) {
        footPrinterList().push_back({.m_pos = pos, .m_rot = rot, .m_scale = scale});
    }
}

void NormalPrinterManager::Remove(const FootPrinter& footprint) {
    if (!Instance()) {
        return;
    }
    auto& list = footPrinterList();
    // Equality covers all fields, the remaining time and strength too, so the footprint must be
    // given as it stands after the latest Tick.
    if (const auto found = std::ranges::find(list, footprint); found != list.end()) {
        list.erase(found);
    }
}

void NormalPrinterManager::Tick(float deltaTime) {
    // Aged first and dropped after, so that no footprint is skipped by the removal of the one before it.
    std::vector<FootPrinter>& list = footPrinterList();
    for (FootPrinter& footprint : list) {
        AgeFootPrinter(footprint, deltaTime);
    }
    std::erase_if(list, HasFadedOut);
    RenderAll();
}

void NormalPrinterManager::RenderAll() {
    const std::vector<FootPrinter>& list = footPrinterList();
    if (list.empty()) {
        return;
    }
    std::vector<Matrix4>& matrices = MatrixList();
    matrices.clear();
    for (const FootPrinter& footprint : list) {
        // The list is in order of adding, so beyond the limit the newer ones wait until older ones
        // drop out.
        if (matrices.size() == static_cast<std::size_t>(kMaxInstances)) {
            break;
        }
        const Vector3 scale(footprint.m_scale.x, Clamp01(footprint.alpha), footprint.m_scale.z);
        matrices.push_back(Compose(footprint.m_pos, footprint.m_rot, scale));
    }
    DrawMeshInstanced(FootMesh(), 0, FootMaterial(), matrices, kPrintLayer, PrintCamera());
}

Handle<Mesh> NormalPrinterManager::CreatMesh(float MeshSize) {
    const float s = MeshSize;
    MeshData data;
    data.positions = {{-s, 0.0f, -s}, {s, 0.0f, -s}, {-s, 0.0f, s}, {s, 0.0f, s}};
    data.normals.assign(4, kUp);
    // Here u falls along z and v along x: the corner (-s, 0, -s) gets (1, 1) and (s, 0, -s) gets
    // (1, 0).
    data.uvs[0] = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}};
    // Both triangles wind the same way; the cross product of their edges points to +y, as the
    // normals do.
    data.subMeshes = {{0, 2, 1, 2, 3, 1}};
    return Create<Mesh>(std::move(data));
}

void NormalPrinterManager::OnEnable() {
    Instance() = this;
    FootMesh() = BuiltIn::Load<Mesh>(kMeshPath);
    FootMaterial() = BuiltIn::Load<Material>(kMaterialPath);
    if (!FootMesh()) {
        Base::LogError("[NormalPrinter] the footprint mesh \"{}\" is missing: footprints are not drawn", kMeshPath);
    }
    if (!FootMaterial()) {
        Base::LogError("[NormalPrinter] the footprint material \"{}\" is missing: footprints are not drawn",
                       kMaterialPath);
    }
    PrintCamera() = Owner()->GetComponent<Camera>();
}

void NormalPrinterManager::OnDisable() {
    footPrinterList().clear();
    // Another manager may have been enabled since and taken the place, which must then stay its
    // own.
    if (Instance() == Handle<NormalPrinterManager>(this)) {
        Instance() = nullptr;
    }
}

void NormalPrinterManager::Update() {
    Tick(Time::Delta());
}

void NormalPrinterCamera::OnCreate() {
    _cam = Owner()->GetComponent<Camera>();
    // Enabling and rendering use the camera unchecked, so its absence is refused here.
    if (!_cam) {
        throw std::logic_error(fmt::format("the normal printer on \"{}\" needs a camera there", Owner()->Name()));
    }
}

void NormalPrinterCamera::OnEnable() {
    SetUpCamera();
    CheckTexture();
    _cam->onPreRender += {this, &NormalPrinterCamera::BeforeRender};
}

void NormalPrinterCamera::OnDisable() {
    if (_cam) {
        _cam->onPreRender -= {this, &NormalPrinterCamera::BeforeRender};
    }
}

void NormalPrinterCamera::OnDestroy() {
    ReleaseTexture();
}

void NormalPrinterCamera::SetUpCamera() {
    _cam->clearMode = ClearMode::Color;
    _cam->backgroundColor = kFlatNormal;
    _cam->cullingMask = 1 << NormalPrinterManager::kPrintLayer;
    _cam->orthographic = true;
    _cam->nearPlane = 0.3f;
    _cam->farPlane = 5.0f;
}

void NormalPrinterCamera::CheckTexture() {
    if (_rt && _rt->Width() == width && _rt->Height() == height) {
        return;
    }
    ReleaseTexture();
    _rt = TexturePool::Borrow(width, height, 0, PixelFormat::Rgba8);
    _rt->filter = TextureFilter::Trilinear;
    _rt->wrap = TextureWrap::Clamp;
    _cam->target = _rt;
}

void NormalPrinterCamera::ReleaseTexture() {
    // A target that someone else has set is left alone; our own is taken off before the pool gets
    // the texture back and may lend it again.
    if (_cam && _cam->target == _rt) {
        _cam->target = nullptr;
    }
    TexturePool::Return(std::exchange(_rt, nullptr));
}

void NormalPrinterCamera::BeforeRender(Handle<Camera> /*camera*/) {
    // The settings come first because the projection is computed from them, and the texture check
    // comes before the publishing, as it may replace _rt.
    SetUpCamera();
    CheckTexture();
    // The screen and textures share one convention here: the projection needs no turning for a texture.
    ShaderGlobals::Instance().SetMatrix(Ids().viewProjection, _cam->ProjectionMatrix() * _cam->ViewMatrix());
    ShaderGlobals::Instance().SetTexture(Ids().texture, _rt);
}

}  // namespace Torvik::Graphics
