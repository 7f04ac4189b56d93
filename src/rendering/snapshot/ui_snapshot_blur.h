#pragma once

#include <memory>
#include <tuple>

#include "engine/graphics/command_list.h"
#include "engine/ui/widgets/image.h"

/// A still, blurred copy of the finished screen for UI to sit on. Main thread only.
namespace Torvik::Graphics::UI {

enum class DownSamplingRate { x1 = 1, x2 = 2, x4 = 4, x8 = 8 };

/// Fails when there is no blur shader.
class MissingShaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A full-screen raw image that, when it becomes visible, copies the screen once at the end of that frame, blurs the
/// copy at a reduced size and shows it; the copy is not refreshed while it stays visible.
class UISnapshotBlur final : public Engine::Ui::RawImage {
public:
    static constexpr std::string_view kShaderName = "Hidden/SeparableGlassBlur";

    /// Whether the command list exists.
    [[nodiscard]] bool Initialized() const noexcept { return m_CommandBuffer != nullptr; }
    /// Records the copy and the blur, and has them run at the end of the frame; nothing when initialised already.
    /// Throws `MissingShaderError` when there is no blur shader, and then records nothing.
    void Initialize();
    /// Drops the snapshot, its commands and its material.
    void Cleanup();
    /// Gives the rectangle the root canvas's size and place.
    void FitScreen();
    /// Runs the recorded commands once and shows the result; nothing once cleaned up.
    void ExecuteCommandBuffer();
    /// A reduced size whose longer side is the power of two closest to the screen's divided by `rate`.
    [[nodiscard]] static std::tuple<int, int> GetDownsamplingSize(int rate);

    [[nodiscard]] Engine::Handle<Engine::RenderTexture> Snapshot() const { return m_RTImage; }
    [[nodiscard]] Engine::Handle<Engine::Material> BlurMaterial() const { return m_BlurMaterial; }
    [[nodiscard]] std::shared_ptr<Engine::CommandList> Commands() const { return m_CommandBuffer; }

    bool CaptureOnEnable = true;
    DownSamplingRate m_DesamplingRate = DownSamplingRate::x1;
    /// Null: "Hidden/SeparableGlassBlur".
    Engine::Handle<Engine::Shader> m_BlurShader;

protected:
    void BuildMesh(Engine::MeshData& mesh, Engine::Rect rect, float density) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Record(int width, int height);

    Engine::Handle<Engine::RenderTexture> m_RTImage;
    std::shared_ptr<Engine::CommandList> m_CommandBuffer;
    Engine::Handle<Engine::Material> m_BlurMaterial;
};

/// The power of two nearest to `value`, the larger one on a tie; 1 for anything below 1.
[[nodiscard]] int ClosestPowerOfTwo(int value);

}  // namespace Torvik::Graphics::UI
