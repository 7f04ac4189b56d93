#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/ordered_map.h"
#include "battle/tables/constraint_value.h"
#include "battle/tables/property_declaration.h"

namespace Gameplay::Battle::CC {

class CPropertyTable;

/// One value of a table, computed lazily. Writing it makes it dirty, and with it every property whose main expression
/// reads it. An update then runs its main expression and clamps it. Owned by shared pointers; one thread at a time.
class CProperty final : public Base::Object {
public:
    /// Reports a null declaration; whatever needs it then throws. Also throws what reading the bounds throws.
    explicit CProperty(std::shared_ptr<CPropertyDeclaration> declaration);

    [[nodiscard]] CPropertyDeclaration& decl() const {
        return Base::Require(m_declaration, "the property's declaration");
    }
    [[nodiscard]] const std::string& name() const { return decl().name; }

    /// Null when it has none, or the table is gone.
    [[nodiscard]] CPropertyTable* table() const { return m_tableLife.expired() ? nullptr : m_table; }
    /// Only says where the property looks others up; `CPropertyTable::SetProperty` puts it into a table.
    void SetTable(CPropertyTable* table);

    /// As stored, whether or not it is up to date.
    [[nodiscard]] FP value() const { return m_value; }
    void SetValue(FP value) {
        m_value = value;
        if (!m_isDirty) {
            SetDirty(true);
        }
    }

    [[nodiscard]] bool isDirty() const { return m_isDirty; }
    /// Becoming dirty spreads to the dependents; becoming clean does not.
    void SetDirty(bool dirty);
    /// Sets the flag of the dependents, looking them up in the table of `owner`.
    void SetRelatedPropertiesDirty(const CProperty& owner, bool dirty) const;

    /// Write the declared initial value, and zero.
    void InitValue() { SetValue(decl().InitValue); }
    void ReleaseValue() { SetValue(FP::_0); }

    /// False when it was not dirty. Also false, with a report and the stored value left standing, when the update has
    /// come round to a property that is waiting for it, or is nested too deeply.
    bool UpdateValue();

    /// Runs the event's expression, if there is one, and clamps. A main expression overrides the result at the next
    /// update.
    void OnEvent(std::string_view eventName);
    [[nodiscard]] std::string GetEventExpression(std::string_view eventName) const {
        return decl().GetEventExpression(eventName);
    }

    /// Writes the value of the expression to `owner`. A failure is reported, and leaves the value as it was.
    static void RunExpression(CProperty& owner, const CExpressionParser& parser);

    /// Remember the value, and return to it. Both leave the property clean, and its dependents as they are.
    void ConfirmInitState();
    void RevertToInitState();

    /// See `CPropertyTable::GetProperty`. The fresh form also brings what it finds up to date.
    [[nodiscard]] std::shared_ptr<CProperty> GetPropertyInTable(std::string_view key, std::int32_t tempIndex = -1,
                                                                bool isGlobal = false) const;
    [[nodiscard]] std::shared_ptr<CProperty> GetFreshPropertyInTable(std::string_view key, std::int32_t tempIndex = -1,
                                                                     bool isGlobal = false) const;

    /// The dependents: the names of the properties whose main expressions read this one.
    void AddRelatedKey(std::string key) { EditRelatedKeys().insert(std::move(key)); }
    void RemoveRelatedKey(std::string_view key) { EditRelatedKeys().erase(key); }
    void ClearRelatedKey() { EditRelatedKeys().clear(); }

private:
    using Keys = Base::OrderedSet<std::string>;
    enum class Progress { Idle, Updating, CycleReported };
    class UpdateScope;

    void MarkDirty(std::vector<std::shared_ptr<CProperty>>& toVisit);
    [[nodiscard]] bool MayUpdate();
    [[nodiscard]] FP Read(const PropertyReference& reference) const;
    [[nodiscard]] FP ReadFresh(const PropertyReference& reference) const;
    [[nodiscard]] Keys& EditRelatedKeys();
    [[nodiscard]] std::string_view TableName() const;
    void Clamp();

    FP m_value;
    bool m_isDirty = true;
    Progress m_progress = Progress::Idle;
    CPropertyTable* m_table = nullptr;
    std::weak_ptr<Base::Object> m_tableLife;
    FP m_initStateValue;
    std::shared_ptr<CPropertyDeclaration> m_declaration;
    CConstraintValue m_minValue;
    CConstraintValue m_maxValue;
    /// Copied on write: a report made while walking it may reach a script that edits it.
    std::shared_ptr<Keys> m_relatedKeys = std::make_shared<Keys>();
};

/// `FP` is the only value type, so one class is both the interface and its implementation.
using IProperty = CProperty;

}  // namespace Gameplay::Battle::CC
