#include "support/sandbox.h"

#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/child_process.h"

namespace Testing {
namespace {

constexpr const char* kTestVariable = "TESTING_SANDBOX_TEST";
constexpr const char* kFolderVariable = "TESTING_SANDBOX_FOLDER";
constexpr const char* kPortsVariable = "TESTING_SANDBOX_PORTS";

// The kernel's interface for confining a process, as far as we use it. It is stable: a newer kernel takes these
// structures as they are, and an older one refuses the fields that it does not know of.
struct RulesetAttributes {
    std::uint64_t handledFileAccess;
    std::uint64_t handledNetworkAccess;
};

struct [[gnu::packed]] PathRule {
    std::uint64_t allowed;
    std::int32_t parent;
};

struct PortRule {
    std::uint64_t allowed;
    std::uint64_t port;
};

constexpr unsigned kAskVersion = 1U << 0;
constexpr int kPathRule = 1;
constexpr int kPortRule = 2;

constexpr std::uint64_t kWriteFile = 1ULL << 1;
constexpr std::uint64_t kTruncate = 1ULL << 14;
/// Every way of changing the file system: writing, removing, making, linking, moving and truncating.
constexpr std::uint64_t kChanges = kWriteFile | (1ULL << 4) | (1ULL << 5) | (1ULL << 6) | (1ULL << 7) | (1ULL << 8) |
                                   (1ULL << 9) | (1ULL << 10) | (1ULL << 11) | (1ULL << 12) | (1ULL << 13) | kTruncate;
constexpr std::uint64_t kConnectTcp = 1ULL << 1;

/// Truncating by path is under control from this version on; connecting from the next.
constexpr long kLeastVersion = 3;
constexpr long kNetworkVersion = 4;

std::string RunningTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test.test_suite_name()) + "." + test.name();
}

/// The child's exit code when it cannot confine itself: nothing has run, and the test is skipped rather than run bare.
constexpr int kCannotConfine = 77;

/// Only the child refuses, before anything of the test has run, so it ends at once.
[[noreturn]] void Refuse(const std::string& why) {
    const std::string message = "the sandbox cannot be put in force, so nothing runs: " + why + "\n";
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(kCannotConfine);
}

void Require(bool holds, const std::string& what) {
    if (!holds) {
        Refuse(what + " (" + std::strerror(errno) + ")");
    }
}

uid_t UnprivilegedUser() {
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

gid_t UnprivilegedGroup() {
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_gid : 65534;
}

int ThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

void DropRoot() {
    if (geteuid() != 0 && getuid() != 0) {
        return;
    }
    Require(setgroups(0, nullptr) == 0, "setgroups");
    Require(setgid(UnprivilegedGroup()) == 0, "setgid");
    Require(setuid(UnprivilegedUser()) == 0, "setuid");
    Require(getuid() != 0 && geteuid() != 0 && getegid() != 0, "root remains");
    Require(setuid(0) != 0, "root can be taken back");
    // Changing user clears both: the leak checker needs to inspect its own process, and the child must go with us.
    Require(prctl(PR_SET_DUMPABLE, 1) == 0, "PR_SET_DUMPABLE");
    Require(prctl(PR_SET_PDEATHSIG, SIGKILL) == 0, "PR_SET_PDEATHSIG");
}

void AllowPath(int ruleset, const std::filesystem::path& path, std::uint64_t allowed) {
    const int opened = open(path.c_str(), O_PATH | O_CLOEXEC);
    if (opened < 0) {
        return;
    }
    const PathRule rule{allowed, opened};
    const long added = syscall(SYS_landlock_add_rule, ruleset, kPathRule, &rule, 0);
    close(opened);
    Require(added == 0, "a rule for " + path.string());
}

void Confine(const Sandbox& sandbox) {
    const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, kAskVersion);
    Require(version >= kLeastVersion, "this kernel cannot confine writes to a folder");
    const bool network = version >= kNetworkVersion;
    const RulesetAttributes attributes{kChanges, network ? kConnectTcp : 0};
    const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attributes,
                                                 network ? sizeof attributes : sizeof attributes.handledFileAccess, 0));
    Require(ruleset >= 0, "landlock_create_ruleset");
    AllowPath(ruleset, sandbox.folder, kChanges);
    // Where writing changes nothing, and the graphics device, which is opened for writing.
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/full", "/dev/dri"}) {
        AllowPath(ruleset, device, kWriteFile | kTruncate);
    }
    for (const int port : network ? sandbox.ports : std::vector<int>{}) {
        const PortRule rule{kConnectTcp, static_cast<std::uint64_t>(port)};
        Require(syscall(SYS_landlock_add_rule, ruleset, kPortRule, &rule, 0) == 0, "a rule for a port");
    }
    Require(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0, "PR_SET_NO_NEW_PRIVS");
    Require(syscall(SYS_landlock_restrict_self, ruleset, 0) == 0, "landlock_restrict_self");
    close(ruleset);
}

/// Proves the confinement before anything relies on it.
void Probe(const Sandbox& sandbox) {
    const std::filesystem::path inside = sandbox.folder / ".sandbox-probe";
    const int written = open(inside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(written >= 0, "the folder cannot be written");
    close(written);
    unlink(inside.c_str());
    const std::filesystem::path outside = sandbox.folder.parent_path() / ".sandbox-escape";
    const int escaped = open(outside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (escaped >= 0) {
        close(escaped);
        unlink(outside.c_str());
        Refuse("a file can be made outside the folder");
    }
}

std::vector<int> ParsePorts(std::string_view text) {
    std::vector<int> ports;
    while (!text.empty()) {
        const std::string_view number = text.substr(0, text.find(','));
        int port = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), port);
        if (error != std::errc{} || end != number.data() + number.size()) {
            Refuse("a port is not a number: " + std::string(number));
        }
        ports.push_back(port);
        text.remove_prefix(std::min(text.size(), number.size() + 1));
    }
    return ports;
}

}  // namespace

std::optional<Sandbox> CurrentSandbox() {
    const char* test = std::getenv(kTestVariable);
    if (!test || test != RunningTest()) {
        return std::nullopt;
    }
    const char* folder = std::getenv(kFolderVariable);
    const char* ports = std::getenv(kPortsVariable);
    if (!folder || !ports) {
        Refuse("the folder or the ports are missing");
    }
    Sandbox sandbox{std::filesystem::canonical(folder), ParsePorts(ports)};
    // The kernel confines the thread that asks and those that it starts afterwards, never those already running.
    if (ThreadCount() != 1) {
        Refuse("threads are running already");
    }
    DropRoot();
    Confine(sandbox);
    Probe(sandbox);
    if (chdir(sandbox.folder.c_str()) != 0) {
        Refuse("cannot work in " + sandbox.folder.string());
    }
    return sandbox;
}

void RunInSandbox(const Sandbox& sandbox, std::chrono::milliseconds patience) {
    const std::string test = RunningTest();
    if (geteuid() == 0) {
        std::filesystem::permissions(sandbox.folder, std::filesystem::perms::owner_all);
        ASSERT_EQ(chown(sandbox.folder.c_str(), UnprivilegedUser(), UnprivilegedGroup()), 0) << sandbox.folder;
    }
    std::string ports;
    for (const int port : sandbox.ports) {
        ports += (ports.empty() ? "" : ",") + std::to_string(port);
    }
    const std::string folder = sandbox.folder.string();
    ChildProcess child({std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=" + test},
                       {.environment = {
                            std::string(kTestVariable) + "=" + test,
                            std::string(kFolderVariable) + "=" + folder,
                            std::string(kPortsVariable) + "=" + ports,
                            // Whatever finds its folders through the environment finds them inside.
                            "HOME=" + folder,
                            "TMPDIR=" + folder,
                            "XDG_CACHE_HOME=" + folder,
                            "XDG_CONFIG_HOME=" + folder,
                            "XDG_DATA_HOME=" + folder,
                        }});
    int exitCode = -1;
    try {
        exitCode = child.Wait(patience);
    } catch (const std::exception&) {
        ADD_FAILURE() << test << " in its sandbox took longer than " << patience.count() << " ms";
    }
    std::fputs(child.Output().c_str(), stdout);
    if (exitCode == kCannotConfine) {
        // A machine without the kernel's confinement, or where the unprivileged user cannot reach the folder.
        GTEST_SKIP() << child.Errors();
    }
    EXPECT_EQ(exitCode, 0) << test << " in its sandbox:\n" << child.Errors();
}

}  // namespace Testing
