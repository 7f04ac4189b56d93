#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/expression/token.h"
#include "fixedpoint/fp.h"

namespace Gameplay::Battle::CC {

using FixedPoint::FP;

/// A small number that stands for a property name for the life of the process. Any thread.
[[nodiscard]] std::size_t NumberOfName(std::string_view name);

/// A property that an expression reads.
struct PropertyReference {
    std::string name;
    std::int32_t tempIndex = -1;
    bool isGlobal = false;
    std::size_t nameNumber = NumberOfName(name);

    [[nodiscard]] bool IsInOwnTable() const { return !isGlobal && tempIndex < 0; }
};

/// What an operator computes. `STRIP` gives `left`.
[[nodiscard]] constexpr FP Apply(OPERATOR_TYPE type, FP left, FP right) {
    switch (type) {
        case OPERATOR_TYPE::MUL:
            return left * right;
        case OPERATOR_TYPE::DIV:
            return left / right;
        case OPERATOR_TYPE::ADD:
            return left + right;
        case OPERATOR_TYPE::SUB:
            return left - right;
        case OPERATOR_TYPE::STEP:
            return left > right ? FP::_1 : FP::_0;
        default:
            return left;
    }
}

/// An expression in the form that runs: one step to each operator, with the places of its operands worked out in
/// advance. A run keeps its intermediate results on the machine stack, so runs can nest and threads can share it.
class Program {
public:
    Program() = default;
    explicit Program(std::span<const std::shared_ptr<IToken>> postfix);

    /// In the order in which they are written.
    [[nodiscard]] std::span<const PropertyReference> References() const { return m_references; }

    /// `read` gives the value of a `PropertyReference`, and is called when an operator needs it. Gives nothing unless
    /// exactly one value is left over; throws when an operator finds too few.
    template <class Reader>
    [[nodiscard]] std::optional<FP> Run(Reader read) const {
        boost::container::small_vector<std::int64_t, kUsualDepth> results(m_depth, boost::container::default_init);
        const auto load = [&](const Source& source) {
            if (source.kind == Source::Kind::Property) {
                return read(m_references[source.content]);
            }
            return FP::ParseRaw(source.kind == Source::Kind::Result ? results[source.content] : source.content);
        };
        for (const Step& step : m_steps) {
            const FP left = load(step.left);
            const FP right = load(step.right);
            results[step.result] = Apply(step.type, left, right).rawValue;
        }
        if (m_lacksOperand) {
            throw std::invalid_argument("an operator lacks an operand");
        }
        return m_outcome ? std::optional(load(*m_outcome)) : std::nullopt;
    }

private:
    static constexpr std::size_t kUsualDepth = 20;

    struct Source {
        enum class Kind { Constant, Property, Result };

        Kind kind = Kind::Constant;
        /// A raw value, or an index into the references or the results.
        std::int64_t content = 0;
    };

    struct Step {
        OPERATOR_TYPE type;
        Source left;
        Source right;
        std::int64_t result;
    };

    Source AddOperand(const IToken& operand);
    /// False when the `pending` operands are too few.
    bool AddStep(OPERATOR_TYPE type, std::vector<Source>& pending);

    std::vector<Step> m_steps;
    std::vector<PropertyReference> m_references;
    std::optional<Source> m_outcome;
    std::size_t m_depth = 0;
    bool m_lacksOperand = false;
};

}  // namespace Gameplay::Battle::CC
