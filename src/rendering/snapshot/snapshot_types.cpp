/*
 * Describes the blurred screen still and its size divisor to a type registry, so that both can be
 * reached by name.
 */
#include "rendering/snapshot/snapshot_types.h"

#include "base/type_registry.h"
#include "rendering/snapshot/ui_snapshot_blur.h"

namespace Torvik::Graphics::UI {

void RegisterSnapshotTypes(Base::TypeRegistry& types) {
    using enum DownSamplingRate;
    // The numeric values matter as well as the names: x4 is 4, and Initialize divides the screen's
    // size by it.
    types
        .Enum<DownSamplingRate>("Torvik.Graphics.UI.DownSamplingRate", {{"x1", x1}, {"x2", x2}, {"x4", x4}, {"x8", x8}})
        .Doc("What the screen's size is divided by for a blurred still.");

    // The snapshot and the initialised state are exposed through getters without setters, since
    // Initialize and Cleanup have to change them together.
    types.Class<UISnapshotBlur, Engine::Ui::RawImage>("Torvik.Graphics.UI.UISnapshotBlur")
        .Doc("A full-screen image of the screen as it was when it was enabled, blurred, for a pop-up to sit on.")
        .Field("CaptureOnEnable", &UISnapshotBlur::CaptureOnEnable)
        .Field("m_DesamplingRate", &UISnapshotBlur::m_DesamplingRate)
        .Field("m_BlurShader", &UISnapshotBlur::m_BlurShader)
        .ReadOnly("Initialized", &UISnapshotBlur::Initialized)
        .ReadOnly("snapshot", &UISnapshotBlur::Snapshot)
        .Method("Initialize", &UISnapshotBlur::Initialize)
        .Method("Cleanup", &UISnapshotBlur::Cleanup)
        .Method("FitScreen", &UISnapshotBlur::FitScreen)
        .Method("ExecuteCommandBuffer", &UISnapshotBlur::ExecuteCommandBuffer)
        .Static("GetDownsamplingSize", &UISnapshotBlur::GetDownsamplingSize);
}

}  // namespace Torvik::Graphics::UI
