/*
 * Puts its own `fsync` in front of the C library's, which notes the path behind the descriptor
 * under a mutex before it syncs.
 */
#include "support/synced_files.h"

#include <fmt/format.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <mutex>

namespace Testing {
namespace {

struct Record {
    std::mutex mutex;
    std::vector<std::string> paths;
};

Record& TheRecord() {
    // Never deleted, so an `fsync` during static destruction still finds a live mutex and list.
    static auto& record = *new Record;
    return record;
}

}  // namespace

std::vector<std::string> SyncedPaths() {
    const std::scoped_lock lock(TheRecord().mutex);
    return TheRecord().paths;
}

}  // namespace Testing

/// The program's own definition comes before the C library's, for every caller in the process.
extern "C" int fsync(int descriptor) {
    std::array<char, 4096> path{};
    const std::string link = fmt::format("/proc/self/fd/{}", descriptor);
    // `readlink` adds no terminating zero, so the length bounds the path. A descriptor without a
    // link is synced but not recorded.
    if (const ssize_t length = ::readlink(link.c_str(), path.data(), path.size()); length > 0) {
        const std::scoped_lock lock(Testing::TheRecord().mutex);
        Testing::TheRecord().paths.emplace_back(path.data(), static_cast<std::size_t>(length));
    }
    // Calling `fsync` by name here would recurse.
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}
