#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/questionnaire/question_data.h"

/// The questionnaire on the screen: an option row, one page per kind of question, and the component that steps
/// through the pages and keeps one answer per page. Pages read their toggles and input fields into their question
/// record before they ask it for the answer. Main thread only.
namespace Questionnaire {

/// One option's row: its letter, its text, the toggle that chooses it and, for free text, an input field.
class UIChoice final : public Engine::Component {
public:
    /// Shows the letter of the option at `i`.
    void SetIndex(std::int32_t i);
    void SetText(const std::string& text);
    /// False without a toggle.
    [[nodiscard]] bool isOn() const;
    void SetInputText(const std::string& text);
    void SetInputActive(bool active);
    /// "" without an input field.
    [[nodiscard]] std::string GetInputText() const;

    Engine::Handle<Engine::Ui::Text> IndexLabel;
    Engine::Handle<Engine::Ui::Text> QuestionLabel;
    Engine::Handle<Engine::Ui::Toggle> toggle;
    Engine::Handle<Engine::Ui::InputField> input;
};

/// One row of a matrix question, as its template lays it out.
class UIChoiceRow final : public Engine::Component {
public:
    std::int32_t QuestionID = 0;
    Engine::Handle<Engine::Ui::Text> QuestionLabel;
    Engine::Handle<Questionnaire::UIChoice> UIChoiceTemplate;
    std::vector<Engine::Handle<Questionnaire::UIChoice>> UIChoiceList;
    std::vector<Engine::Handle<Engine::Ui::Toggle>> UIToggleList;
};

/// A page of the questionnaire. The base kind answers "" and is always complete.
class UIQuestionBase : public Engine::Component {
public:
    [[nodiscard]] virtual QuestionType GetQuestiontType() const { return QuestionType::NONE; }
    virtual ResultValidError GetResult(std::string& Result);
};

/// A page whose record `data` is a new `Record`, made with the page and lasting as long as it.
template <class Record>
class UIQuestionWith : public UIQuestionBase {
public:
    [[nodiscard]] QuestionType GetQuestiontType() const override { return Record::kKind; }

    /// Replacing it with null throws.
    [[nodiscard]] const std::shared_ptr<Record>& Data() const noexcept { return data; }
    void SetData(std::shared_ptr<Record> record);

    Engine::Handle<Engine::Ui::Text> QuestionLabel;

protected:
    std::shared_ptr<Record> data = std::make_shared<Record>();
};

/// The option rows' templates are for the code that builds the rows from the record.
template <class Record>
class UIQuestionWithChoices : public UIQuestionWith<Record> {
public:
    /// Reads the rows into the record, then answers.
    ResultValidError GetResult(std::string& Result) override;

    Engine::Handle<Engine::Transform> choiceRoot;
    Engine::Handle<Questionnaire::UIChoice> choiceTemplate;
};

class UIQuestionSingle final : public UIQuestionWithChoices<QuestionSingle> {};
class UIQuestionMultiple final : public UIQuestionWithChoices<QuestionMultiple> {};

class UIQuestionShortAnswer final : public UIQuestionWith<QuestionShortAnswer> {
public:
    /// Takes the text of `answerInput`, or "" without one, then answers.
    ResultValidError GetResult(std::string& Result) override;

    Engine::Handle<Engine::Ui::InputField> answerInput;
};

/// The title over one column of a matrix's options.
struct MatrixAnswerTitle {
    std::int32_t ID = 0;
    Engine::Handle<Engine::Ui::Text> text;
};

class UIQuestionSingleMatrix final : public UIQuestionWith<QuestionSingleMatrix> {
public:
    /// Reads every row into the record, then answers.
    ResultValidError GetResult(std::string& Result) override;

    Engine::Handle<Engine::Transform> MatrixRoot;
    Engine::Handle<Questionnaire::UIChoiceRow> choiceRowTemplate;
    Engine::Handle<Engine::Transform> AnswerTitleRoot;
    Engine::Handle<Engine::Ui::Text> AnswerTitleTemplate;
    std::vector<MatrixAnswerTitle> AnswerTitleList;
    std::vector<Engine::Handle<Questionnaire::UIChoiceRow>> UIChoiceRowList;
};

/// Steps through its pages with Previous and Next, keeping the answer of each page that was left with Next. An
/// incomplete answer does not stop the step; the last page's answer is the caller's to ask for.
class UIQuestionnaire final : public Engine::Component {
public:
    /// Stores the current page's answer and moves on, unless this is the last page. Returns the answer's validity.
    /// Throws `std::out_of_range` when `QuestionIndex` is below 0 and there are pages.
    ResultValidError OnBtnNext();
    /// Forgets the current page's answer and moves back, unless this is the first page.
    void OnBtnPrev();
    /// Sending the answers is the caller's: this does nothing.
    void OnBtnSubmit() {}

    /// Shows Previous after the first page, Next before the last and Submit on it.
    void UpdateButtons();

    /// Shows progress; the questionnaire leaves it alone.
    Engine::Handle<Engine::Ui::Slider> progressBar;
    Engine::Handle<Engine::SceneObject> Btn_Prev;
    Engine::Handle<Engine::SceneObject> Btn_Next;
    Engine::Handle<Engine::SceneObject> Btn_Submit;
    std::int32_t QuestionIndex = 0;
    std::vector<Engine::Handle<UIQuestionBase>> UIQuestionList;
    std::map<std::int32_t, std::string> QuestionnaireResult;
};

}  // namespace Questionnaire
