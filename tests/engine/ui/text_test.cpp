/*
 * Checks how marked-up text becomes letters, how letters are broken into lines and fitted to a
 * box, and how Text types them out over time. The layout tests call ToLetters(), LayOutText() and
 * BestFitSize() directly and need no canvas. The typing tests step frames of a quarter of a
 * second, one letter at a time where the text has four.
 */
#include "engine/ui/widgets/text.h"

#include "base/text.h"
#include "engine/tweens/tween.h"
#include "ui_fixture.h"

namespace Engine::Ui {
namespace {

/// The lines, joined by "|", of a text of size 20 in a box that wide.
std::string Wrapped(std::string_view text, Rect box, TextStyle style = {.size = 20}) {
    // The text must yield at least one letter, since the first pen position is read before the
    // loop.
    const TextLayout layout = LayOutText(ToLetters(text, true), style, box);
    std::string lines;
    for (float y = layout.letters.at(0).pen.y; const PlacedLetter& placed : layout.letters) {
        // Swaps in the new height and compares it with the old one, so a bar goes before the first
        // letter of each new line. A newline stays on the line it ends.
        lines += std::exchange(y, placed.pen.y) != placed.pen.y ? "|" : "";
        Base::AppendUtf8(lines, placed.letter.code);
    }
    return lines;
}

TEST(TextLayout, BreaksWhereReadersExpect) {
    const std::tuple<std::string_view, float, std::string_view> cases[] = {
        {"one two three", 90, "one two |three"},
        {"one\n\ntwo", 500, "one\n|\n|two"},
        {"well-known", 70, "well-|known"},
        {"WWWWW", 45, "WW|WW|W"},
        {"ab", 0, "a|b"},
        {"你好世界你好", 80, "你好世界|你好"},
        {"你好世界，你好", 80, "你好世|界，你好"},
        {"你好 hello", 70, "你好 |hello"},
        {"<size=40>你</size>好世界", 80, "你好世|界"},
        {"a <b>c</b> <x> 1<2 </i><color=no>", 900, "a c <x> 1<2 </i><color=no>"},
        {"a\xff", 900, "a\uFFFD"},
    };
    // The ideographs are 20 wide at size 20, so four fill 80. The full-width comma may not start a
    // line and takes the letter before it along. The box has no height, which cuts nothing off
    // unless truncation is asked for.
    for (const auto& [text, width, expected] : cases) {
        EXPECT_EQ(Wrapped(text, {0, 0, width, 0}), expected);
    }
    EXPECT_EQ(Wrapped("一二三四五六", {0, 0, 40, 50}, {.size = 20, .truncate = true}), "一二|三四");
}

TEST(TextLayout, TagsNest) {
    const auto letters = ToLetters("<color=red>a<color=#00f><b>b</b></color>c</color>d", true);
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[1].color, (Color{0, 0, 1, 1}));
    // Closing the inner colour returns to the red around it, not to no colour.
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(letters[1].bold && !letters[2].bold && !letters[3].color);
    EXPECT_EQ(ToLetters("<b>", false).size(), 3);
}

TEST(TextLayout, BestFitIsTheLargestSizeThatFits) {
    const auto letters = ToLetters("你好世界", true);
    // At 25 the four letters exactly fill the width of 100. The style's size is the upper limit,
    // so 20 stays 20, and the last argument is the lower one, returned even where it does not fit.
    EXPECT_EQ(BestFitSize(letters, {.size = 60}, {0, 0, 100, 40}, 10), 25);
    EXPECT_EQ(BestFitSize(letters, {.size = 20}, {0, 0, 100, 40}, 10), 20);
    EXPECT_EQ(BestFitSize(letters, {.size = 60}, {0, 0, 5, 5}, 10), 10);
}

TEST(TextLayout, ACorruptFontIsRefused) {
    EXPECT_THROW(Create<Font>("not a font"), Base::FormatError);
}

TEST_F(UiTest, TypedTextNeverShowsHalfATagOrHalfACharacter) {
    const auto text = Add<Text>({0, 0, 100, 100});
    // Tags take no time of their own: four visible letters share the second. A closing tag appears
    // only together with the letter after it.
    text->Type("a<color=red>你好</color>b", 1.0f);
    for (const std::string_view expected : {"a", "a<color=red>你", "a<color=red>你好", "a<color=red>你好</color>b"}) {
        StepFrame(0.25f);
        EXPECT_EQ(text->GetText(), expected);
    }
}

TEST_F(UiTest, TypedTextWithoutRichTextTypesTheTagsAndScrambleFillsTheRest) {
    const auto text = Add<Text>({0, 0, 100, 100});
    // Without rich text all 9 characters count, so half a second shows 4.5 of them, cut down to 4.
    text->Type("a<b>c</b>", 1.0f, false);
    StepFrame(0.25f);
    StepFrame(0.25f);
    EXPECT_EQ(text->GetText(), "a<b>");
    // Ends the typing still under way, which would otherwise go on writing to the same text as the
    // next one.
    Tween::KillAll("", text);

    text->Type("go<b>ld</b>", 1.0f, true, TextScramble::Numerals);
    StepFrame(0.25f);
    // The three digits fill in for the visible letters still to come, not for tags. They are
    // matched by a pattern because their values are not fixed.
    EXPECT_THAT(text->GetText(), testing::MatchesRegex("g[0-9][0-9][0-9]"));
    StepFrame(0.25f);
    StepFrame(0.25f);
    EXPECT_THAT(text->GetText(), testing::MatchesRegex("go<b>l[0-9]"));
    StepFrame(0.25f);
    EXPECT_EQ(text->GetText(), "go<b>ld</b>");
}

}  // namespace
}  // namespace Engine::Ui
