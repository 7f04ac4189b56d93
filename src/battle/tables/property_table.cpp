/*
 * Stores properties by key and by name number, fills them from data rows, and passes updates and
 * events on to them. Writes and events leave properties dirty; `UpdateValues` then computes them
 * and signals once if anything was updated. `RebuildRelation` has to run after the properties are
 * in place, because it records who reads whom, and dirtiness spreads along those links. During an
 * event the table also holds a borrowed parameter tuple, through which expressions reach the
 * properties of other tables.
 */
#include "battle/tables/property_table.h"

#include "base/log.h"
#include "battle/report.h"
#include "battle/tables/global_environment.h"
#include "engine/loop/application.h"

namespace Gameplay::Battle::CC {
namespace {

// A script's switch for its own run: the next run starts quiet.
const bool kQuietAtShutdown = (
    Engine::Application::OnShutDown() += [] { CPropertyTable::logUpdateProperty = false; }, true);

// An unknown type is logged and read as zero, so the property is still overwritten.
FP ReadAsDeclared(const CPropertyDeclaration& declaration, const DataVariableTable& row) {
    if (declaration.valueType == CPropertyTable::FP_I || declaration.valueType == CPropertyTable::FP_NAME) {
        return row.GetFPInt(declaration.name);
    }
    if (declaration.valueType == CPropertyTable::FP_F) {
        return row.GetFPFloat(declaration.name);
    }
    Base::LogError("valueType invalid! decName:{}, valueType:{}", declaration.name, declaration.valueType);
    return FP::_0;
}

// A field of 250 with a divisor of 100 loads as 2.5.
FP LoadedValue(const CProperty& property, const DataVariableTable& row) {
    return ReadAsDeclared(property.decl(), row) / FP::FromFloat(property.decl().divideValue);
}

// Adds to the stored value without updating it first. The field is read as a float whatever the
// declared type, and the divisor is not applied: 10 and a field of 2.5 give 12.5.
FP IncreasedValue(const CProperty& property, const DataVariableTable& row) {
    return property.value() + row.GetFPFloat(property.name());
}

}  // namespace

// Lends the tuple to the table for one notification. The previous pointer comes back at the end,
// even after an exception, so notifications can nest; a nested one without parameters hides the
// outer tuple. The table does not own the tuple, so the caller must keep it alive until the
// notification returns.
class CPropertyTable::ParameterScope {
public:
    ParameterScope(CPropertyTable& table, const ITuple* parameters)
        : m_table(table), m_outer(std::exchange(table.m_tempParams, parameters)) {}
    ParameterScope(const ParameterScope&) = delete;
    ~ParameterScope() { m_table.m_tempParams = m_outer; }

private:
    CPropertyTable& m_table;
    const ITuple* m_outer;
};

void CPropertyTable::LoadData(const DataVariableTable& row) {
    WriteFromRow(row, LoadedValue);
}

void CPropertyTable::AddData(const DataVariableTable& row) {
    WriteFromRow(row, IncreasedValue);
}

void CPropertyTable::WriteFromRow(const DataVariableTable& row,
                                  FP (&newValue)(const CProperty&, const DataVariableTable&)) {
    ForEachProperty([&](CProperty& property) {
        try {
            // A property with no field in the row keeps its value and its dirty flag. Written
            // values are not clamped here; that waits for the update.
            if (row.Contains(property.name())) {
                property.SetValue(newValue(property, row));
            }
        } catch (const std::exception&) {
            Report("Exception occured when loading property table data. Table Name: {} Property Name: {}", name,
                   property.name());
            // Properties written before the failure keep their new values, so a caller that
            // catches this has a partly loaded table.
            throw;
        }
    });
}

Base::OrderedMap<std::string, FP> CPropertyTable::GetAllPropertyValue() const {
    Base::OrderedMap<std::string, FP> values;
    ForEachProperty([&](const CProperty& property) { values[property.name()] = property.value(); });
    return values;
}

std::vector<std::shared_ptr<CProperty>> CPropertyTable::dirtyProperties() const {
    std::vector<std::shared_ptr<CProperty>> dirty;
    for (const auto& [key, property] : m_properties) {
        if (property->isDirty()) {
            dirty.push_back(property);
        }
    }
    return dirty;
}

void CPropertyTable::SetProperty(std::string_view key, std::shared_ptr<CProperty> property) {
    const auto* held = m_properties.Find(key);
    // Putting the same property in again must stop here: the steps below would attach it and then,
    // as the one being replaced, detach it.
    if (held && *held == property) {
        return;
    }
    // A null property throws here, before anything in the table has changed.
    Base::Require(property, "the property").SetTable(this);
    // This has to precede `insert_or_assign`, which overwrites the pointer that `held` refers to.
    if (held) {
        (*held)->SetTable(nullptr);
    }
    const std::size_t number = NumberOfName(key);
    // Numbers are shared by the whole process, so the index can have gaps: with 4 slots and number
    // 9 it grows to 10.
    m_byNumber.resize(std::max(m_byNumber.size(), number + 1));
    // A plain pointer, kept valid by the owning entry in `m_properties`; both must change
    // together, or `FindByNumber` would give a stale property.
    m_byNumber[number] = property.get();
    m_properties.insert_or_assign(key, property);
    // Comes last because the spread looks dependents up through this table.
    property->SetDirty(true);
}

void CPropertyTable::CreateProperty(const std::shared_ptr<CPropertyDeclaration>& declaration) {
    SetProperty(Base::Require(declaration, "the declaration").name, std::make_shared<CProperty>(declaration));
}

// Clearing is a pass of its own, since clearing while linking would wipe keys that earlier readers
// had just added. If A is "B+C", then B and C each get the key A.
void CPropertyTable::RebuildRelation() {
    ForEachProperty(&CProperty::ClearRelatedKey);
    ForEachProperty([this](const CProperty& reader) {
        if (!reader.decl().parser) {
            return;
        }
        for (const PropertyReference& reference : reader.decl().parser->GetProgram().References()) {
            // Global and parameter references get no link, so writing what they name does not make
            // the reader dirty. A name missing from this table is reported and skipped.
            if (const auto read = reference.IsInOwnTable() ? GetProperty(reference.name) : nullptr) {
                read->AddRelatedKey(reader.name());
            }
        }
    });
}

std::shared_ptr<CProperty> CPropertyTable::GetProperty(std::string_view key, std::int32_t tempIndex,
                                                       bool isGlobal) const {
    // The global flag is tested first, so it wins over a parameter index; with neither, the key is
    // sought in this table.
    if (isGlobal) {
        return CPropertyTableGlobalEnvironment::instance().GetPropertyFromGlobalTable(key);
    }
    if (tempIndex >= 0) {
        return GetParameterProperty(key, tempIndex);
    }
    if (const auto* found = m_properties.Find(key)) {
        return *found;
    }
    Report("Failed to get property from property table: {}, key: {}", name, key);
    return nullptr;
}

std::shared_ptr<CProperty> CPropertyTable::GetParameterProperty(std::string_view key, std::int32_t index) const {
    if (!m_tempParams || m_tempParams->length() == 0) {
        Report("Failed to get temp param table property. Table params array is null.");
        return nullptr;
    }
    if (index >= m_tempParams->length()) {
        Report("Failed to get temp param table property. Index is out of range.");
        return nullptr;
    }
    const Base::Value parameter = m_tempParams->Item(index);
    if (parameter.IsNil()) {
        Report("Failed to get temp param table property. Table is null: {} -> {}", index, key);
        return nullptr;
    }
    // The default arguments make this a search of the parameter table's own properties.
    return Base::FromValue<CPropertyTable>(parameter).GetProperty(key);
}

std::shared_ptr<CProperty> CPropertyTable::GetValueProperty(std::string_view key) const {
    std::shared_ptr<CProperty> found = GetProperty(key);
    if (!found) {
        Report("Failed to get property from property table: {}. Types do not match. Key: {}", name, key);
    }
    return found;
}

// Gives the stored value, which may be out of date while the property is dirty; call `UpdateValue`
// first for a computed one. A missing key gives zero.
FP CPropertyTable::GetValue(std::string_view key) const {
    if (const auto property = GetValueProperty(key)) {
        return property->value();
    }
    Report("Failed to get value from property table: {}, key: {}", name, key);
    return FP::_0;
}

double CPropertyTable::GetValueDouble(std::string_view key) const {
    const auto property = GetProperty(key);
    return property ? property->value().AsDouble() : 0;
}

void CPropertyTable::SetValue(std::string_view key, FP value) {
    if (const auto property = GetValueProperty(key)) {
        property->SetValue(value);
    } else {
        Report("Failed to set value to property table: {}, key: {}", name, key);
    }
}

void CPropertyTable::AddValueInt32(std::string_view key, std::int32_t amount) {
    // Checked first so that a missing key yields one report rather than those of both `GetValue`
    // and `SetValue`.
    if (!ContainsProperty(key)) {
        Report("Failed to get property from table: {}, key: {}", name, key);
        return;
    }
    try {
        // Works on the stored value: 7 with an amount of -3 is written as 4, and is clamped only
        // at the next update.
        SetValue(key, GetValue(key) + amount);
    } catch (const std::exception&) {
        Report("Exception occured when adding property value.  Table Name: {} Property Name: {}", name, key);
        throw;
    }
}

void CPropertyTable::UpdateValue(std::string_view key) {
    // Subscribers hear of it only when an update really ran; a clean or missing property raises no
    // signal.
    if (const auto property = GetProperty(key); property && property->UpdateValue()) {
        onUpdatedDirtyProperties(*this);
    }
}

void CPropertyTable::UpdateValues() {
    // Going by the order of creation, not of writing, makes a recycled table behave as a new one does.
    bool updated = false;
    for (const auto& [key, property] : m_properties) {
        // Updating one property also cleans the dirty ones it reads, so the flag is tested as each
        // turn comes. The copied pointer keeps the property alive if its update leads to its
        // replacement in the table.
        if (property->isDirty() && std::shared_ptr(property)->UpdateValue()) {
            updated = true;
        }
    }
    if (updated) {
        onUpdatedDirtyProperties(*this);
    }
}

// Properties without an expression for the event are still clamped. Each one sees what those
// before it wrote. No update follows here, so changed properties stay dirty until `UpdateValues`.
void CPropertyTable::NotifyTableEvent(std::string_view eventName, const ITuple* parameters) {
    const ParameterScope scope(*this, parameters);
    ForEachProperty([eventName](CProperty& property) { property.OnEvent(eventName); });
}

void CPropertyTable::NotifyTableEventToProperty(std::string_view key, std::string_view eventName,
                                                const ITuple* parameters) {
    const ParameterScope scope(*this, parameters);
    if (const auto property = GetProperty(key)) {
        property->OnEvent(eventName);
    }
}

// Stores values as they stand and marks them clean, so run `UpdateValues` first or pending
// expressions are passed over. The signal is raised even if no value changed.
void CPropertyTable::ConfirmInitState() {
    ForEachProperty(&CProperty::ConfirmInitState);
    onUpdatedDirtyProperties(*this);
}

// Restores values directly, without running expressions or clamping, since each was stored by the
// last confirmation.
void CPropertyTable::RevertToInitState() {
    ForEachProperty(&CProperty::RevertToInitState);
    onUpdatedDirtyProperties(*this);
}

}  // namespace Gameplay::Battle::CC
