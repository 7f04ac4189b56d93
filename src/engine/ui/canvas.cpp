/*
 * Turns the objects under canvases into lists of draws. In the canvas phase `PrepareAll` places
 * the canvases, runs listeners and layouts, gathers again if the hierarchy is stale, and lets
 * `Merge` rebuild the canvases that changed. `Gather` walks down from a root and fills `m_entries`
 * of whichever canvas draws an object, in drawing order. `DrawOverlays` and `Enqueue` then hand
 * the finished `m_commands` to the screen or to cameras. One shared flag tells that the hierarchy
 * changed; a canvas's own `m_stale` tells that its mesh must be rebuilt.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "base/log.h"
#include "engine/graphics/frame_rendering.h"
#include "engine/graphics/roster.h"
#include "engine/graphics/screen.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/widgets/control.h"

namespace Engine::Ui {
namespace {

/// How far in front of the screen a pointer's ray starts, so that it also meets what has been tilted out of it.
constexpr float kOverlayDepth = 10'000.0f;

// One flag for all canvases, so a change under one gathers them all again. It starts set, for the
// first gathering.
bool& HierarchyIsStale() {
    static bool stale = true;
    return stale;
}

}  // namespace

// For a screen of 1920 by 1200 and a reference of 960 by 400 the ratios are 2 and 3: `Inside` and
// `Width` give 2, `Cover` and the remaining fit 3.
float CanvasScale(Vector2 screen, Vector2 reference, CanvasFit fit) {
    // Written as a negation so that NaN also ends here, as zero and negative sizes do, before the
    // division.
    if (!(reference.x > 0.0f && reference.y > 0.0f)) {
        return 1.0f;
    }
    const Vector2 ratio = screen / reference;
    switch (fit) {
        case CanvasFit::Inside:
            return std::min(ratio.x, ratio.y);
        case CanvasFit::Cover:
            return std::max(ratio.x, ratio.y);
        default:
            return fit == CanvasFit::Width ? ratio.x : ratio.y;
    }
}

// Walks up twice: first to the nearest running canvas that owns its order, or else the topmost
// running one, then again to count the masks up to and including that object. It starts at the
// parent, so a mask beside `transform` itself does not count, and without a canvas the depth is 0.
int MaskDepthAbove(const Transform& transform) {
    // The canvas that draws it apart, and where the count stops.
    const Transform* stop = nullptr;
    for (Handle<Transform> at = transform.Parent(); at; at = at->Parent()) {
        if (const auto canvas = at->Owner()->GetComponent<Canvas>(); canvas && canvas->IsRunning()) {
            stop = at.Get();
            if (canvas->OwnsOrder()) {
                break;
            }
        }
    }
    int depth = 0;
    for (Handle<Transform> at = transform.Parent(); at && stop; at = at->Parent()) {
        const auto mask = at->Owner()->GetComponent<Mask>();
        const auto graphic = at->Owner()->GetComponent<Graphic>();
        // A mask counts only with a running graphic, since `Gather` needs one to open it.
        depth += mask && mask->IsRunning() && graphic && graphic->IsRunning() ? 1 : 0;
        if (at.Get() == stop) {
            break;
        }
    }
    return depth;
}

void MarkHierarchyStale() {
    HierarchyIsStale() = true;
}

std::vector<Handle<Canvas>> Canvas::All() {
    // Must come first: the entries tested below are only up to date after it.
    GatherAll();
    std::vector<Handle<Canvas>> all = Roster<Canvas>::All();
    std::erase_if(all, [](Handle<Canvas> canvas) { return canvas->m_entries.empty(); });
    std::ranges::stable_sort(all, {}, [](Handle<Canvas> canvas) {
        const Handle<Camera> viewer = canvas->Viewer();
        const float distance =
            viewer ? glm::distance(viewer->GetTransform()->Position(), canvas->GetTransform()->Position()) : 0.0f;
        // Sorts from back to front: overlays last, then by camera depth and sorting order, then
        // the farthest first. Distances of 10 and 4 compare as -10 and -4, so the one at 10 is
        // drawn first. Ties keep the roster's order.
        return std::tuple(canvas->IsOverlay(), viewer ? viewer->depth : 0.0f, canvas->sortingOrder, -distance);
    });
    return all;
}

Base::Event<>& Canvas::OnWillPrepare() {
    static auto& event = *new Base::Event<>;
    return event;
}

void Canvas::PrepareAll() {
    // The order matters: layouts need the sizes that placing sets, listeners may still change what
    // is laid out, and `All` gathers only once both are done.
    PlaceAll();
    Base::RaiseGuarded(OnWillPrepare());
    RebuildLayouts();
    const std::vector<Handle<Canvas>> all = All();
    GlyphAtlas::Instance().Use([&] {
        for (const Handle<Canvas> canvas : all) {
            Base::Guarded([&] { canvas->Merge(); });
        }
    });
}

void Canvas::SetOwnsOrder(bool owns) {
    m_ownsOrder = owns;
    MarkHierarchyStale();
}

Handle<Canvas> Canvas::Root() const {
    // The last one found is the topmost. `Place` and `GatherAll` count on getting the canvas
    // itself when none lies above it.
    return Owner()->GetComponents<Canvas>(SceneObject::Search::AllParents).back();
}

bool Canvas::IsOverlay() const {
    const Canvas& root = *Root();
    // A canvas meant for a camera but without one is drawn over the screen instead.
    return root.m_space == CanvasSpace::Screen || (root.m_space == CanvasSpace::Camera && !root.m_camera);
}

Handle<Camera> Canvas::Viewer() const {
    if (IsOverlay()) {
        return nullptr;
    }
    const Handle<Camera> camera = Root()->m_camera;
    return camera ? camera : Camera::Main();
}

std::optional<Ray> Canvas::RayThrough(Vector2 screenPoint) const {
    if (IsOverlay()) {
        // An overlay's world units are screen pixels, so the point itself is where the ray starts.
        return Ray{{screenPoint, -kOverlayDepth}, kForward};
    }
    const Handle<Camera> viewer = Viewer();
    // A camera that draws into a target is not on the screen, so no point of the screen leads
    // through it.
    const bool seen = viewer && viewer->IsRunning() && !viewer->target && viewer->PixelRect().Contains(screenPoint);
    return seen ? std::optional(viewer->ScreenRay(screenPoint)) : std::nullopt;
}

Vector2 Canvas::ToScreen(Vector3 world) const {
    const Handle<Camera> viewer = Viewer();
    return viewer ? viewer->WorldToScreen(world) : world;
}

void Canvas::Install() {
    OnPhase(Phase::Canvases) += &PrepareAll;
    Screen::OnResized() += &PlaceAll;
    OnOverlay() += &DrawOverlays;
    Camera::OnCollect() += &Enqueue;
    ListenToInput();
}

void Canvas::OnEnable() {
    // Subscribes once, when the first canvas is enabled.
    [[maybe_unused]] static const bool installed = (Install(), true);
    Owner()->GetOrAddComponent<RectTransform>();
    Roster<Canvas>::Join(*this);
    MarkHierarchyStale();
    Place();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
    // Takes back the marks left on graphics and renderers. The handles are tested because their
    // objects may already be gone.
    for (const Entry& entry : std::exchange(m_entries, {})) {
        if (entry.graphic) {
            entry.graphic->m_canvas = nullptr;
        }
        if (entry.renderer) {
            entry.renderer->m_drawnByCanvas = false;
        }
    }
    MarkHierarchyStale();
}

void Canvas::OnDestroy() {
    Destroy(m_mesh);
}

void Canvas::PlaceAll() {
    for (const Handle<Canvas> canvas : Roster<Canvas>::All()) {
        if (canvas) {
            Base::Guarded([&] { canvas->Place(); });
        }
    }
}

void Canvas::Place() {
    // Only a root is fitted to the screen; canvases nested in it follow its transform.
    if (!IsRunning() || Root() != this) {
        return;
    }
    Transform& transform = *GetTransform();
    if (m_space == CanvasSpace::World) {
        // Kept above zero because `Merge` divides by it. The transform of a world canvas is left
        // as it is.
        m_scale = std::max(worldDensity, 0.01f);
        return;
    }
    const Handle<Camera> viewer = Viewer();
    // At least one pixel each way, so that an empty screen leads neither to a division by zero nor
    // to a zero scale.
    const Vector2 screen = glm::max(viewer ? viewer->PixelRect().Size() : Screen::Size(), 1.0f);
    m_scale = CanvasScale(screen, m_referenceSize, m_fit);

    float pixel = 1.0f;
    if (viewer) {
        const Vector3 centre = viewer->ViewportToWorld({0.5f, 0.5f, m_distance});
        // The size of a pixel in world units at that distance. If the view reaches 5 units from
        // its centre to its top, it is 10 high, and 1000 pixels make each 0.01.
        pixel = glm::distance(centre, viewer->ViewportToWorld({0.5f, 1.0f, m_distance})) * 2.0f / screen.y;
        transform.SetPosition(centre);
    } else {
        // Centred here, the canvas covers the world from the origin to the screen's size, one unit
        // a pixel, which is why `Merge` needs no conversion for overlays.
        transform.SetPosition({screen / 2.0f, 0.0f});
    }
    transform.SetRotation(viewer ? viewer->GetTransform()->Rotation() : kIdentityRotation);
    const Vector3 outerScale = transform.Parent() ? transform.Parent()->WorldScale() : Vector3(1.0f);
    // Cancels the parent's scale: under a parent at 2, a wanted 0.5 becomes a local 0.25. The
    // lower bound prevents division by zero.
    transform.SetLocalScale(pixel * m_scale / glm::max(glm::abs(outerScale), 1e-6f));

    const Handle<RectTransform> rect = Owner()->GetOrAddComponent<RectTransform>();
    rect->SetPivot(Vector2(0.5f));
    // In canvas units: 1920 by 1080 pixels at a scale of 1.5 are 1280 by 720.
    rect->SetSize(screen / m_scale);
}

void Canvas::GatherAll() {
    // Cleared before the walk and not after it, since `Gather` may set it again for the next time.
    if (!std::exchange(HierarchyIsStale(), false)) {
        return;
    }
    const std::vector<Handle<Canvas>> all = Roster<Canvas>::All();
    // All marks are removed before any canvas gathers, because a graphic may pass from one canvas
    // to another, and clearing later would wipe its new mark.
    for (const Handle<Canvas> canvas : all) {
        canvas->m_previousEntries.swap(canvas->m_entries);
        canvas->m_entries.clear();
        for (const Entry& entry : canvas->m_previousEntries) {
            if (entry.graphic) {
                entry.graphic->m_canvas = nullptr;
            }
            if (entry.renderer) {
                entry.renderer->m_drawnByCanvas = false;
            }
        }
    }
    for (const Handle<Canvas> canvas : all) {
        if (canvas->Root() == canvas) {
            canvas->Gather(*canvas->GetTransform(), {});
        }
    }
    for (const Handle<Canvas> canvas : all) {
        // A canvas whose entries came out the same keeps its mesh, unless something else has
        // marked it.
        canvas->m_stale |= canvas->m_entries != canvas->m_previousEntries;
    }
}

// `inherited` is a copy, so what this object changes in it reaches its children but not its
// siblings. Alphas multiply: a group at 0.5 inside another at 0.5 gives 0.25.
void Canvas::Gather(const Transform& transform, Entry inherited) {
    const SceneObject& object = *transform.Owner();
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    Canvas* drawer = this;
    bool reportsChildren = false;
    bool drawsRenderer = false;
    const Mask* mask = nullptr;
    // Settles what holds for the whole object before any entry is made, as a group or mask may
    // stand after the graphic among the components.
    for (Component* component : object.Components().subspan(1)) {
        if (const auto* found = dynamic_cast<Mask*>(component); found && found->IsRunning()) {
            mask = found;
        } else if (const auto* inCanvas = dynamic_cast<RendererInCanvas*>(component)) {
            drawsRenderer |= inCanvas->IsRunning();
        } else if (dynamic_cast<RectTransform*>(component)) {
            reportsChildren = true;
        } else if (const auto* group = dynamic_cast<Group*>(component); group && group->IsRunning()) {
            inherited.alpha *= group->Alpha();
            inherited.catchesPointer &= group->CatchesPointer();
        } else if (const auto* caster = dynamic_cast<RayCaster*>(component)) {
            inherited.catchesPointer &= caster->IsRunning();
        } else if (auto* canvas = dynamic_cast<Canvas*>(component)) {
            if (!canvas->IsRunning()) {
                // A canvas that is not running hides everything below it too.
                return;
            }
            if (canvas->m_ownsOrder) {
                // Its draws come after the masks above have closed again, so they cannot clip it.
                drawer = canvas;
                inherited.masks = 0;
            }
        }
    }
    if (const Handle<Renderer> renderer = drawsRenderer ? object.GetComponent<Renderer>() : nullptr) {
        // Whether it runs is asked when it is drawn, since nothing here hears it switch.
        renderer->m_drawnByCanvas = true;
        drawer->m_entries.push_back({nullptr, renderer, inherited.alpha, false, inherited.masks});
    }
    std::optional<Entry> closing;
    for (Component* component : object.Components().subspan(1)) {
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->IsRunning()) {
            graphic->m_canvas = drawer;
            graphic->m_maskDepth = inherited.masks;
            Entry entry{graphic, nullptr, inherited.alpha, inherited.catchesPointer, inherited.masks};
            // The first running graphic serves as the mask's shape. Without one nothing opens, and
            // the children stay at the same depth.
            if (mask && !closing) {
                entry.step = MaskStep::Open;
                closing = Entry{graphic, nullptr, inherited.alpha, false, inherited.masks + 1, MaskStep::Close};
            }
            drawer->m_entries.push_back(entry);
            // Passes on a change in the graphic itself, which comparing the entries would not
            // show.
            drawer->m_stale |= graphic->m_stale;
        }
    }
    if (!reportsChildren && transform.ChildCount() > 1) {
        // Nobody would tell us if these changed places, so look again next time.
        MarkHierarchyStale();
    }
    Entry below = inherited;
    below.masks += closing ? 1 : 0;
    for (const Transform* child : transform.Children()) {
        drawer->Gather(*child, below);
    }
    // Added after the children, so that the opening and closing enclose them and nested masks
    // close from the inside out.
    if (closing) {
        drawer->m_entries.push_back(*closing);
    }
}

void Canvas::Merge() {
    const Canvas& root = *Root();
    Matrix4 toPixels(1.0f);
    Matrix4 toWorld(1.0f);
    if (!IsOverlay()) {
        // Geometry is merged in pixels counted from the canvas's lower corner, and `toWorld`
        // undoes that when drawing. With a corner at x -640 and a scale of 1.5, local 0 becomes
        // 960, and 960 / 1.5 - 640 is 0 again.
        const Vector2 corner = root.Owner()->GetOrAddComponent<RectTransform>()->LocalRect().Min();
        toPixels = Compose({-corner * root.m_scale, 0.0f}, kIdentityRotation, Vector3(root.m_scale)) *
                   root.GetTransform()->WorldToLocal();
        toWorld = root.GetTransform()->LocalToWorld() *
                  Compose({corner, 0.0f}, kIdentityRotation, Vector3(1.0f / root.m_scale));
    }
    const unsigned generation = GlyphAtlas::Instance().Generation();
    const bool glyphsMoved = std::exchange(m_atlasGeneration, generation) != generation;
    const bool moved = std::exchange(m_toPixels, toPixels) != toPixels;
    // The other two exchanges have already run, so one rebuild takes note of all three reasons and
    // is not repeated for another in the next frame.
    if (!std::exchange(m_stale, false) && !glyphsMoved && !moved) {
        return;
    }

    m_batcher.Clear();
    for (const Entry& entry : m_entries) {
        if (entry.renderer) {
            // A renderer is not faded by its groups, only left out once they are fully
            // transparent.
            if (entry.alpha > 0.0f) {
                m_batcher.AddRenderer(entry.renderer, entry.masks);
            }
            continue;
        }
        Graphic& graphic = *entry.graphic;
        const Paint paint = graphic.GetPaint();
        Matrix4 placement = toPixels * graphic.GetTransform()->LocalToWorld();
        // Pixels to a local unit, along the axis that is stretched more, for the graphic to build
        // its mesh at.
        const float density = std::max(glm::length(Vector3(placement[0])), glm::length(Vector3(placement[1])));
        // A mask's opening and closing have the same alpha and transform, so both are dropped
        // together; its children inherit the zero alpha and are dropped as well.
        if (entry.alpha <= 0.0f || density <= 1e-4f || !std::isfinite(density)) {
            continue;
        }
        if (graphic.FitsPixels()) {
            // Moves the origin to the nearest whole pixel: 10.6 becomes 11, the floor of 11.1.
            // Depth is kept.
            placement[3] = Vector4(glm::floor(Vector2(placement[3]) + 0.5f), placement[3].z, 1.0f);
        }
        const Color tint = graphic.m_tint * Color{1.0f, 1.0f, 1.0f, entry.alpha};
        const Handle<Mask> mask = entry.step == MaskStep::Open ? graphic.Owner()->GetComponent<Mask>() : nullptr;
        m_batcher.Add(graphic.MeshAt(density), placement,
                      {paint, graphic.MainTexture(), graphic.MaterialToDraw(), tint, entry.masks, entry.step,
                       mask && !mask->ShowMaskGraphic()});
    }
    if (!m_mesh) {
        m_mesh = Create<Mesh>();
    }
    m_batcher.Finish(*m_mesh, toWorld, m_commands, IsOverlay());
}

void Canvas::DrawOverlays() {
    for (const Handle<Canvas> canvas : All()) {
        if (canvas->IsOverlay()) {
            DrawOverlay(canvas->m_commands);
        }
    }
}

void Canvas::Enqueue(Camera& camera, RenderQueue& queue) {
    for (const Handle<Canvas> canvas : All()) {
        // Any camera may see a world canvas, but only its own viewer sees a camera's. An overlay
        // has no viewer, so it is left out here.
        const bool mayDraw = canvas->Root()->m_space == CanvasSpace::World || canvas->Viewer() == &camera;
        if (mayDraw && camera.SeesLayer(canvas->Owner()->Layer())) {
            queue.Add({kTransparentQueue, canvas->sortingOrder, canvas->GetTransform()->Position()},
                      canvas->m_commands);
        }
    }
}

void Mask::SetShowMaskGraphic(bool show) {
    m_showMaskGraphic = show;
    if (const Handle<Graphic> graphic = Owner()->GetComponent<Graphic>()) {
        // Entries do not hold this setting, so gathering again would find no difference; the stale
        // graphic makes `Merge` read it.
        graphic->MarkStale();
    }
}

void Group::SetAlpha(float alpha) {
    m_alpha = Clamp01(alpha);
    // Alpha is part of the entries, so the next gathering finds which canvases it changed. Setting
    // the same value again rebuilds no mesh.
    MarkHierarchyStale();
}

void Group::SetCatchesPointer(bool catches) {
    m_catchesPointer = catches;
    MarkHierarchyStale();
}

void Group::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (IsRunning()) {
        Changed();
    }
}

void Group::Changed() {
    MarkHierarchyStale();
    // Whether a group is interactable is not in the entries, so the controls below it are told
    // directly.
    for (const Handle<Control> control : Owner()->GetComponents<Control>(SceneObject::Search::ActiveChildren)) {
        control->ShowState();
    }
}

}  // namespace Engine::Ui
