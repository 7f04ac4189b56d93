/*
 * Evaluates operators on operand objects one at a time, and pools the temporaries that hold the
 * results. An Evaluate method reads its operands as the owner sees them, CEvaluator applies the
 * operator, and COperandFactory supplies the object for the result. Whoever receives a result may
 * return it with RecycleTempOperand for reuse. Numbers and fields have separate pools, shared by
 * the whole process, each with its own lock.
 */
#include "battle/expression/operand.h"

#include <mutex>

#include "base/text.h"
#include "battle/expression/program.h"
#include "battle/report.h"
#include "battle/tables/property.h"

namespace Gameplay::Battle::CC {
namespace {

struct OperandPool {
    std::mutex mutex;
    std::deque<std::shared_ptr<IOperand>> idle;
};

OperandPool& PoolOf(OPERAND_TYPE type) {
    static OperandPool numbers;
    static OperandPool fields;
    return type == OPERAND_TYPE::FP ? numbers : fields;
}

std::shared_ptr<IOperand> TakeOperand(OPERAND_TYPE type) {
    OperandPool& pool = PoolOf(type);
    const std::lock_guard lock(pool.mutex);
    if (!pool.idle.empty()) {
        // Moved out first, since pop_front destroys the element.
        std::shared_ptr<IOperand> oldest = std::move(pool.idle.front());
        pool.idle.pop_front();
        return oldest;
    }
    if (type == OPERAND_TYPE::FP) {
        return std::make_shared<COperandFP>();
    }
    return std::make_shared<COperandField>();
}

IOperand::Result Temporary(OPERATOR_TYPE type, FP a, FP b) {
    return std::static_pointer_cast<COperandFP>(COperandFactory::GetTempOperand(OPERAND_TYPE::FP, Apply(type, a, b)));
}

}  // namespace

IOperand::Result IOperand::Evaluate(Result (&operation)(FP, FP), const IOperand& op, CProperty& owner) const {
    // Read in its own statement to fix the order, left before right; as two arguments of one call
    // the order would be unspecified, and reading a property may update it.
    const FP left = ValueFor(owner);
    return operation(left, op.ValueFor(owner));
}

IOperand::Result IOperand::EvaluateMul(const IOperand& op, CProperty& owner) const {
    return Evaluate(CEvaluator::Mul, op, owner);
}

IOperand::Result IOperand::EvaluateDiv(const IOperand& op, CProperty& owner) const {
    return Evaluate(CEvaluator::Div, op, owner);
}

IOperand::Result IOperand::EvaluateAdd(const IOperand& op, CProperty& owner) const {
    return Evaluate(CEvaluator::Add, op, owner);
}

IOperand::Result IOperand::EvaluateSub(const IOperand& op, CProperty& owner) const {
    return Evaluate(CEvaluator::Sub, op, owner);
}

IOperand::Result IOperand::EvaluateStep(const IOperand& op, CProperty& owner) const {
    return Evaluate(CEvaluator::Step, op, owner);
}

IOperand::Result IOperand::EvaluateStrip(CProperty& owner) const {
    return CEvaluator::Strip(ValueFor(owner));
}

COperandField::COperandField(std::string_view text) : COperand(std::string(text)) {
    text = Base::Trim(text);
    if (!text.starts_with('#')) {
        return;
    }
    const std::size_t last = text.rfind('#');
    // For "#1#atk" `last` is 2, so the table is "1" and the name "atk". With a single "#", `last -
    // 1` would wrap round and take all the rest: "#5" would pass as table 5. The empty table makes
    // Parse throw instead.
    const std::string_view table = last == 0 ? std::string_view() : text.substr(1, last - 1);
    isGlobal = table == "G";
    tempIndex = isGlobal ? -1 : Base::Parse<std::int32_t>(table);
    value = text.substr(last + 1);
}

FP COperandField::ValueFor(CProperty& owner) const {
    return Base::Require(GetFreshPropertyInTable(owner), value).value();
}

std::shared_ptr<CProperty> COperandField::GetFreshPropertyInTable(CProperty& owner) const {
    return owner.GetFreshPropertyInTable(value, tempIndex, isGlobal);
}

IOperand::Result CEvaluator::Add(FP a, FP b) {
    return Temporary(OPERATOR_TYPE::ADD, a, b);
}

IOperand::Result CEvaluator::Sub(FP a, FP b) {
    return Temporary(OPERATOR_TYPE::SUB, a, b);
}

IOperand::Result CEvaluator::Mul(FP a, FP b) {
    return Temporary(OPERATOR_TYPE::MUL, a, b);
}

IOperand::Result CEvaluator::Div(FP a, FP b) {
    return Temporary(OPERATOR_TYPE::DIV, a, b);
}

IOperand::Result CEvaluator::Step(FP a, FP b) {
    return Temporary(OPERATOR_TYPE::STEP, a, b);
}

IOperand::Result CEvaluator::Strip(FP a) {
    // Apply takes two numbers, so the unused second one is filled with zero.
    return Temporary(OPERATOR_TYPE::STRIP, a, FP::_0);
}

std::deque<std::shared_ptr<IOperand>> COperandFactory::GetPool(OPERAND_TYPE type) {
    OperandPool& pool = PoolOf(type);
    const std::lock_guard lock(pool.mutex);
    // The copy is made before the lock is released.
    return pool.idle;
}

template <class M>
std::shared_ptr<COperand<M>> COperandFactory::GetTempOperand(OPERAND_TYPE type, M value) {
    auto operand = std::dynamic_pointer_cast<COperand<M>>(TakeOperand(type));
    if (operand) {
        // Also sets isTemp, without which RecycleTempOperand would ignore a newly made operand.
        operand->Init(std::move(value));
    } else {
        Report("Failed to get temp operand. Type do not match.");
    }
    return operand;
}

// The template's body is visible only in this file, so each type used elsewhere needs a line here.
template std::shared_ptr<COperand<FP>> COperandFactory::GetTempOperand(OPERAND_TYPE, FP);
template std::shared_ptr<COperand<std::string>> COperandFactory::GetTempOperand(OPERAND_TYPE, std::string);

void COperandFactory::RecycleTempOperand(std::shared_ptr<IOperand> op) {
    if (!Base::Require(op, "the operand").isTemp) {
        return;
    }
    OperandPool& pool = PoolOf(op->type());
    const std::lock_guard lock(pool.mutex);
    // Clears the value but leaves isTemp set. The caller must hand an operand over once and not
    // touch it afterwards, as the next taker gets the same object.
    op->Release();
    pool.idle.push_back(std::move(op));
}

}  // namespace Gameplay::Battle::CC
