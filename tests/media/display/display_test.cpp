/*
 * Plays short generated films through a LoginVideo and a MoviePlayer and checks pixels, callbacks
 * and logged errors; a last test covers a timer label. The fixture wires the two components in
 * Lua, and the tests act on the globals it leaves there. They move time on with screen.Frame, so
 * counting tenths of a second tells which colour should show.
 */
#include "encoders.h"
#include "engine/loop/application.h"
#include "engine/ui/canvas.h"
#include "media/display/login_video.h"
#include "media/display/server_timer_display.h"
#include "media/media_types.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/temp_folder.h"
#include "support/test_screen.h"

namespace {

using namespace testing;
using namespace Testing;
using Engine::Create;
using Engine::SceneObject;

class Display : public Test {
protected:
    // The canvas is off while its parts are wired, so the video first becomes active with its
    // player, image and size set. The callbacks from note append their name to calls, which
    // records who was called and in what order.
    Display() {
        const auto canvas = Create<SceneObject>("Canvas");
        canvas->AddComponent<Engine::Ui::Canvas>();
        const auto picture = Create<SceneObject>("Picture");
        picture->GetTransform()->SetParent(canvas->GetTransform(), false);
        lua.Set("canvas", canvas);
        lua.Set("picture", picture);
        lua.Run(R"(picture:AddComponent(Engine.RectTransform).stretch = {0, 0}
                   canvas:SetActive(false)
                   video, player = canvas:AddComponent(LoginVideo), picture:AddComponent(Engine.MoviePlayer)
                   video.videoPlayer, video.rawImage = player, picture:AddComponent(Engine.Ui.RawImage)
                   video.width, video.height = 64, 64
                   canvas:SetActive(true)
                   calls = ''
                   function note(name) return function() calls = calls .. name end end)");
    }
    // This body runs before the members are destroyed, so the engine shuts down while Lua, the
    // screen and the log still exist.
    ~Display() override { Engine::Application::Shutdown(); }

    /// Three seconds: red, green and blue above, and white below. No multiple of 16 fits its width.
    std::string Film(const std::string& name) {
        Sample::WriteVideo(folder / name, {50, 36}, 30, 10, [](glm::vec2 point, float time) {
            const int second = static_cast<int>(time);
            return point.y < 0.5f ? glm::vec3(second == 0, second == 1, second == 2) : glm::vec3(1.0f);
        });
        return folder.Read(name);
    }

    // Steps in tenths of a second and reads the last frame: 0.5 gives five frames, four in the
    // loop and one that is sampled in the coloured upper half.
    Engine::Color TopAfter(float seconds) {
        for (long frame = std::lround(seconds * 10); frame > 1; --frame) {
            screen.Frame(0.1f);
        }
        return screen.Frame(0.1f).At(62, 56);
    }

    TempFolder folder;
    LogCapture log;
    TestScreen screen;
    Lua lua{&Framework::RegisterMediaTypes};
};

TEST_F(Display, AVideoShowsItsFramesOnTimeLoopsAndStops) {
    lua.Set("login", Create<Engine::Movie>(Film("login.mp4")));
    lua.Set("loading", Create<Engine::Movie>(Film("loading.mkv")));
    // The second Play takes the place of the first, so 'replaced' never turns up in calls.
    lua.Run(R"(video.loginSource, video.loadingSource, player.loop = login, loading, true
               video:Play(note 'replaced'); video:Play(note 'a')
               assert(calls == '' and not picture.active))");
    EXPECT_THAT(screen.Frame().At(32, 8), IsColor(Engine::kWhite));
    EXPECT_THAT(TopAfter(0.5f), IsColor(kRed));
    // The film is already running, so b is called at once. The samples then fall at 1.5, 2.5, 3.5
    // and 4.5 seconds, and the last two are 0.5 and 1.5 of the next round.
    lua.Run("video:Play(note 'b'); assert(calls == 'ab')");
    for (const Engine::Color expected : {kGreen, kBlue, kRed, kGreen}) {
        EXPECT_THAT(TopAfter(1.0f), IsColor(expected));
    }

    // Without looping the player stops at the end but leaves the last, blue picture up, and
    // playing again starts from red.
    lua.Run("player.loop = false; video:PlayLoading(note 'c')");
    EXPECT_THAT(TopAfter(0.5f), IsColor(kRed));
    EXPECT_THAT(TopAfter(3.0f), IsColor(kBlue));
    lua.Run("assert(calls == 'abc' and not player.isPlaying); player:Play()");
    EXPECT_THAT(TopAfter(0.5f), IsColor(kRed));

    lua.Run("video:Stop(); video:Stop(); assert(not player.isPrepared and player.target == nil)");
    EXPECT_EQ(CountPixels(screen.Frame(), kRed), 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Display, ABadVideoIsLoggedAndItsWaiterIsCalled) {
    const std::string film = Film("film.mp4");
    const std::string playlist = "ffconcat version 1.0\nfile " + std::string(folder / "film.mp4");
    // Half a film lacks the index at its end. The playlist names a film that does exist, so it has
    // to be refused for what it is and not for a missing target.
    std::vector<Engine::Handle<Engine::Movie>> movies{nullptr};
    for (const std::string& bytes : {std::string(), film.substr(0, film.size() / 2), playlist}) {
        movies.push_back(Create<Engine::Movie>(bytes));
    }
    for (const auto movie : movies) {
        log.Clear();
        lua.Set("movie", movie);
        lua.Run("calls, video.loginSource = '', movie; video:Play(note 'a')");
        screen.Frame();
        lua.Run("assert(calls == 'a' and not player.isPlaying and not picture.active)");
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cannot play the video")));
    }
}

TEST_F(Display, AVideoThatBreaksHalfwayIsLoggedOnceAndStops) {
    std::string film = Film("film.mp4");
    // The pictures lie just before the index, so this spoils only the last of them.
    constexpr std::size_t kSpoilt = 100;
    // An MP4 box has its four-byte size before its name, so the index begins four bytes ahead of
    // "moov".
    film.replace(film.rfind("moov") - sizeof(std::uint32_t) - kSpoilt, kSpoilt, kSpoilt, '\xff');
    lua.Set("movie", Create<Engine::Movie>(film));
    lua.Run("video.loginSource, player.loop = movie, true; video:Play(note 'a')");
    EXPECT_THAT(TopAfter(0.5f), IsColor(kRed));
    // This runs past the end at three seconds. Although looping is on, the failure ends playback,
    // and the waiter is not called a second time.
    TopAfter(3.0f);
    lua.Run("assert(calls == 'a' and not player.isPlaying)");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cannot play the video")));
}

TEST_F(Display, TheServerTimeShowsOnlyWhenAskedTo) {
    const auto label = Create<SceneObject>()->AddComponent<ServerTimerDisplay>();
    label->Show(true, "8");
    EXPECT_GT(CountPixels(screen.Frame(), Engine::kWhite), 20);
    label->Show(false, "8");
    EXPECT_EQ(CountPixels(screen.Frame(), Engine::kWhite), 0);
}

}  // namespace
