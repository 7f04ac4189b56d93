#include "battle/expression/expression_parser.h"

#include <algorithm>
#include <bitset>
#include <mutex>

#include "base/ordered_map.h"
#include "base/text.h"
#include "battle/expression/operand.h"
#include "battle/report.h"

namespace Gameplay::Battle::CC {
namespace {

using Tokens = std::vector<std::shared_ptr<IToken>>;

constexpr std::string_view kOperators = "()*/+->$@";
constexpr char kEndMarker = '@';

/// Each kind of quote opens and closes by itself, even inside another.
class OpenQuotes {
public:
    void Pass(char character) {
        if (const std::size_t kind = kQuotes.find(character); kind != std::string_view::npos) {
            m_open.flip(kind);
        }
    }
    [[nodiscard]] bool None() const { return m_open.none(); }

private:
    static constexpr std::string_view kQuotes = "\"#'";
    std::bitset<kQuotes.size()> m_open;
};

/// Brackets count inside quotes too.
bool CheckMatching(std::string_view text) {
    OpenQuotes quotes;
    std::size_t openBrackets = 0;
    for (const char character : text) {
        quotes.Pass(character);
        if (character == '(') {
            ++openBrackets;
        } else if (character == ')' && openBrackets-- == 0) {
            return false;
        }
    }
    return openBrackets == 0 && quotes.None();
}

/// The first operator outside quotes. With matching quotes there always is one: the end marker.
std::size_t FindOperator(std::string_view text) {
    OpenQuotes quotes;
    const auto isOperator = [&quotes](char character) {
        quotes.Pass(character);
        return quotes.None() && kOperators.find(character) != std::string_view::npos;
    };
    return std::ranges::find_if(text, isOperator) - text.begin();
}

// A sign ends an operand, so no form of number has one.

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// "5", ".5" or "5.5", but not "5.".
bool IsDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return IsDigits(text);
    }
    return (point == 0 || IsDigits(text.substr(0, point))) && IsDigits(text.substr(point + 1));
}

/// Something that passes `isHead`, one of the `separators`, and digits.
bool IsPair(std::string_view text, bool (&isHead)(std::string_view), std::string_view separators) {
    const std::size_t middle = text.find_first_of(separators);
    return middle != std::string_view::npos && isHead(text.substr(0, middle)) && IsDigits(text.substr(middle + 1));
}

std::shared_ptr<IToken> MakeOperand(std::string_view text) {
    if (IsPair(text, IsDigits, "^") || IsPair(text, IsDecimal, "eE")) {
        throw Base::FormatError(fmt::format("\"{}\": a number cannot have a power or an exponent", text));
    }
    if (IsPair(text, IsDigits, ":")) {
        return std::make_shared<COperandFP>(FP::FromFactorString(text));
    }
    if (IsDecimal(text)) {
        return std::make_shared<COperandFP>(FP::Parse(text));
    }
    return std::make_shared<COperandField>(text);
}

/// Puts tokens into postfix order: an operator waits until one that binds no tighter comes along.
class PostfixWriter {
public:
    void AddOperand(std::string_view text) {
        if (!text.empty()) {
            m_output.push_back(MakeOperand(text));
        }
    }

    void AddOperator(char symbol) {
        if (symbol == '(') {
            m_waiting.push_back(OPERATOR_TYPE::LB);
        } else if (symbol == '$') {
            m_waiting.push_back(OPERATOR_TYPE::STRIP);
        } else if (symbol == ')') {
            CloseGroup();
        } else {
            const OPERATOR_TYPE type = COperator::ConvertOperator({&symbol, 1});
            WriteGroupDownTo(type);
            m_waiting.push_back(type);
        }
    }

    [[nodiscard]] Tokens Finish() {
        while (!m_waiting.empty()) {
            WriteNewest();
        }
        return std::move(m_output);
    }

private:
    void WriteNewest() {
        m_output.push_back(std::make_shared<COperator>(m_waiting.back()));
        m_waiting.pop_back();
    }

    /// Writes the operators of the innermost group for as long as they bind at least as tightly as `loosest`.
    void WriteGroupDownTo(OPERATOR_TYPE loosest) {
        while (!m_waiting.empty() && m_waiting.back() != OPERATOR_TYPE::LB &&
               COperator::ComparePriority(m_waiting.back(), loosest) >= 0) {
            WriteNewest();
        }
    }

    void CloseGroup() {
        WriteGroupDownTo(OPERATOR_TYPE::END);
        if (!m_waiting.empty()) {
            m_waiting.pop_back();
        }
    }

    Tokens m_output;
    std::vector<OPERATOR_TYPE> m_waiting;
};

/// Reads up to the first end marker.
Tokens Parse(std::string_view text) {
    PostfixWriter writer;
    while (true) {
        const std::size_t next = FindOperator(text);
        writer.AddOperand(Base::Trim(text.substr(0, next)));
        if (text.at(next) == kEndMarker) {
            return writer.Finish();
        }
        writer.AddOperator(text[next]);
        text.remove_prefix(next + 1);
    }
}

}  // namespace

CExpressionParser::CExpressionParser(std::string_view exp) : m_expression(Base::Trim(exp)) {
    if (m_expression.empty()) {
        Report("Failed to parse expression. Expression is null.");
    } else if (!CheckMatching(m_expression)) {
        Report("Failed to parse expression. Symbols do not match : {}", m_expression);
    } else {
        m_expression += kEndMarker;
        m_tokens = Parse(m_expression);
        m_program = Program(m_tokens);
    }
}

std::shared_ptr<CExpressionParser> CExpressionParser::GetParser(std::string_view exp) {
    // Recursive, since a report reaches the log's subscribers while the lock is held.
    static std::recursive_mutex mutex;
    static Base::StringMap<std::shared_ptr<CExpressionParser>> parsers;

    const std::lock_guard lock(mutex);
    if (const auto found = parsers.find(exp); found != parsers.end()) {
        return found->second;
    }
    return parsers.emplace(exp, std::shared_ptr<CExpressionParser>(new CExpressionParser(exp))).first->second;
}

}  // namespace Gameplay::Battle::CC
