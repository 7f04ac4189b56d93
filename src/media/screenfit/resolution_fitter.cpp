#include "media/screenfit/resolution_fitter.h"

#include "base/log.h"
#include "engine/graphics/screen.h"
#include "engine/loop/application.h"

namespace Framework::Utils::EngineEx {
namespace {

struct RatioClass {
    float above;
    ResolutionFitType type;
    std::string_view name;
};

/// The widest first.
constexpr RatioClass kClasses[] = {
    {2.01f, ResolutionFitType::Greater_2_1, "Greater_2_1"},
    {1.9f, ResolutionFitType::Approach_2_1, "Approach_2_1"},
    {1.65f, ResolutionFitType::Approach_16_9, "Approach_16_9"},
    {1.45f, ResolutionFitType::Approach_3_2, "Approach_3_2"},
    {1.3f, ResolutionFitType::Approach_4_3, "Approach_4_3"},
    {0.99f, ResolutionFitType::LessThan_4_3, "LessThan_4_3"},
};
constexpr RatioClass kUnknown{0.0f, ResolutionFitType::UNKNOWN, "UNKNOWN"};

const RatioClass& ClassOf(float ratio) {
    const auto found = std::ranges::find_if(kClasses, [&](const RatioClass& listed) { return ratio > listed.above; });
    return found != std::end(kClasses) ? *found : kUnknown;
}

// What a run found of its screen goes with it: the game of a restart finds its own, and reads none of this before its
// `Init`.
const bool kResetAtShutdown = (
    Engine::Application::OnShutDown() +=
    [] {
        ResolutionFitter::m_fitType = ResolutionFitType::UNKNOWN;
        ResolutionFitter::m_fit_ratio = 1.0f;
        UI::resolutionType = UI::e_Type_Resolution::Reguler;
    },
    true);

}  // namespace

ResolutionFitType ClassifyRatio(float ratio) {
    return ClassOf(ratio).type;
}

float ScreenFitFactor(float ratio, float referenceRatio) {
    // How much taller than 1080 a screen of that shape is, when it is 1920 wide.
    const auto extraHeight = [](float shape) { return 1920.0f / shape - 1080.0f; };
    const float reference = extraHeight(referenceRatio);
    // A reference of 16:9 has no extra height, give or take a rounding.
    const float factor = std::abs(reference) < 1e-3f ? 0.0f : extraHeight(ratio) / reference;
    return factor > 0.0f ? factor : 0.0f;
}

float ScreenRatio() {
    const Engine::Vector2 size = Engine::Screen::Size();
    return size.x / size.y;
}

float ResolutionScale() {
    static constexpr Engine::Vector2 kLayoutSize{1920.0f, 1080.0f};
    const Engine::Vector2 scale = kLayoutSize / Engine::Screen::Size();
    return ResolutionFitter::m_fitType >= ResolutionFitType::Approach_16_9 ? scale.y : scale.x;
}

void ResolutionFitter::Init() {
    m_fit_ratio = ScreenRatio();
    m_fitType = ClassifyRatio(m_fit_ratio);
    Base::LogDebug("ResolutionFitType: {}", ClassOf(m_fit_ratio).name);
    const bool narrow = m_fitType < ResolutionFitType::Approach_16_9;
    UI::resolutionType = narrow ? UI::e_Type_Resolution::Pad : UI::e_Type_Resolution::Reguler;
}

}  // namespace Framework::Utils::EngineEx
