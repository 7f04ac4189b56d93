#pragma once

#include <string>
#include <string_view>

namespace Engine {

// What the folder of a packaged application holds.
inline constexpr std::string_view kAppInfoFile = "app.json";
inline constexpr std::string_view kPackagedFolder = "StreamingAssets";
inline constexpr std::string_view kResourcesFolder = "Resources";

struct AppInfo {
    std::string name = "Torvik";
    std::string identifier = "torvik.app";
    /// Application, channel and resource number.
    std::string version = "1.0.0";
    /// The built-in scene that a run starts with.
    std::string bootScene = "Boot";
};

/// Reads the "app.json" of `folder`; a missing file or key keeps its default. Throws `FormatError`.
[[nodiscard]] AppInfo ReadAppInfo(const std::string& folder);
/// That of the current host's application.
[[nodiscard]] AppInfo CurrentApp();

}  // namespace Engine
