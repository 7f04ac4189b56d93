#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/errors.h"
#include "base/log.h"
#include "engine/graphics/detail_group.h"
#include "engine/graphics/device.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/roster.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The cameras that are rendering, the innermost last.
std::vector<Handle<Camera>>& Rendering() {
    static auto& cameras = *new std::vector<Handle<Camera>>;
    return cameras;
}

class RenderingScope {
public:
    explicit RenderingScope(Camera& camera) { Rendering().emplace_back(&camera); }
    RenderingScope(const RenderingScope&) = delete;
    ~RenderingScope() { Rendering().pop_back(); }
};

/// False only when the box lies wholly beyond one face of the clip volume.
bool MayBeSeen(const Matrix4& viewProjection, Bounds bounds) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vector4 face : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const Vector3 normal(face);
            if (glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), bounds.extents) + face.w < 0.0f) {
                return false;
            }
        }
    }
    return true;
}

/// The point in view space that lies `ahead` of the camera and shows at `point` of the viewport.
Vector3 Unproject(const Matrix4& projection, Vector2 point, float ahead) {
    const Matrix4 inverse = glm::inverse(projection);
    const Vector3 front = ProjectPoint(inverse, {point * 2.0f - 1.0f, -1.0f});
    const Vector3 back = ProjectPoint(inverse, {point * 2.0f - 1.0f, 0.9f});
    return LerpUnclamped(front, back, (-ahead - front.z) / (back.z - front.z));
}

}  // namespace

Handle<Camera> Camera::Main() {
    for (const Handle<Camera> camera : Roster<Camera>::All()) {
        if (camera->Owner()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

Handle<Camera> Camera::Current() {
    return Rendering().empty() ? nullptr : Rendering().back();
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras = Roster<Camera>::All();
    std::ranges::stable_sort(cameras, [](Handle<Camera> first, Handle<Camera> second) {
        return std::is_lt(std::weak_order(first->depth, second->depth));
    });
    return cameras;
}

Base::Event<Camera&, RenderQueue&>& Camera::OnCollect() {
    static auto& event = *new Base::Event<Camera&, RenderQueue&>;
    return event;
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

void Camera::Render() {
    RenderWithShader(nullptr);
}

void Camera::RenderWithShader(Handle<Shader> shader) {
    if (std::ranges::count(Rendering(), Handle<Camera>(this)) > 0) {
        throw std::logic_error(fmt::format("the camera \"{}\" cannot render inside its own render", Name()));
    }
    if (!Device::IsOpen()) {
        return;
    }
    const RenderingScope scope(*this);
    Base::RaiseGuarded(onPreRender, this);
    const std::vector<Handle<Renderer>> renderers = IsAlive() ? Cull() : std::vector<Handle<Renderer>>();
    for (const Handle<Renderer> renderer : renderers) {
        if (renderer) {
            Base::RaiseGuarded(renderer->onWillRender, this);
        }
    }
    // Any of those callbacks may have destroyed the camera.
    if (IsAlive()) {
        Paint(Collect(renderers), shader);
        Base::RaiseGuarded(onPostRender, this);
    }
}

std::vector<Handle<Renderer>> Camera::Cull() const {
    const Matrix4 viewProjection = ProjectionMatrix() * ViewMatrix();
    std::vector<Handle<Renderer>> renderers = Roster<Renderer>::All();
    std::erase_if(renderers, [&](Handle<Renderer> renderer) {
        return !SeesLayer(renderer->Owner()->Layer()) || !MayBeSeen(viewProjection, renderer->GetBounds());
    });
    DetailGroup::Filter(*this, renderers);
    return renderers;
}

RenderQueue Camera::Collect(const std::vector<Handle<Renderer>>& renderers) {
    RenderQueue queue(ViewMatrix());
    for (const Handle<Renderer> renderer : renderers) {
        if (renderer && renderer->IsRunning()) {
            Base::Guarded([&] { renderer->Collect(*this, queue); });
        }
    }
    Base::RaiseGuarded(OnCollect(), *this, queue);
    queue.Sort();
    return queue;
}

void Camera::Paint(const RenderQueue& queue, Handle<Shader> replacement) const {
    const Vector2 scale = ScalableBuffers::Scale();
    const bool scaled = allowDynamicResolution && !target && scale != Vector2(1.0f);
    const Rect rect = PixelRect();
    Handle<RenderTexture> smaller;
    if (scaled) {
        const auto side = [](float pixels, float share) {
            return std::max(1, static_cast<int>(std::ceil(pixels * share)));
        };
        smaller = TexturePool::Borrow(side(rect.width, scale.x), side(rect.height, scale.y), 24);
        if (clearMode != ClearMode::Color) {
            // What the camera draws over is there to be seen.
            Painter(smaller).Blit(&Screen::Target());
        }
    }
    Painter painter(smaller ? smaller : target);
    if (!smaller) {
        painter.SetViewport(rect);
    }
    painter.SetView(ViewMatrix(), ProjectionMatrix());
    painter.SetReplacement(replacement);
    DescribeLighting(*this, painter.Values());
    PaintInto(painter, queue);
    if (smaller) {
        Painter screen;
        screen.SetViewport(rect);
        screen.Blit(smaller);
        TexturePool::Return(smaller);
    }
}

void Camera::PaintInto(Painter& painter, const RenderQueue& queue) const {
    if (clearMode != ClearMode::Nothing) {
        painter.Clear(clearMode == ClearMode::Color ? std::optional(backgroundColor) : std::nullopt);
    }
    Play(CameraStage::BeforeOpaque, painter);
    queue.DrawOpaque(painter);
    Play(CameraStage::AfterOpaque, painter);
    Play(CameraStage::AfterSkybox, painter);
    queue.DrawTransparent(painter);
    Play(CameraStage::AfterTransparent, painter);
    Play(CameraStage::AfterEverything, painter);
}

void Camera::CopyFrom(const Camera& other) {
    clearMode = other.clearMode;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    depth = other.depth;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearPlane = other.nearPlane;
    farPlane = other.farPlane;
    viewport = other.viewport;
    target = other.target;
    allowDynamicResolution = other.allowDynamicResolution;
    m_aspect = other.m_aspect;
    m_projection = other.m_projection;
}

void Camera::Play(CameraStage stage, const Painter& painter) const {
    // A copy, since a command may add or remove lists.
    for (const auto& [at, commands] : std::vector(m_commands)) {
        if (at == stage) {
            commands->Play(painter);
        }
    }
}

void Camera::AddCommands(CameraStage stage, std::shared_ptr<CommandList> commands) {
    static_cast<void>(Base::Require(commands, "the command list"));
    m_commands.emplace_back(stage, std::move(commands));
}

void Camera::RemoveCommands(CameraStage stage, const CommandList& commands) {
    std::erase_if(m_commands,
                  [&](const auto& entry) { return entry.first == stage && entry.second.get() == &commands; });
}

Rect Camera::PixelRect() const {
    const Vector2 size = target ? target->Size() : Screen::Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
    if (m_aspect > 0.0f) {
        return m_aspect;
    }
    const Rect rect = PixelRect();
    return rect.width > 0.0f && rect.height > 0.0f ? rect.width / rect.height : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    return ViewFrom(GetTransform()->Position(), GetTransform()->Rotation());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (m_projection) {
        return *m_projection;
    }
    const float top = orthographic ? orthographicSize : nearPlane * std::tan(fieldOfView * 0.5f * kDegreesToRadians);
    const float right = top * Aspect();
    return orthographic ? glm::orthoRH_NO(-right, right, -top, top, nearPlane, farPlane)
                        : glm::frustumRH_NO(-right, right, -top, top, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 seen = MapPoint(ViewMatrix(), world);
    return {Vector2(ProjectPoint(ProjectionMatrix(), seen)) * 0.5f + 0.5f, -seen.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    return MapPoint(glm::inverse(ViewMatrix()), Unproject(ProjectionMatrix(), point, point.z));
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 point = WorldToViewport(world);
    const Rect rect = PixelRect();
    return {rect.Min() + Vector2(point) * rect.Size(), point.z};
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    const Rect rect = PixelRect();
    return ViewportToWorld({(Vector2(point) - rect.Min()) / rect.Size(), point.z});
}

Ray Camera::ScreenRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(ScreenToWorld({point, farPlane}) - origin)};
}

}  // namespace Engine
