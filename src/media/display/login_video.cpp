/*
 * Prepares a clip, then plays it into a borrowed render texture that the raw image shows. Begin
 * subscribes to the player, _OnPrepareComplete starts the clip and calls back, and Stop or
 * destruction gives the texture back.
 */
#include "media/display/login_video.h"

#include "engine/graphics/texture_pool.h"
#include "engine/scene/scene_object.h"

void LoginVideo::Stop() {
    ShowImage(false);
    ReturnRT();
    videoPlayer->Stop();
    videoPlayer->onPrepared -= {this, &LoginVideo::_OnPrepareComplete};
}

void LoginVideo::CheckRT() {
    if (!_rt) {
        _rt = Engine::TexturePool::Borrow(width, height);
        _rt->filter = Engine::TextureFilter::Trilinear;
        videoPlayer->target = _rt;
        rawImage->SetTexture(_rt);
    }
}

void LoginVideo::OnDestroy() {
    ReturnRT();
}

void LoginVideo::Begin(Engine::Handle<Engine::Movie> clip, Base::Action<> onPrepare) {
    videoPlayer->SetMovie(clip);
    if (videoPlayer->IsPrepared()) {
        if (onPrepare) {
            onPrepare();
        }
        return;
    }
    CheckRT();
    OnPrepare = std::move(onPrepare);
    // Removing first keeps a single subscription when Begin runs again before the earlier clip is
    // ready; otherwise the callback would run twice.
    videoPlayer->onPrepared -= {this, &LoginVideo::_OnPrepareComplete};
    videoPlayer->onPrepared += {this, &LoginVideo::_OnPrepareComplete};
    videoPlayer->Prepare();
}

void LoginVideo::_OnPrepareComplete() {
    if (videoPlayer->IsPrepared()) {
        videoPlayer->Play();
    }
    // A clip that did not start leaves the image hidden, yet the callback below still runs.
    ShowImage(videoPlayer->IsPlaying());
    if (OnPrepare) {
        OnPrepare();
    }
}

void LoginVideo::ShowImage(bool shown) {
    rawImage->Owner()->SetActive(shown);
}

void LoginVideo::ReturnRT() {
    // The next borrower's picture must be neither drawn over nor shown here.
    if (videoPlayer && videoPlayer->target == _rt) {
        videoPlayer->target = nullptr;
    }
    if (rawImage && rawImage->GetTexture() == _rt) {
        rawImage->SetTexture(nullptr);
    }
    // Clearing _rt lets the next CheckRT borrow a new texture.
    Engine::TexturePool::Return(std::exchange(_rt, nullptr));
}
