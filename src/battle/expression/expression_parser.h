#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/expression/program.h"
#include "battle/expression/token.h"

namespace Gameplay::Battle::CC {

/// A compiled expression. There is one to each distinct text; it never changes, and lives as long as the process.
class CExpressionParser final : public Base::Object {
public:
    /// Any thread. Text that is blank or has unmatched brackets or quotes is reported once, and compiles to nothing.
    /// A bad number or table prefix throws, as `FP::Parse` does, each time it is asked for.
    [[nodiscard]] static std::shared_ptr<CExpressionParser> GetParser(std::string_view exp);

    /// Trimmed, and ending in "@" if it compiled.
    [[nodiscard]] const std::string& expression() const { return m_expression; }
    /// In postfix order.
    [[nodiscard]] const std::vector<std::shared_ptr<IToken>>& tokens() const { return m_tokens; }
    [[nodiscard]] const Program& GetProgram() const { return m_program; }

private:
    explicit CExpressionParser(std::string_view exp);

    std::string m_expression;
    std::vector<std::shared_ptr<IToken>> m_tokens;
    Program m_program;
};

}  // namespace Gameplay::Battle::CC
