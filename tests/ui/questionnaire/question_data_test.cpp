/*
 * Checks how question records judge a set of chosen options or a typed text and turn it into an
 * answer string. Small helpers build the records from short notations, so that a whole question
 * fits on one line of a table, and the test runs each line through both GetResult and
 * IsResultValid, which must agree. A second test covers the letters and the selection of a single
 * option.
 */
#include <gmock/gmock.h>

#include "ui/questionnaire/question_data.h"

namespace Questionnaire {
namespace {

using enum ResultValidError;

/// Options by their letters: a selected one in upper case, an unselected one in lower case, a custom option's text
/// after a "=" and a simple option's stray text after a "~".
ChoiceList Options(std::vector<std::string> options) {
    ChoiceList list;
    for (const std::string& option : options) {
        auto choice = std::make_shared<choiceData>();
        choice->index = static_cast<std::int32_t>(list.size());
        // The cast is needed because isupper is undefined for a negative char, and it may return
        // any nonzero value for true, hence the comparison.
        choice->isSelect = std::isupper(static_cast<unsigned char>(option[0])) != 0;
        // "D=other" becomes a custom option with the text "other", and "B~stray" a simple one that
        // has a text all the same. Without a mark the type stays at its default.
        if (const auto mark = option.find_first_of("=~"); mark != std::string::npos) {
            choice->type = option[mark] == '=' ? choiceDataType::Custom : choiceDataType::Simple;
            choice->CustomText = option.substr(mark + 1);
        }
        list.push_back(choice);
    }
    return list;
}

// Returns the concrete type, unlike its neighbours, since a matrix takes its rows as single
// questions and SetSelected is called on the result.
std::shared_ptr<QuestionSingle> Single(std::vector<std::string> options) {
    auto question = std::make_shared<QuestionSingle>();
    question->data = Options(std::move(options));
    return question;
}

std::shared_ptr<QuestionBase> Multiple(std::vector<std::string> options, int limit) {
    auto question = std::make_shared<QuestionMultiple>();
    question->data = Options(std::move(options));
    // A limit of 0 or -1 sets no bound. With 2, three selected options are too many.
    question->choiceLimit = limit;
    return question;
}

std::shared_ptr<QuestionBase> Text(std::string text, bool cannotSkip) {
    auto question = std::make_shared<QuestionShortAnswer>();
    question->answerContent = std::move(text);
    question->cannotSkip = cannotSkip;
    return question;
}

std::shared_ptr<QuestionBase> Matrix(std::vector<std::shared_ptr<QuestionSingle>> rows) {
    auto question = std::make_shared<QuestionSingleMatrix>();
    question->data = std::move(rows);
    return question;
}

struct Case {
    const char* name;
    std::shared_ptr<QuestionBase> question;
    ResultValidError error;
    std::string answer;
};

TEST(QuestionRecords, AnswerAsLettersOnlyWhenComplete) {
    // Two selections in a single question count as EmptySelect, the same as none. A question with
    // no options or rows gives UNKNOWN. In a matrix answer "A:B,B:A" row A chose B and row B chose
    // A.
    const Case cases[] = {
        {"one of three", Single({"a", "B", "c"}), NONE, "B"},
        {"two singles", Single({"A", "b", "C"}), EmptySelect, ""},
        {"no single", Single({"a", "b"}), EmptySelect, ""},
        {"no options", Single({}), UNKNOWN, ""},
        {"over the limit", Multiple({"A", "B", "C"}, 2), OverSelect, ""},
        {"no limit", Multiple({"A", "B", "C", "d"}, -1), NONE, "A,B,C"},
        {"custom text once", Multiple({"A", "b", "c", "D=other"}, 0), NONE, "A,Dother"},
        {"a simple option's text stays out", Multiple({"a", "B~stray"}, 0), NONE, "B"},
        {"none of several", Multiple({"a", "b"}, 1), EmptySelect, ""},
        {"empty, may skip", Text("", false), NONE, ""},
        {"empty, may not skip", Text("", true), TextEmpty, ""},
        {"typed", Text("fine, thanks", true), NONE, "fine, thanks"},
        {"matrix", Matrix({Single({"a", "B"}), Single({"A", "b"})}), NONE, "A:B,B:A"},
        {"matrix with a row unanswered", Matrix({Single({"A", "b"}), Single({"a", "b"})}), EmptySelect, ""},
        {"matrix without rows", Matrix({}), UNKNOWN, ""},
        {"the base kind", std::make_shared<QuestionBase>(), NONE, ""},
    };
    for (const Case& entry : cases) {
        // Starts out filled, so the cases that expect an empty answer also prove that GetResult
        // clears the string when it fails.
        std::string answer = "left over";
        EXPECT_EQ(entry.question->GetResult(answer), entry.error) << entry.name;
        EXPECT_EQ(answer, entry.answer) << entry.name;
        EXPECT_EQ(entry.question->IsResultValid(), entry.error) << entry.name;
    }
}

TEST(QuestionRecords, LettersAreClampedAndSetSelectedLeavesOneOption) {
    EXPECT_EQ(QuestionBase::NumberToAlphabet(-1), "A");
    EXPECT_EQ(QuestionBase::NumberToAlphabet(3), "D");
    EXPECT_EQ(QuestionBase::NumberToAlphabet(10), "K");
    // There are eleven letters, A for 0 to K for 10, and numbers outside that range take the
    // nearest end.
    EXPECT_EQ(QuestionBase::NumberToAlphabet(99), "K");

    const auto question = Single({"A", "B", "c"});
    // Two options are selected at first, which is no valid answer. Selecting position 2 clears
    // both and leaves C.
    question->SetSelected(2);
    std::string answer;
    EXPECT_EQ(question->GetResult(answer), NONE);
    EXPECT_EQ(answer, "C");
    // No option sits at 7, so this clears the selection without making a new one.
    question->SetSelected(7);
    EXPECT_EQ(question->IsResultValid(), EmptySelect);
    EXPECT_EQ(question->Type, QuestionType::Single);
    EXPECT_EQ(Matrix({})->Type, QuestionType::SingleMatrix);
}

}  // namespace
}  // namespace Questionnaire
