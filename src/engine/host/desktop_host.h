#pragma once

#include "engine/host/host.h"

namespace Engine {

/// The folders of the packaged application `app`. Without `persistent`, its data is kept under the user's data folder,
/// in "torvik/" and the application's identifier.
[[nodiscard]] HostFolders FoldersOfApp(const std::string& app, const std::string& persistent = {});

/// A Linux computer, with the real clocks. It has no notch and never turns, until it is told to fake either.
class DesktopHost : public Host {
public:
    explicit DesktopHost(HostFolders folders);

    [[nodiscard]] double Now() const override;
    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() const override;
    bool Sleep(double seconds, std::stop_token stop = {}) override;

    [[nodiscard]] const HostFolders& Folders() const override { return m_folders; }
    [[nodiscard]] const DeviceFacts& Device() const override { return m_device; }
    [[nodiscard]] std::optional<SafeArea> GetSafeArea() const override;
    [[nodiscard]] DeviceOrientation GetOrientation() const override;
    void FakeSafeArea(std::optional<SafeArea> area) override;
    void FakeOrientation(DeviceOrientation orientation) override;
    /// Any interface that is up counts as a local network, even the loopback: a developer's servers are there.
    [[nodiscard]] Reachability GetReachability() const override;
    /// Throws `std::invalid_argument` unless `url` starts with a scheme; logs a warning if there is no browser.
    void OpenUrl(const std::string& url) override;

private:
    HostFolders m_folders;
    DeviceFacts m_device;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    mutable std::mutex m_fakeMutex;
    std::optional<SafeArea> m_safeArea;
    DeviceOrientation m_orientation = DeviceOrientation::Unknown;
};

}  // namespace Engine
