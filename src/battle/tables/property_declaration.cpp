/*
 * Holds the declared texts and fetches the parsers of the main and event expressions up front, so
 * that an update or an event only has to pick one.
 */
#include "battle/tables/property_declaration.h"

#include "base/text.h"

namespace Gameplay::Battle::CC {

// A divisor that does not parse as a whole number falls back to 1: "100" divides row values by
// 100, while "abc" leaves them as they are.
CPropertyDeclaration::CPropertyDeclaration(std::string strMinValue, std::string strMaxValue, FP initValue,
                                           std::string_view expression, std::string name, std::string valueType,
                                           std::string_view divideValueStr)
    : name(std::move(name)),
      valueType(std::move(valueType)),
      InitValue(initValue),
      MinValueStr(std::move(strMinValue)),
      MaxValueStr(std::move(strMaxValue)),
      divideValue(static_cast<float>(Base::TryParse<std::int32_t>(divideValueStr).value_or(1))),
      parser(expression.empty() ? nullptr : CExpressionParser::GetParser(expression)) {}

void CPropertyDeclaration::RegisterEventExpression(std::string_view eventName, std::string_view expression) {
    // Only an entry under the same name blocks a registration, so an event can still get its own
    // expression after "*" has one.
    if (!expression.empty() && !ContainsEventExpression(eventName)) {
        m_eventParsers.try_emplace(eventName, CExpressionParser::GetParser(expression));
    }
}

bool CPropertyDeclaration::ContainsEventExpression(std::string_view eventName) const {
    return m_eventParsers.contains(eventName);
}

const CExpressionParser* CPropertyDeclaration::GetEventExpressionParser(std::string_view eventName) const {
    const auto* found = m_eventParsers.Find(eventName);
    if (!found) {
        // With only "*" registered, the event "hit" gets that parser, although
        // `ContainsEventExpression` gives false for "hit".
        found = m_eventParsers.Find("*");
    }
    return found ? found->get() : nullptr;
}

std::string CPropertyDeclaration::GetEventExpression(std::string_view eventName) const {
    const CExpressionParser* found = GetEventExpressionParser(eventName);
    return found ? found->expression() : std::string();
}

}  // namespace Gameplay::Battle::CC
