#pragma once

#include <memory>
#include <string>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/tweens/easing.h"
#include "engine/ui/widgets/text.h"

namespace Engine {

class Tween;

/// A tween written into a template or a scene, so that code finds it by `id` and `target` and restarts it: the panel
/// that pops open, the hint that types itself. Its tween is made as soon as the object is created and kept after it
/// completes; it dies with this component. Main thread only.
class AuthoredTween final : public Component {
public:
    enum class Kind { Scale, AnchoredPosition, Text };

    /// Null before the object is created, and once this component is destroyed.
    [[nodiscard]] const std::shared_ptr<Tween>& GetTween() const noexcept { return m_tween; }

    Kind kind = Kind::Scale;
    std::string id;
    /// The object whose transform, rectangle or text moves; this one when null.
    Handle<EngineObject> target;
    /// The end: x, y and z of a scale, x and y of a position.
    Vector3 to{1.0f, 1.0f, 1.0f};
    /// The start when `useFrom` is set; otherwise the tween starts from the value that it finds.
    Vector3 from{};
    bool useFrom = false;
    /// What a `Text` tween types, with `richText` and `scramble` as `Ui::Text::Type` takes them.
    std::string text;
    bool richText = true;
    Ui::TextScramble scramble = Ui::TextScramble::None;
    float duration = 1.0f;
    float delay = 0.0f;
    /// Not for a `Text` tween, which types at a steady pace.
    Ease ease = Ease::OutQuad;
    /// Negative for no end.
    int loops = 1;
    /// Off: the tween waits, paused, for a `Restart`.
    bool autoPlay = true;

private:
    void OnCreate() override;
    void OnDestroy() override;

    [[nodiscard]] std::shared_ptr<Tween> Make(SceneObject& object) const;

    std::shared_ptr<Tween> m_tween;
};

}  // namespace Engine
