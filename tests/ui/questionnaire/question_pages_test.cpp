/*
 * Builds questionnaire pages out of real toggles and input fields, taps and types into them and
 * checks the answers the pages give. Each option row is tied to a choiceData record, so what a
 * finger does on the screen has to show up in the record that the answer is made from. The later
 * tests walk through a questionnaire's pages, drive the same classes from scripts and load records
 * from an asset. Pages sit at the origin, so the coordinates of their rows are also the
 * coordinates to tap.
 */
#include "ui/questionnaire/question_pages.h"
#include "engine/assets/asset_store.h"
#include "engine/ui/widgets/image.h"
#include "support/log_capture.h"
#include "ui/ui_script_test.h"

namespace Questionnaire {
namespace {

using Engine::Handle;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Ui::Image;
using Engine::Ui::InputField;
using Engine::Ui::Text;
using Engine::Ui::Toggle;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class QuestionnairePages : public UI::UiScriptTest {
protected:
    /// A row 40 high at `y`: a toggle on the left and, for a custom option, an input field beside it.
    Handle<UIChoice> AddRow(Handle<Engine::Component> parent, float x, float y, bool custom) {
        // In a row at x, y the toggle's middle is at x + 20, y + 20, and the field's middle at x +
        // 200, y + 20. The taps in the tests are worked out from this.
        const auto row = Add<Engine::RectTransform>({x, y, 300, 40}, parent, "Row")->Owner()->AddComponent<UIChoice>();
        row->toggle = Add<Image>({0, 0, 40, 40}, row, "Box")->Owner()->AddComponent<Toggle>();
        row->toggle->SetCheckmark(Add<Image>({8, 8, 24, 24}, row->toggle, "Check"));
        row->IndexLabel = Add<Text>({50, 0, 30, 40}, row, "Letter");
        if (custom) {
            row->input = Add<Image>({100, 0, 200, 40}, row, "Field")->Owner()->AddComponent<InputField>();
            row->input->SetLabel(Add<Text>({0, 0, 200, 40}, row->input, "Typed"));
        }
        return row;
    }

    /// Options in rows from the bottom up, the last one custom when asked; the record gets one option per row.
    ChoiceList AddOptions(Handle<Engine::Component> page, float x, int count, bool lastCustom) {
        ChoiceList options;
        for (int i = 0; i < count; ++i) {
            // Only the last row can be custom, and only when asked for.
            const bool custom = lastCustom && i == count - 1;
            auto option = std::make_shared<choiceData>();
            option->index = i;
            option->type = custom ? choiceDataType::Custom : choiceDataType::Simple;
            // Rows are 50 apart, so option i is tapped at a height of 50 * i + 20: 20 for A, 70
            // for B, 120 for C and 170 for D.
            option->UIChoice = AddRow(page, x, 50.0f * static_cast<float>(i), custom);
            option->UIObject = option->UIChoice->Owner();
            option->UIChoice->SetIndex(i);
            // Has to come after the type and the row are set, as it works from both.
            option->UpdateUIChoiceInputFromType();
            options.push_back(option);
        }
        return options;
    }

    static void Type(Engine::Vector2 field, std::string_view text) {
        // Text goes to the field that has the focus, so the tap must come first.
        Tap(field);
        Engine::Input::InjectText(std::string(text));
        Settle();
    }

    Testing::LogCapture log;
};

TEST_F(QuestionnairePages, TogglesAndTypedCustomTextMakeThePagesAnswers) {
    const auto multiple = Add<Engine::RectTransform>({})->Owner()->AddComponent<UIQuestionMultiple>();
    multiple->Data()->data = AddOptions(multiple, 0, 4, true);
    // The rows of simple options have no input field. Just the last one, D, has one.
    EXPECT_FALSE(multiple->Data()->data[0]->UIChoice->input);
    EXPECT_EQ(multiple->Data()->data[2]->UIChoice->IndexLabel->GetText(), "C");

    Tap({20, 20});
    // Height 170 is the fourth row, so D is selected along with A, and the text typed next goes
    // into its field.
    Tap({20, 170});
    Type({200, 170}, "other");
    std::string answer;
    EXPECT_EQ(multiple->GetResult(answer), ResultValidError::NONE);
    EXPECT_EQ(answer, "A,Dother");
    EXPECT_EQ(multiple->GetQuestiontType(), QuestionType::Multiple);

    const auto matrix = Add<Engine::RectTransform>({})->Owner()->AddComponent<UIQuestionSingleMatrix>();
    // Each matrix row gets its own column, clear of the first page's rows, which are still on the
    // screen and reach to 300.
    for (const float x : {400.0f, 800.0f}) {
        auto row = std::make_shared<QuestionSingle>();
        row->data = AddOptions(matrix, x, 2, true);
        matrix->Data()->data.push_back(row);
    }
    // Answers the second matrix row alone. One open row is enough to refuse the whole matrix, and
    // the answer left from the first page is cleared.
    Tap({820, 20});
    EXPECT_EQ(matrix->GetResult(answer), ResultValidError::EmptySelect);
    EXPECT_EQ(answer, "");
    Tap({420, 70});
    Type({600, 70}, "mine");
    EXPECT_EQ(matrix->GetResult(answer), ResultValidError::NONE);
    // The first matrix row chose its custom option B with the text "mine", the second chose A.
    EXPECT_EQ(answer, "A:Bmine,B:A");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(QuestionnairePages, NextAndPrevStepThroughThePagesAndShowTheButtons) {
    const auto questionnaire = Add<Engine::RectTransform>({})->Owner()->AddComponent<UIQuestionnaire>();
    // The loop goes over the addresses of the three members, so that each is filled in place with
    // an object of its own.
    for (Handle<SceneObject>* button :
         {&questionnaire->Btn_Prev, &questionnaire->Btn_Next, &questionnaire->Btn_Submit}) {
        *button = Engine::Create<SceneObject>("Button");
    }
    const auto single = Add<Engine::RectTransform>({})->Owner()->AddComponent<UIQuestionSingle>();
    single->Data()->data = AddOptions(single, 0, 2, false);
    const auto text = Add<Engine::RectTransform>({})->Owner()->AddComponent<UIQuestionShortAnswer>();
    const auto last = Add<Engine::RectTransform>({})->Owner()->AddComponent<UIQuestionShortAnswer>();
    questionnaire->UIQuestionList = {single, text, last};
    // Whether Prev, Next and Submit are shown, in that order. The first page has no Prev, and the
    // last has Submit in place of Next.
    const auto shown = [&] {
        return std::vector<bool>{questionnaire->Btn_Prev->IsActiveSelf(), questionnaire->Btn_Next->IsActiveSelf(),
                                 questionnaire->Btn_Submit->IsActiveSelf()};
    };

    questionnaire->UpdateButtons();
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    // Height 70 is the second option, hence the "B" stored for page 0 below.
    Tap({20, 70});
    EXPECT_EQ(questionnaire->OnBtnNext(), ResultValidError::NONE);
    // A page without an input field answers "", which does not hold the questionnaire back.
    EXPECT_EQ(questionnaire->OnBtnNext(), ResultValidError::TextEmpty);
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
    EXPECT_THAT(questionnaire->QuestionnaireResult, ElementsAre(Pair(0, "B"), Pair(1, "")));
    // On the last page Next stays where it is. It returns NONE, where a page of this kind gave
    // TextEmpty a moment ago, so the last page is not asked.
    EXPECT_EQ(questionnaire->OnBtnNext(), ResultValidError::NONE);
    EXPECT_EQ(questionnaire->QuestionIndex, 2);

    // Prev stores the answer of the page it leaves, which the overwritten "stale" shows. That is
    // how the last page gets its entry, since Next did not write one.
    questionnaire->QuestionnaireResult[2] = "stale";
    questionnaire->OnBtnPrev();
    EXPECT_THAT(questionnaire->QuestionnaireResult, ElementsAre(Pair(0, "B"), Pair(1, ""), Pair(2, "")));
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    questionnaire->OnBtnPrev();
    // One Prev more than there are pages to go back: the index stops at 0.
    questionnaire->OnBtnPrev();
    EXPECT_EQ(questionnaire->QuestionIndex, 0);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));

    // Without pages, Next and Submit stay as they are; a destroyed page answers nothing.
    questionnaire->UIQuestionList.clear();
    questionnaire->OnBtnNext();
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    questionnaire->UIQuestionList = {single, text};
    Engine::DestroyNow(single->Owner());
    EXPECT_EQ(questionnaire->OnBtnNext(), ResultValidError::UNKNOWN);
    // The "B" stored earlier for this page is replaced by an empty answer.
    EXPECT_EQ(questionnaire->QuestionnaireResult[0], "");

    // An index that a script set out of range: before the first page it is refused, past the last it is the end.
    questionnaire->QuestionIndex = -1;
    EXPECT_THAT([&] { questionnaire->OnBtnNext(); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("has no page -1")));
    // Adding one to the largest index would overflow, so it tests that the end is recognised
    // without such a sum, and that the index is left as it was.
    questionnaire->QuestionIndex = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(questionnaire->OnBtnNext(), ResultValidError::NONE);
    EXPECT_EQ(questionnaire->QuestionIndex, std::numeric_limits<std::int32_t>::max());
    // Neither of the two indexes outside the list has left an entry of its own.
    EXPECT_THAT(questionnaire->QuestionnaireResult, ElementsAre(Pair(0, ""), Pair(1, ""), Pair(2, "")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(QuestionnairePages, ScriptsBuildRecordsAndReadTheAnswers) {
    const auto page = Add<Engine::RectTransform>({})->Owner()->AddComponent<UIQuestionMultiple>();
    page->Data()->data = AddOptions(page, 0, 3, true);
    Set("page", page);
    // Selects the third row, C, which is the custom one.
    Tap({20, 120});
    Type({200, 120}, "typed");
    // Scripts get the error and the answer as two results, where C++ fills in a string. Selecting
    // a second option goes over the limit of 1. Lists count from 1 here, so question.data[1] is
    // the first option and Alphabet[2] is B, but QuestionnaireResult is keyed by page index and
    // starts at 0. The same page is listed twice so that there is a next page to go to.
    Run(R"(
        local Q = Questionnaire
        local question = Q.QuestionMultiple.New()
        question.choiceLimit = 1
        local other = Q.choiceData.New()
        other.type = Q.choiceDataType.Custom
        other.CustomText = "x"
        other.isSelect = true
        question.data = {Q.choiceData.New(), other}
        local error, answer = question:GetResult()
        assert(error == Q.ResultValidError.NONE and answer == "Bx", answer)
        question.data[1].isSelect = true
        assert(question:IsResultValid() == Q.ResultValidError.OverSelect)
        assert(Q.QuestionBase.NumberToAlphabet(12) == "K")
        assert(#Q.QuestionBase.Alphabet == 11 and Q.QuestionBase.Alphabet[2] == "B")

        local questionnaire = page.owner:AddComponent(Q.UIQuestionnaire)
        questionnaire.UIQuestionList = {page, page}
        assert(questionnaire:OnBtnNext() == Q.ResultValidError.NONE)
        assert(questionnaire.QuestionnaireResult[0] == "Ctyped", questionnaire.QuestionnaireResult[0])
        local last, text = page:GetResult()
        assert(text == "Ctyped" and page:GetQuestiontType() == Q.QuestionType.Multiple)
    )");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(QuestionnairePages, AQuestionnaireAssetHoldsEveryKindAndAPageKeepsItsRecord) {
    // The store's reader ignores the path it is given and returns this one document. Its options
    // mostly leave out their index, so the letters in the answers come from the place in the list.
    const auto store = std::make_shared<Engine::AssetStore>([](const std::string&) -> std::string {
        return R"({"AllQuestion": [
            {"class": "Questionnaire.QuestionSingle", "languageID": 7, "data": [{"index": 0}, {"isSelect": true}]},
            {"class": "Questionnaire.QuestionMultiple", "choiceLimit": 2,
             "data": [{"isSelect": true, "type": "Custom", "CustomText": "!"}]},
            {"class": "Questionnaire.QuestionShortAnswer", "cannotSkip": false},
            {"class": "Questionnaire.QuestionSingleMatrix", "data": [{"data": [{"isSelect": true}]}]}]})";
    });
    store->Add("Survey/first.asset");
    const Handle<QuestionnaireData> survey =
        static_cast<QuestionnaireData*>(store->Load("Survey/first.asset", Base::TypeOf<QuestionnaireData>()).Get());
    // Stops the test here if the asset did not load, as what follows reads through the handle.
    ASSERT_TRUE(survey);
    std::vector<std::string> answers;
    for (const auto& question : survey->AllQuestion) {
        std::string answer;
        EXPECT_EQ(question->GetResult(answer), ResultValidError::NONE);
        answers.push_back(answer);
    }
    // The short answer is empty and still valid, because its record allows skipping. The matrix
    // has one row with one option, which gives "A:A".
    EXPECT_THAT(answers, ElementsAre("B", "A!", "", "A:A"));
    EXPECT_EQ(survey->AllQuestion[0]->languageID, 7);

    Set("survey", survey);
    // A new page starts with a record that can't be skipped. Item 3, counted from 1, is the
    // survey's short answer, which can be, so the second assert shows that the page now holds that
    // record. Setting nil is refused, and the message names the page's object. A failed assert
    // would end the script earlier with another message and fail the match.
    EXPECT_THAT(ErrorOf(R"(
        local page = Engine.SceneObject.New("Page"):AddComponent(Questionnaire.UIQuestionShortAnswer)
        assert(page.data.cannotSkip)
        page.data = survey.AllQuestion[3]
        assert(not page.data.cannotSkip)
        page.data = nil
    )"),
                testing::HasSubstr(R"(page on "Page" needs a question record)"));
}

}  // namespace
}  // namespace Questionnaire
