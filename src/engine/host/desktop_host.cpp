/*
 * Serves a Linux desktop as the engine's `Host`. `FoldersOfApp` works out the folders, which the
 * constructor keeps together with device facts that it reads once. Clocks, network state and the
 * browser are asked of the system at each call. Of this class's own state only the faked safe area
 * and orientation change later, and one mutex guards both.
 */
#include "engine/host/desktop_host.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <thread>

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/host/app_info.h"

namespace Engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// The first of the variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names, std::string fallback) {
    for (const char* name : names) {
        // A variable that is set to nothing counts as unset, so an empty LC_ALL lets LANG decide.
        if (const char* value = std::getenv(name); value && *value) {
            return value;
        }
    }
    return fallback;
}

std::string SystemFile(const std::string& path, std::string fallback) {
    try {
        return std::string(Base::Trim(Base::ReadText(path)));
    } catch (const Base::FileError&) {
        return fallback;
    }
}

std::string Absolute(const std::string& path) {
    const std::string normal = std::filesystem::absolute(path).lexically_normal().string();
    // In /srv/app, "." becomes "/srv/app/", whose slash is cut. The root keeps its slash, or
    // nothing would be left of it.
    return normal == "/" ? normal : std::string(Base::TrimEnd(normal, "/"));
}

DeviceFacts ReadDeviceFacts() {
    utsname system{};
    ::uname(&system);
    // The shift by 20 turns bytes into megabytes: 4194304 pages of 4096 bytes give 16384. The
    // library may report 0 processors when it cannot tell, hence the minimum of 1.
    return {
        .name = system.nodename,
        .model = SystemFile("/sys/class/dmi/id/product_name", system.machine),
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        // The machine's own id is not for other parties' eyes.
        .uniqueId = Base::Md5Hex("torvik" + SystemFile("/etc/machine-id", "") + system.nodename),
        .processorCount = static_cast<int>(std::max(1U, std::thread::hardware_concurrency())),
        .memoryMegabytes = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20),
        .language = LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"}, "C")),
    };
}

}  // namespace

// The application's file is read only when `persistent` is empty. With HOME=/home/user, no
// XDG_DATA_HOME and the default identifier, the data goes to
// /home/user/.local/share/torvik/torvik.app.
HostFolders FoldersOfApp(const std::string& app, const std::string& persistent) {
    const std::string data = Absolute(app);
    const std::string user = Environment({"XDG_DATA_HOME"}, Environment({"HOME"}, ".") + "/.local/share") + "/torvik";
    return {
        .persistent =
            Absolute(persistent.empty() ? Base::JoinContained(user, ReadAppInfo(data).identifier) : persistent),
        .packaged = Base::JoinPath(data, kPackagedFolder),
        .data = data,
    };
}

DesktopHost::DesktopHost(HostFolders folders) : m_folders(std::move(folders)), m_device(ReadDeviceFacts()) {}

// Counts from this object's construction, so the times of two hosts cannot be compared.
double DesktopHost::Now() const {
    return Seconds(std::chrono::steady_clock::now() - m_start).count();
}

std::chrono::system_clock::time_point DesktopHost::UtcNow() const {
    return std::chrono::system_clock::now();
}

bool DesktopHost::Sleep(double seconds, std::stop_token stop) {
    constexpr double kLongest = 1e9;  // Much more would overflow the clock's nanoseconds.
    // A negative number or NaN fails the comparison and sleeps for 0 seconds.
    const Seconds duration(seconds > 0 ? std::min(seconds, kLongest) : 0);
    if (!stop.stop_possible()) {
        std::this_thread::sleep_for(duration);
        return true;
    }
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nobody notifies this local condition: the false predicate makes it sleep on after a spurious
    // wake-up, so only the timeout or the stop request ends the wait.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    // Asks the token, not the wait's result, so a stop that arrives just as the time runs out
    // still gives false.
    return !stop.stop_requested();
}

std::optional<SafeArea> DesktopHost::GetSafeArea() const {
    const std::scoped_lock lock(m_fakeMutex);
    return m_safeArea;
}

DeviceOrientation DesktopHost::GetOrientation() const {
    const std::scoped_lock lock(m_fakeMutex);
    return m_orientation;
}

// An empty `area` takes the fake away again. The lock keeps a reader on another thread from seeing
// half of the new rectangle.
void DesktopHost::FakeSafeArea(std::optional<SafeArea> area) {
    const std::scoped_lock lock(m_fakeMutex);
    m_safeArea = area;
}

void DesktopHost::FakeOrientation(DeviceOrientation orientation) {
    const std::scoped_lock lock(m_fakeMutex);
    m_orientation = orientation;
}

Reachability DesktopHost::GetReachability() const {
    ifaddrs* interfaces = nullptr;
    bool connected = false;
    if (::getifaddrs(&interfaces) == 0) {
        for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
            connected = connected || (entry->ifa_flags & IFF_UP) != 0;
        }
        ::freeifaddrs(interfaces);
    }
    return connected ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void DesktopHost::OpenUrl(const std::string& url) {
    // Anything else the opener would take for one of its options or for a local file.
    const std::size_t colon = Base::ToLower(url).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    if (colon == std::string::npos || url[colon] != ':' || !std::isalpha(static_cast<unsigned char>(url.front()))) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a URL", url));
    }
    // The shell leaves at once, so there is no child to wait for while the browser runs.
    const char* arguments[] = {"sh", "-c", "command -v xdg-open >/dev/null || exit 1; xdg-open \"$0\" >&2 &",
                               url.c_str(), nullptr};
    pid_t shell = 0;
    // Stays -1 if the shell cannot be started, so that case logs the warning too. A browser that
    // fails later goes unnoticed, as the shell has already left with 0.
    int status = -1;
    if (::posix_spawnp(&shell, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0) {
        ::waitpid(shell, &status, 0);
    }
    if (status != 0) {
        Base::LogWarning("There is no browser to open {}", url);
    }
}

}  // namespace Engine
