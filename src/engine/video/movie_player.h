#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"
#include "engine/video/video_decoder.h"

namespace Engine {

/// A video file, still compressed. What is playing it plays on when it is destroyed.
class Movie final : public EngineObject {
public:
    explicit Movie(std::string file) : m_file(std::make_shared<const std::string>(std::move(file))) {}

    [[nodiscard]] const std::shared_ptr<const std::string>& File() const noexcept { return m_file; }

private:
    std::shared_ptr<const std::string> m_file;
};

/// Plays a movie's pictures into a render texture, stretched to fill it, on unscaled time. It waits while the
/// component is not running. A movie that is missing or malformed is logged, and leaves the player stopped.
class MoviePlayer final : public Component {
public:
    Handle<RenderTexture> target;
    bool loop = false;
    /// Ends each preparation that `Stop` has not cancelled, a failed one too: `IsPrepared` tells which.
    Base::Event<> onPrepared;

    [[nodiscard]] Handle<Movie> GetMovie() const noexcept { return m_movie; }
    /// Another movie than the present one stops the player.
    void SetMovie(Handle<Movie> movie);

    /// Opens the movie at the start of the next frame, whether or not the component is running.
    void Prepare();
    /// Prepares first if it has to. Does nothing while playing, and starts over once the movie has ended.
    void Play();
    /// Closes the movie. The target keeps the last picture.
    void Stop();

    [[nodiscard]] bool IsPrepared() const noexcept { return m_decoder.has_value(); }
    [[nodiscard]] bool IsPlaying() const noexcept { return m_playing && IsPrepared(); }
    /// Seconds into the movie.
    [[nodiscard]] double Position() const noexcept { return m_position; }

private:
    void Update() override;
    void OnDestroy() override { Stop(); }

    void FinishPreparing();
    void Advance(double seconds);
    void ShowPicture();
    /// Runs a step of decoding. If it fails, logs that and stops.
    void Attempt(const std::function<void()>& step);

    Handle<Movie> m_movie;
    std::optional<VideoDecoder> m_decoder;
    /// The current picture at its own size.
    Handle<Texture> m_picture;
    double m_position = 0.0;
    bool m_preparing = false;
    bool m_playing = false;
};

}  // namespace Engine
