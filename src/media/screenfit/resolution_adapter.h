#pragma once

#include "engine/ui/rect_transform.h"
#include "media/screenfit/resolution_fitter.h"

namespace UI {

/// Switches its rectangle between a regular and a tablet layout, by the type that the resolution fitter chose
/// (`resolutionType`) when it starts, and by the type that it is told later. Main thread only.
class ResolutionAdapter final : public Engine::Component {
public:
    /// The regular layout for 0, the tablet one for anything else.
    void Show(int applyType);
    /// Records the rectangle's place, size and scale as the regular layout for 0, the tablet one for anything else.
    void Apply(int applyType);

    Engine::Handle<Engine::RectTransform> trans;
    Engine::Vector2 m_src_Pos{0.0f};
    float m_src_Width = 100.0f;
    float m_src_Height = 100.0f;
    Engine::Vector3 m_src_Scale{1.0f};
    Engine::Vector2 m_Pad_Pos{0.0f};
    float m_Pad_Width = 100.0f;
    float m_Pad_Height = 100.0f;
    Engine::Vector3 m_Pad_Scale{1.0f};

private:
    void OnCreate() override;
    void Start() override { Show(static_cast<int>(resolutionType)); }
};

}  // namespace UI
