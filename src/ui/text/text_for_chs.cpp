/*
 * Sets a text's font size to the largest whole size that fits its rectangle's height, in place of
 * the built-in best fit. The original size and best fit are recorded once, before the first resize
 * overwrites them, and later resizes search that same range. Each write of the text stores it
 * first, then records if needed, then resizes.
 */
#include "ui/text/text_for_chs.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/layout.h"

// Relies on the height not shrinking as the size grows. From 10 to 20 with 13 the largest that
// fits, it probes 15 (too high), 12, 13 and 14 (too high), and returns 13. The midpoint is rounded
// up, so that a range of two sizes, such as 13 and 14, probes 14 and always narrows.
int FitFontSize(Engine::Ui::TextHeights& heights, float width, float height, int least, int most) {
    least = std::min(least, most);
    int size = least;
    while (least < most) {
        size = (least + most + 1) / 2;
        if (height >= heights.At(static_cast<float>(size), width)) {
            least = size;
        } else {
            most = size - 1;
        }
    }
    // The last probe failed: its size is one too large.
    return size > least ? size - 1 : least;
}

void TextForCHS::OnCreate() {
    Text::OnCreate();
    InitSetting();
}

void TextForCHS::SetText(const std::string& text) {
    Text::SetText(text);
    InitSetting();
    ResizeForCHS();
}

void TextForCHS::InitSetting() {
    // A later pass would read the best fit as switched off and the reduced size as the greatest,
    // so the text could not grow back.
    if (inited) {
        return;
    }
    inited = true;
    oriFontSize = static_cast<int>(Style().size);
    oriBestFit = BestFitMinSize() > 0.0f;
    // Rounded up, so that a minimum of 12.5 gives 13 and the search does not go below it.
    oriBestFitMin = static_cast<int>(std::ceil(BestFitMinSize()));
    oriBestFitMax = static_cast<int>(Style().size);
}

void TextForCHS::ResizeForCHS() {
    if (!oriBestFit) {
        return;
    }
    // `oriBestFit` still holds the wish to fit, so the next write of the text resizes again
    // although the built-in fit is now off.
    SetBestFitMinSize(0.0f);
    const Engine::Rect rect = GetRect()->LocalRect();
    Engine::Ui::TextHeights heights(Engine::Ui::ToLetters(GetText(), HasMarkup()), Style());
    Engine::Ui::TextStyle style = Style();
    style.size = static_cast<float>(FitFontSize(heights, rect.width, rect.height, oriBestFitMin, oriBestFitMax));
    SetStyle(style);
}
