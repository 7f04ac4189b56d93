#pragma once

#include <string>
#include <string_view>

#include "fixedpoint/fp.h"

namespace Gameplay::Battle::CC {

class CProperty;

/// One bound of a property: a number, another property of its table, or "#G#" and a property of the global table.
class CConstraintValue {
public:
    /// Blank text is no bound. Throws `std::overflow_error` on a number with too many digits.
    explicit CConstraintValue(std::string_view text = {});

    [[nodiscard]] bool isValid() const { return m_kind != Kind::None; }

    /// Brings a property that it names up to date. Reports, and gives zero, when there is no value to give.
    [[nodiscard]] FixedPoint::FP GetValue(CProperty& owner) const;

private:
    enum class Kind { None, Constant, Field, GlobalField };

    Kind m_kind = Kind::None;
    std::string m_strValue;
    FixedPoint::FP m_value;
};

}  // namespace Gameplay::Battle::CC
