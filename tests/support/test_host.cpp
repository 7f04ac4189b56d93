/*
 * Keeps a simulated clock that sleeping threads wait on. Each sleeper registers its deadline, and
 * whatever moves the clock or registers a deadline wakes all waiters, so that sleepers and
 * `WaitForSleepers` check their conditions again.
 */
#include "support/test_host.h"

#include <list>

#include "base/files.h"
#include "base/object.h"
#include "engine/host/desktop_host.h"
#include "support/temp_folder.h"

namespace Testing {

TestHost& TestHost::Install() {
    // A list never moves its elements, and being static it keeps each folder until exit.
    static std::list<TempFolder> roots;
    const TempFolder& root = roots.emplace_back();
    const auto host = std::make_shared<TestHost>(Engine::FoldersOfApp(root / "app", root / "persistent"));
    Base::CreateFolders(host->folders.persistent);
    Base::CreateFolders(host->folders.packaged);
    Engine::SetHost(host);
    return *host;
}

void TestHost::Advance(double seconds) {
    const std::scoped_lock lock(m_mutex);
    m_now += seconds;
    m_changed.notify_all();
}

bool TestHost::WaitForSleepers(std::size_t count) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(30), [&] {
        // Sleepers already due may not have woken to remove their deadlines, so those are left
        // out: at time 5, deadlines 5, 7 and 7 count as two.
        return std::cmp_greater_equal(std::distance(m_deadlines.upper_bound(m_now), m_deadlines.end()), count);
    });
}

void TestHost::SkipSleeps() {
    const std::scoped_lock lock(m_mutex);
    m_skipsSleeps = true;
    m_changed.notify_all();
}

std::vector<double> TestHost::Sleeps() const {
    const std::scoped_lock lock(m_mutex);
    return m_sleeps;
}

std::vector<std::string> TestHost::OpenedUrls() const {
    const std::scoped_lock lock(m_mutex);
    return m_openedUrls;
}

std::chrono::system_clock::time_point TestHost::UtcNow() const {
    return kStartDate + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Now()));
}

bool TestHost::Sleep(double seconds, std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    m_sleeps.push_back(seconds);
    const double deadline = m_now + seconds;
    const auto entry = m_deadlines.insert(deadline);
    m_changed.notify_all();
    // On the main thread the condition holds at once, so it never blocks and moves the clock
    // itself below.
    m_changed.wait(lock, stop, [&] { return m_now >= deadline || m_skipsSleeps || Base::IsMainThread(); });
    m_deadlines.erase(entry);
    // A stopped sleep leaves the clock alone, even if its deadline has passed.
    if (stop.stop_requested()) {
        return false;
    }
    // The clock never goes back: a sleeper due at 3 that wakes at 5 leaves it at 5.
    m_now = std::max(m_now.load(), deadline);
    m_changed.notify_all();
    return true;
}

void TestHost::OpenUrl(const std::string& url) {
    const std::scoped_lock lock(m_mutex);
    m_openedUrls.push_back(url);
}

}  // namespace Testing
