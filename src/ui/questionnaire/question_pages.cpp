/*
 * Connects the questionnaire's widgets to its question records and steps through the pages. On
 * Next, the current page copies its widgets into its record, the record validates itself and
 * yields the text, and the questionnaire stores that text under the page's index before moving on.
 * Widget handles may be empty: the option row's methods then do nothing or return false or an
 * empty text.
 */
#include "ui/questionnaire/question_pages.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Questionnaire {
namespace {

void Show(const Engine::Handle<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void UIChoice::SetIndex(std::int32_t i) {
    if (IndexLabel) {
        IndexLabel->SetText(QuestionBase::NumberToAlphabet(i));
    }
}

void UIChoice::SetText(const std::string& text) {
    if (QuestionLabel) {
        QuestionLabel->SetText(text);
    }
}

bool UIChoice::isOn() const {
    return toggle && toggle->IsOn();
}

void UIChoice::SetInputText(const std::string& text) {
    if (input) {
        input->SetText(text);
    }
}

void UIChoice::SetInputActive(bool active) {
    if (input) {
        // Switches the object that carries the field, so the field disappears rather than just
        // refusing input.
        input->Owner()->SetActive(active);
    }
}

std::string UIChoice::GetInputText() const {
    return input ? input->GetText() : std::string();
}

ResultValidError UIQuestionBase::GetResult(std::string& Result) {
    Result.clear();
    return ResultValidError::NONE;
}

template <class Record>
void UIQuestionWith<Record>::SetData(std::shared_ptr<Record> record) {
    // Keeps `data` non-null for the life of the page; the GetResult methods use it without a
    // check.
    if (!record) {
        throw std::invalid_argument(
            fmt::format("the questionnaire page on \"{}\" needs a question record, not nil", this->Owner()->Name()));
    }
    data = std::move(record);
}

template <class Record>
ResultValidError UIQuestionWithChoices<Record>::GetResult(std::string& Result) {
    // The rows must be read first, since the record answers from its own `isSelect` values.
    this->data->UpdatedataFromUIChoice();
    return this->data->GetResult(Result);
}

// The template bodies are in this source file and the header only declares them, so each record
// type in use needs its line here; a new one without it fails to link.
template class UIQuestionWith<QuestionSingle>;
template class UIQuestionWith<QuestionMultiple>;
template class UIQuestionWith<QuestionShortAnswer>;
template class UIQuestionWith<QuestionSingleMatrix>;
template class UIQuestionWithChoices<QuestionSingle>;
template class UIQuestionWithChoices<QuestionMultiple>;

ResultValidError UIQuestionShortAnswer::GetResult(std::string& Result) {
    data->answerContent = answerInput ? answerInput->GetText() : std::string();
    return data->GetResult(Result);
}

ResultValidError UIQuestionSingleMatrix::GetResult(std::string& Result) {
    data->UpdatedataFromUIChoice();
    return data->GetResult(Result);
}

ResultValidError UIQuestionnaire::OnBtnNext() {
    ResultValidError error = ResultValidError::NONE;
    // Widened to 64 bits so that adding 1 cannot overflow, and compared by value so that a
    // negative index gets through to the check below.
    if (std::cmp_less(std::int64_t{QuestionIndex} + 1, UIQuestionList.size())) {
        if (QuestionIndex < 0) {
            throw std::out_of_range(fmt::format("the questionnaire on \"{}\" has no page {}: its pages count from 0",
                                                Owner()->Name(), QuestionIndex));
        }
        std::string answer;
        const Engine::Handle<UIQuestionBase> page = UIQuestionList[static_cast<std::size_t>(QuestionIndex)];
        // A page destroyed meanwhile answers nothing, and the questionnaire still moves on.
        error = page ? page->GetResult(answer) : ResultValidError::UNKNOWN;
        // An incomplete page stores "", replacing any answer kept from an earlier visit.
        QuestionnaireResult[QuestionIndex] = answer;
        ++QuestionIndex;
    }
    UpdateButtons();
    return error;
}

void UIQuestionnaire::OnBtnPrev() {
    if (QuestionIndex > 0) {
        // The entry stays in the map as "". Going back from page 2 empties entry 2 and leaves page
        // 1's stored answer until Next replaces it.
        QuestionnaireResult[QuestionIndex] = "";
        --QuestionIndex;
    }
    UpdateButtons();
}

void UIQuestionnaire::UpdateButtons() {
    // Signed, so an empty list gives -1. Index 0 then matches neither case below, and Next and
    // Submit stay as they are.
    const auto last = static_cast<std::int64_t>(UIQuestionList.size()) - 1;
    Show(Btn_Prev, QuestionIndex > 0);
    // Without a Next button, Submit is not changed either.
    if (!Btn_Next) {
        return;
    }
    if (QuestionIndex < last) {
        Show(Btn_Next, true);
        Show(Btn_Submit, false);
    } else if (QuestionIndex == last) {
        Show(Btn_Next, false);
        Show(Btn_Submit, true);
    }
}

}  // namespace Questionnaire
