/*
 * Puts the login clip player and the on-screen text into the type registry, so that they can be
 * found and driven by name.
 */
#include "media/display/display_types.h"

#include "media/display/login_video.h"
#include "media/display/server_timer_display.h"

namespace Media {

void RegisterDisplayTypes(Base::TypeRegistry& types) {
    // OnPrepare can be set from outside, but Play and PlayLoading overwrite it whenever the clip
    // still has to be prepared.
    types.Class<LoginVideo, Engine::Component>("LoginVideo")
        .Doc("Shows the login or loading clip in a raw image.")
        .Field("videoPlayer", &LoginVideo::videoPlayer)
        .Field("rawImage", &LoginVideo::rawImage)
        .Field("width", &LoginVideo::width)
        .Field("height", &LoginVideo::height)
        .Field("loadingSource", &LoginVideo::loadingSource)
        .Field("loginSource", &LoginVideo::loginSource)
        .Property("OnPrepare", &LoginVideo::OnPrepare)
        .Method("Play", &LoginVideo::Play)
        .Method("PlayLoading", &LoginVideo::PlayLoading)
        .Method("Stop", &LoginVideo::Stop)
        .Method("CheckRT", &LoginVideo::CheckRT);

    // Show sets content and bShow together; writing the fields one by one works as well, since
    // OnGui reads both anew.
    types.Class<ServerTimerDisplay, Engine::Component>("ServerTimerDisplay")
        .Doc("Draws a text, usually the server's time, over the top-left corner.")
        .Field("content", &ServerTimerDisplay::content)
        .Field("allowDrag", &ServerTimerDisplay::allowDrag)
        .Field("bShow", &ServerTimerDisplay::bShow)
        .Property("rect", &ServerTimerDisplay::rect)
        .Method("Show", &ServerTimerDisplay::Show);
}

}  // namespace Media
