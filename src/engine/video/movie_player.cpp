/*
 * Plays a movie by moving a decoder along with the frame time and copying its picture to the
 * target. `Play` without an open decoder only notes the wish and leaves the opening to the Loading
 * phase, where `FinishPreparing` opens the movie and calls `Play` again. Decoding runs inside
 * `Attempt`, so a failure ends in `Stop`.
 */
#include "engine/video/movie_player.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/graphics/painter.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/time.h"

namespace Engine {

void MoviePlayer::SetMovie(Handle<Movie> movie) {
    if (movie != m_movie) {
        Stop();
        m_movie = movie;
    }
}

void MoviePlayer::Prepare() {
    // The flag keeps repeated calls from subscribing twice.
    if (!std::exchange(m_preparing, true)) {
        OnPhase(Phase::Loading) += {this, &MoviePlayer::FinishPreparing};
    }
}

void MoviePlayer::Play() {
    if (IsPlaying()) {
        return;
    }
    m_playing = true;
    if (!IsPrepared()) {
        Prepare();
        return;
    }
    Attempt([this] {
        // A decoder just opened is already at its first picture, so it is rewound only if it has
        // moved on.
        if (std::exchange(m_position, 0.0) > 0.0) {
            m_decoder->Rewind();
        }
        ShowPicture();
    });
}

void MoviePlayer::Stop() {
    if (std::exchange(m_preparing, false)) {
        OnPhase(Phase::Loading) -= {this, &MoviePlayer::FinishPreparing};
    }
    m_playing = false;
    m_position = 0.0;
    m_decoder.reset();
    Destroy(std::exchange(m_picture, nullptr));
}

void MoviePlayer::Update() {
    if (IsPlaying()) {
        // Every picture on the way has to be decoded, so catching up on a long hitch would only bring on the next.
        Attempt([this] { Advance(std::min(Time::UnscaledDelta(), Time::kMaxDelta)); });
    }
}

void MoviePlayer::FinishPreparing() {
    if (!std::exchange(m_preparing, false)) {
        return;
    }
    OnPhase(Phase::Loading) -= {this, &MoviePlayer::FinishPreparing};
    if (!IsPrepared()) {
        Attempt([this] { m_decoder.emplace(Base::Require(m_movie, "the movie").File()); });
        // `m_playing` is cleared first, or `Play` would take the movie for already playing and
        // return. After a failed opening `Stop` has cleared it.
        if (std::exchange(m_playing, false)) {
            Play();
        }
    }
    Base::RaiseGuarded(onPrepared);
}

void MoviePlayer::Advance(double seconds) {
    m_position += seconds;
    bool changed = m_decoder->AdvanceTo(m_position);
    if (const std::optional<double> length = m_decoder->Length(); length && m_position >= *length) {
        if (loop) {
            // The overshoot carries into the next round: at 2.5 seconds of a 2 second movie,
            // playing goes on from 0.5.
            m_position = std::fmod(m_position, *length);
            m_decoder->Rewind();
            m_decoder->AdvanceTo(m_position);
            changed = true;
        } else {
            m_position = *length;
            m_playing = false;
        }
    }
    if (changed) {
        ShowPicture();
    }
}

void MoviePlayer::ShowPicture() {
    if (!target) {
        return;
    }
    if (!m_picture) {
        // The size does not matter, as `CopyTo` resizes the texture.
        m_picture = Create<Texture>(1, 1);
    }
    m_decoder->CopyTo(*m_picture);
    Painter(target).Blit(m_picture);
}

void MoviePlayer::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Base::LogError("Cannot play the video \"{}\": {}", m_movie ? m_movie->Name() : Name(), failure.what());
        Stop();
    }
}

}  // namespace Engine
