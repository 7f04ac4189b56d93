#include "shell/loading_screen/loading_video.h"

#include "engine/assets/built_in.h"

void LoadingVideo::OnCreate() {
    for (const auto& [clip, name] :
         {std::pair(&video->loadingSource, "Video/loading"), std::pair(&video->loginSource, "Video/login")}) {
        if (!*clip && !Engine::BuiltIn::Locate(name).empty()) {
            *clip = Engine::BuiltIn::Load<Engine::Movie>(name);
        }
    }
}

void LoadingVideo::OnEnable() {
    if (video->loadingSource) {
        video->PlayLoading(nullptr);
    }
}

void LoadingVideo::OnDisable() {
    if (!video || !video->videoPlayer || !video->rawImage || !video->loadingSource) {
        return;
    }
    // The login clip takes over before the panel is hidden, and is left to play.
    if (video->videoPlayer->GetMovie() == video->loadingSource) {
        video->Stop();
    }
}
