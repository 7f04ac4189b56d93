#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"

namespace Ilvo {

/// The order in which bundles were first needed, for the packaging tools. Names from earlier runs stay in front.
/// Main thread only.
class BundleOrderLog {
public:
    /// Of every bundle, dependencies included.
    [[nodiscard]] static BundleOrderLog& Loads();
    /// Of the bundles that were asked for directly.
    [[nodiscard]] static BundleOrderLog& DirectRequests();
    /// Writes the file of each log that has been used. For the launcher's quit event.
    static void WriteAll();
    /// Forgets what both have noted, so that their next use reads the files again. For a release of all resources.
    static void _ReleaseAll();

    /// Does nothing unless `Settings::kResourceLogAssetBundleOrder` is set.
    void Note(const std::string& bundleName);

private:
    explicit BundleOrderLog(std::string (*path)()) : m_path(path) {}

    void ReadEarlierRuns();
    void Write() const;

    std::string (*m_path)();
    std::optional<Base::OrderedSet<std::string>> m_names;
};

}  // namespace Ilvo
