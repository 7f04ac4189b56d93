/*
 * Compiles postfix tokens into flat steps by imitating the stack of a run. Operands wait in
 * `pending` as sources; each operator replaces its own with the slot of its result. One source
 * left at the end is the outcome.
 */
#include "battle/expression/program.h"

#include <algorithm>
#include <mutex>

#include "base/ordered_map.h"
#include "battle/expression/operand.h"

namespace Gameplay::Battle::CC {

// Names get 0, 1, 2 and so on in order of first use, and keep their number for the life of the
// process.
std::size_t NumberOfName(std::string_view name) {
    static std::mutex mutex;
    static Base::StringMap<std::size_t> numbers;
    const std::lock_guard lock(mutex);
    return numbers.try_emplace(std::string(name), numbers.size()).first->second;
}

Program::Program(std::span<const std::shared_ptr<IToken>> postfix) {
    std::vector<Source> pending;
    for (const std::shared_ptr<IToken>& token : postfix) {
        if (token->tokenType() == TOKEN_TYPE::OPERAND) {
            pending.push_back(AddOperand(*token));
        } else if (!m_lacksOperand) {
            // After the first operator without enough operands, later operators add no steps.
            m_lacksOperand = !AddStep(static_cast<const COperator&>(*token).type, pending);
        }
    }
    if (pending.size() == 1) {
        m_outcome = pending.front();
    }
}

Program::Source Program::AddOperand(const IToken& operand) {
    if (const auto* field = dynamic_cast<const COperandField*>(&operand)) {
        m_references.push_back({field->value, field->tempIndex, field->isGlobal});
        return {Source::Kind::Property, std::ssize(m_references) - 1};
    }
    return {Source::Kind::Constant, static_cast<const COperandFP&>(operand).value.rawValue};
}

bool Program::AddStep(OPERATOR_TYPE type, std::vector<Source>& pending) {
    // A bracket stays unclosed when its partner is inside quotes, or behind an "@".
    if (type == OPERATOR_TYPE::LB) {
        return true;
    }
    const std::int64_t arity = type == OPERATOR_TYPE::STRIP ? 1 : 2;
    const std::int64_t first = std::ssize(pending) - arity;
    if (first < 0) {
        return false;
    }
    // For "a b c * +", MUL writes slot 1 and ADD slot 0, so m_depth is 2. The step must be stored
    // before the resize drops its sources.
    m_steps.push_back({type, pending[first], arity == 2 ? pending.back() : Source{}, first});
    pending.resize(first);
    pending.push_back({Source::Kind::Result, first});
    m_depth = std::max(m_depth, pending.size());
    return true;
}

}  // namespace Gameplay::Battle::CC
