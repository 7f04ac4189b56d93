/*
 * Answers a request for a picture from the device's cache first and from the web second.
 * `DownLoadSprite` turns the address into a file name and tries the kept file; if that fails it
 * starts `Download` as a task. Both routes end in `Show`, which decodes the bytes, replaces the
 * component's texture and sprite, and hands the sprite to the image beside it. `Download` stores
 * the result only after `Show` has accepted it.
 */
#include "ui/text/web_request_image.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/host/host.h"
#include "engine/host/web_request.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/image.h"

namespace {

/// Anything else the request would read from the device.
bool IsWebAddress(std::string_view url) {
    const std::string lower = Base::ToLower(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

std::optional<std::string> ImageCacheFileName(std::string_view url) {
    // Without a "/" `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole address is the
    // segment.
    const std::string_view segment = url.substr(url.rfind('/') + 1);
    const std::string_view name = segment.substr(0, segment.find('.'));
    std::string file(name);
    if (name.size() < segment.size()) {
        // For the segment ".." the name is empty and `rest` is ".", which has nothing before its
        // first dot; the result is ".", refused below.
        const std::string_view rest = segment.substr(name.size() + 1);
        file += '.';
        file += rest.substr(0, rest.find('.'));
    }
    // Split so, it holds no "/" and no "..".
    if (file.empty() || file == "." || file.find('\0') != file.npos || file.find('\\') != file.npos) {
        return std::nullopt;
    }
    return file;
}

std::string WebRequestImage::CacheFolder() {
    return Base::JoinPath(Engine::CurrentHost().Folders().persistent, kCacheFolder);
}

void WebRequestImage::DownLoadSprite(const std::string& url) {
    const std::optional<std::string> file = ImageCacheFileName(url);
    if (!file) {
        Base::LogWarning("WebRequestImage: {} names no file to keep, so it is downloaded each time", url);
    }
    const std::string path = file ? Base::JoinContained(CacheFolder(), *file) : std::string();
    // A kept file that can't be read or decoded doesn't end the request: control falls through to
    // the download.
    if (file && Base::FileExists(path)) {
        try {
            if (Show(Base::ReadBytes(path), path)) {
                return;
            }
        } catch (const Base::FileError& error) {
            Base::LogWarning("WebRequestImage: {}", error.what());
        }
    }
    if (!IsWebAddress(url)) {
        Base::LogError("WebRequestImage: {} is not an HTTP or HTTPS address", url);
        return;
    }
    StartTask(Download(url, file ? std::optional(path) : std::nullopt));
}

// The parameters are taken by value because the task outlives the call that started it, and a
// reference could dangle after `co_await`.
Engine::Task WebRequestImage::Download(std::string url, std::optional<std::string> cacheFile) {
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::GetFromWeb(url);
    request->Send();
    co_await request;
    if (const std::optional<std::string> error = request->Error()) {
        Base::LogWarning("WebRequestImage: {}: {}", url, *error);
        co_return;
    }
    const std::string body = request->Body();
    if (!Show(body, url)) {
        co_return;
    }
    if (isSaveLocally && cacheFile) {
        try {
            // `m_texture` is the one `Show` has just made, as nothing suspends in between. A JPEG
            // body is therefore kept as PNG too.
            Base::WriteAtomically(*cacheFile, m_texture->EncodePng());
        } catch (const std::exception& error) {
            Base::LogWarning("WebRequestImage: {} is not kept: {}", url, error.what());
        }
    }
}

bool WebRequestImage::Show(std::string_view bytes, std::string_view source) {
    std::optional<Engine::Image> picture;
    try {
        picture = Engine::Image::Decode(bytes);
    } catch (const Base::FormatError& error) {
        Base::LogWarning("WebRequestImage: {} is not a picture: {}", source, error.what());
        return false;
    }
    // Released only once decoding has succeeded, so bad bytes leave the old picture in place.
    Release();
    m_texture = Engine::Create<Engine::Texture>(*picture);
    m_sprite = Engine::Create<Engine::Sprite>(m_texture);
    if (const auto image = Owner()->GetComponent<Engine::Ui::Image>()) {
        image->SetSprite(m_sprite);
        image->SizeToSprite();
    } else {
        Base::LogError("WebRequestImage: {} has no image to show {}", GetTransform()->Path(), source);
    }
    return true;
}

void WebRequestImage::Release() {
    // An image that has since been given another sprite keeps it; only this component's own sprite
    // is taken off before it is destroyed.
    if (const auto image = Owner()->GetComponent<Engine::Ui::Image>();
        image && m_sprite && image->GetSprite() == m_sprite) {
        image->SetSprite(nullptr);
    }
    for (const Engine::Handle<Engine::EngineObject> made :
         {Engine::Handle<Engine::EngineObject>(m_sprite), Engine::Handle<Engine::EngineObject>(m_texture)}) {
        if (made) {
            Engine::Destroy(made);
        }
    }
    m_sprite = nullptr;
    m_texture = nullptr;
}

void WebRequestImage::OnDestroy() {
    Release();
}
