#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/scene_object.h"

/// The questionnaire's records: the kinds of question, their options, whether an answer is complete, and the answer
/// as a short text. Option letters run "A" to "K"; a matrix answers each row as its letter, a colon and the row's
/// answer. Main thread only, since the records read their options' rows on the screen.
namespace Questionnaire {

class UIChoice;

enum class QuestionType : std::int32_t { Single = 0, Multiple = 1, ShortAnswer = 2, SingleMatrix = 3, NONE = 4 };

/// Why an answer is not complete, or `NONE` when it is.
enum class ResultValidError : std::int32_t { NONE = 0, EmptySelect = 1, OverSelect = 2, TextEmpty = 3, UNKNOWN = 10 };

/// A `Custom` option takes free text besides its letter.
enum class choiceDataType : std::int32_t { Simple = 0, Custom = 1 };

/// One answer option, and the row on the screen that shows it.
class choiceData final : public Base::Object {
public:
    /// Reads the row back: `isSelect` from its toggle, and a `Custom` option's `CustomText` from its input field.
    void UpdatedataFromUIChoice();
    /// Shows the row's input field exactly when the option is `Custom`.
    void UpdateUIChoiceInputFromType();
    /// Destroys the row's object: now, or at the end of the frame.
    void ClearObject(bool Immediate);

    std::int32_t index = -1;
    /// The option's text in the language tables.
    std::int32_t languageID = 0;
    bool isSelect = false;
    choiceDataType type = choiceDataType::Simple;
    std::string CustomText;
    /// How many questions this option skips. Carried for the data's authors; nothing steps by it.
    std::int32_t JumpForwardStep = 0;
    Engine::Handle<Engine::SceneObject> UIObject;
    Engine::Handle<Questionnaire::UIChoice> UIChoice;
};

using ChoiceList = std::vector<std::shared_ptr<choiceData>>;

/// What every kind of question has. The base kind is always complete and answers "".
class QuestionBase : public Base::Object {
public:
    QuestionBase() = default;

    static constexpr std::array<std::string_view, 11> Alphabet = {"A", "B", "C", "D", "E", "F",
                                                                  "G", "H", "I", "J", "K"};

    /// The letter of the option at `Number`, clamped to "A".."K".
    [[nodiscard]] static std::string NumberToAlphabet(std::int32_t Number);

    /// The answer as text when it is complete, else "" and the reason.
    virtual ResultValidError GetResult(std::string& Result);
    [[nodiscard]] virtual ResultValidError IsResultValid() const { return ResultValidError::NONE; }

    QuestionType Type = QuestionType::NONE;
    /// The question's text in the language tables.
    std::int32_t languageID = 0;

protected:
    explicit QuestionBase(QuestionType type) : Type(type) {}
};

/// Exactly one option is chosen.
class QuestionSingle final : public QuestionBase {
public:
    static constexpr QuestionType kKind = QuestionType::Single;

    QuestionSingle() : QuestionBase(kKind) {}

    /// Selects the option at that position and no other.
    void SetSelected(std::int32_t index);
    void UpdatedataFromUIChoice();

    ResultValidError GetResult(std::string& Result) override;
    [[nodiscard]] ResultValidError IsResultValid() const override;

    ChoiceList data;
};

/// At least one option is chosen, and no more than `choiceLimit` when that is positive.
class QuestionMultiple final : public QuestionBase {
public:
    static constexpr QuestionType kKind = QuestionType::Multiple;

    QuestionMultiple() : QuestionBase(kKind) {}

    void UpdatedataFromUIChoice();

    /// The letters of the chosen options in order, joined by ",".
    ResultValidError GetResult(std::string& Result) override;
    [[nodiscard]] ResultValidError IsResultValid() const override;

    ChoiceList data;
    std::int32_t choiceLimit = -1;
};

/// Free text, which may be left empty unless `cannotSkip`.
class QuestionShortAnswer final : public QuestionBase {
public:
    static constexpr QuestionType kKind = QuestionType::ShortAnswer;

    QuestionShortAnswer() : QuestionBase(kKind) {}

    ResultValidError GetResult(std::string& Result) override;
    [[nodiscard]] ResultValidError IsResultValid() const override;

    std::string answerContent;
    bool cannotSkip = true;
};

/// Rows of single-choice questions that share their options.
class QuestionSingleMatrix final : public QuestionBase {
public:
    static constexpr QuestionType kKind = QuestionType::SingleMatrix;

    QuestionSingleMatrix() : QuestionBase(kKind) {}

    void UpdatedataFromUIChoice();

    /// Each row as its letter, ":" and its answer, joined by ",".
    ResultValidError GetResult(std::string& Result) override;
    /// The first row's reason, when a row is not complete.
    [[nodiscard]] ResultValidError IsResultValid() const override;

    std::vector<std::shared_ptr<QuestionSingle>> data;
};

/// A questionnaire's questions in order, as authored: a JSON file ".asset" with the field `AllQuestion`.
class QuestionnaireData final : public Engine::EngineObject {
public:
    std::vector<std::shared_ptr<QuestionBase>> AllQuestion;
};

}  // namespace Questionnaire
