/*
 * Checks question records and turns them into answer text. UpdatedataFromUIChoice copies the
 * on-screen rows into the record, IsResultValid judges the record, and GetResult writes the text
 * only when that judgement is NONE. GetResult does not read the rows itself, so the copy has to
 * come first or the answer reflects older selections. Null entries in an option list are skipped,
 * while a null matrix row makes the whole answer invalid.
 */
#include "ui/questionnaire/question_data.h"

#include <algorithm>
#include <utility>

#include "ui/questionnaire/question_pages.h"

namespace Questionnaire {
namespace {

/// The letter of the option at `position`, and a custom option's own text after it.
std::string OptionText(const choiceData& choice, std::size_t position) {
    // The letter comes from the place in the list, not from the option's `index` field. A Custom
    // option at position 1 with the text "tea" gives "Btea".
    std::string text = QuestionBase::NumberToAlphabet(static_cast<std::int32_t>(position));
    if (choice.type == choiceDataType::Custom) {
        text += choice.CustomText;
    }
    return text;
}

std::size_t CountSelected(const ChoiceList& choices) {
    return std::ranges::count_if(choices, [](const auto& choice) { return choice && choice->isSelect; });
}

/// The texts of the selected options in order, joined by ",".
std::string SelectedTexts(const ChoiceList& choices) {
    std::string joined;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] && choices[i]->isSelect) {
            // Skipped entries still take up their letter: with the first and third of three
            // options selected, the result is "A,C". Every option text has at least a letter, so
            // an empty `joined` means that this is the first one.
            joined += (joined.empty() ? "" : ",") + OptionText(*choices[i], i);
        }
    }
    return joined;
}

void ReadRows(const ChoiceList& choices) {
    for (const auto& choice : choices) {
        if (choice) {
            choice->UpdatedataFromUIChoice();
        }
    }
}

/// Runs `answer` only for a complete question: an incomplete one answers "".
template <class Answer>
ResultValidError AnswerIfValid(const QuestionBase& question, std::string& Result, Answer answer) {
    // Cleared before the check, so text left in the caller's string cannot pass for the answer of
    // an incomplete question.
    Result.clear();
    const ResultValidError error = question.IsResultValid();
    if (error == ResultValidError::NONE) {
        Result = answer();
    }
    return error;
}

}  // namespace

void choiceData::UpdatedataFromUIChoice() {
    if (!UIChoice) {
        return;
    }
    // Without a toggle the earlier `isSelect` stays.
    if (UIChoice->toggle) {
        isSelect = UIChoice->toggle->IsOn();
    }
    // The typed text would otherwise never reach the answer.
    if (type == choiceDataType::Custom && UIChoice->input) {
        CustomText = UIChoice->GetInputText();
    }
}

void choiceData::UpdateUIChoiceInputFromType() {
    if (UIChoice) {
        UIChoice->SetInputActive(type == choiceDataType::Custom);
    }
}

void choiceData::ClearObject(bool Immediate) {
    if (Immediate) {
        Engine::DestroyNow(UIObject);
    } else {
        Engine::Destroy(UIObject);
    }
}

std::string QuestionBase::NumberToAlphabet(std::int32_t Number) {
    // The highest index is 10, so -1 gives "A" and 25 gives "K"; the lookup cannot leave the
    // array.
    const auto last = static_cast<std::int32_t>(Alphabet.size()) - 1;
    return std::string(Alphabet[static_cast<std::size_t>(std::clamp(Number, 0, last))]);
}

ResultValidError QuestionBase::GetResult(std::string& Result) {
    Result.clear();
    return IsResultValid();
}

void QuestionSingle::SetSelected(std::int32_t index) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i]) {
            // Every other option is switched off in the same pass. An index outside the list, such
            // as -1, matches nothing and so clears the whole selection. The toggles on the screen
            // are not touched.
            data[i]->isSelect = std::cmp_equal(i, index);
        }
    }
}

void QuestionSingle::UpdatedataFromUIChoice() {
    ReadRows(data);
}

ResultValidError QuestionSingle::IsResultValid() const {
    if (data.empty()) {
        return ResultValidError::UNKNOWN;
    }
    // Two selected options are reported as EmptySelect, just like none. NONE therefore guarantees
    // that SelectedTexts returns a single option's text.
    return CountSelected(data) == 1 ? ResultValidError::NONE : ResultValidError::EmptySelect;
}

ResultValidError QuestionSingle::GetResult(std::string& Result) {
    return AnswerIfValid(*this, Result, [this] { return SelectedTexts(data); });
}

void QuestionMultiple::UpdatedataFromUIChoice() {
    ReadRows(data);
}

ResultValidError QuestionMultiple::IsResultValid() const {
    if (data.empty()) {
        return ResultValidError::UNKNOWN;
    }
    const std::size_t selected = CountSelected(data);
    if (selected == 0) {
        return ResultValidError::EmptySelect;
    }
    // With a limit of 2, three selected options give OverSelect; 0 and the default -1 set no
    // limit. The comparison is made by value although the count is unsigned and the limit signed.
    if (choiceLimit > 0 && std::cmp_greater(selected, choiceLimit)) {
        return ResultValidError::OverSelect;
    }
    return ResultValidError::NONE;
}

ResultValidError QuestionMultiple::GetResult(std::string& Result) {
    return AnswerIfValid(*this, Result, [this] { return SelectedTexts(data); });
}

ResultValidError QuestionShortAnswer::IsResultValid() const {
    // Only a text of length zero counts as empty; a single space is accepted.
    return cannotSkip && answerContent.empty() ? ResultValidError::TextEmpty : ResultValidError::NONE;
}

ResultValidError QuestionShortAnswer::GetResult(std::string& Result) {
    return AnswerIfValid(*this, Result, [this] { return answerContent; });
}

void QuestionSingleMatrix::UpdatedataFromUIChoice() {
    for (const auto& row : data) {
        if (row) {
            row->UpdatedataFromUIChoice();
        }
    }
}

ResultValidError QuestionSingleMatrix::IsResultValid() const {
    if (data.empty()) {
        return ResultValidError::UNKNOWN;
    }
    for (const auto& row : data) {
        // Stops at the first row that is not complete. Treating a null row as UNKNOWN is what lets
        // GetResult use each row without a null check.
        const ResultValidError error = row ? row->IsResultValid() : ResultValidError::UNKNOWN;
        if (error != ResultValidError::NONE) {
            return error;
        }
    }
    return ResultValidError::NONE;
}

ResultValidError QuestionSingleMatrix::GetResult(std::string& Result) {
    return AnswerIfValid(*this, Result, [this] {
        std::string joined;
        for (std::size_t n = 0; n < data.size(); ++n) {
            std::string answer;
            // The returned reason can be ignored, because AnswerIfValid has already found every
            // row complete. Rows answered with their second and first options give "A:B,B:A".
            data[n]->GetResult(answer);
            joined += (n == 0 ? "" : ",") + NumberToAlphabet(static_cast<std::int32_t>(n)) + ":" + answer;
        }
        return joined;
    });
}

}  // namespace Questionnaire
