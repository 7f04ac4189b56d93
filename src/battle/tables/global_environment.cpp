/*
 * Keeps one shared global table, built on first need and dropped at shutdown. The first `Rebuild`
 * computes the values and stores them as the state that later calls go back to.
 */
#include "battle/tables/global_environment.h"

#include "battle/tables/table_declaration.h"
#include "engine/loop/application.h"

namespace Gameplay::Battle::CC {

CPropertyTableGlobalEnvironment& CPropertyTableGlobalEnvironment::instance() {
    static const std::shared_ptr<CPropertyTableGlobalEnvironment> only(new CPropertyTableGlobalEnvironment);
    // The table comes from the declarations of one run; the next start in the same process reads them anew.
    [[maybe_unused]] static const bool forgotten = (
        Engine::Application::OnShutDown() += [] { only->m_globalTable = nullptr; }, true);
    return *only;
}

void CPropertyTableGlobalEnvironment::Rebuild() {
    if (m_globalTable) {
        m_globalTable->RevertToInitState();
        m_globalTable->UpdateValues();
    } else {
        m_globalTable = CPropertyTableDeclaration::CreateTable("Global", {"Global"});
        // Updating comes before confirming, which marks everything clean and would leave
        // expressions unrun. The table is already in `m_globalTable`, so a "#G#" read during this
        // update finds it instead of building again.
        m_globalTable->UpdateValues();
        m_globalTable->ConfirmInitState();
    }
}

std::shared_ptr<CProperty> CPropertyTableGlobalEnvironment::GetPropertyFromGlobalTable(std::string_view key) {
    if (!m_globalTable) {
        Rebuild();
    }
    return m_globalTable->GetProperty(key);
}

}  // namespace Gameplay::Battle::CC
