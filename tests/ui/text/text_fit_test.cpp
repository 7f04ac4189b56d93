#include "ui/text/text_for_chs.h"

#include "engine/ui/text/layout.h"
#include "engine/ui/ui_fixture.h"

namespace {

using Engine::Rect;
using Engine::Ui::TextStyle;

/// A long Chinese text, with a sized part and a line end, as a screen of rules would have.
std::string Rules(int repeats) {
    std::string text;
    for (int i = 0; i < repeats; ++i) {
        text += "每位玩家在回合开始时抽两张牌，";
    }
    return text + "\n<size=18>注意：</size>最后一句。";
}

TEST(TextHeights, GiveWhatALayoutGivesAtEverySizeAndWidth) {
    const std::vector<Engine::Ui::Letter> letters = Engine::Ui::ToLetters(Rules(12), true);
    const TextStyle style{.size = 30, .lineSpacing = 1.2f};
    Engine::Ui::TextHeights heights(letters, style);
    for (const float size : {20.0f, 27.0f, 40.0f}) {
        for (const float width : {120.0f, 333.0f, 800.0f}) {
            TextStyle sized = style;
            sized.size = size;
            EXPECT_EQ(heights.At(size, width), LayOutText(letters, sized, {0, 0, width, 10}).size.y)
                << size << " in " << width;
        }
    }
}

class TextForChs : public Engine::Ui::UiTest {
protected:
    /// A text with the best fit from 20 to 40, in a box of 300 by `height`.
    Engine::Handle<TextForCHS> Make(float height, bool bestFit = true) {
        const auto text = Add<TextForCHS>({0, 0, 300, height});
        text->SetStyle({.size = 40});
        text->SetBestFitMinSize(bestFit ? 20.0f : 0.0f);
        text->inited = false;
        text->InitSetting();
        return text;
    }
};

TEST_F(TextForChs, TakesTheLargestSizeAtWhichTheHeightFits) {
    const auto text = Make(400);
    text->SetText(Rules(6));
    const float size = text->Style().size;
    EXPECT_GT(size, 20.0f);
    EXPECT_LT(size, 40.0f);
    EXPECT_EQ(text->BestFitMinSize(), 0.0f);
    // Read at once after the change, the preferred height is the new size's: it fits, and one size larger does not.
    EXPECT_LE(text->PreferredHeight(), 400.0f);
    TextStyle larger = text->Style();
    larger.size += 1.0f;
    text->SetStyle(larger);
    EXPECT_GT(text->PreferredHeight(), 400.0f);
}

TEST_F(TextForChs, KeepsToItsRangeAndLeavesTextsWithoutBestFitAlone) {
    struct Case {
        float height;
        bool bestFit;
        std::string text;
        float size;
    };
    for (const auto& [height, bestFit, words, size] : std::vector<Case>{
             {2000, true, "短", 40},      // everything fits
             {10, true, Rules(40), 20},   // nothing fits
             {10, false, Rules(40), 40},  // no best fit in the template
         }) {
        const auto text = Make(height, bestFit);
        text->SetText(words);
        EXPECT_EQ(text->Style().size, size) << height;
    }
}

TEST(FitFontSize, ProbesByHalvingTheRange) {
    const std::vector<Engine::Ui::Letter> letters = Engine::Ui::ToLetters(Rules(20), true);
    Engine::Ui::TextHeights heights(letters, {.size = 40});
    const int size = FitFontSize(heights, 300, 500, 20, 40);
    EXPECT_LE(heights.At(static_cast<float>(size), 300), 500.0f);
    EXPECT_GT(heights.At(static_cast<float>(size + 1), 300), 500.0f);
    EXPECT_EQ(FitFontSize(heights, 300, 500, 30, 30), 30);
    EXPECT_EQ(FitFontSize(heights, 300, 500, 30, 25), 25);
}

}  // namespace
