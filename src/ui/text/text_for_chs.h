#pragma once

#include <string>

#include "engine/ui/widgets/text.h"

namespace Engine::Ui {
class TextHeights;
}

/// The largest whole font size from `least` to `most` at which the text is no higher than `height` in a box of `width`,
/// or `least` where none is (`most` for an empty range). Sizes are probed by halving the range, each probe for the cost
/// of breaking the lines.
[[nodiscard]] int FitFontSize(Engine::Ui::TextHeights& heights, float width, float height, int least, int most);

/// A text for long Chinese texts: where the built-in best fit would shrink it, it takes instead the largest font size
/// at which it fits the height of its rectangle. It does so each time its text is written. Main thread only.
///
/// It works from the font size and the best fit that it had when it was created; a script that makes one sets these
/// through the `ori` fields.
class TextForCHS final : public Engine::Ui::Text {
public:
    int oriFontSize = 0;
    bool oriBestFit = false;
    int oriBestFitMin = 0;
    int oriBestFitMax = 0;
    bool inited = false;

    void SetText(const std::string& text) override;

    /// Once: keeps the font size and the best fit as they are now.
    void InitSetting();
    /// With the best fit that was kept: switches the built-in one off and sets the font size that fits.
    void ResizeForCHS();

protected:
    void OnCreate() override;
};
