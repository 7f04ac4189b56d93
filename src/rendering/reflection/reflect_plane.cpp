/*
 * Draws each reflection from a second camera placed behind the plane and puts the result, blurred
 * by mip level, on the plane's materials. A draw of the plane's renderer arrives through
 * `HearWillRender` and goes to `RenderReflection`, which checks that this plane is the camera's
 * nearest, sets up the mirrored camera, renders into a borrowed texture and lets `FillMips` build
 * the lasting one with the blur tool. The plane list, the feature flag, the nearest-plane table
 * and the copy material are shared by all planes. The flag has to be set before planes are
 * enabled, because a plane that wakes with it off switches itself off again.
 */
#include "rendering/reflection/reflect_plane.h"

#include <fmt/format.h>

#include "core/logging/c_logger.h"
#include "engine/graphics/texture_pool.h"
#include "engine/loop/application.h"
#include "engine/scene/scene_object.h"
#include "rendering/reflection/reflection_maths.h"
#include "resources/manager/resource_manager.h"

namespace Torvik::Graphics {

using namespace Engine;
using Framework::Log::CLogger;
using namespace Reflection;

namespace {

struct PlaneIds {
    PropertyId texture = "_TorvikReflectPlaneTex";
    PropertyId factor = "_TorvikReflectPlaneFactor";
    PropertyId parameter = "_Parameter";
};

// The names are turned into ids at the first call, not while statics are being initialised, and
// the same ids serve from then on.
const PlaneIds& Ids() {
    static const PlaneIds ids;
    return ids;
}

struct Shared {
    std::vector<Handle<ReflectPlane>> allReflectPlanes;
    bool enabled = false;
    // True while some plane renders. It is one flag for all planes, so a reflection never starts
    // another inside itself.
    bool isInsideRendering = false;
    // One entry for each viewing camera, with the plane that last won it in `IsNearest`.
    std::vector<std::pair<Handle<Camera>, Handle<ReflectPlane>>> nearestPlaneDict;
    Handle<Material> blitCopyMaterial;
    Handle<Shader> blurShader;
};

// Allocated once and never deleted, so that static destructors at exit cannot leave a caller with
// a dead object. The shutdown handler assigns a fresh value into the same storage, which keeps
// references to it valid.
Shared& TheShared() {
    static auto& shared = *new Shared;
    return shared;
}

// A restart begins with the feature off and nothing remembered.
const bool kResetAtShutdown = (
    Application::OnShutDown() += [] { TheShared() = Shared(); }, true);

/// Sets a flag for as long as it lives, and undoes whatever else was asked of it on every way out.
class RenderScope {
public:
    explicit RenderScope(bool& flag) : m_flag(flag) { m_flag = true; }
    RenderScope(const RenderScope&) = delete;
    // Runs on early returns and exceptions too. The layer goes back only if `MoveToLayer` was
    // reached. The flag is cleared last, so that no other plane can start until this one has
    // cleaned up.
    ~RenderScope() {
        if (m_object) {
            m_object->SetLayer(m_layer);
        }
        TexturePool::Return(m_target);
        m_flag = false;
    }

    void MoveToLayer(Handle<SceneObject> object, int layer) {
        m_object = object;
        m_layer = object->Layer();
        object->SetLayer(layer);
    }
    void Keep(Handle<RenderTexture> target) { m_target = target; }

private:
    bool& m_flag;
    Handle<SceneObject> m_object;
    int m_layer = 0;
    Handle<RenderTexture> m_target;
};

// Draws `source` over one mip level of `destination`. The second `SetTarget` is what picks the
// level. Without a `pass`, all passes of the material run.
void Copy(Handle<Texture> source, Handle<RenderTexture> destination, int mip, Handle<Material> material,
          int pass = kAllPasses) {
    Painter painter(destination);
    painter.SetTarget(destination, mip);
    painter.Blit(source, material, pass);
}

// Made on first use and then shared by every plane and blur tool. After the shutdown reset the
// handle is empty, so the next call makes a new one.
Handle<Material> BlitCopyMaterial() {
    Handle<Material>& material = TheShared().blitCopyMaterial;
    if (!material) {
        material = Create<Material>(Shader::Find(Shaders::kCopy));
        material->SetName("ReflectPlane BlitCopy");
    }
    return material;
}

bool SupportsHdr() {
    return RenderTexture::SupportsFormat(RenderTexture::DefaultHdrFormat());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------

BlurOptimizedTool::~BlurOptimizedTool() {
    for (const Handle<Material> material : createdMaterials) {
        Destroy(material);
    }
}

void BlurOptimizedTool::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // The handle is emptied as the material is destroyed, so `CheckShaderAndCreateMaterial` sees
    // that it has to make another.
    if (!enabled && _blurMaterial) {
        DestroyNow(std::exchange(_blurMaterial, nullptr));
    }
}

bool BlurOptimizedTool::CheckResources() {
    // Every device here runs image effects, so only the shader can fail.
    const bool ready = CheckShaderAndCreateMaterial();
    if (!isSupported) {
        CLogger::LogWarning(
            fmt::format("The image effect {} has been disabled as it's not supported on the current platform.", kName));
    }
    return ready;
}

bool BlurOptimizedTool::CheckShaderAndCreateMaterial() {
    Handle<Shader>& shader = TheShared().blurShader;
    // The shader is shared by all tools. A failed load leaves the handle empty, so the next call
    // tries again, as it must when the resource manager was not yet initialised the first time.
    if (!shader) {
        Ilvo::ResourceManager& resources = Ilvo::ResourceManager::Instance();
        shader = resources.IsInitialised() ? resources.TryLoadAsset<Shader>(std::string(kShaderPath)) : nullptr;
    }
    if (!shader) {
        // Loading is retried at each call, but the error is logged once per tool.
        if (!std::exchange(m_reportedMissing, true)) {
            CLogger::LogError(fmt::format("Missing shader in {}: {}", kName, kShaderPath));
        }
        SetEnabled(false);
        return false;
    }
    if (!shader->IsSupported()) {
        SetEnabled(false);
        isSupported = false;
        CLogger::LogError(
            fmt::format("The shader {} on effect {} is not supported on this platform!", shader->Name(), kName));
        return false;
    }
    // A material made for a different shader object is not reused; a new one takes its place.
    if (_blurMaterial && _blurMaterial->shader == shader) {
        return true;
    }
    _blurMaterial = Create<Material>(shader);
    _blurMaterial->SetName(fmt::format("{} material", kName));
    createdMaterials.push_back(_blurMaterial);
    return true;
}

void BlurOptimizedTool::Blit(Handle<Texture> source, Handle<RenderTexture> destination) {
    if (!source || !destination) {
        return;
    }
    // `CheckResources` has to come first: it can switch the tool off itself, and it makes the
    // material that the lines below use.
    if (!CheckResources() || !m_enabled) {
        Copy(source, destination, 0, BlitCopyMaterial());
        return;
    }
    // The clamp keeps the shift within the range of an `int`. With `downsample` 1 the scale is
    // 0.5, so a `blurSize` of 5 gives a spread of 2.5: the same width in the picture, measured in
    // the smaller texture's pixels.
    const float scale = 1.0f / static_cast<float>(1 << std::clamp(downsample, 0, 30));
    const float spread = blurSize * scale;
    _blurMaterial->SetVector(Ids().parameter, {spread, -spread, 0.0f, 0.0f});
    source->filter = TextureFilter::Bilinear;
    const int width = MipSize(source->Width(), downsample);
    const int height = MipSize(source->Height(), downsample);
    const PixelFormat format = source->Format();

    Handle<RenderTexture> current = TexturePool::Borrow(width, height, 0, format);
    Copy(source, current, 0, _blurMaterial, 0);
    // The offset grows by one with each pair: from a spread of 2.5 the first pair uses 2.5 and the
    // second 3.5. With no iterations the result is just the downsampled copy.
    for (int i = 0; i < blurIterations; ++i) {
        const auto step = static_cast<float>(i);
        _blurMaterial->SetVector(Ids().parameter, {spread + step, -spread - step, 0.0f, 0.0f});
        for (const int pass : {1, 2}) {
            // A pass cannot read the texture it writes, so each one takes a new target and gives
            // back the one it has read. At most two are held at a time.
            const Handle<RenderTexture> next = TexturePool::Borrow(width, height, 0, format);
            Copy(current, next, 0, _blurMaterial, pass);
            TexturePool::Return(std::exchange(current, next));
        }
    }
    Copy(current, destination, 0, BlitCopyMaterial());
    TexturePool::Return(current);
}

// ---------------------------------------------------------------------------------------------------------------------

void ReflectPlane::SetReflectPlaneEnabled(bool enabled) {
    // Set before the loop, because `OnEnable` reads it. The loop walks a copy of the list, so
    // planes that add or remove themselves meanwhile do not disturb it.
    TheShared().enabled = enabled;
    for (const Handle<ReflectPlane> plane : AllReflectPlanes()) {
        if (plane) {
            plane->SetEnabled(enabled);
        }
    }
}

bool ReflectPlane::IsReflectPlaneEnabled() {
    return TheShared().enabled;
}

void ReflectPlane::AddReflectPlane(Handle<ReflectPlane> plane) {
    auto& planes = TheShared().allReflectPlanes;
    // `OnEnable` adds the plane every time it runs, so a repeat has to be ignored.
    if (plane && std::ranges::count(planes, plane) == 0) {
        planes.push_back(plane);
    }
}

void ReflectPlane::RemoveReflectPlane(Handle<ReflectPlane> plane) {
    std::erase(TheShared().allReflectPlanes, plane);
}

std::vector<Handle<ReflectPlane>> ReflectPlane::AllReflectPlanes() {
    auto& planes = TheShared().allReflectPlanes;
    std::erase_if(planes, [](Handle<ReflectPlane> plane) { return !plane; });
    return planes;
}

void ReflectPlane::OnCameraBeginRenderObject(Handle<Camera> camera) {
    _curCamera = camera;
    _gotCameraFromSRP = true;
}

Handle<Camera> ReflectPlane::ReflectionCamera(Handle<Camera> viewer) const {
    for (const auto& [viewing, reflecting] : _reflectCameras) {
        if (viewing == viewer) {
            return reflecting;
        }
    }
    return nullptr;
}

void ReflectPlane::OnEnable() {
    // Comes before the flag is tested, so that a plane that switches itself off here can still be
    // found by `SetReflectPlaneEnabled` later. Only `OnDestroy` takes it off the list.
    AddReflectPlane(this);
    if (!TheShared().enabled) {
        SetEnabled(false);
        return;
    }
    static_cast<void>(BlitCopyMaterial());
    ReleaseReflectionTexture();
    _materials.clear();
    m_renderer = Owner()->GetComponent<Renderer>();
    if (m_renderer) {
        // The materials are gathered only here. A later change to the renderer's materials or to
        // `sharedRenderers` counts from the next time the plane is enabled.
        _materials = m_renderer->SharedMaterials();
        m_renderer->onWillRender += {this, &ReflectPlane::HearWillRender};
    }
    for (const Handle<Renderer> renderer : sharedRenderers) {
        if (renderer) {
            const auto& materials = renderer->SharedMaterials();
            _materials.insert(_materials.end(), materials.begin(), materials.end());
        }
    }
}

void ReflectPlane::OnDisable() {
    if (m_renderer) {
        m_renderer->onWillRender -= {this, &ReflectPlane::HearWillRender};
    }
    for (const Handle<Material> material : std::exchange(_materials, {})) {
        if (material) {
            // Tells the materials to stop reading the reflection before its texture goes back to
            // the pool.
            material->SetFloat(Ids().factor, 0.0f);
        }
    }
    for (const auto& [viewer, reflecting] : std::exchange(_reflectCameras, {})) {
        if (reflecting) {
            // The whole object goes, since `ReflectionCameraFor` made it just to carry this
            // camera.
            DestroyNow(reflecting->Owner());
        }
    }
    ReleaseReflectionTexture();
}

void ReflectPlane::OnDestroy() {
    RemoveReflectPlane(this);
}

// Asking also records: a true answer leaves this plane as the camera's entry. An entry whose plane
// is gone or not running is taken over whatever the distance.
bool ReflectPlane::IsNearest(Handle<Camera> camera) {
    if (!camera || !IsRunning()) {
        return false;
    }
    auto& nearest = TheShared().nearestPlaneDict;
    const auto found = std::ranges::find(nearest, camera, &std::pair<Handle<Camera>, Handle<ReflectPlane>>::first);
    if (found != nearest.end() && found->second == Handle<ReflectPlane>(this)) {
        return true;
    }
    if (found != nearest.end() && found->second && found->second->IsRunning()) {
        const Vector3 eye = camera->GetTransform()->Position();
        const float recorded = SquaredLength(found->second->GetTransform()->Position() - eye);
        const float mine = SquaredLength(GetTransform()->Position() - eye);
        // Squared distances are enough to compare. A recorded plane 3 units away (9) loses to one
        // at 2 (4); at equal distance the recorded one stays, so two planes do not take turns.
        if (recorded <= mine) {
            return false;
        }
    }
    if (found != nearest.end()) {
        found->second = this;
    } else {
        // Dead cameras are dropped only when a new one is added. The erase may invalidate `found`,
        // which is not read after this.
        std::erase_if(nearest, [](const auto& entry) { return !entry.first; });
        nearest.emplace_back(camera, this);
    }
    return true;
}

void ReflectPlane::CheckReflectionTexture() {
    const bool hdr = SupportsHdr() && allowHDR;
    // Comparing the width is enough, because the texture is square. A change of size or of HDR use
    // replaces it.
    if (m_rtRefl && m_rtRefl->Width() == renderTextureSize && hdr == _usingHDRRT) {
        return;
    }
    ReleaseReflectionTexture();
    if (renderTextureSize > 0) {
        m_rtRefl = TexturePool::Borrow(renderTextureSize, renderTextureSize, 0,
                                       hdr ? RenderTexture::DefaultHdrFormat() : PixelFormat::Rgba8);
        m_rtRefl->mipmaps = true;
        // `FillMips` writes each level itself, and generated mips would overwrite its blur.
        // `ReleaseReflectionTexture` turns this back on before the pool gets the texture.
        m_rtRefl->autoGenerateMips = false;
        m_rtRefl->filter = TextureFilter::Trilinear;
    }
    _usingHDRRT = hdr;
}

void ReflectPlane::ReleaseReflectionTexture() {
    if (m_rtRefl) {
        m_rtRefl->autoGenerateMips = true;
        TexturePool::Return(std::exchange(m_rtRefl, nullptr));
    }
}

void ReflectPlane::HearWillRender(Handle<Camera> /*camera*/) {
    RenderReflection(_gotCameraFromSRP ? _curCamera : Camera::Current());
}

Vector3 ReflectPlane::Normal() const {
    const Handle<Transform> transform = GetTransform();
    switch (upAxis) {
        case UP_AXIS::X:
            return transform->Right();
        case UP_AXIS::Z:
            return transform->Forward();
        case UP_AXIS::Y:
            break;
    }
    return transform->Up();
}

Handle<Camera> ReflectPlane::ReflectionCameraFor(Camera& viewer) {
    Handle<Camera> reflecting = ReflectionCamera(&viewer);
    if (!reflecting) {
        const auto object = Create<SceneObject>(fmt::format("ReflectCamera{}", viewer.InstanceId()));
        reflecting = object->AddComponent<Camera>();
        // Kept disabled: it draws when `RenderReflection` asks it to.
        reflecting->SetEnabled(false);
        reflecting->CopyFrom(viewer);
        std::erase_if(_reflectCameras, [](const auto& entry) { return !entry.first; });
        _reflectCameras.emplace_back(&viewer, reflecting);
    }
    // Copied again for each reflection, so that changes to the viewer since the camera was made
    // are followed.
    reflecting->clearMode = viewer.clearMode;
    reflecting->backgroundColor = viewer.backgroundColor;
    reflecting->farPlane = viewer.farPlane;
    reflecting->nearPlane = viewer.nearPlane;
    reflecting->orthographic = viewer.orthographic;
    reflecting->fieldOfView = viewer.fieldOfView;
    reflecting->SetAspect(viewer.Aspect());
    reflecting->orthographicSize = viewer.orthographicSize;
    // Its target's format carries the HDR choice.
    return reflecting;
}

void ReflectPlane::RenderReflection(Handle<Camera> camera) {
    Shared& shared = TheShared();
    // Tested before the scope exists, because a nested scope would clear the outer one's flag when
    // it ended.
    if (shared.isInsideRendering) {
        return;
    }
    RenderScope scope(shared.isInsideRendering);
    if (!camera || !IsNearest(camera) || renderTextureSize <= 0) {
        ReleaseReflectionTexture();
        return;
    }
    CheckReflectionTexture();
    const int size = renderTextureSize;
    const Handle<RenderTexture> full =
        TexturePool::Borrow(size, size, 16, _usingHDRRT ? RenderTexture::DefaultHdrFormat() : PixelFormat::Rgba8);
    scope.Keep(full);

    const Handle<Camera> reflecting = ReflectionCameraFor(*camera);
    const Vector3 normal = Normal();
    const Vector3 position = GetTransform()->Position();
    _reflectionMtrx = Reflection::ReflectionMatrix(MirrorPlane(normal, position));
    const Handle<Transform> eye = camera->GetTransform();
    const Eye reflected = ReflectedEye(_reflectionMtrx, eye->Position(), eye->Forward(), eye->Up());
    reflecting->GetTransform()->SetPosition(reflected.position);
    reflecting->GetTransform()->SetRotation(reflected.rotation);
    // Needs the position and rotation set just above, since the view matrix follows from them. The
    // clipping plane lies in the surface itself, while the mirror is `kPlaneOffset` above it.
    const Vector4 clip = CameraSpacePlane(reflecting->ViewMatrix(), position, normal);
    reflecting->SetProjectionMatrix(ObliqueProjection(camera->ProjectionMatrix(), clip));
    // The viewer's layers, limited by the plane's own mask, and never the layer that the plane is
    // about to be moved to.
    reflecting->cullingMask = camera->cullingMask & reflectCullingMask & ~(1 << kReflectionLayer);
    scope.MoveToLayer(Owner(), kReflectionLayer);

    reflecting->target = full;
    if (replaceShader) {
        reflecting->RenderWithShader(replaceShader);
    } else {
        reflecting->Render();
    }
    reflecting->target = nullptr;

    if (m_rtRefl) {
        FillMips(full);
    }
    for (const Handle<Material> material : _materials) {
        if (material) {
            material->SetFloat(Ids().factor, 1.0f);
            material->SetTexture(Ids().texture, m_rtRefl);
        }
    }
}

void ReflectPlane::FillMips(Handle<RenderTexture> full) {
    const int levels = std::min(MipLevelCount(m_rtRefl->Width()), m_rtRefl->MipCount());
    Copy(full, m_rtRefl, 0, BlitCopyMaterial());
    // Each level is blurred from the full picture, not from the level above, so blurs do not pile
    // up. A 512 texture has at most 10 levels: level 0 is the plain copy and 1 to 9 are blurred.
    for (int level = 1; level < levels; ++level) {
        const Handle<RenderTexture> blurred = TexturePool::Borrow(
            MipSize(m_rtRefl->Width(), level), MipSize(m_rtRefl->Height(), level), 0, m_rtRefl->Format());
        const MipBlur blur = MipBlurFor(level, levels);
        // Asked for at every level, because the tool switches itself off when its shader fails.
        _blurTool->SetEnabled(true);
        _blurTool->blurIterations = 2;
        _blurTool->blurSize = blur.blurSize;
        _blurTool->downsample = blur.downsample;
        _blurTool->Blit(full, blurred);
        Copy(blurred, m_rtRefl, level, BlitCopyMaterial());
        TexturePool::Return(blurred);
    }
    RenderTexture::SetActive(nullptr);
}

}  // namespace Torvik::Graphics
