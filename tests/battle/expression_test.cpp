/*
 * Runs expression texts through the parser and evaluator and checks the value left in a property
 * and the errors logged. The fixture's `Evaluate` writes 99 to `out`, gets the parser for the text
 * and runs it on that property, so a result of 99 shows that the run stored nothing. Parsers are
 * cached by text and shared between tables and threads, while a text that throws is parsed anew
 * each time.
 */
#include <random>
#include <thread>

#include "base/text.h"
#include "battle/expression/operand.h"
#include "support/log_capture.h"
#include "tables.h"

namespace Gameplay::Battle::CC {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kWrongExpression = "Faild to evaluate expression, wrong expression.";

class Expression : public testing::Test {
protected:
    /// The value of a property that starts at 99 and runs `text`.
    std::string Evaluate(const std::string& text) {
        m_table->SetValue("out", FP::_99);
        CProperty::RunExpression(*m_table->GetProperty("out"), *CExpressionParser::GetParser(text));
        return m_table->GetValue("out").ToString();
    }

    // "5." and "1 2" are property names here, so the text "5." yields 7 and not the number 5.
    // Quotes let a hyphen be part of a name: 'max-hp'-1 is 40-1.
    std::shared_ptr<CPropertyTable> m_table =
        MakeTable({{"out"}, {"a", 2}, {"b", 3}, {"5.", 7}, {"'max-hp'", 40}, {"1 2", 12}});
    Testing::LogCapture m_log;
};

TEST_F(Expression, FollowsPrecedenceAndReadsNumbersAndNames) {
    // Operators of one rank run from the left: 10-4-3 is 3, where the other order gives 9. `$`
    // takes the whole sum after it, so 2*$a+b is 2*(2+3) = 10. Halving the smallest negative step,
    // -1/1048576, gives that step back, since the product rounds down. Dividing by zero gives a
    // huge number.
    const std::pair<const char*, const char*> cases[] = {{"1+2*3", "7"},         {"(1+2)*3", "9"},
                                                         {"10-4-3", "3"},        {"10-4+3", "9"},
                                                         {"8/4/2", "1"},         {"8/4*2", "4"},
                                                         {"1+2>2", "1"},         {"2>2", "0"},
                                                         {"3>2>0", "1"},         {"0-5", "-5"},
                                                         {"$a+b", "5"},          {"2*$a+b", "10"},
                                                         {"2*($a)+b", "7"},      {"3:4", "0.75"},
                                                         {" .5 ", "0.5"},        {"5.", "7"},
                                                         {"1 2", "12"},          {"a@b", "2"},
                                                         {"(a@)", "2"},          {"'max-hp'-1", "39"},
                                                         {"#-1#a", "2"},         {"(0-1/1048576)*.5", "-0.00000095"},
                                                         {"1/0>1000000000", "1"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Evaluate(text), expected) << text;
    }
    EXPECT_THAT(m_log.Errors(), ElementsAre());
}

TEST_F(Expression, AFailedRunIsReportedAndKeepsTheValue) {
    for (const char* text : {"a$b", "(1)(2)", "()"}) {
        EXPECT_EQ(Evaluate(text), "99");
        EXPECT_THAT(m_log.Errors(), ElementsAre(kWrongExpression)) << text;
        m_log.Clear();
    }
    EXPECT_EQ(Evaluate("-5"), "99");
    EXPECT_EQ(Evaluate("a+nothing"), "99");
    MakeTable({{"hp", 0, " 2* "}})->UpdateValues();
    EXPECT_THAT(m_log.Errors(), ElementsAre(StartsWith("Run property out decl:decl.... expression error: "),
                                            "Failed to get property from property table: T, key: nothing",
                                            StartsWith("Run property out "),
                                            StartsWith("Run property hp decl:2*@ expression error: ")));
}

TEST_F(Expression, UnmatchedOrBlankTextIsReportedOnceAndNeverRuns) {
    for (const std::string text : {"(1+2", "1)+(2", "'a", " "}) {
        EXPECT_EQ(CExpressionParser::GetParser(text), CExpressionParser::GetParser(text));
        EXPECT_EQ(Evaluate(text), "99");
        const std::string reason = text == " " ? "Expression is null." : "Symbols do not match : " + text;
        // The parser is asked for three times, twice above and once in `Evaluate`, but the parse
        // error appears once, because the failed parser is cached too.
        EXPECT_THAT(m_log.Errors(), ElementsAre("Failed to parse expression. " + reason, kWrongExpression));
        m_log.Clear();
    }
}

TEST_F(Expression, BadNumbersAndPrefixesThrowEveryTime) {
    // "#x#y" stands here twice to show that the first failure leaves no parser in the cache.
    for (const char* text : {"#x#y", "#x#y", "##y", "2^3", "1e5", "1.123456789e5"}) {
        EXPECT_THROW((void)CExpressionParser::GetParser(text), Base::FormatError) << text;
    }
    EXPECT_THROW((void)CExpressionParser::GetParser("99999999999999999999"), std::overflow_error);
}

TEST_F(Expression, DeepNestingAndRandomTextDoNoHarm) {
    std::string nested;
    for (int i = 0; i < 50'000; ++i) {
        nested += "a*1+(";
    }
    // Each level adds a*1 = 2, so 50,000 levels make 100,000. Recursion for each bracket could
    // exhaust the stack here.
    EXPECT_EQ(Evaluate(nested + "0" + std::string(50'000, ')')), "100000");

    // The length is given because the last character is a NUL, where a view of the bare literal
    // would end.
    constexpr std::string_view kAlphabet{"ab01.:()*/+->$@#'\" e^\0", 22};
    std::mt19937 random(3);
    for (int i = 0; i < 3000; ++i) {
        std::string text(random() % 10, ' ');
        std::ranges::generate(text, [&] { return kAlphabet[random() % kAlphabet.size()]; });
        try {
            Evaluate(text);
        } catch (const Base::FormatError&) {
        }
    }
}

TEST_F(Expression, ThreadsShareOneParser) {
    std::array<std::shared_ptr<CExpressionParser>, 4> parsers;
    std::vector<std::jthread> threads;
    for (auto& parser : parsers) {
        threads.emplace_back([&parser] {
            const auto table = MakeTable({{"x", 4}, {"y", 0, "x*x"}});
            table->UpdateValues();
            EXPECT_EQ(Describe(*table), "x=4 y=16");
            parser = table->GetProperty("y")->decl().parser;
        });
    }
    // Destroying the jthreads joins them, so the slots of `parsers` are filled before they are
    // compared.
    threads.clear();
    EXPECT_THAT(parsers, testing::Each(parsers[0]));
}

TEST_F(Expression, TemporaryOperandsAreRecycledAndAParsersOwnAreNot) {
    const auto& tokens = CExpressionParser::GetParser("a-8")->tokens();
    const auto left = std::dynamic_pointer_cast<IOperand>(tokens.at(0));
    const auto right = std::dynamic_pointer_cast<IOperand>(tokens.at(1));
    const auto difference = left->EvaluateSub(*right, *m_table->GetProperty("out"));
    EXPECT_EQ(difference->value, -6);

    COperandFactory::RecycleTempOperand(right);
    COperandFactory::RecycleTempOperand(difference);
    // The comparison takes its result from the pool and gets `difference` back, overwriting -6
    // with 1.
    EXPECT_EQ(CEvaluator::Step(FP::_3, FP::_2), difference);
    EXPECT_EQ(difference->value, 1);
    EXPECT_EQ(COperandFactory::GetTempOperand(OPERAND_TYPE::FIELD, FP::_1), nullptr);
    EXPECT_THAT(m_log.Errors(), ElementsAre("Failed to get temp operand. Type do not match."));
}

}  // namespace
}  // namespace Gameplay::Battle::CC
