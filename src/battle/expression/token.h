#pragma once

#include <string_view>

#include "base/object.h"

namespace Gameplay::Battle::CC {

enum class TOKEN_TYPE { OPERAND = 1, OPERATOR = 2 };

enum class OPERAND_TYPE { FP = 0, FIELD = 1 };

/// A lower value binds tighter.
enum class OPERATOR_TYPE {
    LB = 10,
    RB = 11,
    PS = 21,  ///< Unary plus. Expressions never hold one.
    NS = 22,  ///< Unary minus. Nor this: a negative number is written "0-5".
    MUL = 30,
    DIV = 31,
    ADD = 40,
    SUB = 41,
    STEP = 50,   ///< ">": 1 when the left side is greater, else 0.
    STRIP = 60,  ///< "$": the value of everything after it in its group.
    END = 255,
    ERR = 256,
};

/// An operand or an operator of an expression.
class IToken : public Base::Object {
public:
    [[nodiscard]] virtual TOKEN_TYPE tokenType() const = 0;
};

class COperator final : public IToken {
public:
    explicit COperator(OPERATOR_TYPE type) : type(type) {}

    [[nodiscard]] TOKEN_TYPE tokenType() const override { return TOKEN_TYPE::OPERATOR; }

    /// `ERR` for text that is no such operator.
    [[nodiscard]] static OPERATOR_TYPE ConvertOperator(std::string_view opt, bool isBinaryOperator = true);
    /// 1 when `optA` binds tighter, -1 when `optB` does, 0 when neither.
    [[nodiscard]] static int ComparePriority(OPERATOR_TYPE optA, OPERATOR_TYPE optB);

    const OPERATOR_TYPE type;
};

}  // namespace Gameplay::Battle::CC
