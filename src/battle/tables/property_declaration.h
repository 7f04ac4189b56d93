#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "battle/expression/expression_parser.h"

namespace Gameplay::Battle::CC {

/// What a declaration file says of one property. Shared by every table built from it, and read-only once loaded.
class CPropertyDeclaration final : public Base::Object {
public:
    using EventParsers = Base::OrderedMap<std::string, std::shared_ptr<CExpressionParser>>;

    /// Throws what compiling `expression` throws.
    CPropertyDeclaration(std::string strMinValue, std::string strMaxValue, FP initValue, std::string_view expression,
                         std::string name, std::string valueType, std::string_view divideValueStr);

    /// Ignores an empty expression, and a second one for the same event.
    void RegisterEventExpression(std::string_view eventName, std::string_view expression);
    /// Whether the event has an expression of its own.
    [[nodiscard]] bool ContainsEventExpression(std::string_view eventName) const;
    /// The event's own expression, else that of "*", else null.
    [[nodiscard]] const CExpressionParser* GetEventExpressionParser(std::string_view eventName) const;
    /// The text of that expression, or empty text.
    [[nodiscard]] std::string GetEventExpression(std::string_view eventName) const;
    [[nodiscard]] const EventParsers& GetAllEventParsers() const { return m_eventParsers; }

    const std::string name;
    /// How a data row's field is read: see `CPropertyTable::FP_I`.
    const std::string valueType;
    const FP InitValue;
    const std::string MinValueStr;
    const std::string MaxValueStr;
    /// A whole number that divides what is read from a data row.
    const float divideValue;
    /// The main expression, or null.
    const std::shared_ptr<CExpressionParser> parser;

private:
    EventParsers m_eventParsers;
};

using IPropertyDeclaration = CPropertyDeclaration;

}  // namespace Gameplay::Battle::CC
