#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "battle/tables/property.h"
#include "core/pools/tuple.h"
#include "script/data/data_variable_table.h"

namespace Gameplay::Battle::CC {

/// The battle values of one fighter, skill or effect. `CPropertyTableDeclaration::CreateTable` hands them out.
///
/// A missing key is reported to the log, and gives null, zero or no change. Owned by shared pointers. A table, those
/// that it reads and the global table are for one thread at a time.
class CPropertyTable final : public Base::Object, public IDataPoolElement {
public:
    using ITuple = Framework::Utils::NonEngine::ITuple;
    using Properties = Base::OrderedMap<std::string, std::shared_ptr<CProperty>>;

    /// The value types of a declaration: the first two read a data row's field as an integer, the last as a float.
    static constexpr std::string_view FP_I = "FP_I";
    static constexpr std::string_view FP_NAME = "FP";
    static constexpr std::string_view FP_F = "FP_F";

    /// Logs a line whenever a property becomes dirty.
    static inline std::atomic<bool> logUpdateProperty = false;

    /// Sets each property that the row names, by its value type and divisor. A field that cannot be read is reported
    /// and throws; the properties before it stay loaded.
    void LoadData(const DataVariableTable& row) override;
    /// Adds the row's numbers as they are. Fails as `LoadData` does.
    void AddData(const DataVariableTable& row);
    std::optional<std::string> FormatData(const DataVariableTable& /*row*/) override { return std::nullopt; }

    /// In order of creation.
    [[nodiscard]] const Properties& GetAllProperty() const { return m_properties; }
    [[nodiscard]] Base::OrderedMap<std::string, FP> GetAllPropertyValue() const;
    [[nodiscard]] std::vector<std::shared_ptr<CProperty>> dirtyProperties() const;

    /// Takes the place of the property that had the key, and becomes dirty.
    void SetProperty(std::string_view key, std::shared_ptr<CProperty> property);
    [[nodiscard]] bool ContainsProperty(std::string_view key) const { return m_properties.contains(key); }
    /// From the global table, else from the running event's parameter at `tempIndex`, else from this table. Throws
    /// `Base::CastError` when that parameter is no table.
    [[nodiscard]] std::shared_ptr<CProperty> GetProperty(std::string_view key, std::int32_t tempIndex = -1,
                                                         bool isGlobal = false) const;
    /// By `NumberOfName`, without hashing or reporting.
    [[nodiscard]] const CProperty* FindByNumber(std::size_t number) const {
        return number < m_byNumber.size() ? m_byNumber[number] : nullptr;
    }

    /// As stored: call `UpdateValues` first.
    [[nodiscard]] FP GetValue(std::string_view key) const;
    [[nodiscard]] double GetValueDouble(std::string_view key) const;
    void SetValue(std::string_view key, FP value);
    void AddValueInt32(std::string_view key, std::int32_t amount);

    /// Bring one property, or all, up to date. The subscribers hear of it if any was dirty.
    void UpdateValue(std::string_view key);
    void UpdateValues();

    /// Runs the event on every property in order, or on one. Its expressions read the parameters as "#0#", "#1#"...
    void NotifyTableEvent(std::string_view eventName, const ITuple* parameters = nullptr);
    void NotifyTableEventToProperty(std::string_view key, std::string_view eventName,
                                    const ITuple* parameters = nullptr);

    template <std::same_as<CPropertyTable>... More>
    void NotifyTableEvent(std::string_view eventName, CPropertyTable& first, More&... more) {
        const Framework::Utils::NonEngine::ScopedTuple parameters(&first, &more...);
        NotifyTableEvent(eventName, &*parameters);
    }

    template <std::same_as<CPropertyTable>... More>
    void NotifyTableEventToProperty(std::string_view key, std::string_view eventName, CPropertyTable& first,
                                    More&... more) {
        const Framework::Utils::NonEngine::ScopedTuple parameters(&first, &more...);
        NotifyTableEventToProperty(key, eventName, &*parameters);
    }

    /// Remember every value, and return to those values. The subscribers always hear of it.
    void ConfirmInitState();
    void RevertToInitState();

    // For whoever builds a table: create the properties, work out their dependents, write the initial values.
    void CreateProperty(const std::shared_ptr<CPropertyDeclaration>& declaration);
    void RebuildRelation();
    void Init() { ForEachProperty(&CProperty::InitValue); }
    /// Writes zero everywhere.
    void Release() { ForEachProperty(&CProperty::ReleaseValue); }

    std::string name;
    /// Tables with the same key are built from the same files, and wait in the same queue.
    std::string cacheKey;
    /// Its subscribers stay when the table is recycled.
    Base::Event<CPropertyTable&> onUpdatedDirtyProperties;

private:
    friend class CPropertyTableDeclaration;
    class ParameterScope;

    /// Holds each property for the length of its visit: a report may reach a script that replaces it.
    void ForEachProperty(std::invocable<CProperty&> auto visit) const {
        for (const auto& [key, property] : m_properties) {
            std::invoke(visit, *std::shared_ptr(property));
        }
    }

    void WriteFromRow(const DataVariableTable& row, FP (&newValue)(const CProperty&, const DataVariableTable&));
    [[nodiscard]] std::shared_ptr<CProperty> GetValueProperty(std::string_view key) const;
    [[nodiscard]] std::shared_ptr<CProperty> GetParameterProperty(std::string_view key, std::int32_t index) const;

    Properties m_properties;
    std::vector<const CProperty*> m_byNumber;
    const ITuple* m_tempParams = nullptr;
    bool m_isHandedOut = false;
};

}  // namespace Gameplay::Battle::CC
