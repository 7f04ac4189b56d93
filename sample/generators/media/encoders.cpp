/*
 * Samples a wave formula into a sound file through libsndfile, and paints a scene formula frame by
 * frame into an H.264 video through FFmpeg. A failed check throws, and the owning pointers then
 * release the library objects on the way out. A video needs its steps in order: open the encoder,
 * add the track from its parameters, open the file, write the header, encode the frames, flush the
 * encoder, write the trailer.
 */
#include "encoders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}
#include <sndfile.h>

#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Sample {
namespace {

constexpr int kSampleRate = 24000;

// The step completes the message: "begin the video" is thrown as "cannot begin the video".
void Check(bool succeeded, const char* step) {
    if (!succeeded) {
        throw std::runtime_error(std::string("cannot ") + step);
    }
}

// FFmpeg's free functions take the address of a pointer in order to null it, so the deleter passes
// the address of its own copy. A null object throws before anything owns it.
template <class T>
auto Own(T* object, void (*free)(T**)) {
    Check(object != nullptr, "set the encoder up");
    const auto deleter = [free](T* owned) { free(&owned); };
    return std::unique_ptr<T, decltype(deleter)>(object, deleter);
}

// Closes the file before freeing the context, which would not close it. A context whose file was
// never opened has a null pb, which avio_closep accepts.
void CloseContainer(AVFormatContext** container) {
    avio_closep(&(*container)->pb);
    avformat_free_context(*container);
}

/// As BT.601, with one colour for each square of four pixels.
void Paint(AVFrame& frame, const Scene& scene, float time) {
    const auto set = [&](int plane, int x, int y, float value) {
        // Rows are linesize bytes apart, which can exceed the width because of padding. Adding 0.5
        // makes the cast round to the nearest: white gives 16 + 219 = 235.
        frame.data[plane][y * frame.linesize[plane] + x] = static_cast<std::uint8_t>(value + 0.5f);
    };
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Samples the middle of the pixel: at a width of 640, column 0 is at 0.5 / 640.
            const glm::vec2 point = (glm::vec2(x, y) + 0.5f) / glm::vec2(frame.width, frame.height);
            const glm::vec3 color = glm::clamp(scene(point, time), 0.0f, 1.0f);
            set(0, x, y, 16.0f + glm::dot(color, {65.481f, 128.553f, 24.966f}));
            if (x % 2 == 0 && y % 2 == 0) {
                set(1, x / 2, y / 2, 128.0f + glm::dot(color, {-37.797f, -74.203f, 112.0f}));
                set(2, x / 2, y / 2, 128.0f + glm::dot(color, {112.0f, -93.786f, -18.214f}));
            }
        }
    }
}

/// A null frame flushes the encoder.
void Encode(AVCodecContext& codec, const AVFrame* frame, AVFormatContext& container) {
    Check(avcodec_send_frame(&codec, frame) >= 0, "encode a frame");
    const auto packet = Own(av_packet_alloc(), av_packet_free);
    // One frame may yield no packet or several, as the encoder can hold frames back.
    while (avcodec_receive_packet(&codec, packet.get()) >= 0) {
        packet->duration = 1;
        // The codec counts in frames, but the muxer may have chosen another unit for its track.
        // The duration is set first because it is rescaled along with the timestamps.
        av_packet_rescale_ts(packet.get(), codec.time_base, container.streams[0]->time_base);
        Check(av_interleaved_write_frame(&container, packet.get()) >= 0, "write a frame");
    }
}

auto OpenEncoder(glm::ivec2 size, int framesPerSecond) {
    auto codec = Own(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_H264)), avcodec_free_context);
    codec->width = size.x;
    codec->height = size.y;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a frame's index serves as its timestamp.
    codec->time_base = {1, framesPerSecond};
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    codec->thread_count = 1;
    av_opt_set(codec->priv_data, "preset", "veryfast", 0);
    av_opt_set(codec->priv_data, "crf", "10", 0);
    Check(avcodec_open2(codec.get(), nullptr, nullptr) >= 0, "open the H.264 encoder");
    return codec;
}

}  // namespace

void WriteSound(const std::string& path, double seconds, const Wave& wave) {
    std::vector<double> samples(std::lround(seconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = wave(static_cast<double>(i) / kSampleRate);
    }
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = path.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), &sf_close);
    Check(file && sf_write_double(file.get(), samples.data(), std::ssize(samples)) == std::ssize(samples),
          "write the sound");
}

void WriteVideo(const std::string& path, glm::ivec2 size, int frames, int framesPerSecond, const Scene& scene) {
    av_log_set_level(AV_LOG_ERROR);
    const auto codec = OpenEncoder(size, framesPerSecond);
    AVFormatContext* opened = nullptr;
    avformat_alloc_output_context2(&opened, nullptr, nullptr, path.c_str());
    // Throws if no container format was found for the path, before the raw pointer is used below.
    const auto container = Own(opened, CloseContainer);
    AVStream* track = avformat_new_stream(opened, nullptr);
    Check(track && avcodec_parameters_from_context(track->codecpar, codec.get()) >= 0, "add the track");
    Check(avio_open(&opened->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0, "create the video");
    Check(avformat_write_header(opened, nullptr) >= 0, "begin the video");

    for (int index = 0; index < frames; ++index) {
        // Each picture gets a new frame, since the encoder may still hold references to earlier
        // ones.
        const auto frame = Own(av_frame_alloc(), av_frame_free);
        frame->format = codec->pix_fmt;
        frame->width = size.x;
        frame->height = size.y;
        frame->pts = index;
        Check(av_frame_get_buffer(frame.get(), 0) >= 0, "make a frame");
        Paint(*frame, scene, static_cast<float>(index) / static_cast<float>(framesPerSecond));
        Encode(*codec, frame.get(), *container);
    }
    // Frames still held back come out here, and must be written before the trailer.
    Encode(*codec, nullptr, *container);
    Check(av_write_trailer(opened) >= 0, "finish the video");
}

}  // namespace Sample
