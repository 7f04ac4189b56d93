/*
 * Checks a component that downloads a picture, shows it on the image beside it and keeps a copy on
 * the device. A test makes an object with both components, asks for an address on a local server
 * and steps frames until the sprite changes or the log reports the expected failure. The server's
 * request count tells a download from a cached copy, and the cache folder shows what was kept.
 * Copies are found by file name alone, so two addresses can share one.
 */
#include "ui/text/web_request_image.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/image.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/test_host.h"
#include "support/wait.h"

namespace {

using testing::HasSubstr;

constexpr Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

/// A PNG of 4 by 2 pixels, red on the left half.
std::string Picture() {
    // Unequal sides reveal a swapped width and height, and the two colours show that pixels keep
    // their places.
    Engine::Image image(4, 2, kBlue);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            image.Set(x, y, kRed);
        }
    }
    return image.EncodePng();
}

class WebImages : public testing::Test {
protected:
    struct Shown {
        Engine::Handle<Engine::Ui::Image> image;
        Engine::Handle<WebRequestImage> loader;
    };

    Shown Make() {
        const auto object = Engine::Create<Engine::SceneObject>("Picture");
        return {object->AddComponent<Engine::Ui::Image>(), object->AddComponent<WebRequestImage>()};
    }

    /// Steps frames until the image has another sprite, or until the log says `failure`.
    void Load(const Shown& shown, const std::string& url, std::string_view failure = "\n") {
        // Count and sprite are read before the request, so a failure logged by an earlier load
        // cannot end this wait.
        const int before = log.Count(failure);
        const auto old = shown.image->GetSprite();
        shown.loader->DownLoadSprite(url);
        // A failed ASSERT_TRUE returns only from this helper, so tests that go on to use the
        // sprite assert it themselves.
        ASSERT_TRUE(Testing::WaitUntil([&] {
            Engine::StepFrame(0.01f);
            return shown.image->GetSprite() != old || log.Count(failure) > before;
        }));
    }

    [[nodiscard]] static std::string Cached(std::string_view name) {
        return Base::JoinPath(WebRequestImage::CacheFolder(), name);
    }

    // Members are built in order of declaration, so the host is installed before the server and
    // the log capture exist.
    Testing::TestHost& device = Testing::TestHost::Install();
    Testing::HttpServer server;
    Testing::LogCapture log;
};

TEST(ImageCacheFileName, TakesTheNameAndOneExtensionOfTheLastSegment) {
    // The text around the first dot is kept: pic.big.png gives pic.big, while ..png would leave a
    // lone dot, which names no file. Percent escapes stay undecoded, so %2e%2e cannot turn into a
    // parent folder. The address with a zero byte needs its length of 18 given, since a plain
    // literal would end at that byte.
    const std::pair<std::string_view, std::optional<std::string>> kCases[] = {
        {"http://a/b/pic.png", "pic.png"},
        {"http://a/b/pic.big.png", "pic.big"},
        {"http://a/b/pic", "pic"},
        {"http://a/b/%2e%2e.png", "%2e%2e.png"},
        {"http://a/b/..", std::nullopt},
        {"http://a/b/.png", ".png"},
        {"http://a/b/", std::nullopt},
        {"http://a/b/..png", std::nullopt},
        {"http://a/b/a\\b.png", std::nullopt},
        {std::string_view("http://a/b/x\0y.png", 18), std::nullopt},
    };
    for (const auto& [url, file] : kCases) {
        EXPECT_EQ(ImageCacheFileName(url), file) << url;
    }
}

TEST_F(WebImages, ADownloadIsShownAtItsSizeAndServedFromTheDeviceNextTime) {
    // The body is a PNG under a .jpg name, so decoding has to go by the content.
    server.Serve("a/pic.jpg", {.body = Picture()});
    const Shown first = Make();
    Load(first, server.Url("a/pic.jpg"));
    ASSERT_TRUE(first.image->GetSprite());
    EXPECT_EQ(first.image->GetSprite()->texture->Pixel(0, 0), kRed);
    EXPECT_EQ(first.image->GetRect()->SizeDelta(), Engine::Vector2(4, 2));
    EXPECT_EQ(Engine::Image::Decode(Base::ReadBytes(Cached("pic.jpg"))).Width(), 4);

    // Another folder with the same file name, on a server that has gone: the copy on the device.
    server.GoDown();
    const Shown second = Make();
    Load(second, server.Url("elsewhere/pic.jpg"));
    ASSERT_TRUE(second.image->GetSprite());
    EXPECT_EQ(second.image->GetSprite()->texture->Pixel(3, 1), kBlue);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebImages, FailuresLeaveTheImageAndTheCacheAsTheyWere) {
    server.Serve("bad/body.png", {.body = "<html>not a picture</html>"});
    server.Serve("good/ok.png", {.body = Picture()});
    const Shown shown = Make();
    // A good picture goes in first, so that the failures below have a sprite they could wrongly
    // remove.
    Load(shown, server.Url("good/ok.png"));
    const auto sprite = shown.image->GetSprite();

    Load(shown, server.Url("missing/gone.png"), "HTTP status 404");
    Load(shown, server.Url("bad/body.png"), "is not a picture");
    EXPECT_EQ(shown.image->GetSprite(), sprite);
    EXPECT_FALSE(Base::FileExists(Cached("gone.png")));
    EXPECT_FALSE(Base::FileExists(Cached("body.png")));
    // One report for two failures: the 404 answer must not also be treated as a bad picture.
    EXPECT_EQ(log.Count("is not a picture"), 1);

    // Only the web is fetched; the request would read a file of the device too.
    log.Clear();
    // Called without Load, because the refusal is logged during the call and no frame is needed.
    shown.loader->DownLoadSprite("file:///etc/hostname");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("file:///etc/hostname is not an HTTP or HTTPS address")));
}

TEST_F(WebImages, ADamagedCopyIsAMissAndIsReplaced) {
    server.Serve("pic.png", {.body = Picture()});
    Base::WriteBytes(Cached("pic.png"), "damaged");
    const Shown shown = Make();
    Load(shown, server.Url("pic.png"));
    ASSERT_TRUE(shown.image->GetSprite());
    // The one request shows that the unreadable copy did not count as a hit.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Engine::Image::Decode(Base::ReadBytes(Cached("pic.png"))).Height(), 2);
}

TEST_F(WebImages, WithoutSavingOrWithoutAFileNameEveryRequestDownloads) {
    server.Serve("pic.png", {.body = Picture()});
    server.Serve("pics/", {.body = Picture()});
    const Shown shown = Make();
    // With saving off, the second load must reach the server again and leave no file behind.
    shown.loader->isSaveLocally = false;
    Load(shown, server.Url("pic.png"));
    Load(shown, server.Url("pic.png"));
    EXPECT_FALSE(Base::FileExists(Cached("pic.png")));

    shown.loader->isSaveLocally = true;
    Load(shown, server.Url("pics/"));
    Load(shown, server.Url("pics/"));
    // Two loads without saving and two of an address ending in a slash make four. The latter have
    // no name to be stored under, which is logged for each load while the picture is still shown.
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(log.Count("names no file to keep"), 2);
    EXPECT_TRUE(Base::ListFiles(WebRequestImage::CacheFolder()).empty());
}

TEST_F(WebImages, ADownloadEndsWithItsComponent) {
    server.Serve("slow.png", {.body = Picture(), .stallBeforeHead = true});
    const Shown shown = Make();
    shown.loader->DownLoadSprite(server.Url("slow.png"));
    // Waiting until the server holds the request makes sure the download is under way when its
    // component goes.
    ASSERT_TRUE(Testing::WaitUntil([&] { return server.Stalled() == 1; }));
    Engine::Destroy(shown.loader->Owner());
    Engine::StepFrame(0.01f);
    server.Resume();
    EXPECT_FALSE(Base::FileExists(Cached("slow.png")));
}

}  // namespace
