/*
 * Turns operator text into operator types through one table of spellings, and ranks two types by
 * how tightly they bind.
 */
#include "battle/expression/token.h"

#include <algorithm>

namespace Gameplay::Battle::CC {
namespace {

using enum OPERATOR_TYPE;

struct Spelling {
    std::string_view text;
    OPERATOR_TYPE binary;
    // Stays `ERR` where an entry names no unary form, so "*" asked for as a unary operator is
    // refused.
    OPERATOR_TYPE unary = ERR;
};

constexpr Spelling kSpellings[] = {{"+", ADD, PS}, {"-", SUB, NS}, {"*", MUL}, {"/", DIV}, {">", STEP}, {"\x04@", END}};

// Lets DIV tie with MUL, and SUB with ADD, although their enum values differ.
OPERATOR_TYPE PrecedenceClass(OPERATOR_TYPE type) {
    if (type == DIV) {
        return MUL;
    }
    return type == SUB ? ADD : type;
}

}  // namespace

OPERATOR_TYPE COperator::ConvertOperator(std::string_view opt, bool isBinaryOperator) {
    const auto found = std::ranges::find(kSpellings, opt, &Spelling::text);
    if (found == std::end(kSpellings)) {
        return ERR;
    }
    return isBinaryOperator ? found->binary : found->unary;
}

int COperator::ComparePriority(OPERATOR_TYPE optA, OPERATOR_TYPE optB) {
    if (PrecedenceClass(optA) == PrecedenceClass(optB)) {
        return 0;
    }
    // MUL against ADD compares 30 with 40 and gives 1.
    return optA < optB ? 1 : -1;
}

}  // namespace Gameplay::Battle::CC
