#pragma once

#include <string>
#include <vector>

namespace Testing {

/// Every path that the process has called `fsync` on since it started, in order: files and folders alike. A test
/// binary that uses this replaces the C library's `fsync` with one that records and then syncs.
[[nodiscard]] std::vector<std::string> SyncedPaths();

}  // namespace Testing
