/*
 * Decodes the video track of a file held in memory, using FFmpeg, and writes its pictures to a
 * texture as RGBA. `MemoryFile` feeds the container, `FeedCodec` passes the track's packets to the
 * codec, and `DecodeNext` receives a picture into `m_next` and works out its time. `AdvanceTo`
 * swaps that picture into `m_current` once it is due. Only `CopyTo` converts pixels, so pictures
 * that are skipped cost decoding but no conversion.
 */
#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>

#include "base/text.h"

namespace Engine {
namespace {

/// Formats that hold their own content. Others, such as playlists, would have FFmpeg open whatever they name.
constexpr const char* kContainers = "mov,matroska,ogg,avi";
// A limit on the area, 35,389,440 pixels, and not on either side.
constexpr std::int64_t kMaxPixels = 8192 * 4320;
// Stands in, in seconds, where no frame rate can be found.
constexpr double kUsualFrameLength = 1.0 / 30.0;
constexpr int kBytesPerPixel = 4;

template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* object) const {
        // FFmpeg's free functions take the address of a pointer and set it to null. Here that is
        // the local parameter, which is enough as the owner is letting go of it.
        Free(&object);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

void FreeInput(AVIOContext** input) {
    // Freeing the context does not free its buffer. The buffer is taken from the context because
    // FFmpeg may have replaced the one it was given.
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

void FreeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

// FFmpeg reports errors as negative numbers. Other results are passed through, so a call that
// returns an index can be wrapped in place.
int Check(int result) {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(result, reason.data(), reason.size());
        throw Base::FormatError(reason.data());
    }
    return result;
}

template <class T>
T* Allocated(T* object) {
    return object ? object : throw std::bad_alloc();
}

/// Bytes in memory, as FFmpeg reads a file.
struct MemoryFile {
    static int Read(void* self, std::uint8_t* to, int count) {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        // `copy` stops at the end of the bytes: with 10 bytes, position 8 and a count of 4 it
        // copies 2. The next read copies none and reports the end, which FFmpeg expects as
        // `AVERROR_EOF` and not as 0.
        const auto copied = static_cast<int>(file.bytes.copy(reinterpret_cast<char*>(to), count, file.position));
        file.position += copied;
        return copied > 0 ? copied : AVERROR_EOF;
    }

    /// FFmpeg itself turns relative positions into absolute ones.
    static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        // This asks for the size and must not move the position.
        if (whence == AVSEEK_SIZE) {
            return std::ssize(file.bytes);
        }
        // The end itself is a valid position, where the next read reports the end. Anything beyond
        // would make `copy` throw in `Read`.
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(file.bytes)) {
            return AVERROR(EINVAL);
        }
        return file.position = offset;
    }

    // Not owned: `VideoDecoder::m_file` keeps the bytes alive.
    std::string_view bytes;
    std::int64_t position = 0;
};

}  // namespace

/// One pass through the file. It decodes one picture ahead, since only that one's time says when the current one ends.
class VideoDecoder::Stream {
public:
    explicit Stream(std::string_view bytes) : m_file{bytes} {
        // Failures reach the game's log as exceptions.
        av_log_set_level(AV_LOG_QUIET);
        // The codec is set up from the container's track, so the container comes first.
        OpenContainer();
        OpenCodec();
        DecodeNext();
        if (m_ended) {
            throw Base::FormatError("it has no pictures");
        }
        // The first picture's time is 0, so this makes it the current one and decodes the second.
        // From here on `m_current` holds a picture for `CopyTo`.
        AdvanceTo(0.0);
    }

    bool AdvanceTo(double seconds) {
        bool moved = false;
        // With pictures at 0, 0.04 and 0.08, advancing from the first to 0.05 swaps once and stops
        // with 0.08 waiting. At the end of the file nothing is swapped in, so the last picture
        // stays.
        while (!m_ended && m_nextTime <= seconds) {
            std::swap(m_current, m_next);
            DecodeNext();
            moved = true;
        }
        return moved;
    }

    // Known only once decoding has reached the end, when `m_nextTime` is the end of the last
    // picture.
    [[nodiscard]] std::optional<double> Length() const { return m_ended ? std::optional(m_nextTime) : std::nullopt; }

    void CopyTo(Texture& texture) {
        const AVFrame& picture = *m_current;
        const int width = picture.width;
        const int height = picture.height;
        if (texture.Width() != width || texture.Height() != height) {
            texture.Resize(width, height);
        }
        PrepareScaler(picture);

        // The converter writes whole vectors, and may run that far past the end of a row. So it works from the top
        // down, into a picture with FFmpeg's own padding, and the rows are turned over as they are copied out.
        if (m_converted->width != width || m_converted->height != height) {
            // Releasing the old buffer also resets the frame's fields, so the format and size are
            // set after it.
            av_frame_unref(m_converted.get());
            m_converted->format = AV_PIX_FMT_RGBA;
            m_converted->width = width;
            m_converted->height = height;
            Check(av_frame_get_buffer(m_converted.get(), 0));
        }
        Check(sws_scale(m_scaler.get(), picture.data, picture.linesize, 0, height, m_converted->data,
                        m_converted->linesize));
        for (int row = 0; row < height; ++row) {
            // A row may be padded, so rows are `linesize` bytes apart while only `width *
            // kBytesPerPixel` of them are copied.
            const std::uint8_t* pixels = m_converted->data[0] + std::ptrdiff_t{row} * m_converted->linesize[0];
            texture.Write(0, height - 1 - row, width, 1, std::span(pixels, width * kBytesPerPixel));
        }
    }

private:
    void OpenContainer() {
        constexpr int kBufferSize = 32 * 1024;
        auto* buffer = static_cast<unsigned char*>(Allocated(av_malloc(kBufferSize)));
        m_input.reset(Allocated(
            avio_alloc_context(buffer, kBufferSize, 0, &m_file, &MemoryFile::Read, nullptr, &MemoryFile::Seek)));
        AVFormatContext* container = Allocated(avformat_alloc_context());
        // With its input set beforehand, the container is opened without a file name.
        container->pb = m_input.get();
        // The container frees this string, so it needs a copy from FFmpeg's own allocator.
        container->format_whitelist = av_strdup(kContainers);
        // This frees the container if it fails.
        Check(avformat_open_input(&container, nullptr, nullptr, nullptr));
        // Owned only from here, since a failed opening has already freed it.
        m_container.reset(container);
        Check(avformat_find_stream_info(container, nullptr));
    }

    void OpenCodec() {
        const AVCodec* codec = nullptr;
        m_track =
            m_container->streams[Check(av_find_best_stream(m_container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
        m_codec.reset(Allocated(avcodec_alloc_context3(codec)));
        Check(avcodec_parameters_to_context(m_codec.get(), m_track->codecpar));
        m_codec->max_pixels = kMaxPixels;
        Check(avcodec_open2(m_codec.get(), codec, nullptr));

        const AVRational rate = av_guess_frame_rate(m_container.get(), m_track, nullptr);
        // At 25 pictures a second this gives 0.04.
        m_frameLength = rate.num > 0 && rate.den > 0 ? 1.0 / av_q2d(rate) : kUsualFrameLength;
    }

    void DecodeNext() {
        int result = 0;
        // `EAGAIN` means the codec needs more packets before it can give a picture; one packet may
        // not be enough.
        while ((result = avcodec_receive_frame(m_codec.get(), m_next.get())) == AVERROR(EAGAIN)) {
            FeedCodec();
        }
        m_ended = result == AVERROR_EOF;
        if (!m_ended) {
            Check(result);
        }
        if (m_ended || m_next->best_effort_timestamp == AV_NOPTS_VALUE) {
            // A picture without a time follows one frame length after the one before, or starts at
            // 0 if it is the first. The same step gives the end of the last picture: 0.96 at 25 a
            // second ends at 1.0.
            m_nextTime = m_origin ? m_nextTime + m_frameLength : 0.0;
            m_origin = m_origin.value_or(0.0);
        } else {
            const double stamp = static_cast<double>(m_next->best_effort_timestamp) * av_q2d(m_track->time_base);
            m_origin = m_origin.value_or(stamp);
            // Times count from the first picture, so stamps of 1.40 and 1.44 become 0 and 0.04.
            // The maximum keeps them from running backwards.
            m_nextTime = std::max(m_nextTime, stamp - *m_origin);
        }
    }

    void FeedCodec() {
        av_packet_unref(m_packet.get());
        if (const int result = av_read_frame(m_container.get(), m_packet.get()); result == AVERROR_EOF) {
            // A null packet tells the codec that the input is over, so that it gives out the
            // pictures it still holds and then reports the end.
            Check(avcodec_send_packet(m_codec.get(), nullptr));
        } else if (Check(result); m_packet->stream_index == m_track->index && m_packet->size > 0) {
            // Packets of other tracks are skipped, and so are empty ones, which could be taken for
            // the end of the input.
            Check(avcodec_send_packet(m_codec.get(), m_packet.get()));
        }
    }

    void PrepareScaler(const AVFrame& picture) {
        // FFmpeg returns the old scaler if it still fits and otherwise frees it, so ownership is
        // released to the call.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), picture.width, picture.height,
                                            static_cast<AVPixelFormat>(picture.format), picture.width, picture.height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_scaler) {
            throw Base::FormatError("its pixels cannot be converted");
        }
        constexpr int kUnchanged = 1 << 16;
        const int* matrix = sws_getCoefficients(picture.colorspace);
        // The source is read as full or limited range as the picture says; the result is full
        // range. Brightness stays at 0, and contrast and saturation at 1.0 in 16.16 fixed point.
        sws_setColorspaceDetails(m_scaler.get(), matrix, picture.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                                 kUnchanged, kUnchanged);
    }

    using Picture = Owned<AVFrame, av_frame_free>;

    // Members are destroyed from the last to the first, so the codec and container go before the
    // input they read through, and that before the file. The input also holds the address of
    // `m_file`, so a stream must stay where it was built.
    MemoryFile m_file;
    Owned<AVIOContext, FreeInput> m_input;
    Owned<AVFormatContext, avformat_close_input> m_container;
    // Belongs to the container.
    AVStream* m_track = nullptr;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<SwsContext, FreeScaler> m_scaler;
    Owned<AVPacket, av_packet_free> m_packet{Allocated(av_packet_alloc())};
    Picture m_current{Allocated(av_frame_alloc())};
    Picture m_next{Allocated(av_frame_alloc())};
    Picture m_converted{Allocated(av_frame_alloc())};

    double m_frameLength = 0.0;
    /// The file's own time of the first picture.
    std::optional<double> m_origin;
    /// When the current picture ends.
    double m_nextTime = 0.0;
    bool m_ended = false;
};

VideoDecoder::VideoDecoder(std::shared_ptr<const std::string> file) : m_file(std::move(file)) {
    Rewind();
}

// Defined here because `Stream` is complete only in this file, and deleting it needs the whole
// type.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::AdvanceTo(double seconds) {
    return m_stream->AdvanceTo(seconds);
}

std::optional<double> VideoDecoder::Length() const {
    return m_stream->Length();
}

// The new stream is built before the old one is replaced, so if opening throws, a stream already
// in place remains.
void VideoDecoder::Rewind() {
    // Not every file can seek, but every one can be opened again.
    m_stream = std::make_unique<Stream>(*m_file);
}

void VideoDecoder::CopyTo(Texture& texture) {
    m_stream->CopyTo(texture);
}

}  // namespace Engine
