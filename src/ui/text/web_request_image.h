#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

/// The file under which a picture from `url` is kept: from the address's last "/"-separated segment, the part before
/// its first "." and, as the extension, "." with the part up to the second "." (none without a "."). So "a/pic.big.png"
/// gives "pic.big". Nothing for a name that cannot be a file of the cache: empty, ".", or holding a NUL or a backslash.
[[nodiscard]] std::optional<std::string> ImageCacheFileName(std::string_view url);

/// Shows a picture from the web in the UI image on its object, and keeps a copy of each on the device, as PNG, so that
/// the next request for the same file name is served from there: the folder "DownloadImage" of the persistent data,
/// which is never cleaned. Only HTTP and HTTPS are fetched. A failed download or a body that is not a picture leaves
/// the image as it was and stores nothing. Main thread only.
class WebRequestImage final : public Engine::Component {
public:
    static constexpr std::string_view kCacheFolder = "DownloadImage";

    /// Store what is downloaded.
    bool isSaveLocally = true;
    /// The size that the texture is made in before the picture gives it its own: this changes nothing that is seen.
    int width = 976;
    int high = 684;

    /// From the device if it is kept there, else downloaded. A download is dropped with the component, and at quit.
    void DownLoadSprite(const std::string& url);

    /// The folder of the cache.
    [[nodiscard]] static std::string CacheFolder();

protected:
    void OnDestroy() override;
    void OnQuit() override { StopAllTasks(); }

private:
    Engine::Task Download(std::string url, std::optional<std::string> cacheFile);
    /// Gives the picture to the image at its own size. False, with a warning, for bytes that are not a PNG or a JPEG.
    bool Show(std::string_view bytes, std::string_view source);
    void Release();

    Engine::Handle<Engine::Texture> m_texture;
    Engine::Handle<Engine::Sprite> m_sprite;
};
