/*
 * Takes one picture of the screen, blurs it and shows it as the graphic's texture. OnEnable clears
 * any earlier picture and calls Initialize, which borrows a texture, records the commands and
 * starts a task. At the end of the frame that task calls ExecuteCommandBuffer, which runs the list
 * and sets the texture. The command list doubles as the sign of being initialised, so after a
 * Cleanup a late call from the task does nothing.
 */
#include "rendering/snapshot/ui_snapshot_blur.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>

#include "base/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_pool.h"
#include "engine/loop/task.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Torvik::Graphics::UI {

using namespace Engine;

namespace {

struct BlurIds {
    PropertyId screenCopy = "_ScreenCopyTexture";
    PropertyId blurred = "_Grab_Temp1";
    PropertyId blurred2 = "_Grab_Temp2";
    PropertyId offsets = "offsets";
};

const BlurIds& Ids() {
    static const BlurIds ids;
    return ids;
}

/// The end of the frame in which the graphic was enabled, when the screen is finished.
Task ExecuteAtEndOfFrame(Handle<UISnapshotBlur> blur) {
    co_await EndOfFrame{};
    // The graphic may have been destroyed during the wait.
    if (blur) {
        blur->ExecuteCommandBuffer();
    }
}

}  // namespace

int ClosestPowerOfTwo(int value) {
    // Also keeps negative values away from the unsigned cast below.
    if (value <= 1) {
        return 1;
    }
    const auto lower = static_cast<int>(std::bit_floor(static_cast<unsigned>(value)));
    // Doubling 2^30 would overflow an int, so it is the largest result.
    if (lower == value || lower >= (1 << 30)) {
        return lower;
    }
    const int upper = lower * 2;
    // 1500 lies 476 above 1024 and 548 below 2048, so it gives 1024; 1536 is a tie and gives 2048.
    return value - lower < upper - value ? lower : upper;
}

// Rounds the longer side and derives the shorter one from the aspect ratio. A 2000 by 1000 screen
// at rate 2 gives 1000, rounded to 1024, and so 1024 by 512. Rates below 1 count as 1. Initialize
// does not use this; it divides both sides plainly.
std::tuple<int, int> UISnapshotBlur::GetDownsamplingSize(int rate) {
    const Vector2 screen = Screen::Size();
    const float safeRate = static_cast<float>(std::max(rate, 1));
    const float aspect = screen.x / screen.y;
    if (screen.x < screen.y) {
        const int h = ClosestPowerOfTwo(static_cast<int>(screen.y / safeRate));
        return {static_cast<int>(std::ceil(aspect * static_cast<float>(h))), h};
    }
    const int w = ClosestPowerOfTwo(static_cast<int>(screen.x / safeRate));
    return {w, static_cast<int>(std::ceil(static_cast<float>(w) / aspect))};
}

void UISnapshotBlur::Initialize() {
    if (Initialized()) {
        return;
    }
    // Comes before anything is created, so a missing shader leaves the graphic uninitialised. A
    // shader once found stays in the field, even through Cleanup.
    if (!m_BlurShader && !(m_BlurShader = Shader::Find(kShaderName))) {
        throw MissingShaderError(fmt::format("Failed to find shader:{}", kShaderName));
    }
    if (!m_BlurMaterial) {
        m_BlurMaterial = Create<Material>(m_BlurShader);
        m_BlurMaterial->SetName("UISnapshotBlur");
    }
    FitScreen();
    m_CommandBuffer = std::make_shared<CommandList>();
    m_CommandBuffer->name = "BlurScreen";
    const int rate = static_cast<int>(m_DesamplingRate);
    // 1920 by 1080 at x4 gives 480 by 270. The lower limit of 1 keeps a tiny screen from asking
    // for an empty texture.
    const int w = std::max(static_cast<int>(Screen::Size().x) / rate, 1);
    const int h = std::max(static_cast<int>(Screen::Size().y) / rate, 1);
    if (m_RTImage && (m_RTImage->Width() != w || m_RTImage->Height() != h)) {
        TexturePool::Return(std::exchange(m_RTImage, nullptr));
    }
    if (!m_RTImage) {
        m_RTImage = TexturePool::Borrow(w, h, 0, PixelFormat::Rgba8);
        m_RTImage->filter = TextureFilter::Bilinear;
        m_RTImage->wrap = TextureWrap::Clamp;
        Base::LogDebug("m_RTImage Create : W: {}H : {}", w, h);
    }
    // Needs the borrowed texture, as the last recorded blit writes into it.
    Record(w, h);
    const Handle<Ui::Canvas> canvas = GetCanvas();
    const Handle<EngineObject> runner = canvas ? Handle<EngineObject>(canvas->Root()) : Handle<EngineObject>(this);
    std::make_shared<TaskRun>(ExecuteAtEndOfFrame(this))->Start(runner);
}

// Records a chain: the screen into a full-size copy, the copy into a reduced image, then blur
// steps back and forth between two reduced images, and the result into m_RTImage. Nothing is drawn
// until the list is executed.
void UISnapshotBlur::Record(int w, int h) {
    using Target = RenderTargetId;
    CommandList& commands = *m_CommandBuffer;
    const BlurIds& ids = Ids();
    const Vector2 screen = Screen::Size();
    commands.GetTemporary(ids.screenCopy, static_cast<int>(screen.x), static_cast<int>(screen.y), 0,
                          TextureFilter::Bilinear, PixelFormat::Rgba8);
    commands.Blit(Target::Current(), Target::Temporary(ids.screenCopy));
    commands.GetTemporary(ids.blurred, w, h, 0, TextureFilter::Bilinear, PixelFormat::Rgba8);
    commands.Blit(Target::Temporary(ids.screenCopy), Target::Temporary(ids.blurred), m_BlurMaterial, 0);
    // Released right after its last use, so the full-size copy is not held during the blur steps.
    commands.ReleaseTemporary(ids.screenCopy);
    commands.GetTemporary(ids.blurred2, w, h, 0, TextureFilter::Bilinear, PixelFormat::Rgba8);
    // The offset is set between the blits, so each step sees its own: first along x, then along y.
    // At a width of 480 it is 0.0125.
    commands.SetGlobal(ids.offsets, Vector4(6.0f / static_cast<float>(w), 0.0f, 0.0f, 0.0f));
    commands.Blit(Target::Temporary(ids.blurred), Target::Temporary(ids.blurred2), m_BlurMaterial, 1);
    commands.SetGlobal(ids.offsets, Vector4(0.0f, 6.0f / static_cast<float>(h), 0.0f, 0.0f));
    commands.Blit(Target::Temporary(ids.blurred2), Target::Temporary(ids.blurred), m_BlurMaterial, 1);
    commands.ReleaseTemporary(ids.blurred2);
    commands.Blit(Target::Temporary(ids.blurred), Target::Of(m_RTImage), m_BlurMaterial, 1);
    commands.ReleaseTemporary(ids.blurred);
}

void UISnapshotBlur::Cleanup() {
    if (!Initialized()) {
        return;
    }
    // Dropping the list first makes Initialized() false, which disarms an end-of-frame task still
    // waiting.
    m_CommandBuffer = nullptr;
    if (m_BlurMaterial) {
        DestroyNow(std::exchange(m_BlurMaterial, nullptr));
    }
    TexturePool::Return(std::exchange(m_RTImage, nullptr));
    // The graphic would otherwise show a texture that the pool lends to someone else.
    SetTexture(nullptr);
}

void UISnapshotBlur::FitScreen() {
    const Handle<Ui::Canvas> canvas = GetCanvas();
    if (!canvas) {
        return;
    }
    const Handle<RectTransform> root = canvas->Root()->Owner()->GetComponent<RectTransform>();
    const Handle<RectTransform> rect = GetRect();
    if (root && rect) {
        rect->SetSize(root->Size());
        GetTransform()->SetPosition(root->GetTransform()->Position());
    }
}

void UISnapshotBlur::ExecuteCommandBuffer() {
    if (!Initialized()) {
        return;
    }
    m_CommandBuffer->Execute();
    // Set only after the commands have run, since a borrowed texture holds no picture of this
    // screen before that.
    SetTexture(m_RTImage);
}

void UISnapshotBlur::BuildMesh(MeshData& mesh, Rect rect, float density) {
    constexpr float kInvisible = 1.0f / 255.0f;
    // With no texture yet, the graphic draws nothing, and so does not cover the screen it is about
    // to copy. The alpha limit is one step of an 8-bit channel.
    if (!GetTexture() || GetColor().a < kInvisible) {
        return;
    }
    RawImage::BuildMesh(mesh, rect, density);
}

void UISnapshotBlur::OnEnable() {
    RawImage::OnEnable();
    if (!CaptureOnEnable) {
        return;
    }
    // Without this, Initialize would return at once on a graphic already initialised and keep the
    // old picture.
    Cleanup();
    try {
        Initialize();
    } catch (const MissingShaderError& failure) {
        Base::LogError("{} on \"{}\": the screen behind it is not blurred", failure.what(), Owner()->Name());
    }
}

void UISnapshotBlur::OnDisable() {
    // A snapshot taken by calling Initialize by hand, with CaptureOnEnable off, survives being
    // disabled.
    if (CaptureOnEnable) {
        Cleanup();
    }
    RawImage::OnDisable();
}

}  // namespace Torvik::Graphics::UI
