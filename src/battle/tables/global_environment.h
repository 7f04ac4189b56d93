#pragma once

#include <memory>
#include <string_view>

#include "battle/tables/property_table.h"

namespace Gameplay::Battle::CC {

/// Holds the table of the declaration "Global", which every expression and bound can read as "#G#name". It takes no
/// lock, so use it from one thread.
class CPropertyTableGlobalEnvironment final : public Base::Object {
public:
    [[nodiscard]] static CPropertyTableGlobalEnvironment& instance();

    /// Null until it is first built or read from.
    [[nodiscard]] const std::shared_ptr<CPropertyTable>& globalTable() const { return m_globalTable; }

    /// Builds the table and confirms its computed values; from then on, returns it to what was last confirmed.
    void Rebuild();

    /// Builds the table if need be. Reports a missing key, and gives null.
    [[nodiscard]] std::shared_ptr<CProperty> GetPropertyFromGlobalTable(std::string_view key);

private:
    CPropertyTableGlobalEnvironment() = default;

    std::shared_ptr<CPropertyTable> m_globalTable;
};

}  // namespace Gameplay::Battle::CC
