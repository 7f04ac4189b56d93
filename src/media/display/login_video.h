#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/video/movie_player.h"

/// Shows the login clip or the loading clip in a raw image, which stays hidden until there is a picture.
class LoginVideo final : public Engine::Component {
public:
    Engine::Handle<Engine::MoviePlayer> videoPlayer;
    Engine::Handle<Engine::Ui::RawImage> rawImage;
    /// Of the render texture.
    int width = 2160;
    int height = 1080;
    Base::Action<> OnPrepare;
    Engine::Handle<Engine::Movie> loadingSource;
    Engine::Handle<Engine::Movie> loginSource;

    /// Both call back once the clip has started, or has failed to; at once if it is prepared already. A later call's
    /// callback replaces one that is still waiting.
    void Play(Base::Action<> onPrepare) { Begin(loginSource, std::move(onPrepare)); }
    void PlayLoading(Base::Action<> onPrepare) { Begin(loadingSource, std::move(onPrepare)); }
    void Stop();
    /// Borrows the render texture, unless it has one.
    void CheckRT();

private:
    void OnCreate() override { ShowImage(false); }
    void OnDestroy() override;

    void Begin(Engine::Handle<Engine::Movie> clip, Base::Action<> onPrepare);
    void _OnPrepareComplete();
    void ShowImage(bool shown);
    void ReturnRT();

    Engine::Handle<Engine::RenderTexture> _rt;
};
