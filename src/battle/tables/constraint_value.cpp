/*
 * Sorts the text of a bound into its kind once, at construction, so that a read only branches on
 * that kind. A named property is looked up and updated at each read, since its value may have
 * changed.
 */
#include "battle/tables/constraint_value.h"

#include "base/text.h"
#include "battle/report.h"
#include "battle/tables/property.h"

namespace Gameplay::Battle::CC {

CConstraintValue::CConstraintValue(std::string_view text) : m_strValue(Base::Trim(text)) {
    constexpr std::string_view kGlobalPrefix = "#G#";
    if (m_strValue.empty()) {
        return;
    }
    // A further '#' rules out the global form: "#G#Max" is kept as "Max", while "#G#a#b" goes on
    // to the number parse.
    if (m_strValue.starts_with(kGlobalPrefix) && m_strValue.find('#', kGlobalPrefix.size()) == std::string::npos) {
        m_kind = Kind::GlobalField;
        m_strValue.erase(0, kGlobalPrefix.size());
        return;
    }
    // Text that is no number is taken for a property name, which stays unchecked until `GetValue`
    // looks it up.
    try {
        m_value = FP::Parse(m_strValue);
        m_kind = Kind::Constant;
    } catch (const Base::FormatError&) {
        m_kind = Kind::Field;
    }
}

FP CConstraintValue::GetValue(CProperty& owner) const {
    if (m_kind == Kind::Constant) {
        return m_value;
    }
    if (m_kind == Kind::None) {
        Report("Failed to get constraint value. Value is not valid.");
        return FP::_0;
    }
    if (const auto property = owner.GetFreshPropertyInTable(m_strValue, -1, m_kind == Kind::GlobalField)) {
        return property->value();
    }
    Report("Failed to get constraint value. Types do not match. Owner's type: CProperty. Constraint TypeFP.");
    return FP::_0;
}

}  // namespace Gameplay::Battle::CC
