/*
 * Describes the questionnaire's enums, records, option rows and pages to the type registry under
 * the names that start with "Questionnaire.", and ties the authored ".asset" files to their data
 * type. RegisterQuestionnaireTypes is the way in and runs the four groups in order, with the base
 * types declared here registered ahead of the types that name them. The entries hold member
 * pointers, so behaviour stays in the classes, and a new public member is listed only once it is
 * added here too.
 */
#include "ui/questionnaire/questionnaire_types.h"

#include "base/type_registry.h"
#include "engine/assets/importer.h"
#include "ui/questionnaire/question_pages.h"

namespace Questionnaire {
namespace {

// The `using enum` lets the first table write its values bare. It also makes a bare NONE mean
// QuestionType's, which is why the other tables spell out their enum.
void RegisterEnums(Base::TypeRegistry& types) {
    using enum QuestionType;
    types
        .Enum<QuestionType>("Questionnaire.QuestionType", {{"Single", Single},
                                                           {"Multiple", Multiple},
                                                           {"ShortAnswer", ShortAnswer},
                                                           {"SingleMatrix", SingleMatrix},
                                                           {"NONE", NONE}})
        .Doc("The kinds of question: one choice, several choices, free text, or rows of one choice each.");
    // The values are not consecutive: UNKNOWN is 10. It is returned for a question without
    // options, a matrix with a null row, or a page destroyed before Next.
    types
        .Enum<ResultValidError>("Questionnaire.ResultValidError", {{"NONE", ResultValidError::NONE},
                                                                   {"EmptySelect", ResultValidError::EmptySelect},
                                                                   {"OverSelect", ResultValidError::OverSelect},
                                                                   {"TextEmpty", ResultValidError::TextEmpty},
                                                                   {"UNKNOWN", ResultValidError::UNKNOWN}})
        .Doc("Why an answer is not complete: nothing or too much chosen, no text, or no options; NONE when it is.");
    // Custom has two effects: the row's input field is read into the record, and its text is added
    // after the letter in the answer.
    types
        .Enum<choiceDataType>("Questionnaire.choiceDataType",
                              {{"Simple", choiceDataType::Simple}, {"Custom", choiceDataType::Custom}})
        .Doc("Whether an option takes free text besides its letter.");
}

// Doc texts and parameter names follow the entry they describe, so keep them together when adding
// or moving a member.
void RegisterRecords(Base::TypeRegistry& types) {
    // `index` and `JumpForwardStep` take no part in the answer. The `UIChoice` handle is what
    // connects an option to its row: while it is empty, reading the row back leaves the record
    // unchanged.
    types.Class<choiceData>("Questionnaire.choiceData")
        .Doc("One answer option of a question, and the row on the screen that shows it.")
        .Constructor()
        .Field("index", &choiceData::index)
        .Field("languageID", &choiceData::languageID)
        .Field("isSelect", &choiceData::isSelect)
        .Field("type", &choiceData::type)
        .Field("CustomText", &choiceData::CustomText)
        .DocMember("The free text of a Custom option, which follows its letter in the answer.")
        .Field("JumpForwardStep", &choiceData::JumpForwardStep)
        .Field("UIObject", &choiceData::UIObject)
        .Field("UIChoice", &choiceData::UIChoice)
        .Method("UpdatedataFromUIChoice", &choiceData::UpdatedataFromUIChoice)
        .DocMember("Reads the row back: isSelect from its toggle, a Custom option's text from its input field.")
        .Method("UpdateUIChoiceInputFromType", &choiceData::UpdateUIChoiceInputFromType)
        .DocMember("Shows the row's input field exactly when the option is Custom.")
        .Method("ClearObject", &choiceData::ClearObject)
        .Names({"Immediate"})
        .DocMember("Destroys the row's object: now, or at the end of the frame.");

    // GetResult and IsResultValid are virtual, so these pointers to the base's methods reach the
    // override of the actual question; the kinds below need not list them again. The alphabet is
    // copied into a new vector of strings at each read, so changing that vector does not alter the
    // letters used for answers.
    types.Class<QuestionBase>("Questionnaire.QuestionBase")
        .Doc("What every question has: its kind, its text's id, and its answer as text.")
        .Constructor()
        .Field("Type", &QuestionBase::Type)
        .Field("languageID", &QuestionBase::languageID)
        .StaticProperty(
            "Alphabet",
            [] { return std::vector<std::string>(QuestionBase::Alphabet.begin(), QuestionBase::Alphabet.end()); })
        .DocMember("The option letters \"A\" to \"K\", in order.")
        .Static("NumberToAlphabet", &QuestionBase::NumberToAlphabet)
        .Names({"Number"})
        .DocMember("The letter of the option at Number, from \"A\" at 0 and below to \"K\" at 10 and above.")
        .Method("GetResult", &QuestionBase::GetResult)
        .DocMember("The validity and, when it is NONE, the answer as text; else \"\".")
        .Method("IsResultValid", &QuestionBase::IsResultValid);

    // UpdatedataFromUIChoice is not a method of the base, so each kind with options lists its own.
    // SetSelected changes only the record: SetSelected(2) makes a question of three options answer
    // "C", but a later read of the rows takes the toggles' states again.
    types.Class<QuestionSingle, QuestionBase>("Questionnaire.QuestionSingle")
        .Doc("A question with exactly one option to choose; it answers that option's letter.")
        .Constructor()
        .Field("data", &QuestionSingle::data)
        .Method("SetSelected", &QuestionSingle::SetSelected)
        .Names({"index"})
        .DocMember("Selects the option at that position and no other.")
        .Method("UpdatedataFromUIChoice", &QuestionSingle::UpdatedataFromUIChoice);
    // `choiceLimit` starts at -1, which sets no limit. Exceeding a positive limit does not shorten
    // the answer: the result is OverSelect with "".
    types.Class<QuestionMultiple, QuestionBase>("Questionnaire.QuestionMultiple")
        .Doc("A question with one or more options to choose; it answers their letters, joined by \",\".")
        .Constructor()
        .Field("data", &QuestionMultiple::data)
        .Field("choiceLimit", &QuestionMultiple::choiceLimit)
        .DocMember("The most options that may be chosen; none when it is not positive.")
        .Method("UpdatedataFromUIChoice", &QuestionMultiple::UpdatedataFromUIChoice);
    // There are no option rows to read here; the page writes `answerContent` from its input field.
    // `cannotSkip` starts true, so a new record reports TextEmpty until it has text.
    types.Class<QuestionShortAnswer, QuestionBase>("Questionnaire.QuestionShortAnswer")
        .Doc("A question answered in free text, which may be left empty unless cannotSkip.")
        .Constructor()
        .Field("answerContent", &QuestionShortAnswer::answerContent)
        .Field("cannotSkip", &QuestionShortAnswer::cannotSkip);
    // Each row is a QuestionSingle with its own option list and selection. Reading the matrix
    // passes the call on to each row that is not null.
    types.Class<QuestionSingleMatrix, QuestionBase>("Questionnaire.QuestionSingleMatrix")
        .Doc("Rows of one-choice questions; it answers each row as its letter, \":\" and the row's answer.")
        .Constructor()
        .Field("data", &QuestionSingleMatrix::data)
        .Method("UpdatedataFromUIChoice", &QuestionSingleMatrix::UpdatedataFromUIChoice);

    // The list holds the base type, so one questionnaire can mix all kinds of question in its
    // order. The field name is also the one in the authored files, so a rename here has to be made
    // there as well.
    types.Class<QuestionnaireData, Engine::EngineObject>("Questionnaire.QuestionnaireData")
        .Doc("A questionnaire's questions in order: a JSON file \".asset\" with the field AllQuestion.")
        .Constructor()
        .Field("AllQuestion", &QuestionnaireData::AllQuestion);
    Engine::AddDataImporter<QuestionnaireData>(".asset");
}

// Unlike the records above, these entries list no constructor: the rows are components, which
// belong to a scene object.
void RegisterRows(Base::TypeRegistry& types) {
    // `isOn` is read-only because it is worked out from the toggle; to change it, set the toggle.
    // SetIndex counts from 0 and clamps like the answers do, so 2 shows "C" and 12 shows "K".
    types.Class<UIChoice, Engine::Component>("Questionnaire.UIChoice")
        .Doc("One option's row on the screen: its letter, its text, its toggle and, for free text, an input field.")
        .Field("IndexLabel", &UIChoice::IndexLabel)
        .Field("QuestionLabel", &UIChoice::QuestionLabel)
        .Field("toggle", &UIChoice::toggle)
        .Field("input", &UIChoice::input)
        .Method("SetIndex", &UIChoice::SetIndex)
        .Names({"i"})
        .DocMember("Shows the letter of the option at i.")
        .Method("SetText", &UIChoice::SetText)
        .Names({"text"})
        .ReadOnly("isOn", &UIChoice::isOn)
        .Method("SetInputText", &UIChoice::SetInputText)
        .Names({"text"})
        .Method("SetInputActive", &UIChoice::SetInputActive)
        .Names({"active"})
        .Method("GetInputText", &UIChoice::GetInputText)
        .DocMember("The input field's text, or \"\" without one.");
    // Holds handles only. A matrix answer is read through the `UIChoice` handles of the records'
    // options, not through the two lists here.
    types.Class<UIChoiceRow, Engine::Component>("Questionnaire.UIChoiceRow")
        .Doc("One row of a matrix question on the screen, as its template lays it out.")
        .Field("QuestionID", &UIChoiceRow::QuestionID)
        .Field("QuestionLabel", &UIChoiceRow::QuestionLabel)
        .Field("UIChoiceTemplate", &UIChoiceRow::UIChoiceTemplate)
        .Field("UIChoiceList", &UIChoiceRow::UIChoiceList)
        .Field("UIToggleList", &UIChoiceRow::UIToggleList);
    // A plain struct kept by value in the matrix page's AnswerTitleList, hence a record and not a
    // component.
    types.Record<MatrixAnswerTitle>("Questionnaire.MatrixAnswerTitle")
        .Doc("The title over one column of a matrix question's options.")
        .Field("ID", &MatrixAnswerTitle::ID)
        .Field("text", &MatrixAnswerTitle::text);
}

/// The record of a page is its own: a copy of the page makes a new one.
template <class Page>
void AddPageFields(Base::TypeBuilder<Page>& page) {
    // A property, not a plain field: writing goes through SetData, which throws on null and so
    // keeps the record that GetResult relies on.
    page.Property("data", &Page::Data, &Page::SetData)
        .DocMember("The page's question record, made with the page.")
        .Field("QuestionLabel", &Page::QuestionLabel);
}

// Works for pages that have `choiceRoot` and `choiceTemplate`, thus those built on
// UIQuestionWithChoices. The registered base is UIQuestionBase, as the templates in between have
// no entry of their own; their members are therefore added to each page type.
template <class Page>
Base::TypeBuilder<Page> AddChoicePage(Base::TypeRegistry& types, std::string_view name, std::string_view doc) {
    auto page = types.Class<Page, UIQuestionBase>(name).Doc(doc);
    AddPageFields(page);
    page.Field("choiceRoot", &Page::choiceRoot).Field("choiceTemplate", &Page::choiceTemplate);
    // Handed back so that a caller can add members of its own; the two calls below need none.
    return page;
}

void RegisterPages(Base::TypeRegistry& types) {
    // Both methods are virtual, so one entry serves every page kind. A plain base page reports the
    // kind NONE and answers "" as complete.
    types.Class<UIQuestionBase, Engine::Component>("Questionnaire.UIQuestionBase")
        .Doc("A page of the questionnaire: it reads its rows into its question record and answers.")
        .Method("GetQuestiontType", &UIQuestionBase::GetQuestiontType)
        .Method("GetResult", &UIQuestionBase::GetResult)
        .DocMember("The validity and, when it is NONE, the page's answer as text; else \"\".");
    AddChoicePage<UIQuestionSingle>(types, "Questionnaire.UIQuestionSingle", "A page with one option to choose.");
    AddChoicePage<UIQuestionMultiple>(types, "Questionnaire.UIQuestionMultiple",
                                      "A page with one or more options to choose.");
    // The builder gets a name because AddPageFields takes it by non-const reference, and the
    // page's own field is added afterwards.
    auto shortAnswer = types.Class<UIQuestionShortAnswer, UIQuestionBase>("Questionnaire.UIQuestionShortAnswer")
                           .Doc("A page answered by the text typed into its input field.");
    AddPageFields(shortAnswer);
    shortAnswer.Field("answerInput", &UIQuestionShortAnswer::answerInput);
    auto matrix = types.Class<UIQuestionSingleMatrix, UIQuestionBase>("Questionnaire.UIQuestionSingleMatrix")
                      .Doc("A page of rows that each take one of the same options.");
    // The matrix has a row template instead of an option root and template, so it shares only the
    // common page fields and not AddChoicePage.
    AddPageFields(matrix);
    matrix.Field("MatrixRoot", &UIQuestionSingleMatrix::MatrixRoot)
        .Field("choiceRowTemplate", &UIQuestionSingleMatrix::choiceRowTemplate)
        .Field("AnswerTitleRoot", &UIQuestionSingleMatrix::AnswerTitleRoot)
        .Field("AnswerTitleTemplate", &UIQuestionSingleMatrix::AnswerTitleTemplate)
        .Field("AnswerTitleList", &UIQuestionSingleMatrix::AnswerTitleList)
        .Field("UIChoiceRowList", &UIQuestionSingleMatrix::UIChoiceRowList);

    // Next on the last page stores nothing and returns NONE without asking that page, so a caller
    // collecting the answers must call its GetResult. With three pages, QuestionnaireResult gets
    // entries 0 and 1 from Next, never 2. Writing QuestionIndex directly does not refresh the
    // buttons: call UpdateButtons afterwards. A negative index makes OnBtnNext throw when there
    // are pages.
    types.Class<UIQuestionnaire, Engine::Component>("Questionnaire.UIQuestionnaire")
        .Doc("Steps through its pages with Previous and Next, keeping the answer of each page left with Next.")
        .Field("progressBar", &UIQuestionnaire::progressBar)
        .Field("Btn_Prev", &UIQuestionnaire::Btn_Prev)
        .Field("Btn_Next", &UIQuestionnaire::Btn_Next)
        .Field("Btn_Submit", &UIQuestionnaire::Btn_Submit)
        .Field("QuestionIndex", &UIQuestionnaire::QuestionIndex)
        .Field("UIQuestionList", &UIQuestionnaire::UIQuestionList)
        .Property("QuestionnaireResult", &UIQuestionnaire::QuestionnaireResult)
        .DocMember("The answer of each page that was left with Next, by page index from 0.")
        .Method("OnBtnNext", &UIQuestionnaire::OnBtnNext)
        .DocMember("Keeps the page's answer and moves on, unless on the last page; returns the answer's validity.")
        .Method("OnBtnPrev", &UIQuestionnaire::OnBtnPrev)
        .DocMember("Forgets the page's answer and moves back, unless on the first page.")
        .Method("OnBtnSubmit", &UIQuestionnaire::OnBtnSubmit)
        .DocMember("Does nothing: sending the answers is the caller's.")
        .Method("UpdateButtons", &UIQuestionnaire::UpdateButtons);
}

}  // namespace
}  // namespace Questionnaire

namespace UI {

void RegisterQuestionnaireTypes(Base::TypeRegistry& types) {
    // Enums go first because the records' fields use them; rows come before the pages whose fields
    // refer to them.
    Questionnaire::RegisterEnums(types);
    Questionnaire::RegisterRecords(types);
    Questionnaire::RegisterRows(types);
    Questionnaire::RegisterPages(types);
}

}  // namespace UI
