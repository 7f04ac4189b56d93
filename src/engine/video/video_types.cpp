/*
 * Makes movies and their player known to the type registry and gives the asset importer five video
 * file extensions, so that a clip on disk becomes a `Movie` that a `MoviePlayer` can hold.
 */
#include "engine/video/video_types.h"

#include "engine/assets/importer.h"
#include "engine/video/movie_player.h"

namespace Engine {

void RegisterVideoTypes(Base::TypeRegistry& types) {
    types.Class<Movie, EngineObject>("Engine.Movie").Doc("A video file, still compressed.");

    types.Class<MoviePlayer, Component>("Engine.MoviePlayer")
        .Doc("Plays a movie into a render texture.")
        .Field("movie", &MoviePlayer::GetMovie, &MoviePlayer::SetMovie)
        .Field("target", &MoviePlayer::target)
        .Field("loop", &MoviePlayer::loop)
        .ReadOnly("isPrepared", &MoviePlayer::IsPrepared)
        .ReadOnly("isPlaying", &MoviePlayer::IsPlaying)
        .ReadOnly("position", &MoviePlayer::Position)
        .Event("onPrepared", &MoviePlayer::onPrepared)
        .Method("Prepare", &MoviePlayer::Prepare)
        .Method("Play", &MoviePlayer::Play)
        .Method("Stop", &MoviePlayer::Stop);

    // The lambda passes the file's bytes on as they are; whether they suit the extension is not
    // checked here.
    AddImporter<Movie>({".mp4", ".webm", ".mkv", ".ogv", ".avi"},
                       [](AssetFile& file) { file.Create<Movie>(file.Bytes()); });
}

}  // namespace Engine
