/*
 * Collects bundle names in two separate logs, one for all loads and one for direct requests. The
 * first `Note` brings in the names of the file, later ones add to them, and `WriteAll` puts the
 * whole set back.
 */
#include "resources/loading/bundle_order_log.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/settings/settings.h"

namespace Ilvo {

BundleOrderLog& BundleOrderLog::Loads() {
    static BundleOrderLog log(&Settings::kResourceLogAssetBundleOrderPath);
    return log;
}

BundleOrderLog& BundleOrderLog::DirectRequests() {
    static BundleOrderLog log(&Settings::kResourceLogDirectBundleOrderPath);
    return log;
}

void BundleOrderLog::WriteAll() {
    // Guarded one by one, so a failure in the first doesn't keep the second from being written.
    Base::Guarded([] { Loads().Write(); });
    Base::Guarded([] { DirectRequests().Write(); });
}

void BundleOrderLog::_ReleaseAll() {
    Loads().m_names.reset();
    DirectRequests().m_names.reset();
}

void BundleOrderLog::Note(const std::string& bundleName) {
    if (!Settings::kResourceLogAssetBundleOrder) {
        return;
    }
    if (!m_names) {
        // The set exists before the file is read, so a failed read is not repeated at each note.
        m_names.emplace();
        Base::Guarded([this] { ReadEarlierRuns(); });
    }
    m_names->insert(bundleName);
}

void BundleOrderLog::ReadEarlierRuns() {
    if (!Base::FileExists(m_path())) {
        return;
    }
    for (const std::string& line : Base::SplitLines(Base::ReadText(m_path()))) {
        if (const std::string_view name = Base::Trim(line); !name.empty()) {
            m_names->insert(std::string(name));
        }
    }
}

void BundleOrderLog::Write() const {
    // A log without a note leaves its file as it is.
    if (m_names) {
        Base::WriteAtomically(m_path(), Base::Join(*m_names, "\n") + "\n");
    }
}

}  // namespace Ilvo
