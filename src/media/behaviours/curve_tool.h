#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/maths/curve.h"
#include "engine/scene/component.h"

namespace Other {

/// The shape of the next recorded segment.
enum class CurveType : std::int32_t { Liner = 0, Curve1 = 1, Up = 2, Down = 3 };

[[nodiscard]] std::string_view NameOf(CurveType type);

/// The value at `time` of a segment that starts at `start`, lasts `length` and peaks at `height`: flat for `Liner`, an
/// arch for `Curve1`, a rise to the peak for `Up`, and a fall from it for `Down`. Nothing for a shaped segment that
/// lasts no time.
[[nodiscard]] std::optional<float> SegmentValue(CurveType type, float time, float start, float length, float height);

/// Holds an authored curve.
class AnimationCurveEx final : public Engine::Component {
public:
    /// The time of the last key; 0 without keys.
    [[nodiscard]] float GetCurveTime() const;

    Engine::Curve animationCurve;
};

/// A developer's tool, on a device, for shaping drop-and-bounce curves: three large buttons record a segment of
/// `curveType` frame by frame until `timer`, clear the curve, and ask the game, through the game event "UI_BOSS_DROP",
/// to replay a boss's drop with the drop values below. Main thread only.
class CustomAniCurve final : public Engine::Component {
public:
    /// What the three buttons do.
    void StartSegment();
    void ClearCurve();
    void RequestDrop() const;

    Engine::Curve animationCurve;
    /// The peak of a segment.
    float height = 0.0f;
    /// When recording stops.
    float timer = 0.0f;
    CurveType curveType = CurveType::Liner;
    /// The time of the next key.
    float _ori_timer = 0.0f;
    /// Recording.
    bool _count_down = false;
    /// When the segment began, and how long it lasts.
    float _last_timer = 0.0f;
    float _total_time = 0.0f;

    // Sent with the replay request.
    float DropHeightMin = 0.8f;
    float DropHeightMax = 1.0f;
    float Radius = 7.0f;
    float DropTime = 0.8f;
    float BounceTime = 0.4f;
    float BounceHeightRatio = 0.1f;
    float BounceRadiusRatio = 0.18f;

private:
    void Update() override;
    void OnGui() override;
};

}  // namespace Other
