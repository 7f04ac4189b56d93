#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

namespace Engine {

enum class Reachability { NotReachable = 0, CarrierData = 1, LocalNetwork = 2 };

/// The numbers are kept in players' preferences, so they never change.
enum class Language {
    Chinese = 6,  ///< Of no particular script.
    Dutch = 9,
    English = 10,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hungarian = 18,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// The language of a locale name such as "zh_TW.UTF-8".
[[nodiscard]] Language LanguageOfLocale(std::string_view locale);

/// Absolute paths without a separator at the end.
struct HostFolders {
    std::string persistent;  ///< Writable, and kept from run to run.
    std::string packaged;    ///< Read-only: the content that ships with the application.
    std::string data;        ///< Read-only: the application itself.
    std::string external;    ///< The storage that applications share; empty while none is mounted.
};

struct DeviceFacts {
    std::string name;
    std::string model;
    std::string type = "Desktop";
    std::string operatingSystem;
    std::string uniqueId;
    int processorCount = 1;
    int memoryMegabytes = 0;
    Language language = Language::English;
};

/// In pixels, from the bottom-left corner of the screen.
struct SafeArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const SafeArea&) const = default;
};

/// Which way up the device is held. The numbers are the platforms' own.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

/// All that the program learns from the device that it runs on. Every function may be called from any thread.
class Host {
public:
    virtual ~Host() = default;

    /// Seconds since some moment in the past; never goes back.
    [[nodiscard]] virtual double Now() const = 0;
    [[nodiscard]] virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    /// False if a stop request ended the sleep.
    virtual bool Sleep(double seconds, std::stop_token stop = {}) = 0;

    [[nodiscard]] virtual const HostFolders& Folders() const = 0;
    [[nodiscard]] virtual const DeviceFacts& Device() const = 0;
    /// Nothing when the whole screen is safe.
    [[nodiscard]] virtual std::optional<SafeArea> GetSafeArea() const = 0;
    [[nodiscard]] virtual DeviceOrientation GetOrientation() const { return DeviceOrientation::Unknown; }
    /// Give a device that has no notch and never turns, such as a desktop, a safe area and an orientation to try
    /// layouts with. A host whose device reports its own throws `std::logic_error`.
    virtual void FakeSafeArea(std::optional<SafeArea> area);
    virtual void FakeOrientation(DeviceOrientation orientation);
    [[nodiscard]] virtual Reachability GetReachability() const = 0;

    /// Hands the address to the device's browser.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Kept in the process unless the host has a clipboard to share with other programs.
    [[nodiscard]] virtual std::string GetClipboard() const;
    virtual void SetClipboard(const std::string& text);

private:
    mutable std::mutex m_clipboardMutex;
    std::string m_clipboard;
};

/// Until `SetHost` is called, a `DesktopHost` for the application in the working folder.
[[nodiscard]] Host& CurrentHost();
/// A replaced host is kept alive, since another thread may be asleep in it.
void SetHost(std::shared_ptr<Host> host);

}  // namespace Engine
