/*
 * Turns the scene into one camera's picture and converts points between world, viewport and
 * screen. A render raises the pre-render event, culls the renderers, gathers their draws into a
 * sorted queue and paints it, straight into the target or by way of pooled textures when the
 * picture is scaled or image effects run. A shared stack of rendering cameras tells which one is
 * current and stops a camera from rendering inside itself. Callbacks run between these steps and
 * may destroy objects, so handles are tested again after them.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <set>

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
    // Clip coordinates are dot products with the matrix's rows, and glm stores columns, hence the
    // transpose. Inside means -w <= x <= w, so each face is the w row plus or minus an axis row.
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vector4 face : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const Vector3 normal(face);
            // Tests the corner that lies farthest inwards: if even that is outside, the whole box
            // is. With normal (1, 0, 0), face.w 5, a centre at x -7 and extents of 1, the sum is
            // -7 + 1 + 5 = -1 and the box is dropped; with extents of 3 it is 1 and the box stays.
            if (glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), bounds.extents) + face.w < 0.0f) {
                return false;
            }
        }
    }
    return true;
}

/// A texture of the pool for the length of one render.
class Pooled {
public:
    Pooled() = default;
    explicit Pooled(Handle<RenderTexture> texture) : m_texture(texture) {}
    Pooled(const Pooled&) = delete;
    Pooled& operator=(const Pooled&) = delete;
    ~Pooled() { TexturePool::Return(m_texture); }

    [[nodiscard]] Handle<RenderTexture> Get() const { return m_texture; }

private:
    Handle<RenderTexture> m_texture;
};

PropertyId ClipPlanesId() {
    static const PropertyId id("uClipPlanes");
    return id;
}

/// One render's depth textures, globals until the render ends, when those globals get their earlier values back.
class DepthTextures {
public:
    DepthTextures(const Camera& camera, const RenderQueue& queue, glm::ivec2 size, const PropertySet& values) {
        if (camera.depthTexture) {
            Draw(CameraDepthTextureId(), "Hidden/torvik/CameraDepth", PixelFormat::RedFloat, kWhite, queue, size,
                 values);
        }
        if (camera.depthNormalsTexture) {
            Draw(CameraDepthNormalsTextureId(), "Hidden/torvik/CameraDepthNormals", PixelFormat::RgbaHalf,
                 {0.0f, 0.0f, 1.0f, 1.0f}, queue, size, values);
        }
    }
    DepthTextures(const DepthTextures&) = delete;
    DepthTextures& operator=(const DepthTextures&) = delete;
    ~DepthTextures() {
        for (const Drawn& drawn : m_drawn) {
            ShaderGlobals::Instance().SetTexture(drawn.id, drawn.before);
            TexturePool::Return(drawn.texture);
        }
    }

private:
    struct Drawn {
        PropertyId id;
        Handle<RenderTexture> texture;
        Handle<Texture> before;
    };

    void Draw(PropertyId id, std::string_view shaderName, PixelFormat format, Color empty, const RenderQueue& queue,
              glm::ivec2 size, const PropertySet& values) {
        if (!RenderTexture::SupportsFormat(format)) {
            // Once for each opening of the device, so that a restarted game says so again.
            static std::pair<unsigned, std::set<int>> told;
            if (told.first != Device::Generation()) {
                told = {Device::Generation(), {}};
            }
            if (told.second.insert(id.Number()).second) {
                Base::LogError("this device cannot draw \"{}\": it has no float render targets of the kind", id.Name());
            }
            return;
        }
        const Handle<RenderTexture> texture = TexturePool::Borrow(size.x, size.y, 24, format);
        texture->filter = TextureFilter::Point;
        // Remembers the global before it is replaced. Renders can nest, and the outer camera's
        // texture has to be back in place when an inner render ends.
        m_drawn.push_back({id, texture, ShaderGlobals::Instance().GetTexture(id)});
        Painter painter(texture);
        painter.Values() = values;
        painter.SetTarget(texture);
        // The matrices come out of the values, so Paint has to call SetView on its painter before
        // it makes the depth textures.
        painter.SetView(values.GetMatrix("uView"), values.GetMatrix("uProjection"));
        painter.SetReplacement(Shader::Find(shaderName));
        painter.Clear(empty);
        queue.DrawOpaque(painter);
        // Set only once the drawing is over, so that no draw above samples through this global the
        // texture it is drawing into.
        ShaderGlobals::Instance().SetTexture(id, texture);
    }

    std::vector<Drawn> m_drawn;
};

/// The point in view space that lies `ahead` of the camera and shows at `point` of the viewport.
Vector3 Unproject(const Matrix4& projection, Vector2 point, float ahead) {
    // Finds two points on the line of sight through the viewport point, at clip depths -1 and 0.9,
    // and slides along it until z is -ahead. With front.z -1, back.z -5 and ahead 3 the share is
    // (-3 + 1) / (-5 + 1) = 0.5; a share above 1 lies beyond the second point.
    const Matrix4 inverse = glm::inverse(projection);
    const Vector3 front = ProjectPoint(inverse, {point * 2.0f - 1.0f, -1.0f});
    const Vector3 back = ProjectPoint(inverse, {point * 2.0f - 1.0f, 0.9f});
    return LerpUnclamped(front, back, (-ahead - front.z) / (back.z - front.z));
}

}  // namespace

PropertyId CameraDepthTextureId() {
    static const PropertyId id("_CameraDepthTexture");
    return id;
}

PropertyId CameraDepthNormalsTextureId() {
    static const PropertyId id("_CameraDepthNormalsTexture");
    return id;
}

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
        // weak_order gives even NaN a fixed place, where a plain < would break the rules of the
        // sort. Cameras of equal depth keep their order in the roster.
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
    // Culling waits for the pre-render event, so what its listeners change in the camera or the
    // scene counts in this very render.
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
        return renderer->IsDrawnByCanvas() || !SeesLayer(renderer->Owner()->Layer()) ||
               !MayBeSeen(viewProjection, renderer->GetBounds());
    });
    DetailGroup::Filter(*this, renderers);
    return renderers;
}

RenderQueue Camera::Collect(const std::vector<Handle<Renderer>>& renderers) {
    RenderQueue queue(ViewMatrix());
    for (const Handle<Renderer> renderer : renderers) {
        // Tested again, since onWillRender may have destroyed or stopped a renderer after the
        // culling. Guarded keeps one that throws from ending the whole render.
        if (renderer && renderer->IsRunning()) {
            Base::Guarded([&] { renderer->Collect(*this, queue); });
        }
    }
    Base::RaiseGuarded(OnCollect(), *this, queue);
    // Sorts after the event, so that what its listeners add takes its place among the renderers'
    // draws.
    queue.Sort();
    return queue;
}

void Camera::Paint(const RenderQueue& queue, Handle<Shader> replacement) const {
    const Rect rect = PixelRect();
    const std::vector<Handle<Component>> effects = ImageEffects();
    const Vector2 scale = ScalableBuffers::Scale();
    const bool scaled = allowDynamicResolution && !target && scale != Vector2(1.0f);
    const auto side = [](float pixels, float share) {
        // Rounds up and never gives 0: 333 pixels at 0.5 are 166.5 and become 167, and an empty
        // viewport becomes 1.
        return std::max(1, static_cast<int>(std::ceil(pixels * share)));
    };
    const glm::ivec2 size = scaled ? glm::ivec2(side(rect.width, scale.x), side(rect.height, scale.y))
                                   : glm::ivec2(side(rect.width, 1.0f), side(rect.height, 1.0f));
    // Effects read the picture, which cannot be read while it is drawn into: it goes into a texture of its own.
    const Pooled picture(scaled || !effects.empty() ? TexturePool::Borrow(size.x, size.y, 24) : nullptr);
    const Handle<RenderTexture> shown = target ? target : Handle<RenderTexture>(&Screen::Target());
    // A Color clear would cover what is copied here, so only the other modes need it. The size
    // tests keep the division below from dividing by 0.
    if (picture.Get() && clearMode != ClearMode::Color && rect.width > 0.0f && rect.height > 0.0f) {
        // What the camera draws over is there to be seen: its own part of the target, stretched over the picture. The
        // picture's depth buffer came from the pool with another render's content.
        Painter under(picture.Get());
        const Vector2 stretch = Vector2(size) / rect.Size();
        // Places the whole target so that the camera's part of it exactly fills the picture. For
        // the right half of a 200 x 100 screen at half scale, the picture is 50 x 50 and the
        // stretch 0.5, so the viewport is (-50, 0, 100, 50) and the left half falls outside.
        under.SetViewport(
            {-rect.x * stretch.x, -rect.y * stretch.y, shown->Size().x * stretch.x, shown->Size().y * stretch.y});
        under.Blit(shown);
        // With ClearMode::Nothing, PaintInto clears nothing, so this is the only clear that the
        // depth gets.
        Painter(picture.Get()).Clear(std::nullopt);
    }
    Painter painter(picture.Get() ? picture.Get() : target);
    // A picture of its own is already just as large as the camera's part, so the viewport is set
    // only for direct drawing, and depthTarget counts only there too.
    if (!picture.Get()) {
        if (depthTarget) {
            const Handle<RenderTexture> colors[] = {target};
            painter.SetTargets(colors, depthTarget);
        }
        painter.SetViewport(rect);
    }
    painter.SetView(ViewMatrix(), ProjectionMatrix());
    painter.SetReplacement(replacement);
    DescribeLighting(*this, painter.Values());
    // The last number marks an orthographic view. A matrix set by hand makes it 0, since the
    // orthographic field then says nothing about the projection.
    painter.Values().SetVector(ClipPlanesId(),
                               {nearPlane, farPlane, 1.0f / farPlane, orthographic && !m_projection ? 1.0f : 0.0f});
    // Lives to the end of the function, so the image effects and the AfterEverything lists can
    // sample the depth textures too.
    const DepthTextures depthTextures(*this, queue, size, painter.Values());
    PaintInto(painter, queue);
    // The effects end in the target itself only where they may cover all of it.
    const bool whole = rect == Rect{0.0f, 0.0f, shown->Size().x, shown->Size().y};
    // A second texture, as the effects read from the first. Without it they end in the target and
    // `finished` becomes null, so nothing is left to copy.
    const Pooled last(!effects.empty() && (scaled || !whole) ? TexturePool::Borrow(size.x, size.y, 24) : nullptr);
    // What is left to copy into the camera's part of its target once it is finished.
    Handle<RenderTexture> finished = picture.Get();
    Painter finishing = painter;
    if (!effects.empty()) {
        ApplyEffects(effects, picture.Get(), last.Get() ? last.Get() : target);
        finished = last.Get();
        finishing.SetTarget(last.Get() ? last.Get() : target);
    }
    // If a copy follows, what these lists draw goes through it too, scaled and placed with the
    // picture.
    Play(CameraStage::AfterEverything, finishing);
    if (finished) {
        Painter out(target);
        out.SetViewport(rect);
        out.Blit(finished);
    }
}

void Camera::PaintInto(Painter& painter, const RenderQueue& queue) const {
    if (clearMode != ClearMode::Nothing) {
        painter.Clear(clearMode == ClearMode::Color ? std::optional(backgroundColor) : std::nullopt);
    }
    Play(CameraStage::AfterDepthTexture, painter);
    if (clearStencilAfterLighting) {
        painter.ClearStencil();
    }
    Play(CameraStage::BeforeOpaque, painter);
    queue.DrawOpaque(painter);
    Play(CameraStage::AfterOpaque, painter);
    Play(CameraStage::AfterSkybox, painter);
    Play(CameraStage::BeforeOpaqueEffects, painter);
    queue.DrawTransparent(painter);
    Play(CameraStage::AfterTransparent, painter);
}

std::vector<Handle<Component>> Camera::ImageEffects() const {
    std::vector<Handle<Component>> effects;
    for (Component* component : Owner()->Components()) {
        if (component->IsRunning() && dynamic_cast<ImageEffect*>(component)) {
            effects.emplace_back(component);
        }
    }
    return effects;
}

// Each step reads `from` and draws into `to`: three effects lead from the picture through two
// borrowed textures to `last`. There has to be at least one effect, or nothing reaches `last`.
void Camera::ApplyEffects(const std::vector<Handle<Component>>& effects, Handle<RenderTexture> picture,
                          Handle<RenderTexture> last) const {
    Handle<RenderTexture> from = picture;
    for (std::size_t index = 0; index < effects.size(); ++index) {
        const bool isLast = index + 1 == effects.size();
        const Handle<RenderTexture> to =
            isLast ? last : TexturePool::Borrow(picture->Width(), picture->Height(), picture->DepthBits());
        const Handle<Component> component = effects[index];
        // An earlier one may have stopped it; the picture then goes on as it is.
        auto* effect = component && component->IsRunning() ? dynamic_cast<ImageEffect*>(component.Get()) : nullptr;
        // An effect that throws may leave its destination half drawn; the copy covers that, so the
        // next effect has a full source.
        if (!effect || !Base::Guarded([&] { effect->OnRenderImage(from, to); })) {
            Painter(to).Blit(from);
        }
        // The picture belongs to Paint, which gives it back itself; the textures between were
        // borrowed here and are done with once read.
        if (from != picture) {
            TexturePool::Return(from);
        }
        from = to;
    }
}

// Copies field by field, so a new setting needs its own line here. The pre-render and post-render
// events are left as they are.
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
    depthTarget = other.depthTarget;
    depthTexture = other.depthTexture;
    depthNormalsTexture = other.depthNormalsTexture;
    clearStencilAfterLighting = other.clearStencilAfterLighting;
    allowDynamicResolution = other.allowDynamicResolution;
    m_aspect = other.m_aspect;
    m_projection = other.m_projection;
}

Matrix4 Camera::GpuProjectionMatrix(const Matrix4& projection, bool /*intoTexture*/) {
    return projection;
}

void Camera::SetTargetBuffers(Handle<RenderTexture> color, Handle<RenderTexture> depth) {
    // Compared before anything is assigned, so a throw leaves the camera as it was.
    const Vector2 colorSize = color ? color->Size() : Screen::Size();
    const Vector2 depthSize = depth ? depth->Size() : Screen::Size();
    if (colorSize != depthSize) {
        throw std::invalid_argument(fmt::format("a colour buffer of {} x {} cannot draw with a depth buffer of {} x {}",
                                                colorSize.x, colorSize.y, depthSize.x, depthSize.y));
    }
    target = color;
    // A null depthTarget means the target's own depth, so the same texture for both is stored as
    // null. The screen's depth under a colour texture has to be named outright.
    depthTarget = depth == color ? nullptr : (depth ? depth : Handle<RenderTexture>(&Screen::Target()));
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
    // Compares addresses, not contents. A list added twice at this stage loses both entries; at
    // other stages it stays.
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
    // A matrix set by hand is used as it is: lens fields, planes and aspect then have no say.
    if (m_projection) {
        return *m_projection;
    }
    // Half the height of the view at the near plane. At 60 degrees and a near plane of 0.3 that is
    // 0.3 * tan(30 degrees) = 0.173, and an aspect of 2 makes half the width 0.346.
    const float top = orthographic ? orthographicSize : nearPlane * std::tan(fieldOfView * 0.5f * kDegreesToRadians);
    const float right = top * Aspect();
    return orthographic ? glm::orthoRH_NO(-right, right, -top, top, nearPlane, farPlane)
                        : glm::frustumRH_NO(-right, right, -top, top, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 seen = MapPoint(ViewMatrix(), world);
    // Maps x and y from -1..1 to 0..1. The camera looks down -Z, so a view-space z of -4 is 4
    // ahead, and a point behind the camera gets a negative distance.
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
    // Takes the direction from two points under the same pixel, which gives rays that fan out in
    // perspective and run parallel in an orthographic view.
    const Vector3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(ScreenToWorld({point, farPlane}) - origin)};
}

}  // namespace Engine
