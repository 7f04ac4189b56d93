#include <gmock/gmock.h>

#include <string>

#include "engine/graphics/image.h"
#include "sample_game.h"
#include "support/test_screen.h"

namespace {

using testing::HasSubstr;

/// The accent of a chosen row's letter, mark and border, and of the progress bar.
bool Accent(Engine::Color pixel) {
    return pixel.r > 0.85f && pixel.g > 0.4f && pixel.g < 0.78f && pixel.b < 0.35f;
}

/// The colour of a kept answer.
bool Good(Engine::Color pixel) {
    return pixel.r < 0.45f && pixel.g > 0.7f && pixel.b > 0.65f;
}

/// A box of a 1280x720 screenshot, from its top-left corner as the sample's layout gives it.
struct Box {
    int x, y, width, height;
};

int Count(const Engine::Image& image, Box box, bool (*test)(Engine::Color)) {
    int count = 0;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            count += test(image.At(x, image.Height() - 1 - y)) ? 1 : 0;
        }
    }
    return count;
}

// The survey's option rows, 50 high with 8 between them, and the answers card's four answers.
Box Row(int index) {
    return {112, 324 + index * 58, 656, 50};
}
constexpr Box kAnswers{852, 250, 320, 216};
constexpr Box kProgressEnd{700, 212, 68, 8};

TEST(SampleQuestionnaire, AllFourKindsAreAnsweredAndThePrintedAnswersHoldTheTypedText) {
    const Testing::SampleGame game;
    const Testing::ProcessResult run = game.Play(R"replay(
        tap Menu/Widgets
        tap Menu/questionnaire
        await-text Survey/Step "Question 1 of 4"
        tap Single/Options/B
        frames 5
        screenshot single.png
        tap Next
        await-text Answers/Page1/Answer B
        tap Multiple/Options/A
        tap Multiple/Options/D/Input
        type "Card draws"
        tap Next
        await-text Answers/Page2/Answer "A,DCard draws"
        await-text Survey/Step "Question 3 of 4"
        key Escape
        await-text Answers/Bus C_UI_RETURN_BUTTON_CLICK_MSG()
        await-text Survey/Step "Question 2 of 4"
        await-text Answers/Bus "QUESTION_SHOWN(2, 4)"
        frames 20
        screenshot multiple.png
        tap Next
        tap Matrix/Rows/Graphics/Great
        tap Matrix/Rows/Sound/Good
        tap Next
        await-text Answers/Page3/Answer "Left incomplete: EmptySelect"
        tap Prev
        tap Matrix/Rows/Controls/Fair
        tap Next
        await-text Answers/Page3/Answer "A:D,B:C,C:B"
        tap Submit
        await-text Survey/Status "Not sent: TextEmpty"
        tap Short/Answer
        type "More maps"
        tap Submit
        await-text Survey/Status Sent
        await-text Answers/Bus QUESTIONNAIRE_SENT
        await-text Answers/Touches "touch events"
        frames 20
        screenshot sent.png
        tap Back
        await Menu/questionnaire)replay",
                                                 {"--size", "1280x720"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_THAT(Testing::LoggedErrors(run), testing::IsEmpty());
    // Going back from the last page emptied its entry, which stays in the map.
    EXPECT_THAT(run.output,
                HasSubstr(R"(QuestionnaireResult {0 = "B", 1 = "A,DCard draws", 2 = "A:D,B:C,C:B", 3 = ""})"));
    EXPECT_THAT(run.output, HasSubstr(R"(Last page GetResult: NONE "More maps")"));

    const Engine::Image single = Engine::Image::Decode(game.folder.Read("single.png"));
    const Engine::Image multiple = Engine::Image::Decode(game.folder.Read("multiple.png"));
    const Engine::Image sent = Engine::Image::Decode(game.folder.Read("sent.png"));
    Testing::KeepPicture(single, "sample_questionnaire_single");
    Testing::KeepPicture(multiple, "sample_questionnaire_multiple");
    Testing::KeepPicture(sent, "sample_questionnaire_sent");

    // A chosen row shows its letter, its mark and its border in the accent; the others show none of it.
    const auto chosen = [](const Engine::Image& image, int row) { return Count(image, Row(row), Accent); };
    EXPECT_GT(chosen(single, 1), 600) << "B is chosen";
    for (const int other : {0, 2, 3}) {
        EXPECT_EQ(chosen(single, other), 0) << "row " << other << " of the first page";
    }
    EXPECT_GT(chosen(multiple, 0), 600) << "A is chosen";
    EXPECT_GT(chosen(multiple, 3), 600) << "typing chose D";
    EXPECT_EQ(chosen(multiple, 1) + chosen(multiple, 2), 0);

    // The answers card: nothing kept at first, all four once sent; the progress bar is full only then.
    EXPECT_EQ(Count(single, kAnswers, Good), 0);
    EXPECT_GT(Count(sent, kAnswers, Good), 400);
    EXPECT_EQ(Count(single, kProgressEnd, Accent), 0);
    EXPECT_GT(Count(sent, kProgressEnd, Accent), 300);
}

}  // namespace
