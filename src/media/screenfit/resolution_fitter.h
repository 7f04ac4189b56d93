#pragma once

#include <cstdint>

#include "engine/maths/maths.h"

namespace UI {

enum class e_Type_Resolution : std::int32_t { Reguler = 0, Pad = 1 };

/// Which of their two layouts the adaptable parts of the UI take. `ResolutionFitter::Init` chooses it.
inline e_Type_Resolution resolutionType = e_Type_Resolution::Reguler;

}  // namespace UI

namespace Framework::Utils::EngineEx {

enum class ResolutionFitType : std::int32_t {
    UNKNOWN = 0,  ///< Also any upright screen.
    LessThan_4_3 = 1,
    Approach_4_3 = 2,
    Approach_3_2 = 3,
    Approach_16_9 = 4,
    Approach_2_1 = 5,
    Greater_2_1 = 6,
};

enum class ResolutionFit_CameraType : std::int32_t { Home = 0, Table = 1, Battle = 2 };

// A ratio is width over height.

[[nodiscard]] ResolutionFitType ClassifyRatio(float ratio);
/// How far a screen has narrowed from 16:9 towards `referenceRatio`: 0 at 16:9 and wider, 1 at the reference, and more
/// beyond it.
[[nodiscard]] float ScreenFitFactor(float ratio, float referenceRatio);
/// Of the screen as it is now.
[[nodiscard]] float ScreenRatio();
/// Screen pixels to units of the UI's 1920 × 1080 layout, for the screen as it is now and the class that `Init` last
/// found: by the height on a screen of 16:9 or wider, else by the width.
[[nodiscard]] float ResolutionScale();

/// The shape of the screen as `Init` last found it. Main thread only.
class ResolutionFitter {
public:
    static inline ResolutionFitType m_fitType = ResolutionFitType::UNKNOWN;
    static inline float m_fit_ratio = 1.0f;

    static void Init();

    [[nodiscard]] static ResolutionFitType GetCurrentResolutionType() { return m_fitType; }
    [[nodiscard]] static int GetCurrentResolutionTypeInt() { return static_cast<int>(m_fitType); }
    [[nodiscard]] static float GetCurrentResolutionRatio() { return m_fit_ratio; }
    /// Always -1: no scale is prescribed.
    [[nodiscard]] static float GetCurrentCanvasScaler() { return -1.0f; }
    /// Always zero: no camera is moved.
    [[nodiscard]] static Engine::Vector3 GetCurrentAdjustForwardDist(Engine::Vector3 /*forward*/,
                                                                     ResolutionFit_CameraType /*camera*/) {
        return Engine::Vector3(0.0f);
    }
};

}  // namespace Framework::Utils::EngineEx
