#pragma once

#include "media/display/login_video.h"

/// Plays the loading clip for as long as its object, the loading screen's start panel, is shown.
///
/// The boot scene serves every application, so it cannot refer to any one's clips. Where it sets none, the built-in
/// resources "Video/loading" and "Video/login" are used, if the application has them.
class LoadingVideo final : public Engine::Component {
public:
    Engine::Handle<LoginVideo> video;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
