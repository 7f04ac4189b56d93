/*
 * Keeps values current on demand: a write marks a property and its dependents dirty, and the next
 * update runs the main expression and clamps the result. A running expression fetches its operands
 * through `Read`, which updates dirty ones first, so updates nest along the chain of dependencies.
 * The dirty flag, the progress state and a depth counter for each thread steer this and stop
 * cycles and overlong chains. Dependents are held as names and looked up in the current table, so
 * the spread needs that table to be set.
 */
#include "battle/tables/property.h"

#include <algorithm>

#include "battle/report.h"
#include "battle/tables/property_table.h"

namespace Gameplay::Battle::CC {
namespace {

/// Updates nest as deep as the chain of dirty properties that one of them reads, and the stack has to hold that.
constexpr int kDeepestUpdate = 512;
thread_local int t_updateDepth = 0;

}  // namespace

// Marks the property as being updated while its expression and clamping run. The destructor
// restores the depth and the idle state even when an exception leaves the update.
class CProperty::UpdateScope {
public:
    explicit UpdateScope(CProperty& property) : m_property(property) {
        m_property.m_progress = Progress::Updating;
        ++t_updateDepth;
    }
    UpdateScope(const UpdateScope&) = delete;
    ~UpdateScope() {
        --t_updateDepth;
        m_property.m_progress = Progress::Idle;
    }

private:
    CProperty& m_property;
};

CProperty::CProperty(std::shared_ptr<CPropertyDeclaration> declaration) : m_declaration(std::move(declaration)) {
    if (!m_declaration) {
        Report("Failed to construct CProperty. Declaration is null.");
        return;
    }
    m_minValue = CConstraintValue(m_declaration->MinValueStr);
    m_maxValue = CConstraintValue(m_declaration->MaxValueStr);
}

// The weak pointer beside the raw one lets `table()` notice that the table is gone; the property
// does not keep its table alive.
void CProperty::SetTable(CPropertyTable* table) {
    m_tableLife = Base::Share(table);
    m_table = table;
}

void CProperty::SetDirty(bool dirty) {
    if (!dirty || m_isDirty) {
        m_isDirty = dirty;
        return;
    }
    // A list rather than recursion, since a chain of dependents may be of any length. Its memory is borrowed, so a
    // subscriber of the log that writes a value meanwhile gets a list of its own.
    thread_local std::vector<std::shared_ptr<CProperty>> spare;
    auto toVisit = std::move(spare);
    MarkDirty(toVisit);
    while (!toVisit.empty()) {
        // Taken off the list before the visit, because `MarkDirty` appends to the same vector and
        // may move its elements.
        const std::shared_ptr<CProperty> next = std::move(toVisit.back());
        toVisit.pop_back();
        // Skipping dirty properties ends the walk on a cycle. Null stands for a key that the table
        // lacks.
        if (next && !next->m_isDirty) {
            next->MarkDirty(toVisit);
        }
    }
    spare = std::move(toVisit);
}

void CProperty::MarkDirty(std::vector<std::shared_ptr<CProperty>>& toVisit) {
    m_isDirty = true;
    if (CPropertyTable::logUpdateProperty) {
        Framework::Log::CLogger::Log(fmt::format("Property is dirty. Table: {}. Property: {}.", TableName(), name()));
    }
    const std::size_t first = toVisit.size();
    // This second reference makes `EditRelatedKeys` copy the set if a key is edited during the
    // walk, so the loop's own set stays intact.
    const std::shared_ptr<const Keys> keys = m_relatedKeys;
    for (const std::string& key : *keys) {
        toVisit.push_back(GetPropertyInTable(key));
    }
    // The list is popped from its back, so a, b, c is stored as c, b, a and visited in key order.
    std::reverse(toVisit.begin() + first, toVisit.end());
}

void CProperty::SetRelatedPropertiesDirty(const CProperty& owner, bool dirty) const {
    const std::shared_ptr<const Keys> keys = m_relatedKeys;
    for (const std::string& key : *keys) {
        if (const auto dependent = owner.GetPropertyInTable(key)) {
            dependent->SetDirty(dirty);
        }
    }
}

bool CProperty::UpdateValue() {
    if (!m_isDirty || !MayUpdate()) {
        return false;
    }
    const UpdateScope scope(*this);
    if (const auto& parser = decl().parser) {
        RunExpression(*this, *parser);
    }
    Clamp();
    // Cleared last: while the flag is still set, writes by the expression and by `Clamp` only
    // store the value and do not mark the dependents again.
    m_isDirty = false;
    return true;
}

// If a reads b and b reads a, updating a updates b, which asks for a again. That is reported once
// and a's stored value is used; further requests during the same update of a are refused silently.
bool CProperty::MayUpdate() {
    if (m_progress == Progress::Updating) {
        m_progress = Progress::CycleReported;
        Report("Property depends on itself; using its stored value. Table: {}. Property: {}.", TableName(), name());
    }
    if (m_progress == Progress::CycleReported) {
        return false;
    }
    if (t_updateDepth == kDeepestUpdate) {
        Report("Property is read through more than {} others; using its stored value. Table: {}. Property: {}.",
               kDeepestUpdate - 1, TableName(), name());
        return false;
    }
    return true;
}

void CProperty::OnEvent(std::string_view eventName) {
    if (const CExpressionParser* parser = decl().GetEventExpressionParser(eventName)) {
        RunExpression(*this, *parser);
    }
    Clamp();
}

// Shortcut for a clean property of the same table: a lookup by number, with no shared pointer
// taken. Dirty or missing properties, and global or parameter references, go through `ReadFresh`.
inline FP CProperty::Read(const PropertyReference& reference) const {
    if (table() && reference.IsInOwnTable()) {
        const CProperty* found = m_table->FindByNumber(reference.nameNumber);
        if (found && !found->m_isDirty) [[likely]] {
            return found->m_value;
        }
    }
    return ReadFresh(reference);
}

FP CProperty::ReadFresh(const PropertyReference& reference) const {
    const auto found = GetFreshPropertyInTable(reference.name, reference.tempIndex, reference.isGlobal);
    return Base::Require(found, reference.name).m_value;
}

void CProperty::RunExpression(CProperty& owner, const CExpressionParser& parser) {
    try {
        const auto read = [&owner](const PropertyReference& reference) { return owner.Read(reference); };
        if (const std::optional<FP> result = parser.GetProgram().Run(read)) {
            owner.SetValue(*result);
        } else {
            Report("Faild to evaluate expression, wrong expression.");
        }
    } catch (const std::exception& failure) {
        const auto& main = owner.decl().parser;
        Report("Run property {} decl:{} expression error: {}", owner.name(), main ? main->expression() : "decl....",
               failure.what());
    }
}

// The upper bound is applied last and wins when the two cross: with bounds 10 and 5, a value of 3
// becomes 10 and then 5.
void CProperty::Clamp() {
    if (m_minValue.isValid()) {
        if (const FP least = m_minValue.GetValue(*this); m_value < least) {
            SetValue(least);
        }
    }
    if (m_maxValue.isValid()) {
        if (const FP most = m_maxValue.GetValue(*this); m_value > most) {
            SetValue(most);
        }
    }
}

void CProperty::ConfirmInitState() {
    m_initStateValue = m_value;
    m_isDirty = false;
}

void CProperty::RevertToInitState() {
    m_value = m_initStateValue;
    m_isDirty = false;
}

std::shared_ptr<CProperty> CProperty::GetPropertyInTable(std::string_view key, std::int32_t tempIndex,
                                                         bool isGlobal) const {
    if (!table()) {
        Report("Failed to get property in the same table. Table is null.");
        return nullptr;
    }
    return m_table->GetProperty(key, tempIndex, isGlobal);
}

std::shared_ptr<CProperty> CProperty::GetFreshPropertyInTable(std::string_view key, std::int32_t tempIndex,
                                                              bool isGlobal) const {
    std::shared_ptr<CProperty> found = GetPropertyInTable(key, tempIndex, isGlobal);
    if (found) {
        found->UpdateValue();
    }
    return found;
}

// A count above one means that a walk still holds the set, so the edit goes to a fresh copy that
// later walks will see.
CProperty::Keys& CProperty::EditRelatedKeys() {
    if (m_relatedKeys.use_count() > 1) {
        m_relatedKeys = std::make_shared<Keys>(*m_relatedKeys);
    }
    return *m_relatedKeys;
}

std::string_view CProperty::TableName() const {
    return table() ? std::string_view(m_table->name) : std::string_view();
}

}  // namespace Gameplay::Battle::CC
