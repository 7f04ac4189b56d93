#pragma once

#include <atomic>
#include <condition_variable>
#include <set>
#include <vector>

#include "engine/host/host.h"

namespace Testing {

/// A host whose time moves only when the test says so, or when the main thread sleeps. Other threads sleep until that
/// time reaches their deadline.
class TestHost final : public Engine::Host {
public:
    /// What `UtcNow` starts at: 2024-01-01 00:00.
    static constexpr std::chrono::sys_seconds kStartDate{std::chrono::seconds(1'704'067'200)};

    /// Makes the current host a new one, with empty folders that last until the process ends.
    static TestHost& Install();

    explicit TestHost(Engine::HostFolders hostFolders) : folders(std::move(hostFolders)) {}

    void Advance(double seconds);
    /// Waits until that many threads sleep with their deadline still ahead. False if half a real minute goes by first.
    [[nodiscard]] bool WaitForSleepers(std::size_t count = 1);
    /// From now on a sleep on any thread moves time on instead of waiting for it.
    void SkipSleeps();
    /// The length of every sleep asked for so far.
    [[nodiscard]] std::vector<double> Sleeps() const;
    [[nodiscard]] std::vector<std::string> OpenedUrls() const;

    [[nodiscard]] double Now() const override { return m_now; }
    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() const override;
    bool Sleep(double seconds, std::stop_token stop = {}) override;
    [[nodiscard]] const Engine::HostFolders& Folders() const override { return folders; }
    [[nodiscard]] const Engine::DeviceFacts& Device() const override { return device; }
    [[nodiscard]] std::optional<Engine::SafeArea> GetSafeArea() const override { return safeArea; }
    [[nodiscard]] Engine::DeviceOrientation GetOrientation() const override { return orientation; }
    void FakeSafeArea(std::optional<Engine::SafeArea> area) override { safeArea = area; }
    void FakeOrientation(Engine::DeviceOrientation turned) override { orientation = turned; }
    [[nodiscard]] Engine::Reachability GetReachability() const override { return reachability; }
    void OpenUrl(const std::string& url) override;

    Engine::HostFolders folders;
    Engine::DeviceFacts device{"test-device", "Test Model", "Handheld", "Test OS 1", "0123456789abcdef", 4, 4096};
    std::optional<Engine::SafeArea> safeArea;
    Engine::DeviceOrientation orientation = Engine::DeviceOrientation::Unknown;
    std::atomic<Engine::Reachability> reachability = Engine::Reachability::LocalNetwork;

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::atomic<double> m_now = 0;
    bool m_skipsSleeps = false;
    std::multiset<double> m_deadlines;
    std::vector<double> m_sleeps;
    std::vector<std::string> m_openedUrls;
};

}  // namespace Testing
