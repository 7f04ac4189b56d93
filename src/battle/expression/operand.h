#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "battle/expression/token.h"
#include "fixedpoint/fp.h"

namespace Gameplay::Battle::CC {

using FixedPoint::FP;

class CProperty;
class COperandFP;

/// A number or a property in an expression. Tables run expressions as a `Program`, which needs no objects; the
/// operations here serve code that works through the tokens itself.
class IOperand : public IToken {
public:
    using Result = std::shared_ptr<COperandFP>;

    [[nodiscard]] TOKEN_TYPE tokenType() const final { return TOKEN_TYPE::OPERAND; }
    [[nodiscard]] virtual OPERAND_TYPE type() const = 0;

    /// Both empty the value; `Init` also makes the operand a temporary.
    virtual void Init() = 0;
    virtual void Release() = 0;

    /// The value as `owner` sees it. Throws `Base::NullError` when it names no property.
    [[nodiscard]] virtual FP ValueFor(CProperty& owner) const = 0;

    /// This operand is the left side, and `op` the right. The result is a temporary.
    [[nodiscard]] Result EvaluateMul(const IOperand& op, CProperty& owner) const;
    [[nodiscard]] Result EvaluateDiv(const IOperand& op, CProperty& owner) const;
    [[nodiscard]] Result EvaluateAdd(const IOperand& op, CProperty& owner) const;
    [[nodiscard]] Result EvaluateSub(const IOperand& op, CProperty& owner) const;
    [[nodiscard]] Result EvaluateStep(const IOperand& op, CProperty& owner) const;
    [[nodiscard]] Result EvaluateStrip(CProperty& owner) const;

    /// False for a parser's own operands, which are never recycled.
    bool isTemp = false;

private:
    Result Evaluate(Result (&operation)(FP, FP), const IOperand& op, CProperty& owner) const;
};

template <class T>
class COperand : public IOperand {
public:
    COperand() = default;
    explicit COperand(T value) : value(std::move(value)) {}

    void Init() override { Init(T{}); }
    void Init(T content) {
        value = std::move(content);
        isTemp = true;
    }
    void Release() override { value = T{}; }

    T value{};
};

class COperandFP final : public COperand<FP> {
public:
    using COperand::COperand;

    [[nodiscard]] OPERAND_TYPE type() const override { return OPERAND_TYPE::FP; }
    [[nodiscard]] FP ValueFor(CProperty&) const override { return value; }
};

/// Its value is the name of a property.
class COperandField final : public COperand<std::string> {
public:
    COperandField() = default;
    /// "atk" is in the owner's table, "#G#atk" in the global one, and "#1#atk" in an event's second parameter.
    /// Throws `Base::FormatError` on any other prefix.
    explicit COperandField(std::string_view text);

    [[nodiscard]] OPERAND_TYPE type() const override { return OPERAND_TYPE::FIELD; }
    [[nodiscard]] FP ValueFor(CProperty& owner) const override;

    /// Brought up to date; null when there is none.
    [[nodiscard]] std::shared_ptr<CProperty> GetFreshPropertyInTable(CProperty& owner) const;

    std::int32_t tempIndex = -1;
    bool isGlobal = false;
};

/// The operators, each giving a temporary operand.
struct CEvaluator {
    [[nodiscard]] static IOperand::Result Add(FP a, FP b);
    [[nodiscard]] static IOperand::Result Sub(FP a, FP b);
    [[nodiscard]] static IOperand::Result Mul(FP a, FP b);
    [[nodiscard]] static IOperand::Result Div(FP a, FP b);
    [[nodiscard]] static IOperand::Result Step(FP a, FP b);
    [[nodiscard]] static IOperand::Result Strip(FP a);
};

/// Pools of temporary operands, oldest out first. Any thread.
class COperandFactory {
public:
    /// The operands that wait in a pool.
    [[nodiscard]] static std::deque<std::shared_ptr<IOperand>> GetPool(OPERAND_TYPE type);

    /// Reports, and gives null, when operands of that type do not hold an `M`.
    template <class M>
    [[nodiscard]] static std::shared_ptr<COperand<M>> GetTempOperand(OPERAND_TYPE type, M value);

    /// Ignores an operand that is no temporary.
    static void RecycleTempOperand(std::shared_ptr<IOperand> op);
};

}  // namespace Gameplay::Battle::CC
